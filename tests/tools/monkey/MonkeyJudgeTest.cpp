// The monkey run's rules: which windows may take input while a dialog or box waits, which actions
// may have saved, when an active window is hidden, when an end drops changes, and which files
// changed.
#include <gtest/gtest.h>

#include "tools/monkey/MonkeyJudge.h"

namespace {

// Checks the monkey run's judging functions against tables of made-up windows, actions and file
// hashes, with no live window needed. Small builders fill the fact structures, each test runs its
// rows through one function, and a failing row prints its case text. The rows are independent of
// each other, so one can be added or moved freely. The watch for dropped changes is the exception
// in kind: it keeps state between calls, so its rows are sequences whose order matters.
constexpr eWaitKind kNone = eWaitKind::kNone;
constexpr eWaitKind kBox = eWaitKind::kBox;
constexpr eWaitKind kModal = eWaitKind::kModalDialog;
constexpr eWaitKind kFile = eWaitKind::kFileDialog;

// Windows: 1 the stage editor, 2 a palette (owned by 1), 3 and up dialogs and boxes.
cWindowFacts Window(uint64_t id, uint64_t owner, eWaitKind wait, bool enabled) {
  // The owner is given by id, 0 for none, and need not stand in the list; fields not set here keep
  // what cWindowFacts starts with.
  cWindowFacts window;
  window.m_nId = id;
  window.m_nOwner = owner;
  window.m_eWait = wait;
  window.m_bEnabled = enabled;
  return window;
}

// A break is a pair: the waiting window first, then the enabled window that should not take input.
// Windows owned by the waiting one, directly or through other owners, are allowed. A waiting
// window that is itself disabled reports nothing: with 1 enabled, dialog 3 disabled and box 4
// enabled, the answer is {4, 1} alone, without {3, 1}. Two enabled boxes report each other. In the
// owner loop 6 and 7 own one another, so a walk up the owners that waits for owner 0 would never
// end.
TEST(MonkeyJudge, WindowsThatTakeInputWhileADialogOrBoxWaits) {
  struct cRow {
    const char* m_pCase;
    std::vector<cWindowFacts> m_vWindows;
    std::vector<cModalBreak> m_vBreaks;
  };
  const cRow rows[] = {
      {"no dialog", {Window(1, 0, kNone, true), Window(2, 1, kNone, true)}, {}},
      {"a modal dialog over disabled windows",
       {Window(1, 0, kNone, false), Window(2, 1, kNone, false), Window(3, 1, kModal, true)},
       {}},
      {"a box in the dialog: the dialog disabled too",
       {Window(1, 0, kNone, false), Window(3, 1, kModal, false), Window(4, 3, kBox, true)},
       {}},
      {"the stage editor enabled under the dialog's box",
       {Window(1, 0, kNone, true), Window(2, 1, kNone, false), Window(3, 1, kModal, false), Window(4, 3, kBox, true)},
       {{4, 1}}},
      {"the dialog itself enabled under its box",
       {Window(1, 0, kNone, false), Window(3, 1, kModal, true), Window(4, 3, kBox, true)},
       {{4, 3}}},
      {"a palette's dialog with the window behind enabled",
       {Window(1, 0, kNone, true), Window(2, 1, kNone, false), Window(3, 2, kModal, true)},
       {{3, 1}}},
      {"a window the dialog owns", {Window(1, 0, kNone, false), Window(3, 1, kModal, true), Window(5, 3, kNone, true)}, {}},
      {"a file dialog with a palette enabled",
       {Window(1, 0, kNone, false), Window(2, 1, kNone, true), Window(3, 1, kFile, true)},
       {{3, 2}}},
      {"two waiting windows both enabled",
       {Window(1, 0, kNone, false), Window(3, 1, kBox, true), Window(4, 1, kBox, true)},
       {{3, 4}, {4, 3}}},
      {"an owner loop stays within the list",
       {Window(6, 7, kNone, true), Window(7, 6, kNone, true), Window(3, 0, kBox, true)},
       {{3, 6}, {3, 7}}},
  };
  // The vectors are compared whole, so the order of the breaks counts too: {3, 4} before {4, 3},
  // as the windows are listed.
  for (const cRow& row : rows) EXPECT_TRUE(FindModalBreaks(row.m_vWindows) == row.m_vBreaks) << row.m_pCase;
}

// The default kOther covers what has no control of interest under it, such as the map, and also a
// window left by Escape, where nothing was hit.
cActionFacts Facts(eMonkeyKind kind, eHitKind hit = eHitKind::kOther) {
  cActionFacts facts;
  facts.m_Action.m_eKind = kind;
  facts.m_eHit = hit;
  return facts;
}

// The focus matters because the same key means two things: "Y" answers a box, so it may save, but
// in a text box it is only a letter.
cActionFacts Key(const char* chord, bool inText = false) {
  cActionFacts facts = Facts(eMonkeyKind::kKey);
  facts.m_Action.m_strKey = chord;
  facts.m_bFocusInText = inText;
  return facts;
}

// The item is the menu's own text, with its mnemonic and the shortcut after a tab. An empty text
// stands for a choice that could not be read, which both MayCommit and MayClose must answer with
// yes.
cActionFacts MenuKeys(const char* item) {
  cActionFacts facts = Facts(eMonkeyKind::kMenuKeys);
  facts.m_strMenuItem = item;
  return facts;
}

// The answer is "may have", so doubt counts as yes: an unknown menu choice, a menu clicked blind
// or text typed outside a text box are all taken as possible saves. The kind and the target decide
// together. A list needs a double click, a button counts for a left click or a drag but not for a
// right click, and a menu item counts for a right click as well.
TEST(MonkeyJudge, ActionsThatMayHaveSaved) {
  struct cRow {
    const char* m_pCase;
    cActionFacts m_Facts;
    bool m_bMayCommit;
  };
  cActionFacts typedInText = Facts(eMonkeyKind::kType);
  typedInText.m_bFocusInText = true;
  // The wheel by itself is expected to save nothing, as another row shows, so the yes in this row
  // can come only from the editor having ended.
  cActionFacts ended = Facts(eMonkeyKind::kWheel);
  ended.m_bEditorEnded = true;
  cActionFacts accepted = Facts(eMonkeyKind::kKey);
  accepted.m_bFileDialogAccept = true;
  const cRow rows[] = {
      {"Return", Key("Return"), true},
      {"Space", Key("Space"), true},
      {"Ctrl+S", Key("Ctrl+S"), true},
      {"F5 saves for the test play", Key("F5"), true},
      {"Ctrl+T saves for the test play", Key("Ctrl+T"), true},
      {"a mnemonic", Key("Alt+Y"), true},
      {"a box's answer by its letter", Key("Y"), true},
      {"a letter typed into a text box", Key("Y", true), false},
      {"Escape", Key("Escape"), false},
      {"Ctrl+Z", Key("Ctrl+Z"), false},
      {"Delete", Key("Delete"), false},
      {"Tab", Key("Tab"), false},
      {"text in a text box", typedInText, false},
      {"text elsewhere may press buttons", Facts(eMonkeyKind::kType), true},
      {"a click on a button", Facts(eMonkeyKind::kClick, eHitKind::kButton), true},
      {"a double click on a button", Facts(eMonkeyKind::kDoubleClick, eHitKind::kButton), true},
      {"a click on a toolbar", Facts(eMonkeyKind::kClick, eHitKind::kToolbar), true},
      {"a click on a close box", Facts(eMonkeyKind::kClick, eHitKind::kCloseBox), true},
      {"a click on a menu item", Facts(eMonkeyKind::kClick, eHitKind::kMenu), true},
      {"a drag from a button", Facts(eMonkeyKind::kDrag, eHitKind::kButton), true},
      {"a double click in a list", Facts(eMonkeyKind::kDoubleClick, eHitKind::kList), true},
      {"a click in a list", Facts(eMonkeyKind::kClick, eHitKind::kList), false},
      {"a click on the map", Facts(eMonkeyKind::kClick), false},
      {"a drag on the map", Facts(eMonkeyKind::kDrag), false},
      {"a right click on a button", Facts(eMonkeyKind::kRightClick, eHitKind::kButton), false},
      {"a right click on a menu item", Facts(eMonkeyKind::kRightClick, eHitKind::kMenu), true},
      {"the wheel", Facts(eMonkeyKind::kWheel), false},
      {"a window left by its Cancel button", Facts(eMonkeyKind::kLeave, eHitKind::kButton), true},
      {"a menu clicked blind", Facts(eMonkeyKind::kMenuClick), true},
      {"a window left by its close box", Facts(eMonkeyKind::kLeave, eHitKind::kCloseBox), true},
      {"a window left by Escape", Facts(eMonkeyKind::kLeave), false},
      {"a save from the menu", MenuKeys("上書き保存(&S)\tCtrl+S"), true},
      {"a test play from the menu", MenuKeys("テストプレイ(&T)\tF5 or Ctrl+T"), true},
      {"the end from the menu", MenuKeys("終了(&E)"), true},
      {"a menu choice not known", MenuKeys(""), true},
      {"undo from the menu", MenuKeys("元に戻す(&U)\tCtrl+Z"), false},
      {"the editor ended", ended, true},
      {"a name into a file dialog", accepted, true},
  };
  for (const cRow& row : rows) EXPECT_EQ(MayCommit(row.m_Facts), row.m_bMayCommit) << row.m_pCase;
}

// Closing is judged more narrowly than saving. A Cancel button, Return and the save item may all
// commit, yet none of them may close the editor, while a close box, the end item and an unknown or
// blind menu choice may do both.
TEST(MonkeyJudge, ActionsThatMayHaveClosedTheEditor) {
  struct cRow {
    const char* m_pCase;
    cActionFacts m_Facts;
    bool m_bMayClose;
  };
  const cRow rows[] = {
      {"Alt+F4", Key("Alt+F4"), true},
      {"F4 alone", Key("F4"), false},
      {"Escape", Key("Escape"), false},
      {"Return", Key("Return"), false},
      {"a click on a close box", Facts(eMonkeyKind::kClick, eHitKind::kCloseBox), true},
      {"a click on a menu item", Facts(eMonkeyKind::kClick, eHitKind::kMenu), true},
      {"a click on a button", Facts(eMonkeyKind::kClick, eHitKind::kButton), false},
      {"a menu clicked blind", Facts(eMonkeyKind::kMenuClick), true},
      {"the end from the menu", MenuKeys("終了(&E)"), true},
      {"a menu choice not known", MenuKeys(""), true},
      {"a save from the menu", MenuKeys("上書き保存(&S)\tCtrl+S"), false},
      {"a window left by its close box", Facts(eMonkeyKind::kLeave, eHitKind::kCloseBox), true},
      {"a window left by its Cancel button", Facts(eMonkeyKind::kLeave, eHitKind::kButton), false},
      {"a window left by Escape", Facts(eMonkeyKind::kLeave), false},
      {"text", Facts(eMonkeyKind::kType), false},
  };
  for (const cRow& row : rows) EXPECT_EQ(MayClose(row.m_Facts), row.m_bMayClose) << row.m_pCase;
}

// Being off the screen counts as hidden only when the window is not minimised, since Windows
// itself parks a minimised window far outside the screen. A window without the visible flag is
// hidden wherever it lies, and with no active window there is nothing to call hidden.
TEST(MonkeyJudge, AHiddenWindowOfTheEditorThatIsActive) {
  auto active = [](bool visible, bool onScreen, bool minimised) {
    cActiveFacts facts;
    facts.m_bAny = true;
    facts.m_bVisible = visible;
    facts.m_bOnScreen = onScreen;
    facts.m_bMinimised = minimised;
    return facts;
  };
  const struct {
    const char* m_pCase;
    cActiveFacts m_Facts;
    bool m_bHidden;
  } rows[] = {
      {"no active window", cActiveFacts(), false},
      {"a window on the screen", active(true, true, false), false},
      {"a hidden window", active(false, true, false), true},
      {"the frame far off the screen", active(true, false, false), true},
      {"the frame on the taskbar", active(true, false, true), false},
  };
  for (const auto& row : rows) EXPECT_EQ(ActiveWindowHidden(row.m_Facts), row.m_bHidden) << row.m_pCase;
}

TEST(MonkeyJudge, AnEndThatDropsChangesItNeverAskedAbout) {
  // The fields stand in the order of Saw's parameters; m_bMayEnd says that the editor could end
  // now without losing anything.
  struct cSeen {
    bool m_bWaiting, m_bMayEnd, m_bSaveAsked;
  };
  // The looks differ in what they prove. kChanged and kUnchanged are taken with nothing waiting,
  // so m_bMayEnd is to be believed; in the other two a box is up, and only the question to save
  // changes the verdict.
  const cSeen kChanged = {false, false, false}, kUnchanged = {false, true, false};
  const cSeen kEndAsked = {true, false, false}, kSaveAsked = {true, false, true};
  const struct {
    const char* m_pCase;
    std::vector<cSeen> m_vSeen;
    bool m_bLoses;
  } rows[] = {
      {"nothing changed", {kUnchanged}, false},
      {"a change, then an end with no question", {kUnchanged, kChanged}, true},
      {"a change, then only whether to end", {kChanged, kEndAsked}, true},
      {"a change, then the question to save", {kChanged, kEndAsked, kSaveAsked}, false},
      {"the question cancelled, then an end with none", {kChanged, kSaveAsked, kChanged}, true},
      {"a change saved", {kChanged, kUnchanged}, false},
      {"a wait hides nothing that came before", {kChanged, kEndAsked, kEndAsked}, true},
  };
  for (const auto& row : rows) {
    cEndWatch watch;
    // The looks are fed in time order, the last being the one before the end. For the cancelled
    // question, kChanged gives a loss, kSaveAsked clears it, and the second kChanged, seen with no
    // box waiting, brings it back: an earlier question does not cover a later end.
    for (const cSeen& seen : row.m_vSeen) watch.Saw(seen.m_bWaiting, seen.m_bMayEnd, seen.m_bSaveAsked);
    EXPECT_EQ(watch.EndLosesChanges(), row.m_bLoses) << row.m_pCase;
    // Rows that finish with a loss show here that Restart forgets it, so changes seen before a
    // fresh start are not blamed on the next end.
    watch.Restart();
    EXPECT_FALSE(watch.EndLosesChanges()) << row.m_pCase << ", started again";
  }
}

// File a keeps its hash and is left out, b goes from 2 to 9, c is gone and d is new. Removed and
// added files therefore count as changed, and the names come back in sorted order. Against an
// empty start all three files are new.
TEST(MonkeyJudge, ChangedFiles) {
  cFileHashes before = {{"data\\a.dat", 1}, {"data\\b.dat", 2}, {"data\\c.dat", 3}};
  cFileHashes after = {{"data\\a.dat", 1}, {"data\\b.dat", 9}, {"data\\d.dat", 4}};
  EXPECT_EQ(ChangedFiles(before, after), (std::vector<std::string>{"data\\b.dat", "data\\c.dat", "data\\d.dat"}));
  EXPECT_TRUE(ChangedFiles(before, before).empty());
  EXPECT_EQ(ChangedFiles({}, before).size(), 3u);
}

TEST(MonkeyJudge, HashesBytesAsFnv1a) {
  // No bytes leave the 64-bit FNV offset basis untouched, which is also the start value when no
  // third argument is given.
  EXPECT_EQ(HashBytes("", 0), 0xcbf29ce484222325ull);
  // One step of the hash: the byte is combined by exclusive or first and multiplied by the prime
  // afterwards. The reverse order, FNV-1, gives another value, so this line tells the two apart.
  EXPECT_EQ(HashBytes("a", 1), 0xaf63dc4c8601ec8cull);
  // In pieces as at once.
  EXPECT_EQ(HashBytes("bc", 2, HashBytes("a", 1)), HashBytes("abc", 3));
}

}  // namespace
