// The dialogs of the palette windows' menu: the number of entries ("データ数") and the data move
// dialog (template 138), opened at the palette window, filled in and confirmed as a user does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "stage/cDataMove.h"
#include "tests/stage/win/PaletteWndTest.h"
#include "tests/support/win/DialogItems.h"
#include "tests/support/win/LabelFit.h"
#include "tests/support/win/ShownRecordInput.h"
#include "tests/support/win/UserInput.h"
#include "ui/win/cValueInputDlg.h"

namespace {

// Opens the palette menu's modal dialogs by command, works their controls from inside a
// cModalDriver lambda and compares the outcome as one line of text. That driver must exist before
// PaletteCommand, which returns after the dialog has closed. In the state line C[] is the common
// list, S[] the stage list and M[] the blocks on the map, "E<c5" is a block that follows common
// entry 5, and mod[] names the lists marked as changed. Setting an edit or a list by message does
// not tell the dialog what leaving or choosing would, so the helpers send that notification
// themselves.
void Type(HWND dialog, int id, const char* text) {
  SetDlgItemTextA(dialog, id, text);
  SendItemCommand(dialog, id, EN_KILLFOCUS);
}

// The notification after the selection is what makes the dialog act on the operation, such as
// disabling the destination for kDeleteRun.
void Choose(HWND dialog, int id, int row) {
  SendDlgItemMessageA(dialog, id, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
  SendItemCommand(dialog, id, CBN_SELCHANGE);
}

// Reads the list in its shown order. CB_GETLBTEXT takes no buffer size, so a row has to fit into
// 128 bytes with its zero; a list without rows gives an empty vector.
std::vector<std::string> ComboRows(HWND dialog, int id) {
  std::vector<std::string> rows;
  int count = static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCOUNT, 0, 0));
  for (int row = 0; row < count; ++row) {
    char text[128] = {};
    SendDlgItemMessageA(dialog, id, CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text));
    rows.push_back(text);
  }
  return rows;
}

// The texts of the dialog's statics.
std::vector<std::string> StaticTexts(HWND dialog) {
  std::vector<std::string> texts;
  // Walks the children in their window order, and the caller compares the texts in that same
  // order.
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    char name[16] = {};
    GetClassNameA(child, name, sizeof name);
    // Window class names ignore case, hence the comparison that does too. Edits, lists and buttons
    // are passed over.
    if (lstrcmpiA(name, "Static") != 0) continue;
    char text[128] = {};
    GetWindowTextA(child, text, sizeof text);
    texts.push_back(text);
  }
  return texts;
}

// The message writes the limits through the two pointers as full 32-bit numbers. If the control is
// not there, low and high keep what they held, so set them to a value that the check would refuse.
void UpDownRange(HWND dialog, int id, int& low, int& high) {
  SendDlgItemMessageA(dialog, id, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
}

// In screen coordinates, so the corners of a dialog and of a palette window can be compared
// directly.
POINT TopLeft(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  return POINT{rect.left, rect.top};
}

}  // namespace

using PaletteDialogsTest = PaletteWndTest;

// Shrinks the common list, grows the stage list and cancels a third run, each on the state that
// the run before left.
TEST_F(PaletteDialogsTest, TheNumberOfEntriesAskedAtThePaletteWindow) {
  OpenPalettes();
  cPaletteWnd& window = Common(0);
  bool othersDisabled = false;
  std::string title, shown;
  // The palette's corner is taken before the dialog opens, as the place where it is expected.
  POINT at = {}, palette = TopLeft(window.m_hWnd);
  cModalDriver driver([&](HWND dialog) {
    char text[64] = {};
    GetWindowTextA(dialog, text, sizeof text);
    title = text;
    shown = ItemText(dialog, kIdcInputEdit);
    at = TopLeft(dialog);
    // Noted while the dialog is up, since the windows are enabled again by the time the checks
    // run.
    othersDisabled = !IsWindowEnabled(Window()) && !IsWindowEnabled(Stage(0).m_hWnd);
    // The number leaves entry 0 out: 3 keeps entries 0 to 3, and D, E and F go.
    SetDlgItemTextA(dialog, kIdcInputEdit, "3");
    SendItemCommand(dialog, kIdcOk);
  });
  PaletteCommand(window, 40088);
  ASSERT_TRUE(driver.Ran());
  EXPECT_EQ(title, "データ数");
  EXPECT_EQ(shown, "6") << "the entries besides entry 0";
  EXPECT_EQ(at.x, palette.x);
  EXPECT_EQ(at.y, palette.y);
  EXPECT_TRUE(othersDisabled);
  EXPECT_TRUE(IsWindowEnabled(Window()));
  EXPECT_TRUE(IsWindowEnabled(Stage(0).m_hWnd));
  // The map block "E<c5" loses the common entry it followed and stays as a plain E, while "C<c3"
  // in the stage list keeps its link because entry 3 is still there.
  EXPECT_EQ(PaletteStateText(0), "C[_ A B C] S[_ p C<c3 r s<s1] M[r<s3 E C<s2 x] brush[_<c0] clip[-] sel[c0] mod[c]");

  // The stage palette grows: a new entry would follow the common entry of its number, which no
  // longer exists.
  cModalDriver grow([&](HWND dialog) {
    // Five entries besides entry 0 add one to the stage's four. The new one is number 5 and the
    // common list now ends at 3, so it appears without a link.
    SetDlgItemTextA(dialog, kIdcInputEdit, "5");
    SendItemCommand(dialog, kIdcOk);
  });
  PaletteCommand(Stage(0), 40088);
  EXPECT_EQ(PaletteStateText(0),
            "C[_ A B C] S[_ p C<c3 r s<s1 新] M[r<s3 E C<s2 x] brush[_<c0] clip[-] sel[c0] mod[cs]");
  EXPECT_EQ(Stage(0).Pane().GetEntryCount(), 6);

  cModalDriver cancel([&](HWND dialog) {
    // Applied, this would leave 2 entries; the 4 counted below show that Cancel dropped it.
    SetDlgItemTextA(dialog, kIdcInputEdit, "1");
    SendItemCommand(dialog, kIdcCancel);
  });
  PaletteCommand(window, 40088);
  EXPECT_TRUE(cancel.Ran());
  EXPECT_EQ(g_CommonPalette.m_vBlock.Count(), 4);
}

// Takes a list past ten entries and then changes it again, checking the links, the scroll range
// and the grid after the last step.
TEST_F(PaletteDialogsTest, ElevenEntriesBecomeFourOrTwentyOne) {
  // The numbers typed into "データ数" in a common (c) or stage (s) block window, one after another.
  const struct {
    const char* m_pName;
    // The first of the pair is 0 for the common window and 1 for the stage one; the second is the
    // number typed, without entry 0.
    std::vector<std::pair<int, const char*>> m_vCounts;
    const char* m_pState;
    // The rows of the stage palette's grid: its 5 entries take 1 row, 21 take 3.
    int m_nStageRows;
    int m_nCommonCount;  // the entries of the common list, entry 0 among them
  } rows[] = {
      {"a common list of 11 entries keeps entries 0 to 3", {{0, "10"}, {0, "3"}},
       "C[_ A B C] S[_ p C<c3 r s<s1] M[r<s3 E C<s2 x] brush[_<c0] clip[-] sel[c0] mod[c]", 1, 4},
      {"a stage list of 11 entries gets 10 more, following the common entries of their numbers",
       {{0, "14"}, {1, "10"}, {1, "20"}},
       "C[_ A B C D E F 新 新 新 新 新 新 新 新] S[_ p C<c3 r s<s1 E<c5 F<c6 新<c7 新<c8 新<c9 新<c10 新<c11 新<c12 "
       "新<c13 新<c14 新 新 新 新 新 新] M[r<s3 E<c5 C<s2 x] brush[_<c0] clip[-] sel[c0] mod[cs]",
       3, 15},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_pName);
    // Each row begins with the lists as the fixture makes them, since the counts typed in the row
    // before would carry over.
    TearDown();
    SetUp();
    OpenPalettes();
    for (const auto& count : row.m_vCounts) {
      // One driver for each number, made anew because every command opens a dialog of its own.
      cModalDriver driver([&](HWND dialog) {
        SetDlgItemTextA(dialog, kIdcInputEdit, count.second);
        SendItemCommand(dialog, kIdcOk);
      });
      PaletteCommand(Palette(count.first, 0), 40088);
      EXPECT_TRUE(driver.Ran()) << count.second;
    }
    // In the second row the common list ends at entry 14. The stage's new entries 5 to 14
    // therefore follow their numbers, and 15 to 20 have nothing to follow and stay plain.
    EXPECT_EQ(PaletteStateText(0), row.m_pState);
    // Both grids and scroll ranges follow their lists.
    SCROLLINFO scroll = {sizeof scroll, SIF_RANGE, 0, 0, 0, 0, 0};
    GetScrollInfo(Stage(0).m_cgVScroll.m_Ctrl.m_hWnd, SB_CTL, &scroll);
    // A scroll range includes its last position, so 3 rows run from 0 to 2.
    EXPECT_EQ(scroll.nMax, row.m_nStageRows - 1);
    EXPECT_EQ(Common(0).Pane().GetEntryCount(), row.m_nCommonCount);
  }
}

// Confirms the count dialog untouched at and beyond its limit of 999, where applying the shown
// number would cut entries off, then types numbers to show that those do count.
TEST_F(PaletteDialogsTest, ALongerListKeepsEveryEntryUnlessTheUserTypesANumber) {
  // The common block list as loaded with 999 entries, the stage's with 1201 (more than "データ数"
  // offers); the common list grows from the entry menu, which inserts before entry 999.
  OpenPalettes(999, 1201);
  cPaletteWnd& common = Common(0);
  cStageEditState& state = g_StageEditState;
  cVector<cEdBlock>& blocks = g_CommonPalette.m_vBlock;
  // Names the last entry, number 998, so that its loss or a change of place can be seen.
  blocks.back().m_strName = "最後";
  // Fills the palette clipboard from entry 3. A real change of the count makes the clipboard
  // invalid, so it serves as a second sign that nothing was done.
  Click(common, 3);
  PaletteCommand(common, kIdmEntryCopy);
  // What the dialog shows, and how the user leaves it.
  std::string shown;
  // Runs the count dialog once with the given user action and leaves the number it opened with in
  // shown.
  auto ask = [&](cPaletteWnd& window, std::function<void(HWND)> user) {
    // Cleared before each run, so the marks checked afterwards belong to that run alone.
    state.m_bCommonModified = state.m_bStageModified = 0;
    cModalDriver driver([&](HWND dialog) {
      // Read before the user acts, as typing would replace it.
      shown = ItemText(dialog, kIdcInputEdit);
      user(dialog);
    });
    PaletteCommand(window, kIdmEntryCount);
    EXPECT_TRUE(driver.Ran());
    EXPECT_FALSE(driver.TimedOut());
  };
  // A real Enter key rather than a sent command, so the edit is left exactly as it opened.
  auto untouchedOk = [](HWND) { PressKey(VK_RETURN); };
  // Checks the count together with the name of one entry: a list cut and filled up again could
  // have the right length but not the author's entry.
  auto expectKept = [&](const char* what, int count, int entry, const char* name) {
    SCOPED_TRACE(what);
    EXPECT_EQ(blocks.Count(), count);
    EXPECT_EQ(blocks[static_cast<size_t>(entry)].m_strName, name) << "the author's entry " << entry;
    EXPECT_EQ(state.m_bCommonModified, 0);
    EXPECT_EQ(state.m_bClipValid, 1) << "the palette clipboard is kept";
    EXPECT_EQ(state.m_nClipIndex, 3);
    EXPECT_EQ(common.Pane().GetEntryCount(), count);
  };

  ask(common, untouchedOk);
  EXPECT_EQ(shown, "998");
  expectKept("999 entries, OK untouched", 999, 998, "最後");
  // With 999 entries the new one becomes number 999, the last, and the list has 1000.
  PaletteCommand(common, kIdmEntryAppendNew);
  blocks[999].m_strName = "末尾";  // the author fills in the entry appended
  ask(common, untouchedOk);
  EXPECT_EQ(shown, "999");
  expectKept("1000 entries, OK untouched", 1000, 999, "末尾");
  PaletteCommand(common, kIdmEntryAppendNew);  // before entry 999: the author's entry becomes 1000
  // Now 1000 entries lie behind entry 0 but the dialog shows at most 999. Taking that number as an
  // answer would cut the list to 1000 and lose the author's entry 1000.
  ask(common, untouchedOk);
  EXPECT_EQ(shown, "999") << "shown within the range, kept as it is";
  expectKept("1001 entries, OK untouched", 1001, 1000, "末尾");
  ask(common, [](HWND dialog) {
    // Typed but not confirmed: the 1001 entries must stay as they are.
    TypeText("5");
    ClickItem(dialog, kIdcCancel);
  });
  expectKept("1001 entries, a number typed and cancelled", 1001, 1000, "末尾");

  cVector<cEdBlock>& stage = g_StageDoc.m_vStageBlock;
  // The same with a list far over the limit: 1200 entries besides entry 0, shown as 999 and still
  // not cut.
  ask(Stage(0), untouchedOk);
  EXPECT_EQ(shown, "999");
  EXPECT_EQ(stage.Count(), 1201) << "a loaded list of 1201 entries, OK untouched";
  EXPECT_EQ(state.m_bStageModified, 0);

  // Only a number the user typed changes the count.
  ask(common, [](HWND) {
    // The typed digits replace the number shown instead of joining it, so the list ends with 500
    // entries and entry 0.
    TypeText("500");
    PressKey(VK_RETURN);
  });
  EXPECT_EQ(blocks.Count(), 501);
  EXPECT_EQ(state.m_bCommonModified, 1);
  // The list really changed this time, so the clipboard is no longer valid.
  EXPECT_EQ(state.m_bClipValid, 0);
  ask(Stage(0), [](HWND) {
    // The same number that the dialog already shows. Typing it is what counts, not whether it
    // differs, so 1201 entries become 1000.
    TypeText("999");
    PressKey(VK_RETURN);
  });
  EXPECT_EQ(stage.Count(), 1000);
  EXPECT_EQ(state.m_bStageModified, 1);
}

// Checks the data move dialog as it opens and how its controls answer to input, then leaves it
// with Cancel.
TEST_F(PaletteDialogsTest, TheDataMoveDialogsControls) {
  // The editor small enough that the palette windows and the dialog beside them fit on the screen.
  EditConfig.m_wpStageEditor.Set(10, 10, 384, 300);
  OpenPalettes();
  cPaletteWnd& window = Common(0);
  POINT palette = TopLeft(window.m_hWnd);
  cModalDriver driver([&](HWND dialog) {
    char title[64] = {};
    GetWindowTextA(dialog, title, sizeof title);
    EXPECT_STREQ(title, "データの移動");
    POINT at = TopLeft(dialog);
    EXPECT_EQ(at.x, palette.x);
    EXPECT_EQ(at.y, palette.y);
    EXPECT_FALSE(IsWindowEnabled(Window()));
    // The labels between the edits, in the order in which the dialog holds them.
    EXPECT_EQ(StaticTexts(dialog), (std::vector<std::string>{"～", "番を", "番へ"}));
    EXPECT_EQ(ComboRows(dialog, kIdcMoveOperation), (std::vector<std::string>{"移動", "コピー＆挿入", "削除"}));
    EXPECT_EQ(SendDlgItemMessageA(dialog, kIdcMoveOperation, CB_GETCURSEL, 0, 0), 0);
    for (int id : {kIdcMoveFirst, kIdcMoveLast, kIdcMoveDest}) EXPECT_EQ(ItemText(dialog, id), "1") << id;
    // Seven entries: the run within 1 to 6, the destination within 1 to 7.
    int low = 0, high = 0;
    UpDownRange(dialog, kIdcMoveFirstSpin, low, high);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 6);
    UpDownRange(dialog, kIdcMoveLastSpin, low, high);
    EXPECT_EQ(high, 6);
    UpDownRange(dialog, kIdcMoveDestSpin, low, high);
    // One more than the last entry, since the run goes before the destination: 7 puts it behind
    // entry 6.
    EXPECT_EQ(high, 7);
    // Leaving the edit brings the number into the range, so 99 becomes the last entry, 6.
    Type(dialog, kIdcMoveLast, "99");
    EXPECT_EQ(ItemText(dialog, kIdcMoveLast), "6");
    // A deleted run goes nowhere, so the destination and its arrows are switched off; choosing a
    // move below must switch them on again.
    Choose(dialog, kIdcMoveOperation, kDeleteRun);
    EXPECT_FALSE(Enabled(dialog, kIdcMoveDest));
    EXPECT_FALSE(Enabled(dialog, kIdcMoveDestSpin));
    Choose(dialog, kIdcMoveOperation, kMoveRun);
    EXPECT_TRUE(Enabled(dialog, kIdcMoveDest));
    EXPECT_TRUE(Enabled(dialog, kIdcMoveDestSpin));
    ExpectLabelsInside(dialog);
    HoldForShot(0, HoldMilliseconds());
    SendItemCommand(dialog, kIdcCancel);
  });
  PaletteCommand(window, 40089);
  EXPECT_TRUE(driver.Ran());
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_TRUE(IsWindowEnabled(Window()));
  // Cancel changes no list; the brush follows the selected entry as after every run of the dialog.
  EXPECT_EQ(PaletteStateText(0),
            "C[_ A B C D E F] S[_ p C<c3 r s<s1] M[r<s3 E<c5 C<s2 x] brush[_<c0] clip[-] sel[c0] mod[-]");
}

// The dialog opens with a move of entry 1 to before entry 1, which leaves the order as it is;
// confirming it must not count as an edit.
TEST_F(PaletteDialogsTest, ADataMoveLeftAsItOpenedChangesNothing) {
  OpenPalettes();
  // Gives the brush and the clipboard a content that a needless change would clear.
  Click(Common(0), 3);
  PaletteCommand(Common(0), kIdmEntryCopy);
  const std::string before = PaletteStateText(0);
  cModalDriver driver([](HWND dialog) { ClickItem(dialog, kIdcOk); });
  PaletteCommand(Common(0), kIdmDataMove);
  EXPECT_TRUE(driver.Ran());
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_EQ(PaletteStateText(0), before) << "entry 1 to before entry 1: the clipboard kept, nothing marked";
  // Spells out the state compared above, so the test cannot pass with an empty clipboard or brush.
  EXPECT_EQ(before, "C[_ A B C D E F] S[_ p C<c3 r s<s1] M[r<s3 E<c5 C<s2 x] brush[C<c3] clip[copy c3] sel[c3] mod[-]");
}

// Moves, copies and deletes runs and checks what becomes of the blocks in the other list and on
// the map that follow entries of the changed list.
TEST_F(PaletteDialogsTest, ADataMoveKeepsEveryReference) {
  const struct {
    const char* m_pName;
    // The list worked on: 0 the common one, 1 the stage's.
    int m_bStage;
    int m_nSelect;  // an entry clicked first in the other palette; -1: none
    const char* m_pFirst;
    const char* m_pLast;
    // The entry before which the run goes, numbered as before the move: 1 to 2 with destination 5
    // puts A and B in front of E, giving C D A B E F.
    const char* m_pDest;
    int m_nOperation;
    // Links go by number. After A moves to place 3, the stage entry "C<c3" reads "A<c3"; a link
    // whose entry was deleted is dropped and the block stays, as "r<s3" becomes "r".
    const char* m_pState;
    int m_nCount;  // the entries of the list moved in, entry 0 among them
  } rows[] = {
      {"a run moved behind", 0, -1, "1", "2", "5", kMoveRun,
       "C[_ C D A B E F] S[_ p A<c3 r s<s1] M[r<s3 E<c5 A<s2 x] brush[_<c0] clip[-] sel[c0] mod[c]", 7},
      {"a run copied to the end", 0, -1, "2", "3", "7", kCopyRun,
       "C[_ A B C D E F B C] S[_ p C<c3 r s<s1] M[r<s3 E<c5 C<s2 x] brush[_<c0] clip[-] sel[c0] mod[c]", 9},
      {"a delete past the end stops at the end", 0, -1, "5", "99", "1", kDeleteRun,
       "C[_ A B C D] S[_ p C<c3 r s<s1] M[r<s3 E C<s2 x] brush[_<c0] clip[-] sel[c0] mod[c]", 5},
      {"a selection in the other palette stays", 1, 6, "1", "4", "5", kDeleteRun,
       "C[_ A B C D E F] S[_] M[r E<c5 C x] brush[F<c6] clip[-] sel[c6] mod[s]", 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_pName);
    TearDown();
    SetUp();
    OpenPalettes();
    // Selects in the palette that is not worked on, so the last row can show that its brush "F<c6"
    // and selection survive a delete in the stage list.
    if (row.m_nSelect >= 0) Click(Palette(!row.m_bStage, 0), row.m_nSelect);
    cModalDriver driver([&](HWND dialog) {
      // The numbers go in before the operation is chosen, as choosing a delete disables the
      // destination. In the third row the last entry 99 is brought down to 6, so entries 5 and 6
      // go.
      Type(dialog, kIdcMoveFirst, row.m_pFirst);
      Type(dialog, kIdcMoveLast, row.m_pLast);
      Type(dialog, kIdcMoveDest, row.m_pDest);
      Choose(dialog, kIdcMoveOperation, row.m_nOperation);
      SendItemCommand(dialog, kIdcOk);
    });
    PaletteCommand(Palette(row.m_bStage, 0), 40089);
    EXPECT_TRUE(driver.Ran());
    EXPECT_EQ(PaletteStateText(0), row.m_pState);
    // The window shows the list as it is now.
    EXPECT_EQ(Palette(row.m_bStage, 0).Pane().GetEntryCount(), row.m_nCount);
  }
}
