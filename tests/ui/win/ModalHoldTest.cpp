// Every modal dialog, message box, file dialog and folder dialog keeps the other registered windows
// from taking input while it runs, and only the outermost of them gives the windows back: a box,
// the status popup or a second dialog inside a modal dialog leaves them disabled when it closes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/MessageBox.h"
#include "app/PathLimit.h"
#include "app/win/FileDialogs.h"
#include "tests/support/win/UserInput.h"
#include "tests/support/win/WindowTest.h"
#include "tests/ui/win/TestTemplates.h"
#include "ui/win/cValueInputDlg.h"

namespace {
constexpr uint16_t kHoldingTemplate = 500;

bool HeldOff(HWND window) { return (GetWindowLongA(window, GWL_STYLE) & WS_DISABLED) != 0; }

// Answers the file and folder dialogs at once, noting whether the watched window was disabled
// while they ran.
class cWatchingDialogs : public cFileDialogSeam {
public:
  explicit cWatchingDialogs(HWND watched) : m_hWatched(watched) { SetFileDialogSeam(this); }
  ~cWatchingDialogs() override { SetFileDialogSeam(nullptr); }
  BOOL RunOpen(OPENFILENAMEA&) override { return Note(); }
  BOOL RunSave(OPENFILENAMEA&) override { return Note(); }
  BOOL RunFolder(HWND, const char*, const char*, char*) override { return Note(); }
  std::vector<bool> m_vDisabled;

private:
  BOOL Note() {
    m_vDisabled.push_back(HeldOff(m_hWatched));
    return FALSE;
  }
  HWND m_hWatched;
};

// The editor's windows: the owner of what runs, and one more; both registered with the list that
// the boxes and file dialogs hold too.
class ModalHoldTest : public cWindowTest {
protected:
  void SetUp() override {
    m_Owner.Create(0, 1);
    m_Other.Create(0, 1);
    ASSERT_TRUE(m_Owner.m_hWnd && m_Other.m_hWnd);
  }
  cProbeDialog<70> m_Owner{kToolTemplate, nullptr, &g_ModelessList};
  cProbeDialog<71> m_Other{kToolTemplate, nullptr, &g_ModelessList};
};
}  // namespace

TEST_F(ModalHoldTest, WhatRunsInsideAModalDialogLeavesTheOtherWindowsDisabled) {
  const struct {
    const char* m_pName;
    std::function<void(HWND dialog)> m_Run;
  } rows[] = {
      {"a message box", [](HWND dialog) { ShowMessageBox(dialog, "箱", "箱", kMbOk); }},
      {"a message box of a window the dialog holds",
       [](HWND dialog) { ShowMessageBox(GetWindow(dialog, GW_OWNER), "箱", "箱", kMbOk); }},
      {"the status popup",
       [](HWND) {
         ShowStatusPopup(nullptr, &g_ModelessList, "作成しています...", "", nullptr, 0, 0);
         CloseStatusPopup();
       }},
      {"a file dialog",
       [](HWND dialog) {
         char path[kMaxPath] = {};
         OpenFileDialog(dialog, path, kMaxPath, "", "", "", nullptr, 0, nullptr);
       }},
      {"a second modal dialog",
       [](HWND) {
         cProbeDialog<73> inner(kHoldingTemplate, nullptr, &g_ModelessList);
         inner.m_OnInit = [](cProbeDialog<73>& self) { PostMessageA(self.m_hWnd, WM_COMMAND, kIdcCancel, 0); };
         inner.DoModal(0);
       }},
  };
  // Whether or not the dialog asks for the others to be disabled.
  for (int flags : {0, static_cast<int>(kRunDisableOthers)}) {
    for (const auto& row : rows) {
      SCOPED_TRACE(std::string(row.m_pName) + (flags ? ", run flag 4" : ", run flag 0"));
      cBoxAnswerer answerer;
      cWatchingDialogs dialogs(m_Other.m_hWnd);
      cProbeDialog<72> modal(kHoldingTemplate, &m_Owner, &g_ModelessList);
      bool during = false, after = false, ownerAfter = false;
      modal.m_OnInit = [&](cProbeDialog<72>& self) {
        during = HeldOff(m_Other.m_hWnd);
        row.m_Run(self.m_hWnd);
        after = HeldOff(m_Other.m_hWnd);
        ownerAfter = HeldOff(m_Owner.m_hWnd);
        PostMessageA(self.m_hWnd, WM_COMMAND, kIdcCancel, 0);
      };
      EXPECT_EQ(modal.DoModal(flags), 0);
      EXPECT_TRUE(during) << "a modal dialog holds every other window, not only its owner";
      EXPECT_TRUE(after) << "and still does after what ran inside it";
      EXPECT_TRUE(ownerAfter);
      EXPECT_FALSE(HeldOff(m_Owner.m_hWnd)) << "both come back when the dialog ends";
      EXPECT_FALSE(HeldOff(m_Other.m_hWnd));
    }
  }
}

TEST_F(ModalHoldTest, ABoxOrAFileOrFolderDialogOfAModelessWindowHoldsTheOthers) {
  {
    bool disabled = false, ownerEnabledAfter = false;
    cModalDriver driver([&](HWND box) {
      disabled = HeldOff(m_Other.m_hWnd);
      PostMessageA(box, WM_COMMAND, IDOK, 0);
    });
    ShowMessageBox(m_Owner.m_hWnd, "箱", "箱", kMbOk);
    ownerEnabledAfter = !HeldOff(m_Owner.m_hWnd);
    EXPECT_TRUE(driver.Ran());
    EXPECT_TRUE(disabled) << "the box";
    EXPECT_TRUE(ownerEnabledAfter);
    EXPECT_FALSE(HeldOff(m_Other.m_hWnd));
  }
  cWatchingDialogs dialogs(m_Other.m_hWnd);
  char path[kMaxPath] = {};
  OpenFileDialog(m_Owner.m_hWnd, path, kMaxPath, "", "", "", nullptr, 0, nullptr);
  SaveFileDialog(m_Owner.m_hWnd, path, "", "", "", nullptr, 0);
  ChooseFolder(m_Owner.m_hWnd, path, "", "");
  EXPECT_EQ(dialogs.m_vDisabled, (std::vector<bool>{true, true, true})) << "open, save and folder";
  EXPECT_FALSE(HeldOff(m_Other.m_hWnd));
  EXPECT_FALSE(HeldOff(m_Owner.m_hWnd));
}

// A window that runs over the others (a status popup) gives back only what it took: a window that
// was disabled for a modal dialog stays so when it closes.
TEST_F(ModalHoldTest, TheStatusPopupGivesBackOnlyWhatItTook) {
  int hold = g_ModelessList.Hold(m_Owner.m_hWnd);
  g_ModelessList.SetRunner(hold, m_Owner.m_hWnd);
  EXPECT_TRUE(HeldOff(m_Other.m_hWnd));
  cProbeDialog<74> late(kToolTemplate, &m_Owner, &g_ModelessList);
  late.Create(0, 1);
  EXPECT_FALSE(HeldOff(late.m_hWnd)) << "made after the hold began, by the window that runs";
  ShowStatusPopup(nullptr, &g_ModelessList, "保存しています...", "", nullptr, 0, 0);
  EXPECT_TRUE(HeldOff(late.m_hWnd));
  CloseStatusPopup();
  EXPECT_FALSE(HeldOff(late.m_hWnd)) << "the popup's own";
  EXPECT_TRUE(HeldOff(m_Other.m_hWnd)) << "not the popup's";
  g_ModelessList.Release(hold);
  EXPECT_EQ(hold, 0);
  EXPECT_FALSE(HeldOff(m_Other.m_hWnd));
  EXPECT_FALSE(HeldOff(m_Owner.m_hWnd));
}

// A window made while a dialog or a box waits is held with the others until the outermost of them
// ends, unless the dialog made it: a stray key served under the dialog must not leave a free window.
TEST_F(ModalHoldTest, AWindowMadeWhileADialogWaitsIsHeldUnlessTheDialogMadeIt) {
  const struct {
    const char* m_pName;
    bool m_bByDialog;
    bool m_bUnderBox;
    bool m_bHeld;
  } rows[] = {
      {"made by a held window", false, false, true},
      {"made by the dialog", true, false, false},
      {"made by a held window while a box inside the dialog waits", false, true, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_pName);
    std::unique_ptr<cProbeDialog<75>> made;
    bool heldWhenMade = false, heldAfterBox = false;
    cProbeDialog<72> modal(kHoldingTemplate, &m_Owner, &g_ModelessList);
    modal.m_OnInit = [&](cProbeDialog<72>& self) {
      auto make = [&] {
        made = std::make_unique<cProbeDialog<75>>(kToolTemplate, row.m_bByDialog ? static_cast<cWindow*>(&self)
                                                                                  : &m_Other, &g_ModelessList);
        made->Create(0, 1);
        heldWhenMade = HeldOff(made->m_hWnd);
      };
      if (row.m_bUnderBox) {
        cModalDriver driver([&](HWND box) {
          make();
          PostMessageA(box, WM_COMMAND, IDOK, 0);
        });
        ShowMessageBox(self.m_hWnd, "箱", "箱", kMbOk);
        heldAfterBox = HeldOff(made->m_hWnd);
      } else {
        make();
        heldAfterBox = heldWhenMade;
      }
      PostMessageA(self.m_hWnd, WM_COMMAND, kIdcCancel, 0);
    };
    modal.DoModal(0);
    ASSERT_TRUE(made && made->m_hWnd);
    EXPECT_EQ(heldWhenMade, row.m_bHeld);
    EXPECT_EQ(heldAfterBox, row.m_bHeld) << "a box's end gives back nothing the dialog holds";
    EXPECT_FALSE(HeldOff(made->m_hWnd)) << "free once the dialog ends";
    EXPECT_FALSE(HeldOff(m_Other.m_hWnd));
  }
}

// A modal dialog opens only from a window that takes input: one asked for by a key or click served
// under another dialog or a box (its owner is held) is not run, and a window has one at a time.
TEST_F(ModalHoldTest, NoModalDialogOpensFromAWindowThatTakesNoInput) {
  auto opens = [](cWindow* parent) {
    cProbeDialog<76> dialog(kHoldingTemplate, parent, &g_ModelessList);
    bool shown = false;
    dialog.m_OnInit = [&](cProbeDialog<76>& self) {
      shown = true;
      PostMessageA(self.m_hWnd, WM_COMMAND, kIdcCancel, 0);
    };
    dialog.DoModal(0);
    return shown;
  };
  std::string refused;
  cModalDriver box([&](HWND window) {
    if (opens(&m_Owner)) refused += " the box's owner opened one";
    if (opens(&m_Other)) refused += " a held window opened one";
    PostMessageA(window, WM_COMMAND, IDOK, 0);
  });
  ShowMessageBox(m_Owner.m_hWnd, "箱", "箱", kMbOk);
  EXPECT_TRUE(box.Ran());
  cProbeDialog<72> modal(kHoldingTemplate, &m_Owner, &g_ModelessList);
  bool nested = false;
  modal.m_OnInit = [&](cProbeDialog<72>& self) {
    if (opens(&m_Owner)) refused += " the owner opened a second one";
    nested = opens(&self);
    PostMessageA(self.m_hWnd, WM_COMMAND, kIdcCancel, 0);
  };
  modal.DoModal(0);
  EXPECT_EQ(refused, "");
  EXPECT_TRUE(nested) << "the dialog itself opens one";
  EXPECT_TRUE(opens(&m_Owner)) << "and the owner again once its dialog has ended";
}

// A held window drops the keys, clicks, menu commands and ways out that reach it (they were queued
// before the dialog that holds it showed); once given back it takes them again.
TEST_F(ModalHoldTest, AHeldWindowDropsKeysClicksAndMenuCommands) {
  const std::vector<UINT> input = {WM_KEYDOWN, WM_CHAR, WM_LBUTTONDOWN, WM_RBUTTONUP, WM_MOUSEMOVE, WM_COMMAND};
  auto taken = [&](const std::vector<UINT>& messages) {
    m_Other.m_vMessages.clear();
    for (UINT message : messages)
      SendMessageA(m_Other.m_hWnd, message, message == WM_SYSCOMMAND ? SC_KEYMENU : message == WM_COMMAND ? 40001 : 0,
                   0);
    return m_Other.m_vMessages.size();
  };
  m_Other.m_vCommands.clear();
  int hold = g_ModelessList.Hold(m_Owner.m_hWnd);
  std::vector<UINT> held = input;
  held.push_back(WM_SYSCOMMAND);
  EXPECT_EQ(taken(held), 0u);
  EXPECT_TRUE(m_Other.m_vCommands.empty());
  SendMessageA(m_Other.m_hWnd, WM_COMMAND, MAKEWPARAM(1234, BN_CLICKED), reinterpret_cast<LPARAM>(m_Other.m_hWnd));
  EXPECT_EQ(m_Other.m_vCommands, std::vector<WORD>{1234}) << "a control's notification is not the author's input";
  g_ModelessList.Release(hold);
  EXPECT_EQ(taken(input), input.size());
}
