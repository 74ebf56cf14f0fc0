/*
 * Opens a real tool window with a toolbar, tooltips, an accelerator table and a popup menu, drives
 * it with simulated mouse and keyboard input, and reads the outcome back from the common controls.
 * Messages reach the window object through a static procedure and one instance pointer, so a
 * single cToolWindow can be served at a time. The fixture's Open must come first in a toolbar
 * test; its click helpers then move the cursor, press, pump and release, and the resulting
 * commands gather in m_vCommands. The last test checks the object counter on which the leak test
 * rests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/win/cShellWin.h"
#include "tests/support/BmpFixture.h"
#include "tests/support/TestSupport.h"
#include "tests/support/win/BoxAnswerer.h"
#include "tests/support/win/GuiObjects.h"
#include "tests/support/win/ProbeDialog.h"
#include "tests/support/win/UserInput.h"
#include "tests/ui/win/TestTemplates.h"
#include "ui/win/cModelessList.h"
#include "ui/win/cPopupMenu.h"

namespace {
constexpr uint16_t kToolbarWindowTemplate = 530;
constexpr uint16_t kPopupMenuId = 620;
constexpr uint16_t kSaveAccelerators = 621;  // Ctrl+S: 40005
constexpr uint16_t kToolbarId = 124;
constexpr WORD kSaveCommand = 40005;
constexpr int32_t kViewWidth = 320;
constexpr int32_t kViewHeight = 120;

// The image number counts within the button's own source, either the standard bitmap or one bitmap
// file. For a file, AddToolbarBitmap moves it to the file's place in the toolbar's image list.
TBBUTTON Button(int image, int command, BYTE style) {
  TBBUTTON button = {};
  button.iBitmap = image;
  button.idCommand = command;
  button.fsState = TBSTATE_ENABLED;
  button.fsStyle = style;
  return button;
}

// The position in each array fixes the button's index on the toolbar. A null text marks a button
// without a tooltip, here the separator.
const cToolButton kFileButtons[] = {
    {Button(STD_FILENEW, 40079, TBSTYLE_BUTTON), "新規作成"},
    {Button(STD_FILEOPEN, 40074, TBSTYLE_BUTTON), "開く"},
    {Button(STD_FILESAVE, 40077, TBSTYLE_BUTTON), "上書き保存"},
    {Button(0, 0, TBSTYLE_SEP), nullptr},
    {Button(STD_UNDO, 40052, TBSTYLE_BUTTON), "元に戻す"},
};
const cToolButton kPenButtons[] = {
    {Button(0, 40044, TBSTYLE_CHECKGROUP), "普通"},     {Button(1, 40045, TBSTYLE_CHECKGROUP), "直線"},
    {Button(2, 40046, TBSTYLE_CHECKGROUP), "矩形"},     {Button(3, 40047, TBSTYLE_CHECKGROUP), "塗り潰し"},
    {Button(4, 40087, TBSTYLE_CHECKGROUP), "パラメーターの編集"},
};
// Goes between the pens and the right-click modes. Neighbouring check group buttons act as one
// group up to a separator, so without it choosing a right-click mode would uncheck the pen.
const cToolButton kSeparator[] = {{Button(0, 0, TBSTYLE_SEP), nullptr}};
const cToolButton kClickButtons[] = {
    {Button(0, 40139, TBSTYLE_CHECKGROUP), "右クリックでパレットデータの編集"},
    {Button(1, 40140, TBSTYLE_CHECKGROUP), "右クリックでメニュー"},
};

// Button image colours of the test bitmap files: one solid colour an image.
const COLORREF kImageColours[] = {RGB(200, 30, 30), RGB(30, 160, 30), RGB(30, 30, 200)};

// A 24-bit bitmap file of count images of 16 x 15, image i painted in kImageColours[i]. Rows of
// 16 pixels of 3 bytes an image need no padding.
void WriteToolBitmap(const char* path, int count) {
  // count may be at most 3, the number of entries in kImageColours.
  cBmpFields fields;
  fields.m_nWidth = count * kToolImageWidth;
  fields.m_nHeight = kToolImageHeight;
  fields.m_nBitCount = 24;
  for (int y = 0; y < kToolImageHeight; ++y)
    for (int x = 0; x < fields.m_nWidth; ++x) {
      // Column 20, for example, gives 20 / 16 = 1, the green image. The rows are all alike, so the
      // order in which the file stores them makes no difference.
      COLORREF colour = kImageColours[x / kToolImageWidth];
      // A 24-bit bitmap stores each pixel as blue, green, red.
      fields.m_Pixels.insert(fields.m_Pixels.end(), {GetBValue(colour), GetGValue(colour), GetRValue(colour)});
    }
  WriteFileBytes(path, BmpFile(fields));
}

// The factory's toolbar pictures that the build wrote.
std::string ToolbarPicture(const char* name) {
  return BuildTreePath((std::string("project\\e_bmp\\") + name).c_str());
}

// The tool window the tests drive: a modeless dialog of our own with a toolbar of standard images
// and of the palette windows' pictures, tooltips, an accelerator table and a popup menu on right
// clicks.
class cToolWindow : public cDialog {
public:
  explicit cToolWindow(cModelessList* list)
      : cDialog(kToolbarWindowTemplate, nullptr, kKindDialog, list, 40, 40),
        m_strPens(ToolbarPicture("ToolBar_Pen.bmp")),
        m_strClicks(ToolbarPicture("ToolBar_PltEdit.bmp")) {
    // Set before Create is called, because messages such as WM_INITDIALOG already arrive while the
    // window is being made.
    s_lpInstance = this;
    m_lpfnProc = Proc;
    SetGeometry(kViewWidth, kViewHeight, 100, 100, 640, 480, 0, 0, 1, 0, 0, 0);
  }
  ~cToolWindow() override {
    // Destroyed here and not left to the base class, so that messages sent during destruction
    // still find this object complete, with its own overrides.
    Destroy();
    // The pointer is cleared only if it is still this object's, as a window constructed later may
    // have taken it over.
    if (s_lpInstance == this) s_lpInstance = nullptr;
  }
  static INT_PTR CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return GuardedMessage(s_lpInstance, window, message, wParam, lParam);
  }

  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    LRESULT result = WindowProc(window, message, wParam, lParam);
    if (message == WM_CLOSE) {
      Close(0);
      return 1;
    }
    // Messages that arrive while a popup is open come through here too, which lets the driver run
    // its action during the wait.
    m_MenuDriver.OnMessage(message, wParam);
    if (IsRightClicked()) {
      // Counted before the menu opens, because the next call does not return until the menu has
      // closed and this method is entered again in the meantime.
      ++m_nPopups;
      TrackPopupMenu(m_Popup.Popup());
    }
    return result;
  }
  void OnInitDialog(WPARAM wParam, LPARAM lParam) override {
    cDialog::OnInitDialog(wParam, lParam);
    // The order of these calls fixes the numbers the tests use. Buttons 0 to 4 are the file
    // buttons, 5 to 9 the pens, 10 the separator, 11 and 12 the right-click modes. In the image
    // list the 15 standard images come first, then the pens from 15 and the modes from 20.
    CreateToolbar(kToolbarId);
    AddToolbarButtons(kFileButtons, 5);
    AddToolbarBitmap(kPenButtons, 5, m_strPens.c_str());
    AddToolbarButtons(kSeparator, 1);
    AddToolbarBitmap(kClickButtons, 2, m_strClicks.c_str());
    AddAccelerators(m_hWnd, kSaveAccelerators);
    m_Popup.Load(m_hInstance, kPopupMenuId);
    m_bInitialized = 1;
  }
  void OnCommand(WPARAM wParam, LPARAM lParam) override {
    // A refused command is neither passed to the base class nor recorded, so m_vCommands holds
    // accepted ones only.
    if (!AcceptCommand(wParam)) return;
    cDialog::OnCommand(wParam, lParam);
    m_vCommands.push_back(LOWORD(wParam));
  }

  // A screen point of the view, at (x, y) from the view's top-left corner.
  POINT ViewPoint(int32_t x, int32_t y) const {
    POINT point = {m_nViewX + x, m_nViewY + y};
    ClientToScreen(m_hWnd, &point);
    return point;
  }

  cPopupMenu m_Popup;
  std::vector<WORD> m_vCommands;
  int m_nPopups = 0;
  // Runs once an opening, with the menu window, while the popup waits for the user.
  cPopupMenuDriver m_MenuDriver;
  static cToolWindow* s_lpInstance;

private:
  std::string m_strPens;
  std::string m_strClicks;
};
cToolWindow* cToolWindow::s_lpInstance = nullptr;

class ToolbarTest : public ::testing::Test {
protected:
  ToolbarTest() { InstallShellWin(); }
  ~ToolbarTest() override {
    PumpMessages(&m_List);
    SetShell(nullptr);
  }
  // Opens the tool window, active, with the cursor parked away from it.
  void Open() {
    // The new window is constructed before reset deletes an earlier one, which is a case where the
    // destructor finds the instance pointer already taken.
    m_pWindow.reset(new cToolWindow(&m_List));
    m_pWindow->Create(0, 1);
    SetActiveWindow(m_pWindow->m_hWnd);
    // A cursor left over a button by an earlier test could otherwise bring up a tooltip before the
    // test begins.
    MoveCursorTo(POINT{900, 700});
    PumpMessages(&m_List);
  }
  void Close() {
    m_pWindow.reset();
    PumpMessages(&m_List);
  }
  HWND Toolbar() const { return m_pWindow->m_hWndToolbar; }
  int ButtonCount() const { return static_cast<int>(SendMessageA(Toolbar(), TB_BUTTONCOUNT, 0, 0)); }
  TBBUTTON ButtonAt(int index) const {
    TBBUTTON button = {};
    SendMessageA(Toolbar(), TB_GETBUTTON, index, reinterpret_cast<LPARAM>(&button));
    return button;
  }
  // The rectangle is in the toolbar's client coordinates, the same ones in which a tooltip tool
  // keeps its area. ButtonCentre converts to screen coordinates for the cursor.
  RECT ButtonRect(int index) const {
    RECT rect = {};
    SendMessageA(Toolbar(), TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
    return rect;
  }
  POINT ButtonCentre(int index) const {
    RECT rect = ButtonRect(index);
    POINT point = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ClientToScreen(Toolbar(), &point);
    return point;
  }
  void ClickButton(int index) {
    MoveCursorTo(ButtonCentre(index));
    PressButton(VK_LBUTTON);
    // The toolbar has to handle the press before the release comes, since a button sends its
    // command on the release.
    PumpMessages(&m_List);
    ReleaseButton(VK_LBUTTON);
    PumpMessages(&m_List);
  }
  // A right click in the view; a popup menu that opens is answered by the menu driver.
  void RightClickView(int32_t x, int32_t y) {
    MoveCursorTo(m_pWindow->ViewPoint(x, y));
    PressButton(VK_RBUTTON);
    PumpMessages(&m_List);
    ReleaseButton(VK_RBUTTON);
    PumpMessages(&m_List);
  }

  cScratchFolder m_Folder;
  cTestMainWindow m_Main;
  cModelessList m_List;
  // Declared after m_List because the window points to the list and has to be destroyed before it.
  std::unique_ptr<cToolWindow> m_pWindow;
};

int ImageCount(HWND toolbar) {
  return ImageList_GetImageCount(reinterpret_cast<HIMAGELIST>(SendMessageA(toolbar, TB_GETIMAGELIST, 0, 0)));
}

// The pixels of one image of the toolbar's image list, drawn over white.
std::vector<COLORREF> ImagePixels(HWND toolbar, int index) {
  HIMAGELIST images = reinterpret_cast<HIMAGELIST>(SendMessageA(toolbar, TB_GETIMAGELIST, 0, 0));
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = kToolImageWidth;
  // A negative height makes the rows run from the top down, so pixel i lies in row i / 16 and
  // column i % 16.
  info.bmiHeader.biHeight = -kToolImageHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  // Transparent parts of the image leave this white untouched, which is how the tests recognise a
  // clear ground.
  PatBlt(dc, 0, 0, kToolImageWidth, kToolImageHeight, WHITENESS);
  ImageList_Draw(images, index, dc, 0, 0, ILD_NORMAL);
  // GDI may hold drawing calls back in a batch; they must be carried out before the bits are read
  // straight from memory.
  GdiFlush();
  const uint32_t* pixels = static_cast<const uint32_t*>(bits);
  std::vector<COLORREF> result;
  // A pixel holds red in its high colour byte, while a COLORREF holds it in the lowest, so the
  // bytes are taken apart and put together again: 0x00C81E1E becomes RGB(200, 30, 30).
  for (int i = 0; i < kToolImageWidth * kToolImageHeight; ++i)
    result.push_back(RGB((pixels[i] >> 16) & 0xFF, (pixels[i] >> 8) & 0xFF, pixels[i] & 0xFF));
  // The bitmap has to leave the device context before it can be deleted; otherwise each call would
  // leave an object behind and upset the leak test's counts.
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
  return result;
}

// Index 7 * 16 + 8 = 120 is row 7, column 8 of a 16 x 15 image.
COLORREF ImageCentre(HWND toolbar, int index) { return ImagePixels(toolbar, index)[7 * kToolImageWidth + 8]; }

// The tooltip windows of a window: top-level windows of this thread that it owns.
std::vector<HWND> TooltipsOf(HWND owner) {
  std::vector<HWND> tips;
  for (HWND window : ThreadWindows()) {
    char name[32] = {};
    GetClassNameA(window, name, sizeof name);
    if (lstrcmpA(name, TOOLTIPS_CLASSA) == 0 && GetWindow(window, GW_OWNER) == owner) tips.push_back(window);
  }
  return tips;
}

// A tool of a tooltip window, with its text.
struct cTool {
  TOOLINFOA m_Info;
  std::string m_strText;
};
cTool ToolOf(HWND tip, int index) {
  cTool tool = {};
  // The size of the structure's first version, which older common controls accept too; they turn
  // down a larger one.
  tool.m_Info.cbSize = TTTOOLINFOA_V1_SIZE;
  SendMessageA(tip, TTM_ENUMTOOLSA, index, reinterpret_cast<LPARAM>(&tool.m_Info));
  char text[256] = {};
  // The query is a copy that still names the tool by window and id. The text pointer is set only
  // in the copy, so the returned m_Info does not point into this function's local buffer.
  TOOLINFOA query = tool.m_Info;
  query.lpszText = text;
  SendMessageA(tip, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&query));
  tool.m_strText = text;
  return tool;
}

// The text of the tip on show, empty when none is.
std::string ShownTip(HWND owner) {
  for (HWND tip : TooltipsOf(owner)) {
    if (!IsWindowVisible(tip)) continue;
    TOOLINFOA current = {};
    current.cbSize = TTTOOLINFOA_V1_SIZE;
    // A visible tip window without a current tool has no text to ask for, so the search goes on to
    // the next.
    if (!SendMessageA(tip, TTM_GETCURRENTTOOLA, 0, reinterpret_cast<LPARAM>(&current))) continue;
    char text[256] = {};
    current.lpszText = text;
    SendMessageA(tip, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&current));
    return text;
  }
  return "";
}

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Pumps messages until the condition holds or a minute has passed (a loaded machine is slow to show).
bool PumpUntil(cModelessList* list, const std::function<bool()>& condition) {
  // The unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it
  // gives 32. The sleep is in the loop's step, so a condition that already holds returns without
  // waiting.
  for (DWORD start = GetTickCount(); GetTickCount() - start < 60000; Sleep(10)) {
    PumpMessages(list);
    if (condition()) return true;
  }
  return false;
}

// All the buttons of the window in order: file buttons, pens, a separator, right-click modes.
const cToolButton* const kAllButtons[] = {
    &kFileButtons[0], &kFileButtons[1], &kFileButtons[2], &kFileButtons[3], &kFileButtons[4],
    &kPenButtons[0],  &kPenButtons[1],  &kPenButtons[2],  &kPenButtons[3],  &kPenButtons[4],
    &kSeparator[0],   &kClickButtons[0], &kClickButtons[1]};
// 5 file buttons, 5 pens, 1 separator and 2 modes. Those at 3 and 10 are separators without a
// text, so the tooltip window has 13 - 2 = 11 tools.
constexpr int kButtonCount = 13;
constexpr int kImageCount = 15 + 5 + 2;  // the standard small colour bitmap, pens, right-click modes
}  // namespace

TEST_F(ToolbarTest, ButtonsTakeStandardImagesAndTheImagesOfTheirBitmapFile) {
  Open();
  ASSERT_EQ(GetDlgCtrlID(Toolbar()), kToolbarId);
  ASSERT_EQ(ButtonCount(), kButtonCount);
  ASSERT_EQ(ImageCount(Toolbar()), kImageCount);
  struct cRow {
    int m_nIndex;
    int m_nImage;
    int m_nCommand;
  } rows[] = {
      {0, STD_FILENEW, 40079}, {2, STD_FILESAVE, 40077}, {3, 0, 0} /* a separator keeps its index */,
      {4, STD_UNDO, 40052},    {5, 15, 40044},           {9, 19, 40087},
      {10, 0, 0},              {11, 20, 40139},          {12, 21, 40140},
  };
  // An image from a file is its own number plus the images already in the list: the last pen is 15
  // + 4 = 19 and the last mode 20 + 1 = 21. The separator at 10 was added without a file and stays
  // 0.
  for (const cRow& row : rows) {
    TBBUTTON button = ButtonAt(row.m_nIndex);
    EXPECT_EQ(button.iBitmap, row.m_nImage) << row.m_nIndex;
    EXPECT_EQ(button.idCommand, row.m_nCommand) << row.m_nIndex;
  }
  EXPECT_EQ(kPenButtons[4].m_tbButton.iBitmap, 4) << "the window's descriptions stay as they are";
}

TEST_F(ToolbarTest, ImagesOfAFileComeInItsOrderItsSeparatorIsOffsetAndAMissingFileAddsNothing) {
  Open();
  const cToolButton withSeparator[] = {{Button(0, 40081, TBSTYLE_BUTTON), "テストプレイ"},
                                       {Button(0, 0, TBSTYLE_SEP), nullptr},
                                       {Button(1, 40134, TBSTYLE_BUTTON), "ゲーム全体のテストプレイ"}};
  m_pWindow->AddToolbarBitmap(withSeparator, 3, "missing.bmp");
  EXPECT_EQ(ButtonCount(), kButtonCount);
  EXPECT_EQ(ImageCount(Toolbar()), kImageCount);
  EXPECT_EQ(SendMessageA(m_pWindow->m_hWndToolTip, TTM_GETTOOLCOUNT, 0, 0), kButtonCount - 2);
  WriteToolBitmap("colours.bmp", 3);
  // All 3 images of the file join the list, though the two real buttons use only the first two.
  // They take places 22 to 24, so the separator, numbered 0, also becomes 22.
  m_pWindow->AddToolbarBitmap(withSeparator, 3, "colours.bmp");
  ASSERT_EQ(ButtonCount(), kButtonCount + 3);
  EXPECT_EQ(ButtonAt(kButtonCount).iBitmap, kImageCount);
  EXPECT_EQ(ButtonAt(kButtonCount + 1).iBitmap, kImageCount) << "offset like any other button";
  EXPECT_EQ(ButtonAt(kButtonCount + 2).iBitmap, kImageCount + 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ImageCentre(Toolbar(), kImageCount + i), kImageColours[i]) << i;
}

TEST_F(ToolbarTest, FactoryToolbarPicturesGiveEveryButtonAnImageOfItsOwnOnAClearGround) {
  Open();
  struct cFile {
    const char* m_pPath;
    int m_nImages;
  } files[] = {{"ToolBar_Palette.bmp", 3}, {"ToolBar_TestPlay.bmp", 2}, {"ToolBar_Pen.bmp", 5},
               {"ToolBar_PltEdit.bmp", 2}, {"ToolBar_WorldPalette.bmp", 2}};
  static const char* const kTips[] = {"一", "二", "三", "四", "五"};
  for (const cFile& file : files) {
    // The vector ends with each round while its buttons stay on the toolbar. The tooltip texts are
    // string literals and outlive it.
    std::vector<cToolButton> buttons;
    for (int i = 0; i < file.m_nImages; ++i) buttons.push_back({Button(i, 41000 + i, TBSTYLE_CHECKGROUP), kTips[i]});
    // Read anew for each file, because the files before it have already lengthened the list.
    int first = ImageCount(Toolbar());
    m_pWindow->AddToolbarBitmap(buttons.data(), file.m_nImages, ToolbarPicture(file.m_pPath).c_str());
    ASSERT_EQ(ImageCount(Toolbar()), first + file.m_nImages) << file.m_pPath;
    std::vector<std::vector<COLORREF>> images;
    for (int i = 0; i < file.m_nImages; ++i) images.push_back(ImagePixels(Toolbar(), first + i));
    for (int i = 0; i < file.m_nImages; ++i) {
      int drawn = 0;
      // Counts the pixels that are not clear. More than 30 of the 240 must be drawn, so an empty
      // image or a stray dot does not pass.
      for (COLORREF pixel : images[i]) drawn += pixel != RGB(255, 255, 255);
      EXPECT_GT(drawn, 30) << file.m_pPath << " image " << i;
      EXPECT_EQ(images[i][0], RGB(255, 255, 255)) << "the grey ground is drawn clear: " << file.m_pPath;
      for (int j = 0; j < i; ++j) EXPECT_NE(images[i], images[j]) << file.m_pPath << " images " << j << ", " << i;
    }
  }
}

TEST_F(ToolbarTest, ClickedButtonsSendTheirCommandsAndACheckGroupKeepsOneChecked) {
  Open();
  ClickButton(6);  // 直線
  EXPECT_EQ(m_pWindow->m_vCommands, (std::vector<WORD>{40045}));
  ClickButton(7);  // 矩形
  ClickButton(12);  // the other group: 右クリックでメニュー
  ClickButton(0);  // a plain button
  EXPECT_EQ(m_pWindow->m_vCommands, (std::vector<WORD>{40045, 40046, 40140, 40079}));
  struct cState {
    int m_nCommand;
    bool m_bChecked;
  } states[] = {{40044, false}, {40045, false}, {40046, true}, {40139, false}, {40140, true}, {40079, false}};
  // 40045 was checked by the first click and lost its check to 40046. 40140 belongs to the group
  // beyond the separator, so both stay checked, and the plain button 40079 is not checked by a
  // click.
  for (const cState& state : states)
    EXPECT_EQ(SendMessageA(Toolbar(), TB_ISBUTTONCHECKED, state.m_nCommand, 0) != 0, state.m_bChecked)
        << state.m_nCommand;
}

TEST_F(ToolbarTest, EachButtonWithATextHasATooltipAtTheButton) {
  Open();
  std::vector<HWND> tips = TooltipsOf(m_pWindow->m_hWnd);
  ASSERT_EQ(tips.size(), 1u) << "one tooltip window serves the toolbar";
  EXPECT_NE(GetWindowLongA(tips[0], GWL_STYLE) & TTS_ALWAYSTIP, 0);
  ASSERT_EQ(SendMessageA(tips[0], TTM_GETTOOLCOUNT, 0, 0), kButtonCount - 2) << "separators have none";
  int tool = 0;
  for (int i = 0; i < kButtonCount; ++i) {
    const char* text = kAllButtons[i]->m_lpszTip;
    if (!text) continue;
    // Tools are numbered without the separators, so tool lags behind i: button 4 is tool 3, and
    // button 11 is tool 9.
    cTool seen = ToolOf(tips[0], tool++);
    EXPECT_EQ(seen.m_Info.hwnd, Toolbar());
    // With this flag the tooltip window watches the toolbar's mouse messages itself, and nobody
    // has to relay them.
    EXPECT_NE(seen.m_Info.uFlags & TTF_SUBCLASS, 0u);
    EXPECT_EQ(seen.m_Info.uId, reinterpret_cast<UINT_PTR>(text));
    EXPECT_TRUE(SameRect(seen.m_Info.rect, ButtonRect(i))) << i;
    EXPECT_EQ(seen.m_strText, text);
  }
}

TEST_F(ToolbarTest, RestingTheCursorOnAButtonShowsItsTooltip) {
  Open();
  // The three buttons come from three different sources: a mode, a file button and a pen. None is
  // next to another, so the tip has to change with each move.
  for (int button : {11, 1, 6}) {
    MoveCursorTo(ButtonCentre(button));
    ASSERT_TRUE(PumpUntil(&m_List, [&] { return ShownTip(m_pWindow->m_hWnd) == kAllButtons[button]->m_lpszTip; }))
        << button << " shows " << ShownTip(m_pWindow->m_hWnd);
  }
  MoveCursorTo(m_pWindow->ViewPoint(100, 60));
  EXPECT_TRUE(PumpUntil(&m_List, [&] { return ShownTip(m_pWindow->m_hWnd).empty(); })) << "gone off the toolbar";
  // Held for a screenshot when one is being taken (tests/ui/win/toolbar-screenshot.sh).
  if (int hold = HoldMilliseconds()) {
    MoveCursorTo(ButtonCentre(11));
    PumpUntil(&m_List, [&] { return ShownTip(m_pWindow->m_hWnd) == kAllButtons[11]->m_lpszTip; });
    HoldForShot(0, hold, &m_List);
  }
}

TEST_F(ToolbarTest, AcceleratorKeysReachOnlyTheActiveWindow) {
  Open();
  cProbeDialog<60> other(kToolTemplate, nullptr, &m_List);
  other.Create(0, 1);
  other.AddAccelerators(other.m_hWnd, kSaveAccelerators);
  EXPECT_EQ(other.m_AccelList.front().m_hAccel, m_pWindow->m_AccelList.front().m_hAccel) << "a table is loaded once";
  auto typeCtrlS = [&] {
    INPUT keys[4] = {};
    // Ctrl goes down first and up last, because the accelerator matches only if Ctrl counts as
    // held when S is handled. One SendInput call keeps other input from slipping in between the
    // four events.
    WORD order[4][2] = {{VK_CONTROL, 0}, {'S', 0}, {'S', KEYEVENTF_KEYUP}, {VK_CONTROL, KEYEVENTF_KEYUP}};
    for (int i = 0; i < 4; ++i) {
      keys[i].type = INPUT_KEYBOARD;
      keys[i].ki.wVk = order[i][0];
      keys[i].ki.dwFlags = order[i][1];
    }
    SendInput(4, keys, sizeof keys[0]);
    PumpMessages(&m_List);
  };
  auto saves = [](const std::vector<WORD>& commands) {
    // Only the save command is counted, so other commands a window may record do not disturb the
    // result.
    return std::count(commands.begin(), commands.end(), kSaveCommand);
  };
  SetActiveWindow(m_pWindow->m_hWnd);
  typeCtrlS();
  EXPECT_EQ(saves(m_pWindow->m_vCommands), 1);
  EXPECT_EQ(saves(other.m_vCommands), 0) << "a registered window that is not active";
  SetActiveWindow(other.m_hWnd);
  typeCtrlS();
  EXPECT_EQ(saves(other.m_vCommands), 1);
  EXPECT_EQ(saves(m_pWindow->m_vCommands), 1);
}

TEST_F(ToolbarTest, RightClickOpensThePopupAtTheCursorAndTheChosenItemArrivesAsACommand) {
  Open();
  HMENU popup = m_pWindow->m_Popup.Popup();
  ASSERT_TRUE(IsMenu(popup));
  RECT menuRect = {};
  POINT opened = {};
  // Set before the click, because RightClickView comes back only after the menu has been answered.
  // The window's cursor position is copied while the menu is open, as later messages may change
  // it.
  m_pWindow->m_MenuDriver.m_Action = [&](HWND menu) {
    GetWindowRect(menu, &menuRect);
    opened = m_pWindow->m_ptCursorScreen;
    ClickMenuItem(popup, 40039);  // コピー
  };
  RightClickView(30, 20);
  EXPECT_EQ(m_pWindow->m_nPopups, 1);
  POINT cursor = m_pWindow->ViewPoint(30, 20);
  EXPECT_EQ(opened.x, cursor.x);
  EXPECT_EQ(opened.y, cursor.y);
  EXPECT_EQ(menuRect.left, cursor.x) << "the menu opens at the cursor";
  EXPECT_EQ(menuRect.top, cursor.y);
  EXPECT_EQ(m_pWindow->m_vCommands, (std::vector<WORD>{40039}));

  // Escape closes the menu with no command; the same menu opens again.
  m_pWindow->m_MenuDriver.m_Action = [&](HWND) { TypeKey(VK_ESCAPE); };
  RightClickView(100, 60);
  EXPECT_EQ(m_pWindow->m_nPopups, 2);
  std::vector<WORD> fromMenu;
  for (WORD id : m_pWindow->m_vCommands)
    if (GetMenuState(popup, id, MF_BYCOMMAND) != static_cast<UINT>(-1)) fromMenu.push_back(id);
  EXPECT_EQ(fromMenu, (std::vector<WORD>{40039}));
  EXPECT_EQ(m_pWindow->m_Popup.Load(m_pWindow->m_hInstance, kPopupMenuId), popup) << "loaded once";

  // Over the toolbar the click is not the view's.
  MoveCursorTo(ButtonCentre(2));
  PressButton(VK_RBUTTON);
  PumpMessages(&m_List);
  ReleaseButton(VK_RBUTTON);
  PumpMessages(&m_List);
  EXPECT_EQ(m_pWindow->m_nPopups, 2);
  // The menu handle was copied into popup earlier, since the window that owned it no longer exists
  // at the next check.
  Close();
  EXPECT_FALSE(IsMenu(popup)) << "released with its window";
}

TEST_F(ToolbarTest, OpeningAndClosingTheWindowManyTimesLeavesNoObjectsBehind) {
  auto round = [&] {
    Open();
    // Shortens the wait before a tip appears to 1 millisecond, as this round runs eleven times.
    SendMessageA(m_pWindow->m_hWndToolTip, TTM_SETDELAYTIME, TTDT_INITIAL, 1);
    MoveCursorTo(ButtonCentre(5));
    ASSERT_TRUE(PumpUntil(&m_List, [&] { return !ShownTip(m_pWindow->m_hWnd).empty(); }));
    m_pWindow->m_MenuDriver.m_Action = [&](HWND) { TypeKey(VK_ESCAPE); };
    RightClickView(30, 20);
    RightClickView(60, 20);
    ASSERT_EQ(m_pWindow->m_nPopups, 2);
    Close();
  };
  round();  // the first opening loads what the process keeps: the common controls' images, the table
  cGuiObjects before = CountGuiObjects();
  // Ten rounds make even one object lost per round show as a difference of 10.
  for (int i = 0; i < 10; ++i) round();
  EXPECT_EQ(CountGuiObjects(), before);
}

TEST(GuiObjects, CountsFollowObjectsMadeAndReleased) {
  // The parent is made before the first count and destroyed after the last, so it is part of each
  // count and cancels out.
  HWND parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr);
  cGuiObjects before = CountGuiObjects();
  HBITMAP bitmap = CreateBitmap(4, 4, 1, 1, nullptr);
  HMENU menu = CreatePopupMenu();
  ACCEL key = {FVIRTKEY, VK_F9, 1};
  HACCEL table = CreateAcceleratorTableA(&key, 1);
  HWND child = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 1, 1, parent, nullptr, nullptr, nullptr);
  cGuiObjects during = CountGuiObjects();
  // The bitmap is the one GDI object. The menu, the accelerator table and the child window are the
  // three user objects.
  EXPECT_EQ(during.m_nGdi, before.m_nGdi + 1);
  EXPECT_EQ(during.m_nUser, before.m_nUser + 3);
  DestroyWindow(child);
  DestroyAcceleratorTable(table);
  DestroyMenu(menu);
  DeleteObject(bitmap);
  EXPECT_EQ(CountGuiObjects(), before);
  DestroyWindow(parent);
}
