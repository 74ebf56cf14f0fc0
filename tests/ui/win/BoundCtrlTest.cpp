/*
 * Drives a real dialog page whose controls are bound to the fields of a record, using simulated
 * keys, window messages and notifications. A test fills m_Record, calls Open, acts on the items,
 * reads what they show with Text, and calls Ok to have the values stored back into the record.
 * What is shown and what is stored are checked apart, because an edit may show a limited or cut
 * value while the record keeps the one it was given. Later tests cover lookup by id, the base
 * operations of controls, command bindings and a dialog with its own scroll bars.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/ReportLog.h"
#include "tests/support/win/UserInput.h"
#include "tests/support/win/WindowTest.h"
#include "tests/ui/win/CtrlTestPage.h"

namespace {
class BoundCtrlTest : public cWindowTest {
protected:
  // The page goes first, while the record and the list it points to still exist. The composition
  // source is set through a free function and would outlast the fixture, so it is taken back for
  // the next test.
  ~BoundCtrlTest() override {
    m_pPage.reset();
    SetCompositionResultSource(nullptr);
  }
  // Opens the page on the record, modeless, so that the test can drive it step by step.
  cCtrlTestPage& Open() {
    m_pPage = std::make_unique<cCtrlTestPage>(&m_Record, &m_List);
    m_pPage->Create(0, 1);
    // Lets messages that creation has posted run before a test touches an item.
    PumpFor(20, &m_List);
    return *m_pPage;
  }
  // Needs an open page: m_pPage is null until Open has run.
  HWND Item(int id) const { return GetDlgItem(m_pPage->m_hWnd, id); }
  // Reads at most 511 bytes, enough for the longest text used here, the path of 260.
  std::string Text(int id) const {
    char text[512] = {};
    GetWindowTextA(Item(id), text, sizeof text);
    return text;
  }
  // Sends the page what an item would send about itself: id in the low word, code in the high
  // word, handle in lParam. It is needed after messages such as CB_SETCURSEL, which change a
  // control without notifying its parent.
  void Command(int id, int code) {
    SendMessageA(m_pPage->m_hWnd, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(Item(id)));
  }
  // Selects the whole text of an item that has the focus, as a user does before typing over it.
  void FocusAndSelectAll(int id) {
    FocusItem(m_pPage->m_hWnd, id);
    SendMessageA(Item(id), EM_SETSEL, 0, -1);
  }
  // Stores the controls into the record, so m_Record is to be compared after this call.
  void Ok() { Command(kIdcOk, BN_CLICKED); }

  // Declared before the page, which holds its address, so that it is destroyed after it.
  cPageRecord m_Record;
  std::unique_ptr<cCtrlTestPage> m_pPage;
};

// These two take the place of an input method's result, whichever window asks. The first mixes a
// letter into the digits, the second has one decimal more than the speed's step of 0.1 keeps.
cString ComposedDigits(HWND) { return cString("５０ａ"); }
cString ComposedDecimal(HWND) { return cString("－１．２６"); }
}  // namespace

TEST_F(BoundCtrlTest, TypedDigitsAreFilteredAndLimitedAsTheyArrive) {
  Open();
  FocusAndSelectAll(kIdcCount);  // 0..100
  std::vector<std::string> shown;
  // The text is noted after each key, because the final one alone would not show that the letter
  // and the space were refused on arrival. The last 0 makes 150, which becomes 100 at once.
  for (char key : std::string("1a5 0")) {
    TypeText(std::string(1, key), &m_List);
    shown.push_back(Text(kIdcCount));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"1", "1", "15", "15", "100"}));
  Ok();
  EXPECT_EQ(m_Record.m_nCount, 100);
}

TEST_F(BoundCtrlTest, MinusSignWhileTypingAndTheValueStoredAfterIt) {
  Open();
  FocusAndSelectAll(kIdcHeight);  // -100..100
  TypeText("-", &m_List);
  EXPECT_EQ(Text(kIdcHeight), "-");
  TypeText("5", &m_List);
  EXPECT_EQ(Text(kIdcHeight), "-5");
  // Moving the focus away ends the typing in the edit, and the pump lets whatever that posted run
  // before the text is read again.
  FocusItem(m_pPage->m_hWnd, kIdcCount);
  PumpFor(20, &m_List);
  EXPECT_EQ(Text(kIdcHeight), "-5");

  // A lone minus in 1..127 stores the nearest limit, and leaving the edit shows it.
  FocusAndSelectAll(kIdcWeight);
  TypeText("-", &m_List);
  // The sign is let in although 1..127 has no negative values: while typing, a text may be
  // unfinished.
  EXPECT_EQ(Text(kIdcWeight), "-");
  // Stores while the edit still has the focus, so the value has to be brought into its limits
  // without waiting for the edit to be left.
  m_pPage->ControlsToData();
  EXPECT_EQ(m_Record.m_cWeight, 1);
  FocusItem(m_pPage->m_hWnd, kIdcCount);
  PumpFor(20, &m_List);
  EXPECT_EQ(Text(kIdcWeight), "1");

  // An emptied edit stays empty while it has the focus, stores its nearest limit, shows it after.
  FocusAndSelectAll(kIdcWeight);
  PressKey(VK_DELETE, false, &m_List);
  EXPECT_EQ(Text(kIdcWeight), "");
  m_pPage->ControlsToData();
  EXPECT_EQ(m_Record.m_cWeight, 1);
  FocusItem(m_pPage->m_hWnd, kIdcCount);
  PumpFor(20, &m_List);
  EXPECT_EQ(Text(kIdcWeight), "1");
}

TEST_F(BoundCtrlTest, PastedTextAndInputMethodDigits) {
  Open();
  // Setting the text sends no key messages, so this passes only if the filter also works on the
  // changed text and not just on keys.
  SendMessageA(Item(kIdcCount), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("1a2b"));
  EXPECT_EQ(Text(kIdcCount), "12") << "a letter that arrives by pasting disappears at once";

  // With this source in place a bare WM_IME_COMPOSITION that announces a result string is enough,
  // and no input method has to be active.
  SetCompositionResultSource(ComposedDigits);
  FocusAndSelectAll(kIdcCount);
  SendMessageA(Item(kIdcCount), WM_IME_COMPOSITION, 0, GCS_RESULTSTR);
  EXPECT_EQ(Text(kIdcCount), "50") << "full-width digits arrive half-width, a full-width letter is dropped";

  SetCompositionResultSource(ComposedDecimal);
  FocusAndSelectAll(kIdcSpeed);
  SendMessageA(Item(kIdcSpeed), WM_IME_COMPOSITION, 0, GCS_RESULTSTR);
  EXPECT_EQ(Text(kIdcSpeed), "-1.26") << "shown as typed while typing";
  FocusItem(m_pPage->m_hWnd, kIdcCount);
  PumpFor(20, &m_List);
  EXPECT_EQ(Text(kIdcSpeed), "-1.3") << "the step's decimals once the typing ends";
  Ok();
  EXPECT_DOUBLE_EQ(m_Record.m_dSpeed, -1.3);
}

TEST_F(BoundCtrlTest, FloatingEditTakesADecimalPointAndKeepsItsDecimals) {
  Open();
  FocusAndSelectAll(kIdcSpeed);
  TypeText("2.34", &m_List);
  EXPECT_EQ(Text(kIdcSpeed), "2.34");
  // Taking the focus to the count also ends the typing in the speed edit, which is why 2.34 is
  // shown as 2.3 further down.
  FocusAndSelectAll(kIdcCount);
  TypeText("7.5", &m_List);
  // Only the point is dropped; the 5 after it still arrives and makes 75, which is within 0..100.
  EXPECT_EQ(Text(kIdcCount), "75") << "an integer edit refuses the decimal point";
  PumpFor(20, &m_List);
  EXPECT_EQ(Text(kIdcSpeed), "2.3");
  Ok();
  EXPECT_DOUBLE_EQ(m_Record.m_dSpeed, 2.3);
  EXPECT_EQ(m_Record.m_nCount, 75);
}

TEST_F(BoundCtrlTest, UpDownStepsWithinTheLimitsAndNeverWraps) {
  Open();
  FocusAndSelectAll(kIdcCount);
  PressKey(VK_UP, false, &m_List);
  EXPECT_EQ(Text(kIdcCount), "51") << "the arrow key steps through the up-down";

  // Imitates the notice that an up-down control sends its parent before it moves. The position in
  // it stays 0, so the new value must come from the edit's own value: 10 plus one step of 5 is 15.
  auto click = [&](int spinId, int delta) {
    NMUPDOWN notice = {};
    notice.hdr.hwndFrom = Item(spinId);
    notice.hdr.idFrom = spinId;
    notice.hdr.code = UDN_DELTAPOS;
    notice.iDelta = delta;
    SendMessageA(m_pPage->m_hWnd, WM_NOTIFY, spinId, reinterpret_cast<LPARAM>(&notice));
  };
  click(kIdcWeightSpin, 1);  // char 1..127, step 5, at 10
  EXPECT_EQ(Text(kIdcWeight), "15");
  // From 125 a step would lead to 130, which a signed char cannot hold and would turn into -126.
  SetWindowTextA(Item(kIdcWeight), "125");
  click(kIdcWeightSpin, 1);
  EXPECT_EQ(Text(kIdcWeight), "127") << "stops at the limit instead of wrapping below zero";
  click(kIdcWeightSpin, 1);
  EXPECT_EQ(Text(kIdcWeight), "127");
  // Three steps down at once: 1.5 - 3 * 0.1 is 1.2.
  click(kIdcSpeedSpin, -3);  // double, step 0.1, at 1.5
  EXPECT_EQ(Text(kIdcSpeed), "1.2");
  Ok();
  EXPECT_EQ(m_Record.m_cWeight, 127);
  EXPECT_DOUBLE_EQ(m_Record.m_dSpeed, 1.2);
}

TEST_F(BoundCtrlTest, NumericEditsShowTheirValuesWithinLimitsAndTypes) {
  m_Record.m_nCount = 500;
  m_Record.m_sHeight = -20;
  Open();
  EXPECT_EQ(Text(kIdcCount), "100") << "a bound value beyond the limit shows the limit";
  EXPECT_EQ(Text(kIdcSpeed), "1.5");
  EXPECT_EQ(Text(kIdcBright), "200");
  // That style would make Windows itself refuse anything but digits, the minus sign and the
  // decimal point included; the filtering is left to the control.
  EXPECT_EQ(GetWindowLongA(Item(kIdcCount), GWL_STYLE) & ES_NUMBER, 0);
  // Converted to a short without saturation, 40000 would turn into -25536 and end at the lower
  // limit, -100. Saturated it is 32767, and the upper limit makes it 100.
  SetWindowTextA(Item(kIdcHeight), "40000");
  EXPECT_EQ(Text(kIdcHeight), "100") << "saturated to the type, then limited";
  m_pPage->m_vInts.At(0).m_Ctrl.Enable(0);
  EXPECT_FALSE(IsWindowEnabled(Item(kIdcCount)));
  EXPECT_FALSE(IsWindowEnabled(Item(kIdcCountSpin))) << "the up-down goes with its edit";
  m_pPage->m_vShorts.At(0).m_Ctrl.Enable(0);
  EXPECT_FALSE(IsWindowEnabled(Item(kIdcHeight))) << "an edit without up-down";
  Ok();
  EXPECT_EQ(m_Record.m_nCount, 500) << "showing changes no value: the one given is stored";
  EXPECT_EQ(m_Record.m_sHeight, 100) << "a text put into the edit is a change";
  EXPECT_EQ(m_Record.m_ucBright, 200);
}

TEST_F(BoundCtrlTest, TextEditKeepsItsCharacterLimitWhileTyping) {
  m_Record.m_strName = "あいうえおかきくけこさ";  // eleven characters, 22 bytes
  Open();
  FocusItem(m_pPage->m_hWnd, kIdcName);
  // A position beyond the text puts the caret at its end.
  SendMessageA(Item(kIdcName), EM_SETSEL, 100, 100);
  TypeText("x", &m_List);
  EXPECT_EQ(Text(kIdcName), "あいうえおかきくけこさx") << "a double-byte character counts one";
  TypeText("y", &m_List);
  EXPECT_EQ(Text(kIdcName), "あいうえおかきくけこさx") << "the thirteenth is undone";
  int32_t start = -1, end = -1;
  GetEditSelection(Item(kIdcName), Text(kIdcName).c_str(), start, end);
  // Eleven characters of two bytes and the x make 23 bytes. The y would have left the caret at 24,
  // which is past the restored text.
  EXPECT_EQ(start, 23) << "the caret stays where it was typed, in bytes";
  EXPECT_EQ(end, 23);
  // Byte 4 is the boundary before う. Typing moves the caret to 5, and once the z is undone that is
  // the middle of う, hence 6 below.
  SetEditSelection(Item(kIdcName), Text(kIdcName).c_str(), 4, 4);
  TypeText("z", &m_List);
  EXPECT_EQ(Text(kIdcName), "あいうえおかきくけこさx") << "typed anywhere";
  GetEditSelection(Item(kIdcName), Text(kIdcName).c_str(), start, end);
  EXPECT_EQ(start, 6) << "where it was typed, on the boundary of the character it falls in";
  Ok();
  EXPECT_EQ(m_Record.m_strName, "あいうえおかきくけこさx");
}

TEST_F(BoundCtrlTest, ByteModePathEditPushesTheLastByteOut) {
  m_Record.m_strPath = std::string(260, 'a');
  Open();
  FocusItem(m_pPage->m_hWnd, kIdcPath);
  SendMessageA(Item(kIdcPath), EM_SETSEL, 10, 10);
  // In byte mode a text that is too long is cut at its end and not undone: the b stays at byte 10
  // and the last a is lost.
  TypeText("b", &m_List);
  std::string shown = Text(kIdcPath);
  EXPECT_EQ(shown.size(), 260u);
  EXPECT_EQ(shown.substr(8, 4), "aaba");
  // The read limit is one more than the bytes the text may take: 260 + 1 here, and 12 * 2 + 1 = 25
  // for the name.
  EXPECT_EQ(m_pPage->m_vTexts.At(1).m_Ctrl.ReadLimit(), 261);
  EXPECT_EQ(m_pPage->m_vTexts.At(0).m_Ctrl.ReadLimit(), 25) << "character mode reads two bytes a character";
}

TEST_F(BoundCtrlTest, ProgramTextsAreCutAndNeverBringBackThePreviousRecord) {
  m_Record.m_strName = "０１２３４５６７８９０１２３４５６７８９";  // 20 double-byte characters
  Open();
  EXPECT_EQ(Text(kIdcName), "０１２３４５６７８９０１");
  EXPECT_EQ(m_Record.m_strName.size(), 40u) << "the record keeps its text until it is stored";

  // Moving to another record whose text is too long shows that record's text, cut.
  cCtrlEditText& name = m_pPage->m_vTexts.At(0).m_Ctrl;
  cString other = "ABCDEFGHIJKLMNOPQRST";
  // Points the binding at another string, as a page does when it moves on to another record;
  // nothing is shown until DataToCtrl.
  name.m_lpData = &other;
  name.DataToCtrl();
  EXPECT_EQ(Text(kIdcName), "ABCDEFGHIJKL");
  name.CtrlToData();
  EXPECT_EQ(other, "ABCDEFGHIJKLMNOPQRST") << "the cut is the eye's only: the text given is stored";
  // The page lives until the fixture ends, longer than the local string, so the binding has to
  // lead back to the record before this test returns.
  name.m_lpData = &m_Record.m_strName;

  // A line break that fits is shown whole; a change that keeps it is undone.
  name.SetText("ab\r\ncd");
  EXPECT_EQ(Text(kIdcName), "ab\r\ncd");
  FocusItem(m_pPage->m_hWnd, kIdcName);
  SendMessageA(Item(kIdcName), EM_SETSEL, 0, 0);
  // The x makes only six of twelve characters, CR included, so it is the second line that gets the
  // change refused.
  TypeText("x", &m_List);
  EXPECT_EQ(Text(kIdcName), "ab\r\ncd");
}

TEST_F(BoundCtrlTest, ItemTextHelpers) {
  Open();
  cCtrlStatic& status = m_pPage->m_vStatics.At(0).m_Ctrl;
  status.SetText("状態：");
  status.AppendText("読込中");
  AppendTextF(status, "（%d／%d）", 3, 10);
  cString text;
  status.GetText(text);
  EXPECT_EQ(text, "状態：読込中（3／10）");
  status.SetItemString("");
  EXPECT_EQ(Text(kIdcStatus), "");
  SetDlgItemString(m_pPage->m_hWnd, kIdcStatus, "01234567890123456789");
  // The size includes the terminator: 13 leaves room for twelve characters.
  GetDlgItemString(m_pPage->m_hWnd, kIdcStatus, text, 13);
  EXPECT_EQ(text, "012345678901");
  SetDlgItemString(m_pPage->m_hWnd, kIdcStatus, "あいうえお");
  // Five bytes remain for text, which is two characters and half of the third.
  GetDlgItemString(m_pPage->m_hWnd, kIdcStatus, text, 6);
  EXPECT_EQ(text, "あい") << "a double-byte character cut by the limit is left out whole";
}

TEST_F(BoundCtrlTest, ComboBoxesMapRowsToValuesAndShowNumberedNames) {
  Open();
  HWND direction = Item(kIdcDirection);
  // A row is the data minus the binding's offset, and the offset is added again when a row is
  // read: data 2 is row 1, row 3 is data 4.
  EXPECT_EQ(SendMessageA(direction, CB_GETCURSEL, 0, 0), 1) << "data 2 with offset 1 is the second row";
  HWND sound = Item(kIdcSound);
  ASSERT_EQ(SendMessageA(sound, CB_GETCOUNT, 0, 0), 3);
  char row[64] = {};
  SendMessageA(sound, CB_GETLBTEXT, 2, reinterpret_cast<LPARAM>(row));
  EXPECT_STREQ(row, "003 爆発");
  EXPECT_EQ(SendMessageA(sound, CB_GETCURSEL, 0, 0), 0);

  SendMessageA(direction, CB_SETCURSEL, 3, 0);
  // CB_SETCURSEL sends no notification, so the page learns of the choice only through this one.
  Command(kIdcDirection, CBN_SELCHANGE);
  EXPECT_EQ(m_pPage->m_vChanged.back(), kIdcDirection);
  cCtrlCombo<char>& combo = m_pPage->m_vCharCombos.At(0).m_Ctrl;
  // 0 minus the offset of 1 is row -1, which CB_SETCURSEL takes as no selection.
  combo.SetCurData(0);
  EXPECT_EQ(SendMessageA(direction, CB_GETCURSEL, 0, 0), -1) << "data before the first row selects nothing";
  combo.Adjust();
  // SelectedData reads the row on the screen, GetCurData the value held by the control. The two
  // may differ, so that a value without a row is not lost just by being shown.
  EXPECT_EQ(combo.SelectedData(), 1);
  EXPECT_EQ(combo.GetCurData(), 0) << "moving the selection into the rows keeps the value given";
  // Data 4 stands for row 3, which the two names that follow do not have.
  combo.SetCurData(4);
  static const cString kTwo[] = {"前", "後", ""};
  combo.SetItemArray(kTwo);
  EXPECT_EQ(combo.SelectedData(), 1) << "a refill without the old row selects the first";
  EXPECT_EQ(combo.GetCurData(), 4);

  cCtrlCombo<int>& sounds = m_pPage->m_vIntCombos.At(0).m_Ctrl;
  sounds.SetCurData(7);
  EXPECT_EQ(sounds.GetCurData(), 7) << "data beyond the rows is kept";
  EXPECT_EQ(PlayComboSound(m_pPage->m_hWnd, m_pPage->m_vIntCombos, kIdcSound), 0) << "not a sound of the table";

  // No notification follows this selection, yet 2 is stored below in place of the 7 set before, so
  // storing looks at the selected row itself.
  SendMessageA(sound, CB_SETCURSEL, 1, 0);
  SendMessageA(direction, CB_SETCURSEL, 3, 0);
  // Refilling builds the rows anew, so the direction is chosen again afterwards.
  combo.SetItemArray(cCtrlTestPage::kDirections);
  SendMessageA(direction, CB_SETCURSEL, 3, 0);
  Ok();
  EXPECT_EQ(m_Record.m_cDirection, 4);
  EXPECT_EQ(m_Record.m_nSound, 2);
}

TEST_F(BoundCtrlTest, DatabaseCombosAreFilledFromTheirTables) {
  Open();
  std::vector<cString> labels;
  cVector<cNamedEntry> table = {{"なし"}, {"歩き"}, {"走り"}};
  // The first entry of the table gets no row, and the numbers shown are the table's indices: three
  // entries give two rows, the second of them "002".
  FillDatabaseCombo(m_pPage->m_vIntCombos, kIdcSound, labels, table);
  EXPECT_EQ(SendMessageA(Item(kIdcSound), CB_GETCOUNT, 0, 0), 2);
  char row[64] = {};
  SendMessageA(Item(kIdcSound), CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(row));
  EXPECT_STREQ(row, "002 走り");
}

TEST_F(BoundCtrlTest, CheckBoxesButtonsAndStatics) {
  Open();
  EXPECT_EQ(SendMessageA(Item(kIdcEnabled), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageA(Item(kIdcFlip), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  // BM_CLICK acts like a user's click, including the BN_CLICKED sent to the page, so no separate
  // Command is needed.
  SendMessageA(Item(kIdcEnabled), BM_CLICK, 0, 0);
  EXPECT_EQ(m_pPage->m_vChanged.back(), kIdcEnabled);
  SendMessageA(Item(kIdcFlip), BM_CLICK, 0, 0);
  SendMessageA(Item(kIdcRun), BM_CLICK, 0, 0);
  EXPECT_EQ(m_pPage->m_vChanged.back(), kIdcRun) << "a click counts as the button's change";
  EXPECT_EQ(m_pPage->m_vCharChecks.At(0).m_Ctrl.GetCheck(), 1);

  EnableCtrlById(m_pPage->m_vButtons, kIdcRun, 0);
  EXPECT_EQ(m_pPage->m_vButtons.At(0).m_Ctrl.IsEnabled(), 0);
  ShowCtrlById(m_pPage->m_vStatics, kIdcStatus, 0);
  EXPECT_FALSE(IsWindowVisible(Item(kIdcStatus)));
  Ok();
  EXPECT_EQ(m_Record.m_bEnabled, 0);
  EXPECT_EQ(m_Record.m_bFlip, 1);
}

TEST_F(BoundCtrlTest, SliderAndItsValueEditBindBothWays) {
  // Above the slider's upper end of 255, and the edit beside it has to show the same limited
  // value.
  m_Record.m_nRed = 300;
  Open();
  HWND track = Item(kIdcRed);
  EXPECT_EQ(SendMessageA(track, TBM_GETPOS, 0, 0), 255) << "beyond its range: the nearest end";
  EXPECT_EQ(Text(kIdcRedEdit), "255");

  FocusItem(m_pPage->m_hWnd, kIdcRed);
  PressKey(VK_LEFT, false, &m_List);
  EXPECT_EQ(SendMessageA(track, TBM_GETPOS, 0, 0), 254);
  EXPECT_EQ(Text(kIdcRedEdit), "254") << "the edit follows the thumb";

  // A typed value moves the thumb when the edit loses the focus.
  FocusAndSelectAll(kIdcRedEdit);
  TypeText("200", &m_List);
  FocusItem(m_pPage->m_hWnd, kIdcCount);
  PumpFor(20, &m_List);
  EXPECT_EQ(SendMessageA(track, TBM_GETPOS, 0, 0), 200);

  // Enter chooses OK while the caret is still in the edit: the typed value is stored.
  FocusAndSelectAll(kIdcRedEdit);
  TypeText("90", &m_List);
  // Enter does not take the focus out of the edit, so storing must not rely on the update that
  // leaving the edit brings.
  PressKey(VK_RETURN, false, &m_List);
  EXPECT_EQ(m_Record.m_nRed, 90);
}

TEST_F(BoundCtrlTest, ScrollBarsBindAndShowNoContextMenu) {
  Open();
  cCtrlScroll& scroll = m_pPage->m_vScrolls.At(0).m_Ctrl;
  // A scroll bar's last position is its maximum minus the page plus one: 50 - 10 + 1 = 41, and 100
  // - 20 + 1 = 81 below.
  EXPECT_EQ(scroll.ScrollBy(45), 41) << "range 0..50 with a page of 10";
  scroll.SetRange(0, 100);
  scroll.SetPage(20);
  EXPECT_EQ(scroll.ScrollBy(100), 81);
  // The property holds the address of the control object itself, not of a copy.
  EXPECT_EQ(GetPropA(Item(kIdcScroll), "CTRL_SCROLL_CLASS"), &scroll);

  int menus = 0;
  // Counts the context menu requests that reach the page and passes every message on to the page's
  // former procedure. A window procedure cannot capture locals, so the counter and the former
  // procedure travel as window properties.
  struct cCount {
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
      if (message == WM_CONTEXTMENU) ++*static_cast<int*>(GetPropA(window, "menus"));
      return CallWindowProcA(reinterpret_cast<WNDPROC>(GetPropA(window, "old")), window, message, wParam, lParam);
    }
  };
  HWND page = m_pPage->m_hWnd;
  SetPropA(page, "menus", &menus);
  SetPropA(page, "old", reinterpret_cast<HANDLE>(SetWindowLongPtrA(page, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(cCount::Proc))));
  // By default Windows answers a released right button with WM_CONTEXTMENU, which climbs to the
  // parent; the bound scroll bar has to stop that.
  SendMessageA(Item(kIdcScroll), WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(menus, 0);
  // Shows that the counter works at all, without which the 0 above would prove nothing.
  SendMessageA(Item(1189), WM_RBUTTONUP, 0, MAKELPARAM(5, 5));  // a plain label asks for one
  EXPECT_EQ(menus, 1);
  // The page outlives this test's local counter, so its own procedure is put back before the
  // counter is gone.
  SetWindowLongPtrA(page, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GetPropA(page, "old")));
}

TEST_F(BoundCtrlTest, ViewControlPaintsItsPictureAndTakesSizes) {
  Open();
  cCtrlBitmap& view = m_pPage->m_cgView.m_Ctrl;
  RECT client = {};
  GetClientRect(Item(kIdcView), &client);
  EXPECT_EQ(view.m_Back.Width(), client.right) << "0 and 0 keep the item's size";
  EXPECT_EQ(view.m_Back.Height(), client.bottom);
  EXPECT_EQ(view.m_Back.BitCount(), 32);
  EXPECT_TRUE(view.m_Screen.Dc());

  POINT before = view.m_ptClient;
  cCtrlGroup<cCtrlBitmap> small;
  // Binds a second control to the same item, this time with a size of its own instead of 0 and 0.
  small.m_Param.Set(kIdcView, 32, 32);
  m_pPage->AttachCtrlGroup(small);
  RECT resized = {};
  GetWindowRect(Item(kIdcView), &resized);
  EXPECT_EQ(resized.right - resized.left, 32);
  EXPECT_EQ(resized.bottom - resized.top, 32);
  EXPECT_EQ(small.m_Ctrl.m_ptClient.x, before.x) << "resized where the template put it";
  EXPECT_EQ(small.m_Ctrl.m_ptClient.y, before.y);
  EXPECT_EQ(small.m_Ctrl.m_Back.Width(), 32);
  cPixelView pixels = small.m_Ctrl.m_Back.Image();
  // The last pixel of the last row, at four bytes a pixel, so the fill is seen to reach the far
  // corner.
  EXPECT_EQ(pixels.Row(31)[31 * 4], 255) << "a new back canvas is white";
  // Attaching put the local control at the end of the page's list; it is removed before it goes
  // out of scope, or the list would keep a dangling pointer.
  m_pPage->m_vCtrl.pop_back();
}

TEST_F(BoundCtrlTest, ControlGroupsAreFoundByIdAndAMissingIdEndsTheProgram) {
  // Records message boxes and the destruction of the main window, so that the ending of the
  // program can be counted here without happening.
  cFakeShell shell;
  Open();
  EXPECT_EQ(FindCtrlById(m_pPage->m_vTexts, kIdcPath), &m_pPage->m_vTexts.At(1).m_Ctrl);
  EXPECT_TRUE(shell.m_vBoxes.empty());
  EXPECT_EQ(FindCtrlById(m_pPage->m_vTexts, 4321), nullptr);
  EXPECT_EQ(shell.m_nDestroys, 1) << "the main window is destroyed, which ends the program";
  EXPECT_TRUE(shell.m_vBoxes.empty()) << "the error-code box is silent while its log is off";

  // The log is on for this one lookup only, so exactly one box is expected, while the destroys add
  // up to two.
  SetErrorLog(1, "EC_Test.txt");
  EnableCtrlById(m_pPage->m_vButtons, 4321, 0);
  SetErrorLog(0, "EC_Test.txt");
  ASSERT_EQ(shell.m_vBoxes.size(), 1u);
  EXPECT_EQ(shell.m_vBoxes[0].m_strText, "コントロールID 【4321】 が見つかりません！");
  EXPECT_EQ(shell.m_nDestroys, 2);
  EXPECT_TRUE(IsWindowEnabled(Item(kIdcRun))) << "nothing further happens";
}

TEST_F(BoundCtrlTest, ControlBaseOperationsAndRefreshHooks) {
  Open();
  cCtrlButton& run = m_pPage->m_vButtons.At(0).m_Ctrl;
  EXPECT_TRUE(run.m_strTip.empty());
  POINT before = run.m_ptClient;
  EXPECT_EQ(run.SetSize(80, 30), 1);
  EXPECT_EQ(run.m_ptClient.x, before.x) << "client coordinates of a dialog with a caption";
  EXPECT_EQ(run.m_ptClient.y, before.y);
  RECT placed = {};
  GetWindowRect(run.m_hWnd, &placed);
  EXPECT_EQ(placed.right - placed.left, 80);
  // PtInRect would leave out the right and bottom edges, so the control's own test differs from it
  // by one pixel.
  EXPECT_EQ(run.ContainsPoint(POINT{placed.right, placed.bottom}), 1) << "edges included";
  EXPECT_EQ(run.ContainsPoint(POINT{placed.right + 1, placed.bottom}), 0);
  EXPECT_EQ(run.HasStyle(WS_TABSTOP), 1);
  run.RemoveStyle(WS_TABSTOP);
  EXPECT_EQ(run.HasStyle(WS_TABSTOP), 0);
  // A control that was never attached has no window, and SetSize reports that with 0.
  cCtrlButton never;
  EXPECT_EQ(never.SetSize(10, 10), 0);

  // Attaching a group lists its control, so doing it a second time must not list the control
  // twice.
  int listed = m_pPage->m_vCtrl.Count();
  m_pPage->ReattachCtrlGroups(m_pPage->m_vButtons);
  EXPECT_EQ(m_pPage->m_vCtrl.Count(), listed) << "reattaching leaves the control list";
  m_Record.m_nCount = 7;
  m_pPage->RefreshControls(-1);
  EXPECT_EQ(Text(kIdcCount), "7");
  EXPECT_EQ(m_pPage->m_vRefreshHints, (std::vector<int32_t>{-1, -99}));
}

TEST_F(BoundCtrlTest, CommandBindingsCallTheFirstMatchingHandler) {
  struct cPage {
    void Run() { m_strCalls += "R"; }
    void Flip() { m_strCalls += "F"; }
    std::string m_strCalls;
  } page;
  cCmdBinding<cPage> bindings[2];
  // The kind of control decides which notification counts: the button answers BN_CLICKED, and
  // EN_CHANGE with the same id finds no handler and returns 0.
  bindings[0].Set(kCtrlButton, kIdcRun, &cPage::Run);
  bindings[1].Set(kCtrlCheck, kIdcFlip, &cPage::Flip);
  EXPECT_EQ(DispatchCommand(page, bindings, MAKEWPARAM(kIdcFlip, BN_CLICKED)), 1);
  EXPECT_EQ(DispatchCommand(page, bindings, MAKEWPARAM(kIdcRun, EN_CHANGE)), 0);
  EXPECT_EQ(DispatchCommand(page, bindings, MAKEWPARAM(kIdcRun, BN_CLICKED)), 1);
  // The order is that of the commands sent, not that of the table.
  EXPECT_EQ(page.m_strCalls, "FR");
}

TEST_F(BoundCtrlTest, DialogsOwnScrollBarsAreBoundAndNeverKeepTheFocus) {
  cProbeDialog<41> view(kIddViewWindow, nullptr, &m_List);
  view.SetGeometry(100, 80, 100, 80, 640, 480, 0, 0, 0, 0, 0, 3);
  view.m_cgView.m_Param.Set(kIdcView, 0, 0);
  // Has to be set before Create, during which it runs. The dialog binds its own bars ahead of it,
  // which gives them the first two places in the list.
  view.m_OnInit = [](cProbeDialog<41>& self) { self.AttachCtrlGroup(self.m_cgView); };
  view.Create(0, 1);
  HWND horizontal = view.ScrollBar(SB_HORZ);
  HWND vertical = view.ScrollBar(SB_VERT);
  ASSERT_EQ(vertical, GetDlgItem(view.m_hWnd, 1009));
  EXPECT_EQ(GetPropA(horizontal, "CTRL_SCROLL_CLASS"), &view.m_cgHScroll.m_Ctrl);
  EXPECT_EQ(view.m_vCtrl.At(0), &view.m_cgHScroll.m_Ctrl) << "the bars lead the control list";
  EXPECT_EQ(view.m_vCtrl.At(1), &view.m_cgVScroll.m_Ctrl);
  RECT bar = {};
  GetWindowRect(horizontal, &bar);
  // Turns both corners from screen into client coordinates, the ones the view's width and height
  // are compared in.
  MapWindowPoints(nullptr, view.m_hWnd, reinterpret_cast<POINT*>(&bar), 2);
  EXPECT_EQ(bar.top, view.m_nViewHeight) << "below the view";
  EXPECT_EQ(bar.right - bar.left, view.m_nViewWidth);

  FocusItem(view.m_hWnd, 1009);
  SendMessageA(view.m_hWnd, WM_NULL, 0, 0);
  EXPECT_EQ(GetFocus(), view.m_cgView.m_Ctrl.m_hWnd) << "the focus goes on to the view";
  SendMessageA(vertical, WM_RBUTTONUP, 0, MAKELPARAM(2, 2));
  EXPECT_EQ(view.Count(WM_CONTEXTMENU), 0);
  // Only the window goes here; the dialog object lives on, so what its view has released can still
  // be checked.
  DestroyWindow(view.m_hWnd);
  EXPECT_EQ(view.m_cgView.m_Ctrl.m_Screen.Dc(), nullptr) << "the view gave its device context back with its item";
}
