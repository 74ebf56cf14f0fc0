// The command dialogs' runner rows played through the window-free dialog model: each row's inputs,
// OK's result and messages and what the command then holds; the same inputs followed by cancel
// leave the command as opening left it.
#include <memory>
#include <set>
#include <string>

#include "app/cValInfoData.h"
#include "editors/CmdDialogDesc.h"
#include "model/CmdParamTable.h"
#include "model/VariableNames.h"
#include "project/cSystemSettings.h"
#include "tests/editors/EditorTest.h"
#include "tests/support/CmdDialogRows.h"
#include "tests/support/TestVariableNames.h"

namespace {
// Plays the rows of CmdDialogRows() against a cCmdDialogModel opened on the address of a command
// that RowCommand builds. GiveInputs feeds a row's inputs in order, BoxTexts collects the messages
// held by the cFakeShell, and the tests then compare the command with a copy taken just after
// opening. The parameter table, the variable names and the dialog world are set up before a dialog
// opens.
class CmdDialogRunnerTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    BuildCmdParamTable();
    m_pNames = std::make_unique<cTestVariableNames>();
    SetUpCmdDialogWorld();
  }
  void TearDown() override {
    g_SystemSettings.m_bCompat751 = 0;
    m_pNames.reset();
    EditorTest::TearDown();
  }
  std::unique_ptr<cTestVariableNames> m_pNames;
};

// Gives every input; a line for each input whose outcome differs from the row's.
std::string GiveInputs(cCmdDialogModel& dialog, const cCmdDialogRow& row) {
  std::string problems;
  for (const cCtrlInput& input : row.m_vInput) {
    int taken =
        input.m_pText ? dialog.SetText(input.m_nId, input.m_pText) : dialog.SetValue(input.m_nId, input.m_nValue);
    // Unequal is the expected outcome, since one flag means taken and the other refused: taken 1
    // with refused 0 passes, while 1 with 1 or 0 with 0 adds a line.
    if (taken != input.m_bRefused) continue;
    problems += "input to " + std::to_string(input.m_nId) + (taken ? " taken\n" : " refused\n");
  }
  return problems;
}

std::vector<std::string> BoxTexts(const cFakeShell& shell) {
  std::vector<std::string> texts;
  for (const cFakeShell::cBox& box : shell.m_vBoxes) texts.push_back(box.m_strText);
  return texts;
}
}  // namespace

TEST_F(CmdDialogRunnerTest, EveryRowStoresWhatItExpects) {
  for (const cCmdDialogRow& row : CmdDialogRows()) {
    SCOPED_TRACE(row.m_pName);
    const cCmdDialogDesc* desc = FindCmdDialogDesc(row.m_nSet, row.m_nKind);
    ASSERT_NE(desc, nullptr);
    // Set for each row before its dialog opens; TearDown puts it back to 0 so the last row's value
    // does not reach other tests.
    g_SystemSettings.m_bCompat751 = row.m_bCompat751;
    cCommandData command = RowCommand(row);
    cFakeShell shell;
    cCmdDialogModel dialog(*desc, {&command, row.m_bNew});
    const cCommandData opened = command;
    EXPECT_EQ(GiveInputs(dialog, row), "");
    EXPECT_EQ(dialog.PressOk(), row.m_nResult);
    EXPECT_EQ(BoxTexts(shell), row.m_vMessages);
    if (!row.m_nResult) {
      EXPECT_TRUE(command == opened) << "a refused OK stored something";
    }
    EXPECT_EQ(StoredDifferences(command, row), "");
  }
}

TEST_F(CmdDialogRunnerTest, CancelAfterTheSameInputsLeavesTheCommandAsOpened) {
  for (const cCmdDialogRow& row : CmdDialogRows()) {
    SCOPED_TRACE(row.m_pName);
    cCommandData command = RowCommand(row);
    cFakeShell shell;
    cCommandData opened;
    {
      // Cancel is played by destroying the dialog without PressOk. The inner scope ends before the
      // comparison, so a write made by the destructor would show too.
      cCmdDialogModel dialog(*FindCmdDialogDesc(row.m_nSet, row.m_nKind), {&command, row.m_bNew});
      opened = command;
      GiveInputs(dialog, row);
    }
    EXPECT_TRUE(command == opened);
    EXPECT_TRUE(shell.m_vBoxes.empty());
  }
}

TEST_F(CmdDialogRunnerTest, EveryDescribedDialogHasRows) {
  std::set<const cCmdDialogDesc*> played;
  for (const cCmdDialogRow& row : CmdDialogRows()) played.insert(FindCmdDialogDesc(row.m_nSet, row.m_nKind));
  // A null from FindCmdDialogDesc would sit in the set without matching any description.
  for (const cCmdDialogDesc* desc : CmdDialogDescs()) EXPECT_EQ(played.count(desc), 1u) << desc->m_pClass;
}
