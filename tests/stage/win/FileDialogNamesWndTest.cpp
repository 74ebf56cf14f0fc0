// Names typed or pasted into the shell's own file dialogs of the editor, with the keyboard: a choice
// that the editor would refuse after the dialog (its path in bytes of the code page past 259, or 254
// for a save), or a path the dialog could not hold, is refused with the editor's box while the dialog
// stays with the text; Escape then closes it, its caller takes that for a cancel and the changed
// stage is still changed. Every other name goes to the dialog whole: a choice, a folder to go into, a
// wildcard, many names at once. Each kind: the open-stage dialog (Ctrl+O), the save dialog (save under
// a name) and the bitmap tool's list (many files at once). Every box lies whole on the screen, and
// shows its whole text but for a path longer than ten lines, which it marks where it shortens it.
#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/PathLimit.h"
#include "app/PathUtil.h"
#include "project/BmpConvert.h"
#include "project/win/cDlgBmpConvert.h"
#include "stage/StageFile.h"
#include "tests/stage/win/StageWndTest.h"
#include "tests/support/TestSupport.h"
#include "tests/support/win/DialogItems.h"
#include "tests/support/win/LabelFit.h"
#include "tests/support/win/ShownRecordInput.h"
#include "tests/support/win/UserInput.h"
#include "ui/win/cModelessList.h"

namespace {
const char* const kStagePath = "data\\stg4\\a.stg4_771";
const char* const kRefused = "選択されたファイルを使えません！\n";

enum eKind { kOpenStage, kSaveStage, kBitmapList };

// Where each kind's dialog opens, what it adds to a name without an extension (an open dialog hands
// back a name as typed where no file has the extension), and how many bytes a path may have there
// (a save keeps room for its temporary name).
struct cKind {
  const char* m_pFolder;
  const char* m_pExtension;
  int m_nMost;
};
const cKind kKinds[] = {{"data\\stg4", "", 259}, {"data\\stg4", ".stg4_771", 254}, {"bmp", "", 259}};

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

// The editor's box for a path too long for its use, its bytes and the most it may have.
std::string TooLongBox(const std::string& whole, int most) {
  return kRefused + std::string("パスが長すぎます！（") + std::to_string(whole.size()) + " バイト。" +
         std::to_string(most) + " バイトまでです）\n" + PathOnLines(whole.c_str()).GetStr();
}

// The editor's box for a path the dialog could not hand back, its characters and the most it holds.
std::string NotHeldBox(const std::string& held, int most) {
  return kRefused + std::string("パスが長すぎます！（") + std::to_string(CharCount(held)) + " 文字。" +
         std::to_string(most) + " 文字までです）\n" + PathOnLines(held.c_str()).GetStr();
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
  RECT m_rcBox;
};

// What the author does in a dialog: goes into a subfolder first (when given), types or pastes the
// name and presses Return, or chooses a name in the dialog's list with the mouse and clicks OK; after
// the boxes over the dialog takes back as many letters, and presses Return again.
struct cTyping {
  cTyping(const std::string& name, bool paste = false, const std::string& into = "", int takenBack = 0,
          const std::string& chosen = "")
      : m_strName(name), m_bPaste(paste), m_strInto(into), m_nTakenBack(takenBack), m_strChosen(chosen) {}
  std::string m_strName;
  bool m_bPaste;
  std::string m_strInto;
  int m_nTakenBack;
  std::string m_strChosen;
};

// What one dialog met: the boxes over it, the text its name box kept after them and the folder it
// showed at the end, and whether Return or Escape closed it.
struct cDialogRun {
  HWND m_hDialog = nullptr;
  std::string m_strCaption;
  std::vector<cSeenBox> m_vBoxes;
  std::string m_strKept;
  std::string m_strFolder;
  bool m_bClosedByEscape = false;
  bool m_bClosedByReturn = false;
};

POINT MiddleOf(RECT rect) { return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

// The middle of a name in a file dialog's list, on the screen; the list's corner without the name.
POINT MiddleOfListed(HWND dialog, const std::string& name) {
  HWND view = FindWindowExA(dialog, nullptr, "SHELLDLL_DefView", nullptr);
  HWND list = view ? FindWindowExA(view, nullptr, WC_LISTVIEWA, nullptr) : nullptr;
  LVFINDINFOA find = {};
  find.flags = LVFI_STRING;
  find.psz = name.c_str();
  LRESULT item = list ? SendMessageA(list, LVM_FINDITEMA, -1, reinterpret_cast<LPARAM>(&find)) : -1;
  RECT rect = {LVIR_LABEL, 0, 0, 0};
  if (item >= 0) SendMessageA(list, LVM_GETITEMRECT, item, reinterpret_cast<LPARAM>(&rect));
  POINT point = MiddleOf(rect);
  ClientToScreen(list, &point);
  return point;
}

// The folder a file dialog shows.
std::string ShownFolder(HWND dialog) {
  char folder[2 * MAX_PATH] = {};
  SendMessageA(dialog, CDM_GETFOLDERPATH, sizeof folder, reinterpret_cast<LPARAM>(folder));
  return folder;
}

// Whether a box lies whole in the screen's work area.
bool OnTheScreen(const RECT& box) {
  RECT work = {};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  return box.left >= work.left && box.top >= work.top && box.right <= work.right && box.bottom <= work.bottom;
}

std::string Repeated(const std::string& unit, size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += unit;
  return text;
}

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

  static void SeeBox(HWND box, cDialogRun& run) {
    RECT rect = {};
    GetWindowRect(box, &rect);
    ExpectLabelsInside(box);
    run.m_vBoxes.push_back({GetWindow(box, GW_OWNER), ItemText(box, 0xFFFF), rect});
    PostClick(box, IDOK);
  }

  // Return (or a click on OK) in the dialog: each box over it is read and answered; the run is over once the dialog is
  // gone, or its box is, or its messages are served (it went into a folder or showed a wildcard's).
  static void PressReturn(HWND dialog, cDialogRun& run, bool clickOk = false) {
    cModalDriver boxDriver([&](HWND box) { SeeBox(box, run); });
    if (clickOk) ClickItem(dialog, IDOK);
    else PressKey(VK_RETURN);
    ServeUntil([&] {
      if (!IsWindowVisible(dialog)) return true;
      if (boxDriver.Ran()) return !IsWindow(boxDriver.Dialog());
      return HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0;
    });
  }

  // The author's typing in the dialog's name box (the name pasted with Ctrl+V when asked); Escape is
  // pressed once the dialog is still there after it.
  static void TypeName(HWND dialog, const cTyping& typing, cDialogRun& run) {
    run.m_hDialog = dialog;
    run.m_strCaption = WindowText(dialog);
    HWND edit = FileNameEdit(dialog);
    ASSERT_NE(edit, nullptr);
    RECT rect = {};
    GetWindowRect(edit, &rect);
    ClickScreen(MiddleOf(rect));
    if (!typing.m_strInto.empty()) {
      TypeText(typing.m_strInto);
      PressKey(VK_RETURN);
    }
    if (typing.m_bPaste) {
      CopyText(typing.m_strName);
      PressKeyWith(VK_CONTROL, 'V');
    } else {
      TypeText(typing.m_strName);
    }
    if (!typing.m_strChosen.empty()) ClickScreen(MiddleOfListed(dialog, typing.m_strChosen));
    PressReturn(dialog, run, !typing.m_strChosen.empty());
    if (IsWindowVisible(dialog)) run.m_strKept = WindowText(edit);
    if (typing.m_nTakenBack && IsWindowVisible(dialog)) {
      PressKey(VK_END);
      for (int letter = 0; letter < typing.m_nTakenBack; ++letter) PressKey(VK_BACK);
      PressReturn(dialog, run);
    }
    if (!IsWindowVisible(dialog)) {
      run.m_bClosedByReturn = true;
      return;
    }
    run.m_strFolder = ShownFolder(dialog);
    PressKey(VK_ESCAPE);
    run.m_bClosedByEscape = !IsWindowVisible(dialog);
  }

  // Opens the kind's dialog as the author does and runs the action in it; 0 files in the bitmap
  // tool's list after the dialog, unless a name went through.
  cDialogRun RunDialog(eKind kind, const cTyping& typing, size_t* listed = nullptr) {
    cDialogRun run;
    std::optional<cModalDriver> fileDriver, afterDriver;
    auto openFileDialog = [&](const std::function<void()>& trigger) {
      fileDriver.emplace([&](HWND dialog) {
        TypeName(dialog, typing, run);
        // A box that the editor shows once the dialog has closed is read and answered too.
        if (run.m_bClosedByReturn) afterDriver.emplace([&](HWND box) { SeeBox(box, run); });
      });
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

  // Runs the kind's dialog as the author does and expects the text refused with the box while the
  // dialog waits: one box over it on the screen, Escape then closes it, the changed stage is as it
  // was and no file is in the bitmap tool's list.
  cDialogRun RunRefused(eKind kind, const char* caption, const cTyping& typing, const std::string& box) {
    const std::string before = StageState();
    size_t listed = 99;
    cDialogRun run = RunDialog(kind, typing, &listed);
    EXPECT_EQ(run.m_strCaption, caption);
    EXPECT_EQ(run.m_vBoxes.size(), 1u);
    for (const cSeenBox& seen : run.m_vBoxes) {
      EXPECT_EQ(seen.m_hOwner, run.m_hDialog);
      EXPECT_EQ(seen.m_strText, box);
      EXPECT_TRUE(OnTheScreen(seen.m_rcBox));
    }
    EXPECT_TRUE(run.m_bClosedByEscape);
    EXPECT_EQ(StageState(), before) << "the changed stage is as it was";
    EXPECT_EQ(GetActiveWindow(), Window()) << "the stage editor is in front again";
    if (kind == kBitmapList) {
      EXPECT_EQ(listed, 0u);
    }
    return run;
  }
};

}  // namespace

// 300 characters typed stay whole in the name box, and so do 600 pasted: the box names the whole
// path on lines that lie on the screen. However long a name typed or pasted (950 bytes typed, 2,000
// and 30,000 pasted), the box answers it, and names a path of more than ten lines by its start and
// its end around a line that marks the cut with its figures. A name that makes a path one byte past the
// folder is refused too, in the folder the author has gone into as well, and so are double-byte
// names of fewer characters than the dialog's path buffer holds. A name that climbs out of the
// folder by ".." names a short path, but the dialog takes it into its path buffer as it is.
TEST_F(FileDialogNamesWndTest, ANameTooLongForAPathIsRefusedAndTheDialogClosesOnEscape) {
  // The editor's box for a name of the kind's dialog, in its folder or a subfolder.
  auto tooLong = [](eKind kind, const std::string& name, const std::string& into = "") {
    const cKind& about = kKinds[kind];
    return TooLongBox(WholePath(about.m_pFolder).GetStr() + into + "\\" + name + about.m_pExtension, about.m_nMost);
  };
  // Letters that make a path one byte past the kind's limit in its folder or a subfolder.
  auto pastLimit = [](eKind kind, const std::string& into = "") {
    const cKind& about = kKinds[kind];
    return Letters(about.m_nMost + 1 - WholePath(about.m_pFolder).size() - into.size() - 1 -
                   std::strlen(about.m_pExtension));
  };
  std::string climbing;
  for (int up = 0; up < 80; ++up) climbing += "..\\";
  // As the dialog holds it: its folder and the name typed, in 260 characters or more.
  const std::string held = std::string(WholePath(kKinds[kOpenStage].m_pFolder)) + "\\" + climbing + "a.stg4_771";
  const std::string notHeld = NotHeldBox(held, 259);
  const std::string kanji = Repeated("能", 130), mixed = Repeated("表ソ", 50), kanji30000 = Repeated("能", 15000);
  const struct {
    eKind m_nKind;
    const char* m_pCaption;
    cTyping m_Typing;
    std::string m_strBox;
  } rows[] = {
      {kOpenStage, "読み込むファイルの選択", {Letters(300)}, tooLong(kOpenStage, Letters(300))},
      {kOpenStage, "読み込むファイルの選択", {pastLimit(kOpenStage)}, tooLong(kOpenStage, pastLimit(kOpenStage))},
      {kOpenStage, "読み込むファイルの選択", {climbing + "a.stg4_771"}, notHeld},
      {kOpenStage, "読み込むファイルの選択", {Letters(600), true}, tooLong(kOpenStage, Letters(600))},
      {kOpenStage, "読み込むファイルの選択", {pastLimit(kOpenStage, "\\old_ver"), false, "old_ver"},
       tooLong(kOpenStage, pastLimit(kOpenStage, "\\old_ver"), "\\old_ver")},
      {kOpenStage, "読み込むファイルの選択", {kanji, true}, tooLong(kOpenStage, kanji)},
      {kSaveStage, "保存先のファイルの選択", {Letters(300)}, tooLong(kSaveStage, Letters(300))},
      {kSaveStage, "保存先のファイルの選択", {pastLimit(kSaveStage)}, tooLong(kSaveStage, pastLimit(kSaveStage))},
      {kSaveStage, "保存先のファイルの選択", {mixed, true}, tooLong(kSaveStage, mixed)},
      {kBitmapList, "bmpの選択", {Letters(300)}, tooLong(kBitmapList, Letters(300))},
      {kBitmapList, "bmpの選択", {pastLimit(kBitmapList)}, tooLong(kBitmapList, pastLimit(kBitmapList))},
      // Longer than a box shows whole: its start and its end, the cut marked.
      {kSaveStage, "保存先のファイルの選択", {Letters(950)}, tooLong(kSaveStage, Letters(950))},
      {kOpenStage, "読み込むファイルの選択", {Letters(2000), true}, tooLong(kOpenStage, Letters(2000))},
      {kSaveStage, "保存先のファイルの選択", {kanji30000, true}, tooLong(kSaveStage, kanji30000)},
      {kBitmapList, "bmpの選択", {Letters(30000), true}, tooLong(kBitmapList, Letters(30000))},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.m_pCaption) + ", " + std::to_string(row.m_Typing.m_strName.size()) +
                 (row.m_Typing.m_bPaste ? " bytes pasted" : " characters") +
                 (row.m_Typing.m_strInto.empty() ? "" : " in " + row.m_Typing.m_strInto));
    cDialogRun run = RunRefused(row.m_nKind, row.m_pCaption, row.m_Typing, row.m_strBox);
    EXPECT_EQ(run.m_strKept, row.m_Typing.m_strName) << "the dialog keeps the text";
  }
}

// Names the dialog takes go to it whole: a save at the editor's limit once the author has taken back
// the letter the box refused, a folder to go into and a wildcard however long their paths would be
// with the save's extension, a folder chosen in the list with the mouse whatever the name box holds,
// and many pictures pasted or typed at once, each inside the folder. A stage the folder lacks is the
// dialog's own answer.
TEST_F(FileDialogNamesWndTest, ANameTheDialogTakesGoesToItWhole) {
  const std::string stg4 = WholePath("data\\stg4").GetStr(), extension = kKinds[kSaveStage].m_pExtension;
  // Subfolders whose paths have 254 and 250 bytes; a save's extension would take either past its limit.
  const std::string deep254 = Letters(254 - stg4.size() - 1), deep250(250 - stg4.size() - 1, 'w');
  for (const std::string& folder : {deep254, deep250}) CreateDirectoryA(("data\\stg4\\" + folder).c_str(), nullptr);
  // A name whose path has 255 bytes with the extension; one letter fewer makes 254.
  const std::string at255 = Letters(255 - stg4.size() - 1 - extension.size());
  // Fourteen pictures as the dialog lists the names of files chosen with the mouse: 265 characters.
  std::string pictures;
  for (int picture = 1; picture <= 14; ++picture) {
    char name[32];
    snprintf(name, sizeof name, "pic%02d-abcdef.bmp", picture);
    WriteFileBytes(std::string("bmp\\") + name, Bytes(64, 0x42));
    pictures += std::string(picture > 1 ? " " : "") + "\"" + name + "\"";
  }
  // Forty pictures of 13 characters typed: 640 characters, more than a path buffer holds.
  const std::vector<std::string> forty = NumberedNames("vx%02d-pict.bmp", 40);
  for (const std::string& name : forty) WriteFileBytes("bmp\\" + name, Bytes(64, 0x42));
  const std::string refused255 = kRefused + std::string("パスが長すぎます！（255 バイト。254 バイトまでです）\n") +
                                 PathOnLines((stg4 + "\\" + at255 + extension).c_str()).GetStr();
  const struct {
    eKind m_nKind;
    cTyping m_Typing;
    std::vector<std::string> m_vBoxes;  // each box's text; empty for the dialog's own box
    std::string m_strFolder;            // shown as Escape closes the dialog; empty: Return closed it
    size_t m_nListed;                   // in the bitmap tool's list
    std::string m_strSaved;             // the stage file a save wrote
  } rows[] = {
      {kOpenStage, {"nofile.stg4_771"}, {""}, stg4, 0, ""},
      {kOpenStage, {Letters(300), false, "", 0, "old_ver"}, {}, stg4 + "\\old_ver", 0, ""},
      {kBitmapList, {"pic.bmp"}, {}, "", 1, ""},
      {kSaveStage, {at255, false, "", 1}, {refused255}, "", 0, stg4 + "\\" + at255.substr(0, at255.size() - 1) + extension},
      {kSaveStage, {deep254}, {}, stg4 + "\\" + deep254, 0, ""},
      {kSaveStage, {"*", false, deep250}, {}, stg4 + "\\" + deep250, 0, ""},
      {kBitmapList, {pictures, true}, {}, "", 14, ""},
      {kBitmapList, {QuotedNames(forty)}, {}, "", 40, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_Typing.m_strName + (row.m_Typing.m_strInto.empty() ? "" : " in " + row.m_Typing.m_strInto));
    const std::string before = StageState();
    size_t listed = 0;
    cDialogRun run = RunDialog(row.m_nKind, row.m_Typing, &listed);
    EXPECT_EQ(run.m_vBoxes.size(), row.m_vBoxes.size());
    for (size_t box = 0; box < std::min(run.m_vBoxes.size(), row.m_vBoxes.size()); ++box) {
      EXPECT_EQ(run.m_vBoxes[box].m_hOwner, run.m_hDialog);
      EXPECT_TRUE(OnTheScreen(run.m_vBoxes[box].m_rcBox));
      if (row.m_vBoxes[box].empty())
        EXPECT_EQ(run.m_vBoxes[box].m_strText.rfind(kRefused, 0), std::string::npos) << run.m_vBoxes[box].m_strText;
      else
        EXPECT_EQ(run.m_vBoxes[box].m_strText, row.m_vBoxes[box]);
    }
    EXPECT_EQ(run.m_bClosedByEscape, !row.m_strFolder.empty());
    EXPECT_EQ(run.m_bClosedByReturn, row.m_strFolder.empty());
    EXPECT_EQ(run.m_strFolder, row.m_strFolder);
    if (!row.m_vBoxes.empty()) {
      EXPECT_EQ(run.m_strKept, row.m_Typing.m_strName) << "the dialog keeps the text";
    }
    if (row.m_nKind == kBitmapList) {
      EXPECT_EQ(listed, row.m_nListed);
    }
    if (row.m_strSaved.empty()) {
      EXPECT_EQ(StageState(), before) << "the changed stage is as it was";
    } else {
      EXPECT_TRUE(FileExists(row.m_strSaved.c_str())) << row.m_strSaved;
      EXPECT_EQ(g_StageEditState.m_bStageModified, 0);
    }
    EXPECT_EQ(GetActiveWindow(), Window()) << "the stage editor is in front again";
  }
}

// Where the editor takes one file, several names are refused while the dialog waits, in the open
// dialog and in the save dialog alike (which lets many be chosen in its list): the shell would hand
// the editor their folder. The box says how many, and lists the first ten whole, a line each, and
// how many more there are: 40 names typed into either dialog (640 characters, more than the dialog's
// buffer holds), 300 pasted (as the dialog fills its name box with stage files chosen in its list).
TEST_F(FileDialogNamesWndTest, SeveralNamesWhereTheEditorTakesOneFileAreRefused) {
  const std::vector<std::string> forty = NumberedNames("vx%02d.stg4_771", 40), many = NumberedNames("st%03d.stg4_771", 300);
  auto refusal = [](int names, const std::string& lines) {
    return kRefused + std::string("ここで選べるファイルは 1 個だけです（") + std::to_string(names) + " 個選ばれています）" + lines;
  };
  auto firstTen = [](const std::vector<std::string>& names) {
    std::string lines;
    for (size_t name = 0; name < 10; ++name) lines += "\n" + names[name];
    return lines;
  };
  const struct {
    eKind m_nKind;
    const char* m_pCaption;
    cTyping m_Typing;
    std::string m_strBox;
  } rows[] = {
      {kOpenStage, "読み込むファイルの選択", {"\"a.stg4_771\" \"a.stg4_771\""}, refusal(2, "\na.stg4_771\na.stg4_771")},
      {kSaveStage, "保存先のファイルの選択", {"\"x\" \"y\""}, refusal(2, "\nx\ny")},
      {kOpenStage, "読み込むファイルの選択", {QuotedNames(forty)}, refusal(40, firstTen(forty) + "\nほか 30 個")},
      {kSaveStage, "保存先のファイルの選択", {QuotedNames(forty)}, refusal(40, firstTen(forty) + "\nほか 30 個")},
      {kSaveStage, "保存先のファイルの選択", {QuotedNames(many), true}, refusal(300, firstTen(many) + "\nほか 290 個")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_Typing.m_strName.substr(0, 40));
    cDialogRun run = RunRefused(row.m_nKind, row.m_pCaption, row.m_Typing, row.m_strBox);
    EXPECT_EQ(run.m_strKept, row.m_Typing.m_strName) << "the dialog keeps the text";
  }
}

// A name whose file has 254 bytes, the most a save takes, typed into the save dialog with 1 to 20
// dots or spaces after it. The dialog writes even its one file as a list, into 260 characters: it
// hands back 258 at most, the dots counted. Up to 4 dots the stage is saved under the name without
// them; more are refused while the dialog waits, by a box that names the path and the dialog's
// figure. Spaces get the extension after them, which the save cannot hold. No box follows the dialog.
TEST_F(FileDialogNamesWndTest, ASaveNameOf254BytesEndingInDotsOrSpacesIsSavedOrRefusedWhileTheDialogWaits) {
  const std::string stg4 = WholePath("data\\stg4").GetStr(), extension = kKinds[kSaveStage].m_pExtension;
  const std::string letters = Letters(254 - stg4.size() - 2);
  for (char end : {'.', ' '}) {
    for (int count = 1; count <= 20; ++count) {
      // A name of its own for each row: a stage saved before is left as it is.
      const std::string name = std::to_string(count % 10) + letters, typed = name + std::string(count, end);
      SCOPED_TRACE(std::to_string(count) + (end == '.' ? " dots" : " spaces"));
      if (end == ' ' || count > 4) {
        const std::string box = end == ' ' ? TooLongBox(stg4 + "\\" + typed + extension, 254)
                                           : NotHeldBox(stg4 + "\\" + typed, 258);
        EXPECT_EQ(RunRefused(kSaveStage, "保存先のファイルの選択", cTyping(typed), box).m_strKept, typed);
      } else {
        cDialogRun run = RunDialog(kSaveStage, cTyping(typed));
        for (const cSeenBox& box : run.m_vBoxes) ADD_FAILURE() << box.m_strText;
        EXPECT_TRUE(run.m_bClosedByReturn);
        EXPECT_EQ(g_StageEditState.m_strStagePath, ".\\data\\stg4\\" + name);
        EXPECT_EQ(g_StageEditState.m_bStageModified, 0);
      }
    }
  }
}

// A save name that ends in dots is the file the system writes without them. In a folder of 218
// bytes, "t" and 36 dots saves the stage as t through a temporary of that name, and leaves nothing
// else behind (the temporary of the name as typed would be past the limit: the system makes it, but
// neither renames nor deletes it); the editor keeps and shows the name the file has.
TEST_F(FileDialogNamesWndTest, ASaveNameEndingInDotsIsKeptAsTheFileIsNamed) {
  const std::string stg4 = WholePath("data\\stg4").GetStr(), deep(218 - stg4.size() - 1, 'd');
  const std::string folder = "data\\stg4\\" + deep;
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  ASSERT_EQ(WholePath(folder.c_str()).size(), 218u);
  cDialogRun run = RunDialog(kSaveStage, cTyping("t" + std::string(36, '.'), false, deep));
  for (const cSeenBox& box : run.m_vBoxes) ADD_FAILURE() << box.m_strText;
  EXPECT_TRUE(run.m_bClosedByReturn);
  EXPECT_EQ(g_StageEditState.m_strStagePath, ".\\" + folder + "\\t");
  EXPECT_EQ(g_StageEditState.m_bStageModified, 0);
  EXPECT_EQ(Title(), "ヴォンタリス  .\\" + folder + "\\t");
  cVector<cString> files;
  FindFilesBelow(files, folder.c_str());
  EXPECT_EQ(files, cVector<cString>{cString(folder + "\\t")}) << "the stage, and nothing else";
}

// Many pictures chosen at once in the bitmap tool's list, more than its buffer of 64 KB holds with
// their folder: the box says how many it holds while the dialog waits, and no file reaches the list.
// The author pastes the names of the folder's 3,300 pictures as the dialog writes a selection of
// them into its name box (under Wine the list takes minutes to select so many with Shift+End).
TEST_F(FileDialogNamesWndTest, MorePicturesThanTheListsBufferHoldsAreRefused) {
  constexpr int kPictures = 3300, kRoom = 64 * 1024;
  ASSERT_TRUE(CreateDirectoryA("bmp\\many", nullptr));
  std::string selection;
  for (int picture = 1; picture <= kPictures; ++picture) {
    char name[32];
    snprintf(name, sizeof name, "pic_%04d_abcdefgh.bmp", picture);  // 21 bytes
    HANDLE file = CreateFileA((std::string("bmp\\many\\") + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0,
                              nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    selection += std::string(picture > 1 ? " " : "") + "\"" + name + "\"";
  }
  // The buffer takes the folder, each name and an empty text, each ended by a zero.
  const std::string folder = WholePath("bmp\\many").GetStr();
  const int held = (kRoom - static_cast<int>(folder.size()) - 2) / 22;
  const std::string box = kRefused + std::string("一度に選べるのは先頭から ") + std::to_string(held) + " 個までです（" +
                          std::to_string(kPictures) + " 個選ばれています）\n" + PathOnLines(folder.c_str()).GetStr();
  cDialogRun run = RunRefused(kBitmapList, "bmpの選択", cTyping(selection, true, "many"), box);
  EXPECT_EQ(run.m_strKept, selection) << "the dialog keeps the names";
}
