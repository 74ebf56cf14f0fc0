// Every window an author opens lies whole in a work area of 1024 x 768, frame and caption counted:
// the sheets, dialogs and windows of the stage editor's menus and of the buttons of the windows
// they open, the data sheets with every command and condition dialog their buttons reach. The
// windows that save their placement lie whole again after a restart, where they were, and when
// their placements were saved on a larger screen.

#include <functional>
#include <string>
#include <vector>

#include "app/cEditConfig.h"
#include "database/cDatabaseCore.h"
#include "database/cDatabaseSet.h"
#include "database/win/cDatabaseWnd.h"
#include "database/win/cDbPage.h"
#include "editors/BlockPageRules.h"
#include "editors/CommandChooser.h"
#include "editors/CondDialogRules.h"
#include "editors/ItemCommandChooser.h"
#include "editors/ItemPageRules.h"
#include "editors/win/cCharaGroupWnd.h"
#include "editors/win/cDlgCond.h"
#include "project/ProjectOptionsPages.h"
#include "project/cWorldEventRules.h"
#include "project/cWorldMapEditor.h"
#include "project/cWorldMapSettings.h"
#include "project/win/cPrjPages.h"
#include "project/win/cProjectOptionSheet.h"
#include "project/win/cWorldMapPaletteWnd.h"
#include "project/win/cWorldMapWnd.h"
#include "stage/StageSettingsRules.h"
#include "stage/cDataMove.h"
#include "stage/cNewStage.h"
#include "stage/cPalettePane.h"
#include "stage/cStageEditor.h"
#include "stage/win/cStageSettingsSheet.h"
#include "tests/editors/win/EditorWndTest.h"
#include "tests/support/win/DialogItems.h"
#include "tests/support/win/ShownRecordTable.h"
#include "tests/support/win/TestWorkArea.h"
#include "tests/support/win/UserInput.h"
#include "ui/win/cModelessList.h"
#include "ui/win/cValueInputDlg.h"

namespace {
std::string RectText(const RECT& rect) {
  return std::to_string(rect.left) + "," + std::to_string(rect.top) + " - " + std::to_string(rect.right) + "," +
         std::to_string(rect.bottom);
}

// The caption a dialog template gives its window, in the code page.
std::string TemplateCaption(uint16_t id) {
  HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(5));  // RT_DIALOG
  const WORD* words = found ? static_cast<const WORD*>(LockResource(LoadResource(nullptr, found))) : nullptr;
  if (!words || words[1] != 0xFFFF) return "";
  // After the extended header's 13 words: the menu and the class, each none, a number or a name.
  const WORD* at = words + 13;
  for (int skip = 0; skip < 2; ++skip) {
    if (*at == 0xFFFF) {
      at += 2;
    } else {
      while (*at++) {}
    }
  }
  char caption[256] = {};
  WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<const wchar_t*>(at), -1, caption, sizeof caption, nullptr, nullptr);
  return caption;
}

// The buttons of the data sheets' pages that open a dialog.
constexpr int kIdcCondInsert = 1041, kIdcFlowCondInsert = 1083, kIdcKeyCondInsert = 1091,
              kIdcCommandInsert = 1068, kIdcGraphicList = 1446, kIdcGraphicList2 = 1445;
constexpr int kCharaFlowPage = 3;
// The event palette's button that edits the current template.
constexpr int kIdcEventPaletteEdit = 1226;

class WindowFitTest : public EditorWndTest {
public:
  // What the rows drive.
  using EditorWndTest::BlockSheet;
  using EditorWndTest::Click;
  using EditorWndTest::Editor;
  using EditorWndTest::ItemSheet;
  using EditorWndTest::Menu;
  using EditorWndTest::OpenWorldMap;
  using EditorWndTest::PageOf;
  using EditorWndTest::PressOn;
  using EditorWndTest::Serve;
  using EditorWndTest::Sheet;

  void SetUp() override {
    EditorWndTest::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    // The database window saves its tables there at OK.
    CreateDirectoryA("data\\database", nullptr);
  }

  // A window met: whole in the work area, its caption and place kept for the row.
  void Whole(HWND window) {
    RECT rect = {};
    ASSERT_TRUE(window && GetWindowRect(window, &rect)) << "a window that is not there";
    std::string caption = WindowText(window);
    m_vMet.push_back(caption);
    m_vPlaces.push_back(RectText(rect));
    const RECT& area = m_Screen.Area();
    EXPECT_TRUE(rect.left >= area.left && rect.top >= area.top && rect.right <= area.right &&
                rect.bottom <= area.bottom)
        << caption << " at " << RectText(rect) << " (" << rect.right - rect.left << " x " << rect.bottom - rect.top
        << ") in " << RectText(area);
  }

  // A first start: no placement saved.
  void FirstStart() {
    EditConfig.SetDefaults();
    EditConfig.m_wpCharaGroup.m_bShown = 1;
    Restart();
  }

  // A sheet of the menu, looked at and cancelled.
  void MenuSheet(int id, cPropSheet* cStageEditorWnd::*slot) {
    Menu(id);
    Serve();
    cPropSheet* sheet = Editor().*slot;
    ASSERT_NE(sheet, nullptr);
    Whole(sheet->m_hWndSheet);
    PressOn(sheet, PSBTN_CANCEL);
  }
  // The dialogs a start opens one inside the other, each looked at and then given its step.
  void Dialogs(const std::function<void()>& start, std::vector<std::function<void(HWND)>> steps) {
    size_t count = steps.size();
    cDialogScript script(std::move(steps));
    start();
    EXPECT_EQ(script.Ran(), static_cast<int>(count)) << "the dialogs met: " << script.Captions().size();
  }
  // A step: the dialog looked at, then the item's click posted (its close box for 0).
  std::function<void(HWND)> LookAnd(int id) {
    return [this, id](HWND dialog) {
      Whole(dialog);
      if (id) PostClick(dialog, id);
      else PostMessageA(dialog, WM_CLOSE, 0, 0);
    };
  }
  // A palette window's command (its menu), with the dialog it runs looked at and closed.
  void PaletteDialog(int command) {
    g_StageEditState.SetLayer(0);
    HWND palette = Editor().PaletteWnd(PaletteWndIndex(0, 0))->m_hWnd;
    Dialogs([&] { SendMessageA(palette, WM_COMMAND, command, 0); }, {LookAnd(0)});
  }

  // The data sheets of objects placed on the map, opened by the edit tool.
  cPropSheet* OpenChara() {
    g_StageEditState.SetLayer(1);
    cEdChara chara = NamedChara("歩兵");
    chara.m_cControl = 1;  // a computer character: its appearance conditions open
    Place(1, 1, chara);
    return OpenPlaced(1, 1);
  }
  cPropSheet* OpenBlock() {
    Place(1, 1, Named<cEdBlock>("煉瓦"));
    g_StageEditState.SetLayer(0);
    ClickCell(1, 1);
    return BlockSheet();
  }
  cPropSheet* OpenItem() {
    Place(2, 1, Named<cEdItem>("箱"));
    g_StageEditState.SetLayer(2);
    ClickCell(2, 1);
    return ItemSheet();
  }
  // A sheet opened, looked at, its page's button clicked with the dialogs it opens looked at in
  // turn, and the sheet cancelled.
  void SheetButton(cPropSheet* (WindowFitTest::*open)(), int page, int button,
                   std::vector<std::function<void(HWND)>> steps) {
    cPropSheet* sheet = (this->*open)();
    ASSERT_NE(sheet, nullptr);
    Whole(sheet->m_hWndSheet);
    HWND pageWindow = PageOf(sheet, page);
    Dialogs([&] { Click(pageWindow, button); }, std::move(steps));
    PressOn(sheet, PSBTN_CANCEL);
  }

  cTestWorkArea m_Screen{1024, 768};
  std::vector<std::string> m_vMet;     // the captions of the windows met, in order
  std::vector<std::string> m_vPlaces;  // and their rectangles
};

// A window or a chain of windows as an author opens them.
struct cFitRow {
  std::string m_strName;
  // Opens the windows, hands each to Whole as it is met, and closes them.
  std::function<void(WindowFitTest&)> m_fnOpen;
  // The captions of the windows met, in order.
  std::vector<std::string> m_vCaptions;
  // The placements the windows save and come back to at the next start; none for most.
  std::vector<cWindowPlacement cEditConfig::*> m_vPlacements;
};

using tTest = WindowFitTest;

std::vector<cFitRow> MenuRows() {
  return {
      {"the stage settings", [](tTest& t) { t.MenuSheet(kIdmStageSettings, &cStageEditorWnd::m_pStageSettingsSheet); },
       {"ステージの設定"}, {}},
      {"the stage settings' background dialog",
       [](tTest& t) {
         g_StageDoc.m_vBackground.clear();
         g_StageDoc.m_vBackground.push_back(cBackgroundData());
         t.Menu(kIdmStageSettings);
         t.Serve();
         auto* sheet = static_cast<cStageSettingsSheet*>(t.Editor().m_pStageSettingsSheet);
         ASSERT_NE(sheet, nullptr);
         t.Whole(sheet->m_hWndSheet);
         HWND basic = t.PageOf(sheet, 0);
         t.Dialogs([&] { t.Click(basic, kIdcBasicBgEdit); }, {t.LookAnd(kIdcCancel)});
         t.PressOn(sheet, PSBTN_CANCEL);
       },
       {"ステージの設定", TemplateCaption(kIddBackground)}, {}},
      {"the system settings", [](tTest& t) { t.MenuSheet(kIdmSystemSettings, &cStageEditorWnd::m_pSystemSheet); },
       {"システムの設定"}, {}},
      {"the project options",
       [](tTest& t) { t.MenuSheet(kIdmProjectOptions, &cStageEditorWnd::m_pProjectOptionsSheet); },
       {"プロジェクトオプション"}, {}},
      {"the database", [](tTest& t) { t.MenuSheet(kIdmDatabase, &cStageEditorWnd::m_pDatabaseWnd); }, {"データベース"}, {}},
      {"the new-stage dialog", [](tTest& t) { t.Dialogs([&] { t.Menu(kIdmNewStage); }, {t.LookAnd(kIdcCancel)}); },
       {TemplateCaption(kNewStageTemplate)}, {}},
      {"the stage options", [](tTest& t) { t.Dialogs([&] { t.Menu(kIdmStageOptions); }, {t.LookAnd(kIdcCancel)}); },
       {"ステージオプション"}, {}},
      {"the bitmap conversion tool", [](tTest& t) { t.Dialogs([&] { t.Menu(kIdmBitmapTool); }, {t.LookAnd(0)}); },
       {"ビットマップ変換ツール"}, {}},
      {"a palette's entry count", [](tTest& t) { t.PaletteDialog(kIdmEntryCount); }, {"データ数"}, {}},
      {"a palette's data move", [](tTest& t) { t.PaletteDialog(kIdmDataMove); },
       {TemplateCaption(kDataMoveTemplate)}, {}},
      {"the character group window",
       [](tTest& t) {
         g_StageEditState.SetLayer(1);
         t.Whole(t.Editor().m_pGroupWnd->m_hWnd);
       },
       {TemplateCaption(kIddCharaGroup)}, {&cEditConfig::m_wpCharaGroup}},
      {"the world map with its chip palette",
       [](tTest& t) {
         cWorldMapWnd* map = t.OpenWorldMap();
         ASSERT_NE(map, nullptr);
         t.Whole(map->m_hWnd);
         ASSERT_NE(map->m_pChipPalette, nullptr);
         t.Whole(map->m_pChipPalette->m_hWnd);
         ClickCloseBox(map->m_hWnd, &g_ModelessList);
       },
       {TemplateCaption(cWorldMapWnd::kTemplateId), TemplateCaption(cMapChipPaletteWnd::kTemplateId)},
       {&cEditConfig::m_wpWorldMap, &cEditConfig::m_wpMapChipPalette}},
      {"the world map's event palette and dialogs",
       [](tTest& t) {
         cWorldMapWnd* map = t.OpenWorldMap();
         ASSERT_NE(map, nullptr);
         SendMessageA(map->m_hWnd, WM_COMMAND, kCmdWorldMapEventButton, 0);
         t.Serve();
         ASSERT_NE(map->m_pEventPalette, nullptr);
         HWND palette = map->m_pEventPalette->m_hWnd;
         t.Whole(palette);
         t.Dialogs([&] { SendMessageA(map->m_hWnd, WM_COMMAND, kCmdWorldMapSettings, 0); }, {t.LookAnd(kIdcCancel)});
         t.Dialogs([&] { t.Click(palette, kIdcEventPaletteEdit); }, {t.LookAnd(kIdcCancel)});
         ClickCloseBox(map->m_hWnd, &g_ModelessList);
       },
       {TemplateCaption(cEventPaletteWnd::kTemplateId), TemplateCaption(kIddWorldMapSettings),
        TemplateCaption(kIddWorldEvent)},
       {&cEditConfig::m_wpWorldMap, &cEditConfig::m_wpEventPalette}},
  };
}

// The database's dialogs, each over the page whose button opens it.
std::vector<cFitRow> DatabaseRows() {
  struct cOpener {
    int m_nTab, m_nButton;
    const char* m_pCaption;
  };
  const cOpener openers[] = {
      {kTabAnimeSet, 1067, "アニメパターン"}, {kTabSwordType, 1212, "ソードの位置"}, {kTabEffect, 1228, "アニメ"}};
  std::vector<cFitRow> rows;
  for (cOpener opener : openers)
    rows.push_back({std::string("the database's ") + opener.m_pCaption,
                    [opener](tTest& t) {
                      // An effect of frames, so that the frame list has a row to edit.
                      g_DatabaseSet.m_vEffect[1].m_vFrame.resize(3);
                      t.Menu(kIdmDatabase);
                      t.Serve();
                      auto* database = static_cast<cDatabaseWnd*>(t.Editor().m_pDatabaseWnd);
                      ASSERT_NE(database, nullptr);
                      t.Whole(database->m_hWndSheet);
                      database->SetCurrentPage(opener.m_nTab);
                      HWND page = database->Page(opener.m_nTab)->m_hWnd;
                      t.Dialogs([&] { t.Click(page, opener.m_nButton); }, {t.LookAnd(kIdcCancel)});
                      t.PressOn(database, PSBTN_CANCEL);
                    },
                    {"データベース", opener.m_pCaption}, {}});
  return rows;
}

// A data sheet as the rows open it.
struct cSheetOpener {
  cPropSheet* (WindowFitTest::*m_pOpen)();
  const char* m_pCaption;
};
const cSheetOpener kBlockSheet = {&WindowFitTest::OpenBlock, kBlockSheetCaption};
const cSheetOpener kCharaSheet = {&WindowFitTest::OpenChara, kCharaSheetTitle};
const cSheetOpener kItemSheet = {&WindowFitTest::OpenItem, kItemSheetCaption};

// A button of a sheet's page, the captions of the dialogs it opens one inside the other, and the
// button each of them but the last is given; the last is cancelled, or closed by its close box.
cFitRow SheetButtonRow(const cSheetOpener& sheet, int page, int button, std::vector<std::string> captions,
                       std::vector<int> presses, int close) {
  std::string name = std::string(sheet.m_pCaption) + " page " + std::to_string(page + 1) + ", button " +
                     std::to_string(button);
  for (const std::string& caption : captions) name += " > " + caption;
  captions.insert(captions.begin(), sheet.m_pCaption);
  return {name,
          [=](tTest& t) {
            std::vector<std::function<void(HWND)>> steps;
            for (int press : presses) steps.push_back(t.LookAnd(press));
            steps.push_back(t.LookAnd(close));
            t.SheetButton(sheet.m_pOpen, page, button, std::move(steps));
          },
          captions, {}};
}

// The data sheets and every dialog their buttons open: the graphic pickers, the condition chooser
// with each kind's dialog from the character's two condition lists, the key condition, and the
// command chooser with each kind's dialog of both command sets.
std::vector<cFitRow> SheetRows() {
  std::vector<cFitRow> rows = {
      {"the project options' default records",
       [](tTest& t) {
         t.Menu(kIdmProjectOptions);
         t.Serve();
         auto* options = static_cast<cProjectOptionSheet*>(t.Editor().m_pProjectOptionsSheet);
         ASSERT_NE(options, nullptr);
         for (int button : {kIdcDefBlock, kIdcDefChara, kIdcDefItem}) {
           t.Click(options->m_apPages[cProjectOptionSheet::kPageGeneral]->m_hWnd, button);
           t.Serve();
           cPropSheet* sheet = button == kIdcDefBlock   ? static_cast<cPropSheet*>(t.BlockSheet())
                               : button == kIdcDefChara ? static_cast<cPropSheet*>(t.Sheet())
                                                        : t.ItemSheet();
           ASSERT_NE(sheet, nullptr) << button;
           t.Whole(sheet->m_hWndSheet);
           t.PressOn(sheet, PSBTN_CANCEL);
         }
         t.PressOn(options, PSBTN_CANCEL);
       },
       {kBlockSheetCaption, kCharaSheetTitle, kItemSheetCaption}, {}},
  };
  for (const cSheetOpener* sheet : {&kBlockSheet, &kItemSheet}) {
    for (int button : {kIdcGraphicList, kIdcGraphicList2})
      rows.push_back(SheetButtonRow(*sheet, 0, button, {"グラフィック"}, {}, 0));
    rows.push_back(SheetButtonRow(*sheet, 0, kIdcCondInsert, {"条件"}, {}, 0));
  }
  for (int button : {kIdcGraphicList, kIdcGraphicList2})
    rows.push_back(SheetButtonRow(kCharaSheet, 1, button, {"グラフィック"}, {}, 0));
  rows.push_back(SheetButtonRow(kCharaSheet, kCharaFlowPage, kIdcKeyCondInsert, {"キー条件"}, {}, kIdcCancel));
  for (int page : {0, kCharaFlowPage})
    for (int kind = 1; kind < kCondKindCount; ++kind) {
      const cDlgCondKindEntry& entry = kCondKindEntries[kind];
      rows.push_back(SheetButtonRow(kCharaSheet, page, page == 0 ? kIdcCondInsert : kIdcFlowCondInsert,
                                    {TemplateCaption(kIddCondKind), TemplateCaption(entry.m_nTemplate)},
                                    {entry.m_nButton}, kIdcCancel));
    }
  for (const cCmdSelectTable* table : {&kCharaCmdSelect, &kItemCmdSelect})
    for (int kind = 1; kind < kCmdSelectEntryCount; ++kind) {
      const cCmdSelectEntry& entry = table->m_pEntries[kind];
      if (!entry.m_bEnabled || !entry.m_nTemplateId) continue;
      bool item = table == &kItemCmdSelect;
      rows.push_back(SheetButtonRow(item ? kItemSheet : kCharaSheet, item ? 1 : kCharaFlowPage, kIdcCommandInsert,
                                    {TemplateCaption(table->m_nTemplate), TemplateCaption(entry.m_nTemplateId)},
                                    {entry.m_nCtrlId}, kIdcCancel));
    }
  // The flow editor of an item's flow change, from inside that command's dialog.
  rows.push_back({"the item's flow editor",
                  [](tTest& t) {
                    HWND change = nullptr;
                    t.SheetButton(&WindowFitTest::OpenItem, 1, kIdcCommandInsert,
                                  {t.LookAnd(kItemCmdSelect.m_pEntries[kItemCmdFlowChange].m_nCtrlId),
                                   [&](HWND dialog) {
                                     t.Whole(dialog);
                                     change = dialog;
                                     t.Click(dialog, kIdcItemFlowSetting);
                                   },
                                   [&](HWND flows) {
                                     t.Whole(flows);
                                     PostClick(flows, kIdcCancel);
                                     PostClick(change, kIdcCancel);
                                   }});
                  },
                  {kItemSheetCaption, TemplateCaption(kItemCmdSelect.m_nTemplate),
                   TemplateCaption(kItemCmdSelect.m_pEntries[kItemCmdFlowChange].m_nTemplateId), "フローデータ"},
                  {}});
  return rows;
}

std::vector<cFitRow> FitRows() {
  std::vector<cFitRow> rows = MenuRows();
  for (std::vector<cFitRow> more : {DatabaseRows(), SheetRows()}) rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

class WindowFitWndTest : public cTablePartTest<WindowFitTest> {
protected:
  // Opens the row's windows afresh; the captions met are the row's.
  void OpenRow(const cFitRow& row, const char* when) {
    SCOPED_TRACE(when);
    m_vMet.clear();
    m_vPlaces.clear();
    row.m_fnOpen(*this);
    Serve();
    EXPECT_FALSE(row.m_vCaptions.empty()) << "a row meets a window";
    EXPECT_EQ(m_vMet, row.m_vCaptions);
  }
};
}  // namespace

TEST_P(WindowFitWndTest, EveryWindowOpensWholeAtAFirstStartAndAfterARestart) {
  for (const cFitRow& row : PartOf(FitRows())) {
    SCOPED_TRACE(row.m_strName);
    FirstStart();
    OpenRow(row, "at a first start");
    if (row.m_vPlacements.empty()) continue;
    std::vector<std::string> first = m_vPlaces;
    Restart();
    OpenRow(row, "after a restart");
    EXPECT_EQ(m_vPlaces, first) << "where they were";
    // Placed and sized for a screen of 1920 x 1200.
    for (cWindowPlacement cEditConfig::*placement : row.m_vPlacements)
      (EditConfig.*placement).Set(1500, 900, 1200, 1000);
    Restart();
    OpenRow(row, "after a restart from placements saved on a larger screen");
  }
}

INSTANTIATE_TEST_SUITE_P(Parts, WindowFitWndTest, WindowFitWndTest::EachPart());
