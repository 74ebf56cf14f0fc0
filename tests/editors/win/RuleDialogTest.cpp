// The rule dialog base of the system settings pages, the project option pages and the bitmap tool:
// what its rules decide a bound check box or text shows is the rule's, not the user's change, so
// storing keeps the value the box or edit was given until the user changes it.

#include "editors/win/cRuleDialog.h"
#include "tests/editors/win/EditorWndTest.h"
#include "tests/support/win/DialogItems.h"
#include "tests/support/win/ShownRecordInput.h"
#include "tests/support/win/UserInput.h"
#include "ui/win/cModelessList.h"

namespace {
// A test template with a check box and a text edit (tests/editors/win/EditorsTest.rc).
constexpr uint16_t kIddRuleTest = 941;
constexpr uint16_t kIdcRuleCheck = 1117;
constexpr uint16_t kIdcRuleText = 1113;

// A dialog whose rule decides, whenever it shows, the box checked and the edit's text.
class cRuleTestDialog : public cRuleDialog {
public:
  cRuleTestDialog(int32_t* flag, cString* text, cModelessList* list)
      : cRuleDialog(kIddRuleTest, nullptr, kKindDialog, list) {
    s_lpInstance = this;
    m_lpfnProc = Proc;
    AddCtrlGroup(m_vChecks, kIdcRuleCheck, flag);
    AddCtrlGroup(m_vTexts, kIdcRuleText, text, 20, 0);
  }
  ~cRuleTestDialog() override {
    if (m_bModeless) Destroy();
    if (s_lpInstance == this) s_lpInstance = nullptr;
  }
  static INT_PTR CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return GuardedMessage(s_lpInstance, window, message, wParam, lParam);
  }
  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    return WindowProc(window, message, wParam, lParam);
  }
  void OnInitDialog(WPARAM wParam, LPARAM lParam) override {
    cDialog::OnInitDialog(wParam, lParam);
    AttachCtrlGroups(m_vChecks);
    AttachCtrlGroups(m_vTexts);
    DataToControls();
    cCtrlStates states;
    states.Check(kIdcRuleCheck, true);
    states.SetText(kIdcRuleText, "decided");
    ApplyStates(states);
    m_bInitialized = 1;
  }

private:
  cCtrlGroups<cCtrlCheck<int32_t>> m_vChecks;
  cCtrlGroups<cCtrlEditText> m_vTexts;
  static cRuleTestDialog* s_lpInstance;
};
cRuleTestDialog* cRuleTestDialog::s_lpInstance = nullptr;

class RuleDialogTest : public EditorWndTest {};
}  // namespace

TEST_F(RuleDialogTest, ARulesDecisionAtOpeningIsShownButNotStored) {
  int32_t flag = 0;
  cString text = "stored";
  cRuleTestDialog dialog(&flag, &text, &g_ModelessList);
  dialog.Create(0, 1);
  ASSERT_NE(dialog.m_hWnd, nullptr);
  PumpFor(20, &g_ModelessList);
  EXPECT_EQ(IsDlgButtonChecked(dialog.m_hWnd, kIdcRuleCheck), BST_CHECKED) << "the box shows the rule's decision";
  EXPECT_EQ(ItemText(dialog.m_hWnd, kIdcRuleText), "decided");
  dialog.ControlsToData();
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(text, "stored");
  // The user's clicks after the rule's decision are the user's: two of them leave the box checked.
  ClickItem(dialog.m_hWnd, kIdcRuleCheck, &g_ModelessList);
  ClickItem(dialog.m_hWnd, kIdcRuleCheck, &g_ModelessList);
  ASSERT_EQ(IsDlgButtonChecked(dialog.m_hWnd, kIdcRuleCheck), BST_CHECKED);
  dialog.ControlsToData();
  EXPECT_EQ(flag, 1);
}
