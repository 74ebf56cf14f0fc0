// Names typed into the shell's own file dialogs of the editor, with the keyboard: a name whose path
// with the dialog's folder does not fit a path buffer is refused with the editor's box while the
// dialog stays; Escape then closes it, its caller takes that for a cancel and the changed stage is
// still changed. A name that fits goes to the dialog as before. Each kind: the open-stage dialog
// (Ctrl+O), the save dialog (save under a name) and the bitmap tool's list (many files at once).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/DataFile.h"
#include "app/PathUtil.h"
#include "project/BmpConvert.h"
#include "project/win/cDlgBmpConvert.h"
#include "stage/StageFile.h"
#include "tests/stage/win/StageWndTest.h"
#include "tests/support/TestSupport.h"
#include "tests/support/win/DialogItems.h"
#include "tests/support/win/UserInput.h"
#include "ui/win/cModelessList.h"

namespace {
const char* const kStagePath = "data\\stg4\\a.stg4_771";
const char* const kRefused = "選択されたファイルを使えません！\n";

enum eKind { kOpenStage, kSaveStage, kBitmapList };

// Where each kind's dialog opens, what it adds to a name without an extension, and how many bytes
// a path may have there (a save keeps room for its temporary name).
struct cKind {
  const char* m_pFolder;
  const char* m_pExtension;
  int m_nMost;
};
const cKind kKinds[] = {{"data\\stg4", "", 259}, {"data\\stg4", ".stg4_771", 254}, {"bmp", ".bmp", 259}};

// Puts the text on the clipboard, as another program the author copied it from does.
void CopyText(const std::string& text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  std::memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
  GlobalUnlock(memory);
  SetClipboardData(CF_TEXT, memory);
  CloseClipboard();
}

// Letters in a run that shows where a name was cut.
std::string Letters(size_t count) {
  std::string name;
  for (size_t i = 0; i < count; ++i) name += static_cast<char>('a' + i % 26);
  return name;
}

struct cSeenBox {
  HWND m_hOwner;
  std::string m_strText;
};

// What one dialog met: the boxes over it, and whether Return or Escape closed it.
struct cDialogRun {
  HWND m_hDialog = nullptr;
  std::string m_strCaption;
  std::vector<cSeenBox> m_vBoxes;
  bool m_bClosedByEscape = false;
  bool m_bClosedByReturn = false;
};

class FileDialogNamesWndTest : public StageWndTest {
protected:
  void SetUp() override {
    StageWndTest::SetUp();
    CreateDirectoryA("bmp", nullptr);
    WriteFileBytes("bmp\\pic.bmp", Bytes(64, 0x42));
    g_StageDoc.SetSize(20, 15, 0, 0);
    cEdChara player = PlayerRecord(1);
    g_StageDoc.PutChara(0, player);
    ASSERT_EQ(SaveStageFile(g_StageDoc, kStagePath), 1);
    OpenStage(20, 15, kStagePath);
    // A change not saved: a block painted.
    g_StageEditState.m_vBrushBlock[0] = Record<cEdBlock>(1);
    MouseAtCell(WM_LBUTTONDOWN, 2, 2, MK_LBUTTON);
    MouseAtCell(WM_LBUTTONUP, 2, 2, 0);
    ASSERT_EQ(g_StageEditState.m_bStageModified, 1);
  }

  // The stage as saved, whether it counts as changed, its file and the window's title.
  std::string StageState() {
    Bytes stage = SavedBytes(g_StageDoc);
    return std::string(stage.begin(), stage.end()) + "|" + std::to_string(g_StageEditState.m_bStageModified) + "|" +
           g_StageEditState.m_strStagePath.GetStr() + "|" + Title();
  }

  // The name typed (or pasted with Ctrl+V) into the dialog's name box, then Return; each box over the
  // dialog is read and answered, and Escape is pressed once the dialog is still there after them.
  // A subfolder given is typed and entered first, as the author goes into it.
  static void TypeName(HWND dialog, const std::string& name, bool paste, const char* into, cDialogRun& run) {
    run.m_hDialog = dialog;
    run.m_strCaption = WindowText(dialog);
    HWND edit = FileNameEdit(dialog);
    ASSERT_NE(edit, nullptr);
    RECT rect = {};
    GetWindowRect(edit, &rect);
    MoveCursorTo(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    PressButton(VK_LBUTTON);
    ReleaseButton(VK_LBUTTON);
    PumpUntilIdle();
    if (into) {
      TypeText(into);
      PressKey(VK_RETURN);
    }
    if (paste) {
      CopyText(name);
      PressKeyWith(VK_CONTROL, 'V');
    } else {
      TypeText(name);
    }
    cModalDriver boxDriver([&](HWND box) {
      run.m_vBoxes.push_back({GetWindow(box, GW_OWNER), ItemText(box, 0xFFFF)});
      PostClick(box, IDOK);
    });
    PressKey(VK_RETURN);
    ServeUntil([&] { return !IsWindowVisible(dialog) || (boxDriver.Ran() && !IsWindow(boxDriver.Dialog())); });
    if (!IsWindowVisible(dialog)) {
      run.m_bClosedByReturn = true;
      return;
    }
    PressKey(VK_ESCAPE);
    run.m_bClosedByEscape = !IsWindowVisible(dialog);
  }

  // Opens the kind's dialog as the author does and runs the action in it; 0 files in the bitmap
  // tool's list after the dialog, unless a name went through.
  cDialogRun RunDialog(eKind kind, const std::string& name, size_t* listed = nullptr, bool paste = false,
                       const char* into = nullptr) {
    cDialogRun run;
    std::optional<cModalDriver> fileDriver;
    auto openFileDialog = [&](const std::function<void()>& trigger) {
      fileDriver.emplace([&](HWND dialog) { TypeName(dialog, name, paste, into, run); });
      trigger();
    };
    if (kind == kOpenStage) {
      // The changed stage is not saved first.
      cModalDriver question([&](HWND box) {
        openFileDialog([&] { PostClick(box, IDNO); });
      });
      PressKeyWith(VK_CONTROL, 'O', &g_ModelessList);
      ServeUntil([&] { return fileDriver && fileDriver->Ran() && !IsWindow(fileDriver->Dialog()); }, &g_ModelessList);
    } else if (kind == kSaveStage) {
      openFileDialog([&] { Command(kIdmSaveAllAs); });
    } else {
      cModalDriver tool([&](HWND dialog) {
        openFileDialog([&] { SendItemCommand(dialog, kIdcConvAddFiles); });
        if (listed) *listed = Editor().m_pBitmapToolDlg->m_vFiles.size();
        PostMessageA(dialog, WM_CLOSE, 0, 0);
      });
      Command(kIdmBitmapTool);
      EXPECT_FALSE(tool.TimedOut()) << "the bitmap tool had to be closed";
    }
    EXPECT_TRUE(fileDriver && fileDriver->Ran()) << "no file dialog";
    EXPECT_FALSE(fileDriver && fileDriver->TimedOut()) << "the file dialog had to be closed";
    return run;
  }
};

}  // namespace

// 300 characters typed leave a name of a path buffer in the box, and so do 600 pasted; 200 make a
// path as long with the folder, the folder the author has gone into too. A name that climbs out of
// the folder by ".." names a short path, but the dialog takes it into its path buffer as it is.
TEST_F(FileDialogNamesWndTest, ANameTooLongForAPathIsRefusedAndTheDialogClosesOnEscape) {
  // The editor's box for a name of the kind's dialog, typed to that many characters, in its folder or
  // a subfolder.
  auto tooLong = [](eKind kind, size_t typed, const std::string& into = "") {
    const cKind& about = kKinds[kind];
    const std::string whole = WholePath(about.m_pFolder).GetStr() + into + "\\" +
                              Letters(std::min<size_t>(typed, kMaxPath - 1)) + about.m_pExtension;
    return kRefused + std::string("パスが長すぎます！（") + std::to_string(whole.size()) + " バイト。" +
           std::to_string(about.m_nMost) + " バイトまでです）\n" + PathOnLines(whole.c_str()).GetStr();
  };
  std::string climbing;
  for (int up = 0; up < 80; ++up) climbing += "..\\";
  const std::string unknownLength = kRefused + std::string("パスが長すぎます！（259 バイトまでです）");
  const struct {
    eKind m_nKind;
    const char* m_pCaption;
    std::string m_strTyped;
    std::string m_strBox;
    bool m_bPasted;
    const char* m_pInto;
  } rows[] = {
      {kOpenStage, "読み込むファイルの選択", Letters(300), tooLong(kOpenStage, 300), false, nullptr},
      {kOpenStage, "読み込むファイルの選択", Letters(200), tooLong(kOpenStage, 200), false, nullptr},
      {kOpenStage, "読み込むファイルの選択", climbing + "a.stg4_771", unknownLength, false, nullptr},
      {kOpenStage, "読み込むファイルの選択", Letters(600), tooLong(kOpenStage, 600), true, nullptr},
      {kOpenStage, "読み込むファイルの選択", Letters(200), tooLong(kOpenStage, 200, "\\old_ver"), false, "old_ver"},
      {kSaveStage, "保存先のファイルの選択", Letters(300), tooLong(kSaveStage, 300), false, nullptr},
      {kSaveStage, "保存先のファイルの選択", Letters(200), tooLong(kSaveStage, 200), false, nullptr},
      {kBitmapList, "bmpの選択", Letters(300), tooLong(kBitmapList, 300), false, nullptr},
      {kBitmapList, "bmpの選択", Letters(200), tooLong(kBitmapList, 200), false, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.m_pCaption) + ", " + std::to_string(row.m_strTyped.size()) +
                 (row.m_bPasted ? " characters pasted" : " characters") + (row.m_pInto ? " in " : "") +
                 (row.m_pInto ? row.m_pInto : ""));
    const std::string before = StageState();
    size_t listed = 99;
    cDialogRun run = RunDialog(row.m_nKind, row.m_strTyped, &listed, row.m_bPasted, row.m_pInto);
    EXPECT_EQ(run.m_strCaption, row.m_pCaption);
    ASSERT_EQ(run.m_vBoxes.size(), 1u);
    EXPECT_EQ(run.m_vBoxes[0].m_hOwner, run.m_hDialog);
    EXPECT_EQ(run.m_vBoxes[0].m_strText, row.m_strBox);
    EXPECT_TRUE(run.m_bClosedByEscape);
    EXPECT_EQ(StageState(), before) << "the changed stage is as it was";
    EXPECT_EQ(GetActiveWindow(), Window()) << "the stage editor is in front again";
    if (row.m_nKind == kBitmapList) {
      EXPECT_EQ(listed, 0u);
    }
  }
}

// Names that fit: a stage the folder lacks is the dialog's own answer, and a picture that is there
// goes into the bitmap tool's list.
TEST_F(FileDialogNamesWndTest, ANameThatFitsGoesToTheDialogAsBefore) {
  const std::string before = StageState();
  cDialogRun missing = RunDialog(kOpenStage, "nofile.stg4_771");
  ASSERT_EQ(missing.m_vBoxes.size(), 1u);
  EXPECT_EQ(missing.m_vBoxes[0].m_hOwner, missing.m_hDialog);
  EXPECT_EQ(missing.m_vBoxes[0].m_strText.rfind(kRefused, 0), std::string::npos) << missing.m_vBoxes[0].m_strText;
  EXPECT_TRUE(missing.m_bClosedByEscape);
  EXPECT_EQ(StageState(), before);
  size_t listed = 0;
  cDialogRun picture = RunDialog(kBitmapList, "pic.bmp", &listed);
  EXPECT_TRUE(picture.m_vBoxes.empty());
  EXPECT_TRUE(picture.m_bClosedByReturn);
  EXPECT_EQ(listed, 1u);
}
