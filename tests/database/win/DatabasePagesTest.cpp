// The pages with rules of their own: the inner lists and their dialogs, the anime pattern dialog,
// the effect-kind pages, the anime samples on the idle tick, the dedicated bitmaps rebuilt on
// apply, and the sound previews.
#include <windows.h>

#include <mmsystem.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>

#include "app/ProgramPalette.h"
#include "app/SheetCanvases.h"
#include "app/cAnimePlayer.h"
#include "app/cBgmManager.h"
#include "app/cMciSound.h"
#include "app/win/ProjectSheets.h"
#include "app/win/cSoundWin.h"
#include "database/win/cDbPageAnime.h"
#include "database/win/cDbPageCharaEffect.h"
#include "tests/database/win/DatabaseWndTest.h"
#include "tests/support/FakeSound.h"

namespace {

// Builds the notification a control sends its parent: the id in the low word, the code in the high
// word and the control's handle as lParam, which is null when no control has the id. SendMessageA
// returns after the handler has run, so a check may follow at once.
void CommandTo(HWND dialog, int id, int code = BN_CLICKED) {
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// The bytes of one pixel of a canvas (a palette index, or blue, green, red and perhaps a fourth).
Bytes PixelOf(const cCanvas& canvas, int x, int y) {
  cPixelView image = canvas.Image();
  const uint8_t* pixel = image.At(x, y);
  // The bytes are copied out, so the result stays as it is when the canvas is drawn again. It is
  // 1, 3 or 4 bytes long, which callers comparing colours must allow for.
  return Bytes(pixel, pixel + image.m_nBytesPerPixel);
}

// Every pixel of a canvas, row by row.
Bytes Pixels(const cCanvas& canvas) {
  // GDI may batch drawing calls. They must be finished before the canvas memory is read directly,
  // or the copy could miss the last drawing. PixelOf doesn't do this itself.
  GdiFlush();
  Bytes pixels;
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) {
      Bytes pixel = PixelOf(canvas, x, y);
      // The pixels are joined without the canvas size, so comparing two results compares pictures
      // only between canvases of the same size.
      pixels.insert(pixels.end(), pixel.begin(), pixel.end());
    }
  return pixels;
}

}  // namespace

// Follows one list of positions through insert, cancelled insert, edit and delete, each step
// starting from what the last one left. Each cModalDriver is set up before the press, because a
// modal dialog keeps the press from returning until it is closed.
TEST_F(DatabaseWndTest, SwordPositionsInsertThenEditInTheirDialog) {
  Open();
  HWND page = Page(kTabSwordType);
  const std::string first = "前(0,0) 横0 縦0 時間1";
  // A list ends with a row of 64 dashes that stands for no record, so one position gives two rows.
  ASSERT_EQ(Rows(page, 1215), (std::vector<std::string>{first, std::string(64, '-')}));
  // Insert, then OK: the new position takes the selected row's place, which moves down.
  cModalDriver ok([&](HWND dialog) {
    EXPECT_EQ(ItemText(dialog, 1113), "0") << "a new position";
    // Both numbers lie outside their ranges on purpose: 700 is stored as 640 and -400 as -320, as
    // the checks after OK show.
    SetDlgItemTextA(dialog, 11210, "700");
    SetDlgItemTextA(dialog, 1040, "-400");
    SendDlgItemMessageA(dialog, 1128, CB_SETCURSEL, 2, 0);
    CommandTo(dialog, kIdcOk);
  });
  Press(page, 1214);
  EXPECT_TRUE(ok.Ran());
  const cVector<cSwordPosData>& positions = Core().m_SwordType.m_vWork[0].m_vPos;
  ASSERT_EQ(positions.Count(), 2);
  EXPECT_EQ(positions[0].m_nWidth, 640);
  EXPECT_EQ(positions[0].m_nOffsetX, -320);
  EXPECT_EQ(positions[0].m_nDirection, 2);
  // Time 1 marks the position that was there before. The new one has time 0, so this tells that
  // the two were not swapped or copied.
  EXPECT_EQ(positions[1].m_nTime, 1);
  EXPECT_EQ(Rows(page, 1215)[0], "上(-320,0) 横640 縦0 時間0");
  EXPECT_EQ(Core().m_SwordType.InnerList().GetCurIndex(), 1) << "the row that moved down";
  // Insert, then Cancel: nothing changes.
  cModalDriver cancel([&](HWND dialog) { CommandTo(dialog, kIdcCancel); });
  Press(page, 1214);
  EXPECT_TRUE(cancel.Ran());
  EXPECT_EQ(Core().m_SwordType.m_vWork[0].m_vPos.Count(), 2);
  // A double click edits the position in place; Cancel leaves it and its row.
  SelectRows(page, 1215, {0});
  cModalDriver look([&](HWND dialog) {
    EXPECT_EQ(ItemText(dialog, 11210), "640");
    // The typed 12 must be dropped by Cancel, so the stored width is still 640 afterwards.
    SetDlgItemTextA(dialog, 11210, "12");
    CommandTo(dialog, kIdcCancel);
  });
  DoubleClick(page, 1215);
  EXPECT_TRUE(look.Ran());
  EXPECT_EQ(Core().m_SwordType.m_vWork[0].m_vPos[0].m_nWidth, 640);
  cModalDriver edit([&](HWND dialog) {
    SetDlgItemTextA(dialog, 1113, "7");
    CommandTo(dialog, kIdcOk);
  });
  Press(page, 1212);
  EXPECT_EQ(Rows(page, 1215)[0], "上(-320,0) 横640 縦0 時間7");
  // "削除" takes the selected positions, never the last one.
  Press(page, 1213);
  // Row 0 was still selected, so the edited position goes and the older one is left as the last.
  EXPECT_EQ(Core().m_SwordType.m_vWork[0].m_vPos.Count(), 1);
  // The count is taken before the second press, so the check proves that the refused delete beeps
  // exactly once, whatever sounded earlier.
  int beeps = m_Shell.m_nBeeps;
  Press(page, 1213);
  EXPECT_EQ(Core().m_SwordType.m_vWork[0].m_vPos.Count(), 1);
  EXPECT_EQ(m_Shell.m_nBeeps, beeps + 1);
}

// A new effect starts without frames, and the frame dialog needs one to show, so the first insert
// supplies a default frame of cell 0 and time 1. Cancel can't take that one back, while OK adds
// the typed frame above it.
TEST_F(DatabaseWndTest, EffectFramesOfANewEffect) {
  Open();
  HWND page = Page(kTabEffect);
  Press(page, kIdcNew);
  EXPECT_EQ(ItemText(page, 11210), "32");
  EXPECT_EQ(ItemText(page, 11211), "32");
  EXPECT_EQ(IsDlgButtonChecked(page, 1225), 0u);
  EXPECT_EQ(Rows(page, 1206), std::vector<std::string>{std::string(64, '-')}) << "no frames, the end row";
  cModalDriver cancel([&](HWND dialog) {
    EXPECT_EQ(ItemText(dialog, 1202), "0");
    EXPECT_EQ(ItemText(dialog, 1204), "1");
    CommandTo(dialog, kIdcCancel);
  });
  Press(page, 1227);
  EXPECT_TRUE(cancel.Ran());
  EXPECT_EQ(Rows(page, 1206), (std::vector<std::string>{"0-1", std::string(64, '-')}))
      << "cancelled at the fewest frames: the default frame stays";
  // The new effect is entry 2. Its frame vector is checked as well as the list rows, since a frame
  // held by the list alone would be lost when the record is stored.
  ASSERT_EQ(Core().m_Effect.m_vWork[2].m_vFrame.Count(), 1) << "the frame the list keeps is the effect's";
  EXPECT_EQ(Core().m_Effect.m_vWork[2].m_vFrame[0].m_nTime, 1);
  cModalDriver ok([&](HWND dialog) {
    // One above the highest cell: 641 is cut to 640, and both the stored frame and its row show
    // the cut value.
    SetDlgItemTextA(dialog, 1202, "641");
    SetDlgItemTextA(dialog, 1204, "5");
    CommandTo(dialog, kIdcOk);
  });
  Press(page, 1227);
  ASSERT_EQ(Core().m_Effect.m_vWork[2].m_vFrame.Count(), 2);
  EXPECT_EQ(Core().m_Effect.m_vWork[2].m_vFrame[0].m_nCell, 640);
  EXPECT_EQ(Rows(page, 1206), (std::vector<std::string>{"640-5", "0-1", std::string(64, '-')}));
}

// Inserts a frame in the pattern dialog, edits it and confirms. The checks inside the driver run
// while the dialog is open; those after Press see what OK put into the anime.
TEST_F(DatabaseWndTest, AnimePatternOfTheAnimePage) {
  Open();
  HWND page = Page(kTabAnime);
  cModalDriver driver([&](HWND dialog) {
    EXPECT_FALSE(IsWindowEnabled(m_Host.m_hWnd)) << "every other window is disabled";
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, 1201))) << "an anime's frame runs its command";
    ASSERT_EQ(Rows(dialog, 1206).size(), 2u) << "the anime got one frame";
    CommandTo(dialog, 1066);  // 挿入
    EXPECT_EQ(Rows(dialog, 1206).size(), 3u);
    // An index of -1 with FALSE clears the whole selection of a multiple-selection list, so the
    // next line leaves row 0 as the one frame being edited.
    SendDlgItemMessageA(dialog, 1206, LB_SETSEL, FALSE, -1);
    SendDlgItemMessageA(dialog, 1206, LB_SETSEL, TRUE, 0);
    // LB_SETSEL changes the selection without a notification. The dialog has to be told by hand,
    // or its fields would still belong to the frame selected before.
    CommandTo(dialog, 1206, LBN_SELCHANGE);
    SendDlgItemMessageA(dialog, 1201, BM_SETCHECK, BST_CHECKED, 0);
    // BM_SETCHECK only changes the mark. The click notification is what makes the dialog read the
    // box and put the flag into the frame.
    CommandTo(dialog, 1201);
    SetDlgItemTextA(dialog, 1202, "3");
    SetDlgItemTextA(dialog, 1204, "5");
    EXPECT_EQ(Rows(dialog, 1206)[0], "実行 3-5");
    CommandTo(dialog, kIdcOk);
  });
  Press(page, 1226);
  EXPECT_TRUE(driver.Ran());
  EXPECT_TRUE(IsWindowEnabled(m_Host.m_hWnd));
  const cVector<cAnimeFrameData>& frames = Core().m_Anime.m_vWork[1].m_vFrame;
  ASSERT_EQ(frames.Count(), 2);
  EXPECT_EQ(frames[0].m_nCell, 3);
  EXPECT_EQ(frames[0].m_nTime, 5);
  EXPECT_EQ(frames[0].m_bRunCommand, 1);
  EXPECT_EQ(frames[1].m_nTime, 1) << "the default frame, moved down";
}

// A right click on another frame of the pattern dialog shows that frame before its menu opens: with
// the menu dismissed, a typed cell goes into that frame beside its own display time.
TEST_F(DatabaseWndTest, ADismissedPopupMenuOfThePatternDialogLeavesTheRightClickedFrameShown) {
  // The table is filled before Open, and the result is read from the page's m_vWork afterwards.
  // The two frames differ in cell, time and command flag, so a value written to the wrong frame
  // shows.
  cVector<cAnimeFrameData>& stored = g_DatabaseSet.m_vAnime[1].m_vFrame;
  stored.resize(2);
  stored[0].m_nCell = 3;
  stored[0].m_nTime = 5;
  stored[1].m_nCell = 7;
  stored[1].m_nTime = 9;
  stored[1].m_bRunCommand = 1;
  Open();
  HWND page = Page(kTabAnime);
  int menus = 0;
  cPopupMenuWatch watch([&](HWND) {
    ++menus;
    // An open popup menu runs its own message loop, so Escape must be typed from inside the watch.
    // Without it the right click would not return.
    TypeKey(VK_ESCAPE);
  });
  cModalDriver driver([&](HWND dialog) {
    // Frame 0 is shown first, so the right click on row 1 really has to change the frame shown.
    // Time 9 instead of 5 proves that it did.
    ClickRow(dialog, 1206, 0);
    ClickRow(dialog, 1206, 1, VK_RBUTTON);
    EXPECT_EQ(ItemText(dialog, 1204), "9");
    FocusItem(dialog, 1202);
    // Home and then End with the selection extended cover the old 7, so the typed 1 replaces it.
    // Without the selection the cell would become 17 or 71.
    PressKey(VK_HOME, false, &m_List);
    PressKey(VK_END, true, &m_List);
    TypeText("1", &m_List);
    CommandTo(dialog, kIdcOk);
  });
  Press(page, 1226);
  ASSERT_TRUE(driver.Ran());
  EXPECT_EQ(menus, 1);
  const cVector<cAnimeFrameData>& frames = Core().m_Anime.m_vWork[1].m_vFrame;
  ASSERT_EQ(frames.Count(), 2);
  EXPECT_EQ(frames[0].m_nCell, 3);
  EXPECT_EQ(frames[0].m_nTime, 5);
  EXPECT_EQ(frames[0].m_bRunCommand, 0);
  EXPECT_EQ(frames[1].m_nCell, 1);
  // Cell 1 beside time 5 would mean that the typed cell was stored with the fields of the frame
  // shown earlier.
  EXPECT_EQ(frames[1].m_nTime, 9);
  EXPECT_EQ(frames[1].m_bRunCommand, 1);
}

// The graphic the user gives motion 0 goes into every motion; a motion stored with a graphic of its
// own and without frames keeps both through its pattern dialog, cancelled or confirmed unchanged.
TEST_F(DatabaseWndTest, AMotionTakesMotionZerosGraphicWhenTheUserChangesIt) {
  cAnimeSetData& stored = g_DatabaseSet.m_vAnimeSet[0];
  // Motion 1 gets a graphic unlike motion 0's and no frames, the case in which opening the pattern
  // dialog could change a record by itself.
  stored.m_vMotion[1].m_nGraphic = 40;
  stored.m_vMotion[1].m_vFrame.clear();
  Open();
  HWND page = Page(kTabAnimeSet);
  SelectRows(page, 1160, {1});
  // Cancel runs first and OK second on the same motion, so both must leave it exactly as stored:
  // graphic 40 and no frames.
  for (int command : {kIdcCancel, kIdcOk}) {
    cModalDriver driver([&](HWND dialog) {
      EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, 1201))) << "a motion's frames run no command";
      EXPECT_EQ(Rows(dialog, 1206).size(), 2u) << "one frame shown, and the end row";
      CommandTo(dialog, command);
    });
    Press(page, 1067);
    EXPECT_TRUE(driver.Ran());
    const cAnimeData& motion = Core().m_AnimeSet.m_vWork[0].m_vMotion[1];
    EXPECT_EQ(motion.m_nGraphic, 40) << command;
    // The dialog shows one default frame for an empty motion, but an untouched OK doesn't store
    // it. The row in the list therefore still says ×0.
    EXPECT_EQ(motion.m_vFrame.Count(), 0) << command;
    EXPECT_EQ(Rows(page, 1160)[1], "立ち移動 ×0");
  }
  Choose(page, 1254, 1);
  // These edits do go through every motion. Motion 1 loses its 40 here, unlike in the loop above,
  // where the user changed nothing.
  Type(page, 1036, "7");
  Type(page, 1038, "3");
  for (const cAnimeData& motion : Core().m_AnimeSet.m_vWork[0].m_vMotion) {
    EXPECT_EQ(motion.m_cGraphicSheet, 1);
    EXPECT_EQ(motion.m_nGraphic, 7);
    EXPECT_EQ(motion.m_nStartCell, 3);
  }
}

// The sheet kind decides the ranges of the graphic number and the start cell, and which controls
// are enabled. One record is taken from kind to kind, and each step relies on the value the step
// before left.
TEST_F(DatabaseWndTest, TheGraphicRuleOfTheAnimePages) {
  // Three entries with entry 0 not counted leave 1 and 2 as valid numbers, so the 9 typed below
  // becomes 2.
  g_DatabaseSet.m_vCharaExc.resize(3);
  Open();
  HWND page = Page(kTabAnime);
  Type(page, 1038, "15");
  Choose(page, 1254, 4);  // 専用bmp
  Type(page, 1036, "9");
  EXPECT_EQ(ItemText(page, 1036), "2") << "1 .. the dedicated bitmaps less entry 0";
  Type(page, 1038, "200");
  // 200 fits a dedicated bitmap's 0..239. It is chosen to lie above a character's limit, so that
  // the later change of kind has something to cut: 200 becomes 19.
  EXPECT_EQ(Core().m_Anime.m_vWork[1].m_nStartCell, 200);
  EXPECT_FALSE(Enabled(page, 1446));
  Choose(page, 1254, 0);  // ブロック
  EXPECT_FALSE(Enabled(page, 1038));
  EXPECT_EQ(ItemText(page, 1038), "200") << "the start cell keeps its value";
  EXPECT_TRUE(Enabled(page, 1446));
  Choose(page, 1254, 1);  // キャラ
  EXPECT_TRUE(Enabled(page, 1038));
  EXPECT_EQ(ItemText(page, 1038), "19");
  EXPECT_EQ(Core().m_Anime.m_vWork[1].m_nStartCell, 19) << "the store takes what the new range left";
}

// A start cell beyond a character's 0..19 (a dedicated bitmap's 0..239, or any for the kinds
// without a start cell) is shown and kept as stored, whether its record is shown first or selected
// after a character's; so is a graphic number that a dedicated bitmap's range would cut.
TEST_F(DatabaseWndTest, TheAnimePagesShowAndKeepTheStoredGraphic) {
  g_DatabaseSet.m_vCharaExc.resize(3);
  struct cGraphic {
    int8_t m_cKind;
    int16_t m_nNumber;
    int16_t m_nStart;
  };
  // ブロック, アイテム and ショット (0, 2, 3) have no start cell: each follows a character.
  const cGraphic graphics[] = {{4, 2, 100}, {1, 30, 5}, {4, 1, 200}, {1, 3, 3}, {0, 7, 100},
                               {1, 4, 4},   {2, 8, 300}, {1, 5, 5},  {3, 9, -40}};
  const int count = static_cast<int>(std::size(graphics));
  // Writes straight into the tables and passes no range check, so values a page would cut when
  // typed, such as -40, get in as stored data.
  auto give = [](cAnimeData& anime, const cGraphic& graphic) {
    anime.m_cGraphicSheet = graphic.m_cKind;
    anime.m_nGraphic = graphic.m_nNumber;
    anime.m_nStartCell = graphic.m_nStart;
  };
  g_DatabaseSet.m_vAnimeSet.resize(count);
  // One entry more than there are rows, because entry 0 of the anime table has no row: list row 0
  // is entry 1. The anime sets have no such gap.
  g_DatabaseSet.m_vAnime.resize(count + 1);
  for (int i = 0; i < count; ++i) {
    give(g_DatabaseSet.m_vAnimeSet[i].m_vMotion[0], graphics[i]);
    give(g_DatabaseSet.m_vAnime[i + 1], graphics[i]);
  }
  Open();
  struct cPage {
    int m_nTab;
    int m_nList;
    // Finds the stored record of a list row and hides that offset from the loop. It looks the
    // record up at each call, so the check reads the state after the store.
    std::function<const cAnimeData&(int row)> m_Stored;
  };
  const cPage pages[] = {
      {kTabAnimeSet, 1159, [&](int row) -> const cAnimeData& { return Core().m_AnimeSet.m_vWork[row].m_vMotion[0]; }},
      {kTabAnime, 1160, [&](int row) -> const cAnimeData& { return Core().m_Anime.m_vWork[row + 1]; }},
  };
  for (const cPage& tab : pages) {
    HWND page = Page(tab.m_nTab);
    for (int row = 0; row < count; ++row) {
      ClickRow(page, tab.m_nList, row);
      // A tick draws the sample from the record just shown, so the fields are checked after the
      // preview has had its chance to disturb them.
      m_pDatabase->TickPreview(1);
      const cGraphic& graphic = graphics[row];
      EXPECT_EQ(ItemText(page, 1036), std::to_string(graphic.m_nNumber)) << tab.m_nTab << " row " << row;
      EXPECT_EQ(ItemText(page, 1038), std::to_string(graphic.m_nStart)) << tab.m_nTab << " row " << row;
      // Typing in another field makes the page store its record. A number cut while being shown
      // would reach the table here, for example 200 becoming 19 after a character's row.
      TypeKeys(page, 1002, "n");
      const cAnimeData& stored = tab.m_Stored(row);
      EXPECT_EQ(stored.m_nGraphic, graphic.m_nNumber) << tab.m_nTab << " row " << row;
      EXPECT_EQ(stored.m_nStartCell, graphic.m_nStart) << tab.m_nTab << " row " << row;
    }
  }
}

// "データ数" only counts: a count that leaves the selection on another record shows it as stored,
// within the ranges of its own graphic, and stores nothing.
TEST_F(DatabaseWndTest, TheDataCountOfTheAnimePagesKeepsTheGraphicOfTheRecordItSelects) {
  g_DatabaseSet.m_vCharaExc.resize(3);
  auto give = [](cAnimeData& anime, int8_t kind, int16_t number, int16_t start) {
    anime.m_cGraphicSheet = kind;
    anime.m_nGraphic = number;
    anime.m_nStartCell = start;
  };
  g_DatabaseSet.m_vAnimeSet.resize(3);
  g_DatabaseSet.m_vAnime.resize(4);
  // A dedicated bitmap's start cell beyond a character's 0..19 first, then two characters.
  for (int row = 0; row < 3; ++row) {
    // Row 0 gets kind 4, number 2, start 100; rows 1 and 2 get kind 1, number 30, start 5. Either
    // record would be cut by the other's ranges.
    give(g_DatabaseSet.m_vAnimeSet[row].m_vMotion[0], row ? 1 : 4, row ? 30 : 2, row ? 5 : 100);
    give(g_DatabaseSet.m_vAnime[row + 1], row ? 1 : 4, row ? 30 : 2, row ? 5 : 100);
  }
  Open();
  struct cPage {
    int m_nTab;
    int m_nList;
    std::function<const cAnimeData&()> m_First;
  };
  const cPage pages[] = {
      {kTabAnimeSet, 1159, [&]() -> const cAnimeData& { return Core().m_AnimeSet.m_vWork[0].m_vMotion[0]; }},
      {kTabAnime, 1160, [&]() -> const cAnimeData& { return Core().m_Anime.m_vWork[1]; }},
  };
  for (const cPage& tab : pages) {
    SCOPED_TRACE(tab.m_nTab);
    HWND page = Page(tab.m_nTab);
    // The third row is a character, so a character's ranges are in force when the count of 2
    // removes it and the selection falls on the first record.
    ClickRow(page, tab.m_nList, 2);
    cModalDriver count([](HWND dialog) {
      SetDlgItemTextA(dialog, 1003, "2");
      // The command is posted, not sent, so the driver returns before the dialog starts to close.
      PostMessageA(dialog, WM_COMMAND, kIdcOk, 0);
    });
    Press(page, kIdcDataCount);
    ASSERT_TRUE(count.Ran());
    ASSERT_EQ(Rows(page, tab.m_nList).size(), 3u) << "two records and the end row";
    const cAnimeData& first = tab.m_First();
    EXPECT_EQ(first.m_cGraphicSheet, 4);
    EXPECT_EQ(first.m_nGraphic, 2);
    // Had the character's range been applied and stored, this would be 19.
    EXPECT_EQ(first.m_nStartCell, 100) << "kept as stored, not as the edits first showed it";
    m_pDatabase->TickPreview(1);
    EXPECT_EQ(ItemText(page, 1036), "2");
    EXPECT_EQ(ItemText(page, 1038), "100");
  }
}

// "一覧" on both anime pages: the picker on the chosen sheet, a clicked cell becoming the graphic
// number; closing the picker leaves the number.
TEST_F(DatabaseWndTest, TheListButtonOfTheAnimePagesPicksTheGraphicNumber) {
  // The picker draws the chosen sheet, so the sheets must be loaded before a page opens it.
  ASSERT_EQ(LoadFactorySheets(), 1);
  Open();
  for (int tab : {kTabAnimeSet, kTabAnime}) {
    HWND page = Page(tab);
    Choose(page, 1254, 1);  // キャラ
    Type(page, 1036, "3");
    cModalDriver closed([](HWND picker) { PostMessageA(picker, WM_CLOSE, 0, 0); });
    Press(page, 1446);
    EXPECT_TRUE(closed.Ran()) << tab;
    EXPECT_EQ(ItemText(page, 1036), "3") << tab;
    char caption[64] = {};
    cModalDriver picked([&](HWND picker) {
      GetWindowTextA(picker, caption, sizeof caption);
      SendMessageA(picker, WM_MOUSEMOVE, 0, MAKELPARAM(40, 8));
      // The point (40, 8) lies in the top cell of the second column. Numbers run down the columns
      // and the first holds 0..14, so the pick gives 15.
      SendMessageA(picker, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 8));
    });
    Press(page, 1446);
    EXPECT_TRUE(picked.Ran()) << tab;
    EXPECT_EQ(std::string(caption), "グラフィック");
    EXPECT_EQ(ItemText(page, 1036), "15") << "the second column's top cell, tab " << tab;
  }
  // Both records are read after the loop, so the pick on the second tab is also shown to have left
  // the first tab's number alone.
  EXPECT_EQ(Core().m_AnimeSet.m_vWork[0].m_vMotion[0].m_nGraphic, 15);
  EXPECT_EQ(Core().m_Anime.m_vWork[1].m_nGraphic, 15);
}

// Two frames of time 5 last 5 × 6 = 30 ticks each. The sample's pixels are compared after each
// tick, and the ticks at which the picture changes give the timing.
TEST_F(DatabaseWndTest, TheSamplePlaysAFrameForItsDisplayTimeTimesSixIdleTicks) {
  CopyFactoryPicture("bmp\\plt\\Palette.bmp");
  CopyFactoryPicture("bmp\\plt\\Palette2.bmp");
  // The palettes are loaded first, then the dedicated bitmap is built, and only then is the window
  // opened, so the sample has a picture to draw.
  ASSERT_EQ(LoadProgramPalettes(), 1);
  CopyFactoryPicture("bmp\\chara_sp\\Hero.bmp");
  g_DatabaseSet.m_vCharaExc[1].m_strPath = "bmp\\chara_sp\\Hero.bmp";
  ASSERT_EQ(RebuildCharaBitmaps(g_vCharaExcCanvas, g_DatabaseSet.m_vCharaExc), 1);
  cAnimeData& anime = g_DatabaseSet.m_vAnime[1];
  anime.m_cGraphicSheet = 4;
  anime.m_nGraphic = 1;
  anime.m_vFrame.resize(2);
  anime.m_vFrame[0].m_nCell = 0;
  anime.m_vFrame[0].m_nTime = 5;
  anime.m_vFrame[1].m_nCell = 1;
  anime.m_vFrame[1].m_nTime = 5;
  Open();
  Page(kTabAnime);
  auto& sample = PageObject<cDbPageAnime>(kTabAnime);
  EXPECT_EQ(m_pDatabase->PreviewAnimates(), 1);
  // A tick of 0 draws without letting time pass, which gives the first frame as the picture to
  // compare with.
  m_pDatabase->TickPreview(0);
  Bytes frame0 = Pixels(sample.SampleCanvas());
  std::vector<int> changes;
  Bytes last = frame0;
  for (int tick = 1; tick <= 120; ++tick) {
    m_pDatabase->TickPreview(1);
    Bytes now = Pixels(sample.SampleCanvas());
    if (now != last) changes.push_back(tick);
    last = now;
  }
  // 120 ticks hold four changes at 30 ticks each. The loop then checks only the distances, so the
  // tick of the first change is left open.
  ASSERT_EQ(changes.size(), 4u);
  for (size_t i = 1; i < changes.size(); ++i) EXPECT_EQ(changes[i] - changes[i - 1], 30) << i;
  // The second frame shows the next cell of the bitmap: what the first shows from start cell 1.
  while (g_AnimePlayer.CurrentCell() != 1) m_pDatabase->TickPreview(1);
  // Four changes between two frames end on the first again, so the wait above runs on to cell 1
  // before this picture is taken.
  Bytes frame1 = Pixels(sample.SampleCanvas());
  EXPECT_NE(frame1, frame0);
  // With start cell 1 the first frame, cell 0, shows bitmap cell 0 + 1 = 1, the same picture as
  // the second frame had from start cell 0.
  Type(m_pDatabase->Page(kTabAnime)->m_hWnd, 1038, "1");
  EXPECT_EQ(Pixels(sample.SampleCanvas()), frame1) << "a command restarts the sample at its first frame";
  // Only the two anime tabs animate.
  Page(kTabEffect);
  EXPECT_EQ(m_pDatabase->PreviewAnimates(), 0);
  Page(kTabAnimeSet);
  EXPECT_EQ(m_pDatabase->PreviewAnimates(), 1);
}

// The choice of kind sets the labels, the enabled fields, the default parameters and the colour
// swatch. Kinds count from 1 and the combo box from 0, so index 1 stores kind 2 and index 12
// stores kind 13.
TEST_F(DatabaseWndTest, CharaEffectParametersFollowTheKind) {
  // Set before the window opens, with three different values, so that the swatch check also
  // notices blue and red exchanged.
  g_ProgramPalette.m_Pal[16] = {30, 60, 200, 0};
  Open();
  HWND page = Page(kTabCharaEffect);
  EXPECT_EQ(ItemText(page, 1165), "実行時間(1/10s)") << "kind 1: 破裂";
  Choose(page, 1040, 1);  // 分割（横）
  const char* labels[] = {"実行時間(1/10s)", "開始位置(dot)", "終了位置(dot)", "分割数", ""};
  const int labelIds[] = {1165, 1166, 1167, 1168, 1170};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ItemText(page, labelIds[i]), labels[i]) << i;
  // Kind 2 has no fifth parameter: its label is empty and its field is disabled, while the stored
  // value is 0.
  EXPECT_FALSE(Enabled(page, 1171));
  const cCharaEffectData& record = Core().m_CharaEffect.m_vWork[1];
  EXPECT_EQ(record.m_nKind, 2);
  EXPECT_EQ(std::vector<int32_t>(record.m_anParam, record.m_anParam + 5), (std::vector<int32_t>{5, 0, 32, 4, 0}));
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, 1185)));
  // 色変化: the swatch in palette colour 16, the colour 16..207.
  Choose(page, 1040, 12);
  EXPECT_EQ(ItemText(page, 1168), "色");
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(page, 1185)));
  // The cast holds only as long as the swatch is the last control in the page's m_vCtrl. A control
  // added after it would make this read a wrong object.
  auto& swatch = *reinterpret_cast<cCtrlBitmap*>(m_pDatabase->Page(kTabCharaEffect)->m_vCtrl.back());
  Bytes colour = PixelOf(swatch.m_Back, 16, 16);
  EXPECT_EQ(Bytes(colour.begin(), colour.begin() + 3), (Bytes{30, 60, 200})) << "blue, green, red";
  Type(page, 1169, "300");
  EXPECT_EQ(Core().m_CharaEffect.m_vWork[1].m_anParam[3], 207);
  EXPECT_NE(ItemText(page, 1455).find("Direct3D無効時：画面が8bit色"), std::string::npos);
  // "新規" shows kind 1 but keeps the labels of the kind shown before.
  Press(page, kIdcNew);
  EXPECT_EQ(SendDlgItemMessageA(page, 1040, CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(ItemText(page, 1168), "色");
  // A pasted record brings its kind's labels.
  SelectRows(page, 1157, {0});
  FocusItem(page, 1157);
  // A code of 1 in the high word is how Windows marks a command from an accelerator key. The list
  // gets the focus before each of the two commands.
  CommandTo(page, 40001, 1);  // Ctrl+C
  SelectRows(page, 1157, {1});
  FocusItem(page, 1157);
  CommandTo(page, 40007, 1);  // Ctrl+V
  // The paste lands on the selected row 1, which is entry 2, and brings kind 13 from entry 1. The
  // record that was there moves down and is selected next.
  EXPECT_EQ(Core().m_CharaEffect.m_vWork[2].m_nKind, 13);
  EXPECT_EQ(ItemText(page, 1168), "色");
  EXPECT_EQ(SendDlgItemMessageA(page, 1040, CB_GETCURSEL, 0, 0), 12);
  SelectRows(page, 1157, {2});
  EXPECT_EQ(ItemText(page, 1168), "") << "kind 1 again, no fourth parameter";

  HWND screen = Page(kTabScrEffect);
  Choose(screen, 1040, 12);  // モザイク
  EXPECT_EQ(GetDlgItem(screen, 1185), nullptr) << "the screen effects have no swatch";
  EXPECT_EQ(Core().m_ScrEffect.m_vWork[1].m_nKind, 13);
}

// The record list's keys and popup menu leave another record edited: the page shows that record's
// own kind (its values within the ranges of the kind shown before, as after "新規"), and the next
// store keeps it, values and all: 分割's defaults stay {5, 0, 32, 4, 0}, not what 色変化's ranges
// show of them.
TEST_F(DatabaseWndTest, ListKeysAndThePopupMenuShowTheKindOfTheRecordTheyLeaveEdited) {
  cVector<cCharaEffectData>& table = g_DatabaseSet.m_vCharaEffect;
  // Entry 0 is never read. Row r of the list is entry r + 1, so rows 0, 1, 2 and 4, or what has
  // moved there by then, start from kind 13.
  const int kinds[] = {1, 13, 13, 2, 13, 3, 13};  // 13: 色変化, 2 and 3: 分割
  const int32_t colour[] = {10, 1, 1, 100, 0};
  const int32_t split[] = {5, 0, 32, 4, 0};
  table.resize(7);
  for (int entry = 1; entry < 7; ++entry) {
    table[entry].m_nKind = kinds[entry];
    std::copy_n(kinds[entry] == 13 ? colour : split, 5, table[entry].m_anParam);
  }
  Open();
  HWND page = Page(kTabCharaEffect);
  auto& list = PageObject<cDbPageCharaEffect>(kTabCharaEffect).List();
  const int paramIds[] = {1160, 1161, 1162, 1169, 1171};
  int menus = 0;
  cPopupMenuWatch watch([&](HWND) {
    ++menus;
    // If the item can't be clicked, Escape closes the menu, so the test fails on its checks and
    // doesn't hang in the menu's loop.
    if (!ClickMenuItem(list.m_hPopupMenu, 40041)) TypeKey(VK_ESCAPE);
  });
  struct cRow {
    const char* m_pCommand;
    int m_nRow;  // clicked first
    std::function<void()> m_Command;
    int m_nEntry;  // edited after the command
    int m_nKind;
    // The fields may show other numbers than the record holds, so the two are listed apart. With
    // the ranges of kind 13, {5, 0, 32, 4, 0} is shown as {5, 1, 4, 16, 0}.
    std::vector<int32_t> m_vShown;
    std::vector<int32_t> m_vStored;
  };
  // A default record tells what clearing leaves, so the expected values follow the type's own
  // defaults.
  const cCharaEffectData fresh;
  const std::vector<int32_t> cleared(fresh.m_anParam, fresh.m_anParam + 5);
  const std::vector<int32_t> clearedShown = {1, 1, 1, 16, 0};
  const cRow rows[] = {
      {"Delete (クリア)", 0, [&] { KeyOnList(page, 1157, VK_DELETE, false); }, 1, 1, clearedShown, cleared},
      {"Ctrl+X", 1, [&] { KeyOnList(page, 1157, 'X', true); }, 2, 2, {5, 1, 4, 16, 0}, {5, 0, 32, 4, 0}},
      {"データのクリア", 2, [&] { ClickRow(page, 1157, 2, VK_RBUTTON); }, 3, 1, clearedShown, cleared},
      {"Ctrl+I (新規)", 4, [&] { KeyOnList(page, 1157, 'I', true); }, 6, 1, clearedShown, cleared},
  };
  for (const cRow& row : rows) {
    ClickRow(page, 1157, row.m_nRow);
    // Each command must start with kind 13 on show, or the values expected in the fields would
    // rest on other ranges.
    ASSERT_EQ(SendDlgItemMessageA(page, 1040, CB_GETCURSEL, 0, 0), 12) << row.m_pCommand << ": 色変化";
    row.m_Command();
    ASSERT_EQ(list.m_nCurSel + 1, row.m_nEntry) << row.m_pCommand;
    EXPECT_EQ(SendDlgItemMessageA(page, 1040, CB_GETCURSEL, 0, 0), row.m_nKind - 1) << row.m_pCommand;
    std::vector<int32_t> shown;
    for (int id : paramIds) shown.push_back(std::atoi(ItemText(page, id).c_str()));
    EXPECT_EQ(shown, row.m_vShown) << row.m_pCommand;
    TypeKeys(page, 1002, "n");
    const cCharaEffectData& stored = Core().m_CharaEffect.m_vWork[row.m_nEntry];
    // The name proves that the store took place. Without it, unchanged parameters would prove
    // nothing.
    EXPECT_EQ(stored.m_strName, "n") << row.m_pCommand;
    EXPECT_EQ(stored.m_nKind, row.m_nKind) << row.m_pCommand;
    EXPECT_EQ(std::vector<int32_t>(stored.m_anParam, stored.m_anParam + 5), row.m_vStored) << row.m_pCommand;
  }
  EXPECT_EQ(menus, 1);
}

// Each table entry makes two pictures, entry e at 2e facing left and at 2e + 1 facing right. The
// second must be the first with every cell mirrored in place, not the whole sheet turned round.
TEST_F(DatabaseWndTest, ApplyRebuildsTheDedicatedBitmapsFromTheFactoryPictures) {
  CopyFactoryPicture("bmp\\chara_sp\\Hero.bmp");
  CopyFactoryPicture("bmp\\chara_sp\\Giant.bmp");
  g_DatabaseSet.m_vCharaExc.resize(4);
  g_DatabaseSet.m_vCharaExc[1].m_strPath = "bmp\\chara_sp\\Hero.bmp";
  g_DatabaseSet.m_vCharaExc[3].m_strPath = "bmp\\chara_sp\\Giant.bmp";
  g_DatabaseSet.m_vCharaExc[3].m_bGiant = 1;
  g_DatabaseSet.m_vCharaExc[3].m_nGiantSize = 2;
  Open();
  Apply();  // the page was never shown: the table stays, the pictures are made from it
  EXPECT_TRUE(m_Shell.m_vBoxes.empty());
  // Four entries give 4 × 2 pictures. Entries without a path keep their places with empty
  // canvases, so the later numbers don't shift.
  ASSERT_EQ(g_vCharaExcCanvas.size(), 8u);
  EXPECT_EQ(g_vCharaExcCanvas[0].Width(), 0);
  EXPECT_EQ(g_vCharaExcCanvas[4].Width(), 0) << "an entry without a path";
  // Facing right: every column of cells mirrored, 32 pixels wide, 64 for the giant of size 2.
  struct cMirror {
    int m_nPicture;
    int m_nSide;
  };
  for (cMirror mirror : {cMirror{2, 32}, cMirror{6, 64}}) {
    const cCanvas& left = g_vCharaExcCanvas[mirror.m_nPicture];
    const cCanvas& right = g_vCharaExcCanvas[mirror.m_nPicture + 1];
    ASSERT_EQ(right.Width(), left.Width());
    int differ = 0;
    // Steps of 7 and 3 take a sample of the pixels to save time, and still reach many different
    // columns within a cell.
    for (int y = 0; y < left.Height(); y += 7)
      for (int x = 0; x < left.Width(); x += 3) {
        int cellX = x / mirror.m_nSide * mirror.m_nSide;
        // With cells of 32, x = 40 lies in the cell starting at 32, so its partner is 32 + 31 - 8
        // = 55.
        int mirrored = cellX + mirror.m_nSide - 1 - (x - cellX);
        EXPECT_EQ(PixelOf(right, x, y), PixelOf(left, mirrored, y)) << x << "," << y;
        differ += PixelOf(left, x, y) != PixelOf(left, mirrored, y);
      }
    // A symmetric picture would pass the comparison even if nothing had been mirrored, so some
    // pixels must differ from their partners.
    EXPECT_GT(differ, 0) << "the pictures are not symmetric";
  }
}

// A failed rebuild is reported but doesn't stop OK: the table files are written and the window
// closes all the same.
TEST_F(DatabaseWndTest, AMissingDedicatedBitmapFailsTheRebuildTwiceAndTheFilesAreSaved) {
  g_DatabaseSet.m_vCharaExc[1].m_strPath = "bmp\\chara_sp\\missing.bmp";
  Open();
  Finish(PSBTN_OK);
  const std::string missing = "bmp\\chara_sp\\missing.bmp";
  std::vector<std::string> series = {missing + " が読み込めません！", missing + " の読み込みに失敗！",
                                     "キャラの専用bmpの生成に失敗しました！"};
  // The rebuild runs twice, and each run reports the same three messages in the same order, so the
  // full list is the series and its copy.
  std::vector<std::string> twice = series;
  twice.insert(twice.end(), series.begin(), series.end());
  EXPECT_EQ(Boxes(), twice);
  for (const Bytes& file : TableFiles()) EXPECT_FALSE(file.empty());
  EXPECT_EQ(m_pSheet, nullptr) << "the window closes";
  EXPECT_EQ(m_Host.m_nClosed, 1);
}

// The BGM and sound pages treat a failed preview differently: the first ends its command there,
// the second still marks the page as changed. The state of the Apply button tells them apart.
TEST_F(DatabaseWndTest, PreviewsGoThroughTheSoundServices) {
  // Stands in for the sound devices and must exist before the BGM manager is set up on it. It is
  // destroyed after the Shutdown at the end.
  cFakeSound sound;
  sound.m_Playable = {"bgm\\field.ogg"};
  ASSERT_EQ(InitDefaultBgm(g_BgmManager), 1);
  g_DatabaseSet.m_vBgm[1].m_strPath = "bgm\\field.ogg";
  g_DatabaseSet.m_vSound[1].m_strPath = "wave\\jump.txt";
  Open();
  HWND bgm = Page(kTabBgm);
  Press(bgm, kIdcPlay);
  EXPECT_EQ(g_BgmManager.ChannelState(0), kBgmPlayingOgg);
  EXPECT_TRUE(m_Shell.m_vBoxes.empty());
  EXPECT_TRUE(ApplyEnabled());
  Apply();
  Type(bgm, kIdcPath, "bgm\\broken.ogg");
  // Typing the path has enabled Apply. Applying clears that, so a change notice from the next
  // press would be visible.
  Apply();
  ASSERT_FALSE(ApplyEnabled());
  Press(bgm, kIdcPlay);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"読み込み失敗！"});
  EXPECT_FALSE(ApplyEnabled()) << "a BGM that cannot play ends the command without a change notice";
  m_Shell.m_vBoxes.clear();

  HWND wave = Page(kTabSound);
  Press(wave, kIdcPlay);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"読み込み失敗！"}) << "a .txt file";
  EXPECT_TRUE(ApplyEnabled()) << "the sound effect's command goes on";
  m_Shell.m_vBoxes.clear();
  Type(wave, kIdcPath, "");
  Press(wave, kIdcPlay);
  EXPECT_TRUE(m_Shell.m_vBoxes.empty()) << "an empty path plays nothing";
  EXPECT_EQ(GetDlgItem(Page(kTabPicture), kIdcPlay), nullptr) << "pictures are never played";

  Type(bgm, kIdcPath, "bgm\\field.ogg");
  Press(bgm, kIdcPlay);
  // Empties the log of sound calls, so a Stop found later can only come from closing the window.
  sound.Take();
  Finish(PSBTN_CANCEL);
  std::vector<std::string> calls = sound.Take();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "vox0 Stop"), calls.end()) << "closing stops the preview";
  g_BgmManager.Shutdown();
}

namespace {
// The machine's own sound devices: a null device plays, and with none at all (the test run again
// with VX_WINE_NO_SOUND) the previews fail as the sound services do.
class cRealSound : public cSoundWin {
public:
  // The services use this object from construction to destruction. Declared first in a test, it
  // outlives the shutdown calls at the end.
  cRealSound() { SetSoundSeam(this); }
  ~cRealSound() override { SetSoundSeam(nullptr); }
};
}  // namespace

// The same steps serve a machine with and without a sound device, and the number of wave devices
// decides which result is right.
TEST_F(DatabaseWndTest, PreviewsOnTheMachinesOwnSoundDevicesAlsoWithoutADevice) {
  cRealSound sound;
  CreateDirectoryA("bgm", nullptr);
  CreateDirectoryA("wave", nullptr);
  // Z: is the drive under which Wine shows the Unix file system, so the sounds come from the
  // system's own folders. FALSE lets a copy left by an earlier run be replaced.
  ASSERT_TRUE(CopyFileA("Z:\\usr\\share\\sounds\\freedesktop\\stereo\\bell.oga", "bgm\\bell.ogg", FALSE));
  ASSERT_TRUE(CopyFileA("Z:\\usr\\share\\sounds\\alsa\\Front_Center.wav", "wave\\center.wav", FALSE));
  // The result is not checked, because without a device this may fail and the test still has to go
  // on to the previews.
  InitDefaultBgm(g_BgmManager);
  ASSERT_EQ(OpenDefaultWave(g_MciSound), 1);
  g_DatabaseSet.m_vBgm[1].m_strPath = "bgm\\bell.ogg";
  g_DatabaseSet.m_vSound[1].m_strPath = "wave\\center.wav";
  Open();
  Press(Page(kTabBgm), kIdcPlay);
  Press(Page(kTabSound), kIdcPlay);
  if (waveOutGetNumDevs() > 0) {
    EXPECT_TRUE(m_Shell.m_vBoxes.empty());
    EXPECT_EQ(g_BgmManager.ChannelState(0), kBgmPlayingOgg);
  } else {
    ASSERT_FALSE(m_Shell.m_vBoxes.empty()) << "no device: the BGM preview says it failed";
    // The number of messages is left open, since either preview may report, but each must be the
    // load failure.
    for (const std::string& text : Boxes()) EXPECT_EQ(text, "読み込み失敗！");
  }
  Finish(PSBTN_CANCEL);
  // The window must also close normally when the previews failed.
  EXPECT_EQ(m_Host.m_nClosed, 1);
  g_MciSound.Shutdown();
  g_BgmManager.Shutdown();
}
