/*
 * Tests how the keyboard hook is installed and which keys it passes on to the active dialog. The
 * forwarding test types nothing: it calls KeyboardHookProc by hand, then empties the window's
 * queue to see what was posted. An input method is imitated by two globals that a replaced length
 * source reads, so they must be set before the call. A held Ctrl is remembered from one call to
 * the next, which ties the table's rows to their order.
 */
#include <gtest/gtest.h>

#include "app/win/cShellWin.h"
#include "tests/support/TestSupport.h"
#include "tests/support/win/BoxAnswerer.h"
#include "tests/support/win/ProbeDialog.h"
#include "ui/win/cModelessList.h"

namespace {
// What the input method holds while a test runs: whether there is a context, and the text length.
int g_bContext = 1;
LONG g_nComposing = 0;
LONG FakeComposition(HWND, int* hasContext) {
  *hasContext = g_bContext;
  // Without a context the length is 0 whatever g_nComposing holds, so a leftover length cannot
  // count.
  return g_bContext ? g_nComposing : 0;
}

class KeyboardHookTest : public ::testing::Test {
protected:
  KeyboardHookTest() { InstallShellWin(); }
  ~KeyboardHookTest() override {
    // The fake source goes before the pump, so messages still queued are not served with this
    // file's globals. The members are destroyed after this body, when the shell is already unset.
    SetCompositionLengthSource(nullptr);
    PumpMessages();
    SetShell(nullptr);
  }
  cScratchFolder m_Folder;
  cTestMainWindow m_Main;
  cModelessList m_List;
};

// The key messages posted to the window, taken from its queue without dispatching them.
std::vector<UINT> Posted(HWND window) {
  std::vector<UINT> messages;
  MSG message;
  // The filter is a range, and anything else inside it is removed and dropped too. A second call
  // right after the first therefore finds no leftovers.
  while (PeekMessageA(&message, window, WM_KEYDOWN, kMsgHookKey, PM_REMOVE))
    if (message.message == WM_KEYDOWN || message.message == WM_KEYUP || message.message == kMsgHookKey)
      messages.push_back(message.message);
  return messages;
}

constexpr LPARAM kPressed = 0x00000001;
// Bits 30 and 31 mark a key that was down and is now going up; the low word is a repeat count of
// 1. With the Alt bit added, 0xC0000001 + 0x20000000 gives the 0xE0000001 below.
constexpr LPARAM kReleased = static_cast<LPARAM>(0xC0000001);
// The context bit: the key went down or up while Alt was held.
constexpr LPARAM kPressedWithAlt = 0x20000001;
constexpr LPARAM kReleasedWithAlt = static_cast<LPARAM>(0xE0000001);
}  // namespace

TEST_F(KeyboardHookTest, FirstDialogInstallsTheHookAndShutDownRemovesIt) {
  // The hook outlives the dialog that installed it, so one left by an earlier test has to go
  // before the first install can be observed.
  RemoveKeyboardHook();
  ASSERT_EQ(KeyboardHookInstalled(), 0);
  cProbeDialog<30> dialog(500, nullptr, &m_List);
  dialog.m_OnInit = [](cProbeDialog<30>& self) {
    EXPECT_EQ(KeyboardHookInstalled(), 1);
    EXPECT_EQ(GetPropA(self.m_hWnd, "cHook"), &self.m_Hook);
    EXPECT_EQ(self.m_Hook.m_bModeless, 0);
    // Posted, not sent, so it is handled after this callback returns; OK then makes DoModal return
    // 1.
    PostMessageA(self.m_hWnd, WM_COMMAND, kIdcOk, 0);
  };
  EXPECT_EQ(dialog.DoModal(0), 1);
  EXPECT_EQ(KeyboardHookInstalled(), 1) << "the hook outlives the dialog";
  RemoveKeyboardHook();
  EXPECT_EQ(KeyboardHookInstalled(), 0);

  // A holder that goes before its window takes its property with it.
  HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  {
    // The inner scope ends the holder while the window still exists; a property left behind would
    // point to a dead object.
    cKeyboardHook holder;
    EXPECT_EQ(holder.Install(window, 1), 1);
    EXPECT_EQ(GetPropA(window, "cHook"), &holder);
  }
  EXPECT_EQ(GetPropA(window, "cHook"), nullptr);
  DestroyWindow(window);
}

TEST_F(KeyboardHookTest, ForwardsKeysToTheActiveDialogAsItsRulesSay) {
  SetCompositionLengthSource(FakeComposition);
  cProbeDialog<31> tool(501, nullptr, &m_List);
  tool.Create(0, 1);
  HWND window = tool.m_hWnd;
  // The hook finds its target through the active window, so without this the rows would have
  // nowhere to post.
  SetActiveWindow(window);
  ASSERT_EQ(GetActiveWindow(), window);
  Posted(window);
  struct Row {
    const char* m_pName;
    int32_t m_bModeless;
    int m_bContext;
    LONG m_nComposing;
    WPARAM m_nKey;
    LPARAM m_nData;
    std::vector<UINT> m_vPosted;
  } rows[] = {
      {"arrow", 1, 1, 0, VK_LEFT, kPressed, {kMsgHookKey}},
      {"F8", 1, 1, 0, VK_F8, kPressed, {kMsgHookKey}},
      {"arrow while composing", 1, 1, 3, VK_LEFT, kPressed, {WM_KEYDOWN}},
      {"arrow without a context", 1, 0, 0, VK_LEFT, kPressed, {WM_KEYDOWN}},
      {"Enter while composing", 1, 1, 3, VK_RETURN, kPressed, {}},
      {"Enter", 1, 1, 0, VK_RETURN, kPressed, {WM_KEYDOWN}},
      {"Tab", 1, 1, 0, VK_TAB, kPressed, {}},
      {"letter", 1, 1, 0, 'A', kPressed, {WM_KEYDOWN}},
      {"letter released", 1, 1, 0, 'A', kReleased, {WM_KEYUP}},
      {"Ctrl in a modeless dialog", 1, 1, 0, VK_CONTROL, kPressed, {}},
      {"letter with Ctrl held", 1, 1, 0, 'A', kPressed, {}},
      {"letter released with Ctrl held", 1, 1, 0, 'A', kReleased, {}},
      {"arrow with Ctrl held", 1, 1, 0, VK_DOWN, kPressed, {kMsgHookKey}},
      {"letter with Ctrl held, modal", 0, 1, 0, 'A', kPressed, {WM_KEYDOWN}},
      {"Ctrl released", 1, 1, 0, VK_CONTROL, kReleased, {WM_KEYUP}},
      {"letter after Ctrl", 1, 1, 0, 'B', kPressed, {WM_KEYDOWN}},
      // Keys pressed with Alt held open the menus: they stay with the system alone.
      {"Alt", 1, 1, 0, VK_MENU, kPressedWithAlt, {}},
      {"letter with Alt held", 1, 1, 0, 'F', kPressedWithAlt, {}},
      {"letter with Alt held, modal", 0, 1, 0, 'F', kPressedWithAlt, {}},
      {"arrow with Alt held", 1, 1, 0, VK_DOWN, kPressedWithAlt, {}},
      {"letter released with Alt held", 1, 1, 0, 'F', kReleasedWithAlt, {}},
      {"Ctrl with Alt held", 1, 1, 0, VK_CONTROL, kPressedWithAlt, {}},
      {"Ctrl released with Alt held", 1, 1, 0, VK_CONTROL, kReleasedWithAlt, {}},
      {"letter after Alt", 1, 1, 0, 'F', kPressed, {WM_KEYDOWN}},
  };
  // Rows share the hook's Ctrl state: the press in "Ctrl in a modeless dialog" lasts until "Ctrl
  // released", so 'A' pressed in between posts nothing while the dialog is modeless. Moving rows
  // changes results. In "arrow while composing" the source reports length 3, and VK_LEFT arrives
  // as WM_KEYDOWN instead of kMsgHookKey.
  for (const Row& row : rows) {
    tool.m_Hook.m_bModeless = row.m_bModeless;
    g_bContext = row.m_bContext;
    g_nComposing = row.m_nComposing;
    KeyboardHookProc(HC_ACTION, row.m_nKey, row.m_nData);
    EXPECT_EQ(Posted(window), row.m_vPosted) << row.m_pName;
  }
  EXPECT_EQ(CtrlKeyHeld(), 0);
  // HC_NOREMOVE means the message stays in its queue and will be met again, so forwarding it here
  // would deliver the key twice.
  KeyboardHookProc(HC_NOREMOVE, 'A', kPressed);
  EXPECT_TRUE(Posted(window).empty()) << "a key only looked at is not forwarded";

  // Windows without the holder (the main frame, message boxes, sheets) are left alone.
  SetActiveWindow(m_Main.Handle());
  KeyboardHookProc(HC_ACTION, 'A', kPressed);
  EXPECT_TRUE(Posted(m_Main.Handle()).empty());
  EXPECT_TRUE(Posted(window).empty());
}

TEST_F(KeyboardHookTest, ModalDialogOffersTheHookKeysToItsControls) {
  cProbeDialog<32> dialog(500, nullptr, &m_List);
  cProbeCtrl probe(1002, kCtrlEditText);
  dialog.m_vProbeCtrls = {&probe};
  dialog.m_OnInit = [](cProbeDialog<32>& self) {
    // Sent, so the key is fully handled before the cancel is queued.
    SendMessageA(self.m_hWnd, kMsgHookKey, VK_DOWN, kPressed);
    PostMessageA(self.m_hWnd, WM_COMMAND, kIdcCancel, 0);
  };
  EXPECT_EQ(dialog.DoModal(0), 0);
  EXPECT_EQ(probe.m_vKeys, (std::vector<int>{VK_DOWN}));
  EXPECT_EQ(probe.m_nCtrlFlag, 0);
  EXPECT_EQ(dialog.Count(WM_VSCROLL), 1) << "Down scrolls, with no bar of its own";
}
