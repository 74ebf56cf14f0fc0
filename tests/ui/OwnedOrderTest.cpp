/*
 * Pins the rules that keep owned windows above their owners. Stacks are written as strings of
 * letters, turned into cStackedWindow lists for the functions under test, and the window lists
 * that come back are turned into letters again for comparison. Stacking orders read from the top
 * down, but lift lists and groups read from the lowest window up, so "PQE" as a stack and "EQP" as
 * a group describe the same arrangement. One set of functions works out the order and the moves
 * that reach it, another picks the windows that move together.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ui/OwnedOrder.h"

namespace {
// Windows by letter: E the stage editor, P and Q its palettes, G its group window, B a box over it,
// T a tooltip of it (topmost), M the world map (owned by E), C its chip palette, O a window of another owner.
uintptr_t Id(char name) { return static_cast<uintptr_t>(name); }

// "PQE" with owners "EE-": the order from the top down and each window's owner ('-' for none).
std::vector<cStackedWindow> Stack(const std::string& order, const std::string& owners) {
  // Both strings are read at the same index, so owners needs a character for each one in order. An
  // owner letter absent from order makes an owner that is not shown, as x does in "Ex".
  std::vector<cStackedWindow> stack;
  for (size_t index = 0; index < order.size(); ++index)
    stack.push_back({Id(order[index]), owners[index] == '-' ? 0 : Id(owners[index]), order[index] == 'T'});
  return stack;
}

// Works because an id is the letter's own code. Comparing letters makes a failed expectation
// readable, and an empty list becomes "".
std::string Names(const std::vector<uintptr_t>& windows) {
  std::string names;
  for (uintptr_t window : windows) names += static_cast<char>(window);
  return names;
}

// Names as windows.
std::vector<uintptr_t> Ids(const char* names) {
  std::vector<uintptr_t> ids;
  for (const char* name = names; *name; ++name) ids.push_back(Id(*name));
  return ids;
}

// A window's group in a stacking order: the order and owners as above, the window, and the group's
// windows from the lowest.
struct cGroupRow {
  const char* m_pOrder;
  const char* m_pOwners;
  char m_cWindow;
  const char* m_pExpected;
  const char* m_pWhy;
};

// WindowWithItsOwn and FamilyOf share this signature, so one check serves both through the
// function pointer.
void ExpectGroups(std::vector<uintptr_t> (*group)(const std::vector<cStackedWindow>&, uintptr_t),
                  std::initializer_list<cGroupRow> rows) {
  for (const cGroupRow& row : rows)
    EXPECT_EQ(Names(group(Stack(row.m_pOrder, row.m_pOwners), Id(row.m_cWindow))), row.m_pExpected) << row.m_pWhy;
}
}  // namespace

// Only a window lying under its owner moves. In "BEGP" G and P go right above E, which leaves B on
// top: "BGPE". In "DSCE" D is already above its owner C, so it stays, though S lies between them.
TEST(OwnedOrder, AWindowUnderItsOwnerGoesRightAboveItTheRestStay) {
  const struct Row {
    const char* m_pOrder;
    const char* m_pOwners;
    const char* m_pExpected;
    const char* m_pWhy;
  } rows[] = {
      {"", "", "", "no window"},
      {"PQE", "EE-", "PQE", "in order: kept"},
      {"EPQ", "-EE", "PQE", "the editor raised over its palettes"},
      {"PEQ", "E-E", "PQE", "one palette under it"},
      {"QEP", "E-E", "QPE", "their order among themselves kept"},
      {"BEGP", "E-EE", "BGPE", "a box over the editor keeps its place above the palettes"},
      {"EBGP", "-EEE", "BGPE", "the editor raised over its box and palettes"},
      {"OEP", "--E", "OPE", "a window of its own stays where it is"},
      {"EOP", "--E", "PEO", "a palette under another window comes up with its owner"},
      {"MCEP", "EM-E", "CMPE", "owners of owners: the chip palette over the map over the editor"},
      {"ECMP", "-ME-", "CMEP", "a window whose owner is not shown keeps its place"},
      {"PE", "Ex", "PE", "an owner that is not shown counts as none"},
      {"CEMP", "M-EE", "CMPE", "the map under its chip palette, both over the editor"},
      {"DSCE", "CEE-", "DSCE", "a dialog of one palette stays on top, above the other palette"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(Names(OwnedAboveOwners(Stack(row.m_pOrder, row.m_pOwners))), row.m_pExpected) << row.m_pWhy;
}

// Each lift puts a window on top, so the last one named ends highest: for "EPQ", lifting Q gives
// "QEP" and then P gives "PQE". In "PEQ" P must go up as well, or Q would end above it. A topmost
// window such as T is lifted last when something beneath it goes up.
TEST(OwnedOrder, WindowsToLiftAreTheLeastThatRestoreTheOrderLowestFirst) {
  const struct Row {
    const char* m_pOrder;
    const char* m_pOwners;
    char m_cActive;
    // Windows that have been raised although the order string may still show them low. That is why
    // "PQE" with E raised asks for "QP" even though the string looks in order.
    const char* m_pRaised;
    // Windows mapped anew, whose place in the order is not relied on: they are lifted again
    // together with those that belong above them. Letters that are not in the order are ignored.
    const char* m_pShown;
    const char* m_pExpected;
    const char* m_pWhy;
  } rows[] = {
      {"PQE", "EE-", 'E', "", "", "", "in order, nothing raised: nothing to do"},
      {"EPQ", "-EE", 'E', "", "", "QP", "the editor over its palettes: the palettes, the lower first"},
      {"PEQ", "E-E", 'E', "", "", "QP", "one palette under the editor: both, to keep their order"},
      {"PQE", "EE-", 'E', "E", "", "QP", "the display raised the editor: its palettes go up again"},
      {"PQE", "EE-", 'P', "P", "", "", "the display raised the top palette: nothing above it"},
      {"PQE", "EE-", 'Q', "Q", "", "Q", "the lower palette pressed: it comes above the one that covered it"},
      {"OPE", "-E-", 'E', "E", "", "EP", "the editor raised over another window: it stays above it, its palette over it"},
      {"BPQE", "EEE-", 'B', "E", "", "QPB", "the editor raised while a box waits: the box stays on top"},
      {"BPQE", "EEE-", 'B', "EB", "", "QPB", "the box raised after the editor: the box on top"},
      {"PBQE", "EEE-", 'B', "", "", "B", "a palette taken above the waiting box by the display's report: the box again"},
      {"TPBQE", "EEEE-", 'B', "", "", "BT", "the same under a tooltip: the box again, the tooltip over it"},
      {"TBPQE", "EEEE-", 'B', "", "", "", "a box over the palettes under a tooltip: in order"},
      {"EBGP", "-EEE", 'B', "", "", "PGB", "the editor over its box and windows"},
      {"OPE", "--E", 'O', "", "", "", "a window of its own above the palette: in order"},
      {"EOP", "--E", 'E', "", "", "P", "a palette under another window below its owner: the palette alone"},
      {"CMPE", "MEE-", 'M', "M", "", "C", "the map raised: its chip palette again, the editor's palette stays"},
      {"MCPE", "EME-", 'M', "", "", "C", "the map over its chip palette: the chip palette alone"},
      {"PQE", "EE-", 'X', "X", "X", "", "an active, raised or shown window that is not shown"},
      {"PQE", "EE-", 'E', "", "Q", "QP", "a palette mapped anew: it goes up again, and what belongs above it"},
      {"TPQE", "EEE-", 'E', "", "PQ", "QPT", "palettes mapped anew under a tooltip: up again, the tooltip over them"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(Names(WindowsToLift(Stack(row.m_pOrder, row.m_pOwners), Id(row.m_cActive), Ids(row.m_pRaised),
                                  Ids(row.m_pShown))),
              row.m_pExpected)
        << row.m_pWhy;
}

// Ownership is followed through several levels: in "CMPE" E brings P and M, and M brings C. The
// windows keep their order among themselves, so "EPQ" and "PQE" both give "EQP". A window that is
// not in the stack gives an empty list.
TEST(OwnedOrder, AWindowComesUpWithTheWindowsThatBelongAboveIt) {
  ExpectGroups(WindowWithItsOwn,
               {
                   {"PQE", "EE-", 'E', "EQP", "the editor, then its palettes in their order"},
                   {"EPQ", "-EE", 'E', "EQP", "palettes under it come up above it"},
                   {"PQE", "EE-", 'P', "P", "a palette owns nothing"},
                   {"CMPE", "MEE-", 'E', "EPMC", "the world map and its chip palette come up with the editor"},
                   {"CMPE", "MEE-", 'M', "MC", "the map with its chip palette, not the editor's palette"},
                   {"OPE", "-E-", 'E', "EP", "a window of another owner stays"},
                   {"PE", "E-", 'X', "", "a window not shown"},
               });
}

// The climb goes from owner to owner while the owner is in the stack, then takes that window with
// all it owns: C leads to M and M to E, giving "EPMC". With owners "EH" the climb ends at E, since
// H is not in the order.
TEST(OwnedOrder, AWindowsFamilyIsTheHighestShownWindowItBelongsAboveWithItsOwn) {
  ExpectGroups(FamilyOf,
               {
                   {"PQE", "EE-", 'P', "EQP", "a palette: the editor with all its palettes"},
                   {"PQE", "EE-", 'E', "EQP", "the editor: the same"},
                   {"CMPE", "MEE-", 'C', "EPMC", "the chip palette: the editor with the world map and all they own"},
                   {"PE", "EH", 'P', "EP", "the editor's owner does not show: the editor is the highest"},
                   {"OPE", "-E-", 'P', "EP", "a window of another owner stays"},
                   {"PE", "E-", 'X', "", "a window not shown"},
               });
}

// The lift is split at the still window. Those that belong above it are raised, and those that
// belong below are placed under it. For "EPQ" with Q still, P is raised and E goes under Q, which
// gives "PQE" without moving Q.
TEST(OwnedOrder, AWindowThatMayBeMovingKeepsItsPlaceAndTheLiftIsMadeAroundIt) {
  const struct Row {
    const char* m_pOrder;
    const char* m_pOwners;
    const char* m_pLift;
    char m_cStill;
    // In the order of the lift, lowest first. When the still window is not in the lift, this is
    // the whole lift.
    const char* m_pRaise;
    // From the top down, starting with the still window itself as the anchor: "PQE" puts Q under
    // P, then E under Q. It ends at the last window that has to move, so O in "EPQO" is left out.
    const char* m_pUnder;
    const char* m_pWhy;
  } rows[] = {
      {"EPQ", "-EE", "QP", 'P', "", "PQE", "the editor over its palettes, the top one still: the others go under it"},
      {"EPQ", "-EE", "QP", 'Q', "P", "QE", "the lower palette still: the one above it raised, the editor under it"},
      {"EPQ", "-EE", "QP", 'E', "QP", "", "a window the lift leaves as it lies: the lift as it is"},
      {"EPQ", "-EE", "QP", 'X', "QP", "", "no window still"},
      {"EPQO", "-EE-", "QP", 'P', "", "PQE", "a window at the bottom that lies as it belongs is not moved"},
      {"MCPE", "EME-", "C", 'C', "", "CM", "the map over its chip palette, which is still: the map goes under it"},
      {"PQE", "EE-", "", 'P', "", "", "nothing to lift"},
  };
  for (const Row& row : rows) {
    cRestack restack = RestackAround(Stack(row.m_pOrder, row.m_pOwners), Ids(row.m_pLift), Id(row.m_cStill));
    EXPECT_EQ(Names(restack.m_vRaise), row.m_pRaise) << row.m_pWhy;
    EXPECT_EQ(Names(restack.m_vUnder), row.m_pUnder) << row.m_pWhy;
  }
}
