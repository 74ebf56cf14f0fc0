/*
 * Checks a GDI canvas from BMP file to pixels: loading with colour key, mask and mirroring, then
 * blits, fills, lines and text, and last the sheets of the built project. Loading and filling
 * depend on the global g_ProgramPalette, which the fixture replaces for each test and puts back
 * afterwards. A typical test builds a file with BmpFile, writes it, loads it and compares rows of
 * Image() and MaskImage() as hex text. Boxes raised by refused loads collect in m_Shell.
 */
#include <gtest/gtest.h>

#include "app/cBmpReader.h"
#include "app/win/cCanvas.h"
#include "tests/support/BmpFixture.h"
#include "tests/support/TestSupport.h"

namespace {
// A palette whose every entry has its own colour, so colour lookups have one answer.
class CanvasTest : public ::testing::Test {
protected:
  // Entries are blue, green, red and a spare byte: entry 7 is 7, 248, 3. Index 0 is both the
  // transparent index and the value the mask gives to opaque pixels, and the true-colour key is
  // green 177, or B1 in the pixel data.
  CanvasTest() {
    m_Saved = g_ProgramPalette;
    for (int i = 0; i < kPaletteSize; ++i)
      g_ProgramPalette.m_Pal[i] = cColourEntry{uint8_t(i), uint8_t(255 - i), uint8_t(i / 2), 0};
    g_ProgramPalette.m_nTransparentIndex = 0;
    g_ProgramPalette.m_nMaskIndex = 0;
    g_ProgramPalette.m_TrueColourKey = cColourEntry{0, 177, 0, 0};
  }
  // The palette is shared by the whole process, so without this the next test would start with
  // these colours.
  ~CanvasTest() override { g_ProgramPalette = m_Saved; }

  cProgramPalette m_Saved;
  cScratchFolder m_Folder;
  cFakeShell m_Shell;
};

// Stops at the last pixel of the row, so padding bytes never enter a comparison.
std::string Row(const cPixelView& view, int y) {
  return ToHex(Bytes(view.Row(y), view.Row(y) + view.m_nWidth * view.m_nBytesPerPixel));
}

// Three pixels a row: the width is not a multiple of 4, so every row of the file and of the
// surface carries padding.
Bytes EightBitSheet() {
  cBmpFields fields;
  fields.m_nWidth = 3;
  fields.m_nHeight = 2;
  fields.m_Table = Hex("10 20 30 00") ;  // a table of its own: never used for drawing
  fields.m_nColoursUsed = 1;
  // Each row is three pixels and one byte of padding; the second group is the top row of the
  // loaded picture.
  fields.m_Pixels = Hex("00 07 00 00  05 00 FF 00");  // bottom row first
  return BmpFile(fields);
}
}  // namespace

TEST_F(CanvasTest, EightBitSheetDrawsWithTheProgramPaletteAndItsMask) {
  WriteFileBytes("sheet.bmp", EightBitSheet());
  cCanvas canvas;
  ASSERT_EQ(canvas.LoadBitmap("sheet.bmp", 8, 1, 0, 0), 1);
  ASSERT_EQ(canvas.Width(), 3);
  ASSERT_EQ(canvas.Height(), 2);
  cPixelView image = canvas.Image();
  // Three bytes a row are rounded up to the next multiple of four.
  EXPECT_EQ(image.m_nStride, 4);
  EXPECT_EQ(Row(image, 0), "05 00 FF");
  EXPECT_EQ(Row(image, 1), "00 07 00");
  cPixelView mask = canvas.MaskImage();
  // The mask is FF where the picture has the transparent index 0, and 00 elsewhere: 05 00 FF gives
  // 00 FF 00.
  EXPECT_EQ(Row(mask, 0), "00 FF 00");
  EXPECT_EQ(Row(mask, 1), "FF 00 FF");

  RGBQUAD table[256];
  ASSERT_EQ(GetDIBColorTable(canvas.Dc(), 0, 256, table), 256u);
  // Black and white are forced at the two ends of the table, since the fixture's own entry 0 is
  // green and its entry 255 isn't white.
  EXPECT_EQ(table[0].rgbBlue + table[0].rgbGreen + table[0].rgbRed, 0) << "entry 0 is black";
  EXPECT_EQ(table[255].rgbBlue & table[255].rgbGreen & table[255].rgbRed, 255) << "entry 255 is white";
  EXPECT_EQ(table[7].rgbBlue, 7);
  EXPECT_EQ(table[7].rgbGreen, 248);
  EXPECT_EQ(table[7].rgbRed, 3);
  EXPECT_EQ(m_Shell.m_vBoxes.size(), 0u);
}

TEST_F(CanvasTest, TrueColourKeyBlackensThePixelAndWhitensTheMask) {
  for (int bits : {24, 32}) {
    cBmpFields fields;
    fields.m_nWidth = 3;
    fields.m_nHeight = -1;  // top-down
    fields.m_nBitCount = static_cast<uint16_t>(bits);
    // Nine bytes of 24-bit pixels are padded to twelve; 32-bit rows need no padding. The last
    // 32-bit pixel differs from the key by one in red and so must count as opaque.
    fields.m_Pixels = bits == 24 ? Hex("00 B1 00  01 02 03  00 B1 00  00 00 00")
                               : Hex("00 B1 00 44  01 02 03 55  00 B1 01 66");
    WriteFileBytes("true.bmp", BmpFile(fields));
    cCanvas canvas;
    ASSERT_EQ(canvas.LoadBitmap("true.bmp", 0, 1, 0, 0), 1) << bits;
    if (bits == 24) {
      EXPECT_EQ(Row(canvas.Image(), 0), "00 00 00 01 02 03 00 00 00");
      EXPECT_EQ(Row(canvas.MaskImage(), 0), "FF FF FF 00 00 00 FF FF FF");
    } else {
      // The key is compared without the fourth byte, which passes unchanged into both picture and
      // mask: 44 stays 44.
      EXPECT_EQ(Row(canvas.Image(), 0), "00 00 00 44 01 02 03 55 00 B1 01 66");
      EXPECT_EQ(Row(canvas.MaskImage(), 0), "FF FF FF 44 00 00 00 55 00 00 00 66");
    }
  }
}

TEST_F(CanvasTest, MirrorsEachCellStripInPlace) {
  cBmpFields fields;
  fields.m_nWidth = 4;
  fields.m_nHeight = 2;
  fields.m_Table = RampTable(256);
  fields.m_Pixels = Hex("05 06 07 08  01 02 03 04");
  WriteFileBytes("chara.bmp", BmpFile(fields));
  cCanvas canvas;
  // The 2 is the strip width: 01 02 | 03 04 turns into 02 01 | 04 03, so cells keep their places
  // and only their contents flip.
  ASSERT_EQ(canvas.LoadBitmap("chara.bmp", 8, 1, 2, 0), 1);
  EXPECT_EQ(Row(canvas.Image(), 0), "02 01 04 03");
  EXPECT_EQ(Row(canvas.Image(), 1), "06 05 08 07");
  EXPECT_EQ(Row(canvas.MaskImage(), 0), "00 00 00 00") << "the mask is built from the mirrored picture";
  // A second strip size of 2 also flips up and down, which brings the bottom row 05 06 07 08 to
  // the top. The mask argument is 0 this time, so no mask is made.
  ASSERT_EQ(canvas.LoadBitmap("chara.bmp", 8, 0, 2, 2), 1);
  EXPECT_EQ(Row(canvas.Image(), 0), "06 05 08 07");
  EXPECT_EQ(canvas.HasMask(), 0);
}

TEST_F(CanvasTest, MaskedBlitsLeaveTheDestinationUnderTransparentPixels) {
  WriteFileBytes("sheet.bmp", EightBitSheet());
  cCanvas sheet;
  ASSERT_EQ(sheet.LoadBitmap("sheet.bmp", 8, 1, 0, 0), 1);
  cCanvas target;
  ASSERT_EQ(target.Create(4, 2, 8, 0), 1);
  // Four pixels a row fill the stride exactly, so 8 bytes cover both rows.
  std::memset(target.Image().m_pBits, 0x30, 8);
  EXPECT_NE(target.Blit(1, 0, 3, 2, sheet, 0, 0, 0), 0);
  // The sheet row 05 00 FF lands at x = 1; its 00 is transparent and leaves the 30 underneath.
  EXPECT_EQ(Row(target.Image(), 0), "30 05 30 FF");
  EXPECT_EQ(Row(target.Image(), 1), "30 30 07 30");
  // The last argument set to 1 ignores the mask, so the 00 is copied too. The FF in the last
  // column is left from the blit before.
  target.Blit(0, 0, 3, 1, sheet, 0, 0, 1);
  EXPECT_EQ(Row(target.Image(), 0), "05 00 FF FF") << "without the mask, a plain copy";

  cBmpFields fields;
  fields.m_nWidth = 2;
  fields.m_nHeight = 1;
  fields.m_nBitCount = 24;
  fields.m_Pixels = Hex("00 B1 00  11 22 33  00 00");
  WriteFileBytes("true.bmp", BmpFile(fields));
  cCanvas truth;
  ASSERT_EQ(truth.LoadBitmap("true.bmp", 0, 1, 0, 0), 1);
  cCanvas back;
  ASSERT_EQ(back.Create(2, 1, 24, 0), 1);
  std::memcpy(back.Image().m_pBits, Hex("09 09 09 09 09 09").data(), 6);
  back.Blit(0, 0, 2, 1, truth, 0, 0, 0);
  // The key pixel leaves 09 09 09 in place; the plain copy below writes it as black, since loading
  // has already blackened it.
  EXPECT_EQ(Row(back.Image(), 0), "09 09 09 11 22 33");
  back.Blit(0, 0, 2, 1, truth, 0, 0, 1);
  EXPECT_EQ(Row(back.Image(), 0), "00 00 00 11 22 33");

  cCanvas twice;
  ASSERT_EQ(twice.Create(4, 2, 24, 0), 1);
  // Two pixels by one are stretched to four by two, so each source pixel fills a block of two by
  // two, and row 1 repeats row 0.
  twice.StretchBlit(0, 0, 4, 2, truth, 0, 0, 2, 1, 1);
  EXPECT_EQ(Row(twice.Image(), 1), "00 00 00 00 00 00 11 22 33 11 22 33");
}

TEST_F(CanvasTest, EmptyCanvasesAreWhiteAndFillsUseThePaletteColour) {
  cBitmapLoadRecord record;
  // The path "E" stands for no file: the canvas is made blank in the size given by the record,
  // with a mask as asked.
  lstrcpyA(record.m_szPath, "E");
  record.m_nBits = 8;
  record.m_bMask = 1;
  record.m_nWidth = 256;
  record.m_nHeight = 480;
  cCanvas canvas;
  ASSERT_EQ(canvas.LoadBitmap(record), 1);
  EXPECT_EQ(canvas.Width(), 256);
  EXPECT_EQ(canvas.Height(), 480);
  EXPECT_EQ(canvas.HasMask(), 1);
  cPixelView image = canvas.Image();
  int white = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 256; ++x) white += image.At(x, y)[0] == 255;
  EXPECT_EQ(white, 256 * 480);

  // The colour is turned into an index through the palette. Every entry of the fixture differs in
  // blue, so the answer can only be 40.
  canvas.FillRgb(g_ProgramPalette.m_Pal[40]);
  EXPECT_EQ(image.At(0, 0)[0], 40);
  EXPECT_EQ(image.At(255, 479)[0], 40);
  // Black finds index 0 because the canvas table holds black there, whatever the program palette
  // says.
  canvas.Fill(RGB(0, 0, 0));
  EXPECT_EQ(image.At(100, 100)[0], 0);
}

TEST_F(CanvasTest, LinesRectanglesAndGrid) {
  cCanvas canvas;
  ASSERT_EQ(canvas.Create(70, 70, 24, 0), 1);
  canvas.Fill(RGB(0, 0, 0));
  // The grid starts at (2, 3) and repeats every 32 pixels, giving columns 2, 34 and 66. Column 65
  // is the extra one, at 2 + 64 - 1; the rows follow the same pattern one pixel further on.
  canvas.DrawGrid(2, 3, 64, 64, 32, 32, RGB(255, 255, 255));
  cPixelView image = canvas.Image();
  auto lit = [&](int x, int y) { return image.At(x, y)[0] == 255; };
  // The probes run along y = 40 and x = 40, which no grid line covers; on a line, every pixel
  // would be lit.
  std::vector<int> columns, rows;
  for (int x = 0; x < 70; ++x)
    if (lit(x, 40)) columns.push_back(x);
  for (int y = 0; y < 70; ++y)
    if (lit(40, y)) rows.push_back(y);
  EXPECT_EQ(columns, (std::vector<int>{2, 34, 65, 66}));
  EXPECT_EQ(rows, (std::vector<int>{3, 35, 66, 67}));

  canvas.Fill(RGB(0, 0, 0));
  // Line and Rectangle draw with the pen selected here.
  ASSERT_EQ(canvas.SelectPen(PS_SOLID, 1, RGB(255, 255, 255)), 1);
  canvas.Line(10, 10, 20, 10);
  EXPECT_TRUE(lit(10, 10));
  EXPECT_TRUE(lit(19, 10));
  EXPECT_FALSE(lit(20, 10)) << "the end point is not drawn";
  // The last two arguments are width and height, and the far edges are included: right edge at 30
  // + 5 = 35, bottom edge at 30 + 4 = 34. The inside isn't filled.
  canvas.Rectangle(30, 30, 5, 4);
  EXPECT_TRUE(lit(35, 30));
  EXPECT_TRUE(lit(35, 34));
  EXPECT_TRUE(lit(30, 34));
  EXPECT_FALSE(lit(32, 32));
  EXPECT_NE(canvas.ReleasePen(), 0);
  EXPECT_EQ(canvas.ReleasePen(), 0) << "no pen held";
}

TEST_F(CanvasTest, TextLinesAreTwentyPixelsApart) {
  cCanvas canvas;
  ASSERT_EQ(canvas.Create(64, 64, 24, 0), 1);
  canvas.Fill(RGB(0, 0, 0));
  ASSERT_EQ(canvas.CreateFont("ＭＳ ゴシック", 6, 12), 1);
  canvas.DrawText(4, 2, "H\nH", RGB(255, 255, 255), TRANSPARENT);
  cPixelView image = canvas.Image();
  // An H has no blank row inside, so each line of text gives one run. Comparing the starts of the
  // two runs measures the line step without depending on where the font places the letter, and
  // shows that it isn't the font height of 12.
  std::vector<int> starts;  // the first lit row of each run of lit rows
  bool previous = false;
  for (int y = 0; y < 64; ++y) {
    bool any = false;
    for (int x = 0; x < 64; ++x) any = any || image.At(x, y)[1] > 128;
    if (any && !previous) starts.push_back(y);
    previous = any;
  }
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[1] - starts[0], 20);
}

TEST_F(CanvasTest, ReloadingReleasesTheOldSurfaceAndFailuresKeepTheCanvas) {
  WriteFileBytes("sheet.bmp", EightBitSheet());
  cCanvas canvas;
  ASSERT_EQ(canvas.LoadBitmap("sheet.bmp", 8, 1, 0, 0), 1);
  HGDIOBJ oldBitmap = GetCurrentObject(canvas.Dc(), OBJ_BITMAP);
  ASSERT_EQ(canvas.LoadBitmap("sheet.bmp", 8, 1, 0, 0), 1);
  // GetObjectType returns 0 for a handle that is no longer valid.
  EXPECT_EQ(GetObjectType(oldBitmap), 0u) << "the first bitmap is gone";

  HDC kept = canvas.Dc();
  EXPECT_EQ(canvas.LoadBitmap("missing.bmp", 8, 1, 0, 0), 0);
  cBmpFields fields;
  fields.m_nWidth = 2;
  fields.m_nHeight = 1;
  fields.m_nBitCount = 8;
  fields.m_nCompression = 1;
  fields.m_Table = RampTable(256);
  fields.m_Pixels = Hex("02 07 00 01");
  WriteFileBytes("rle.bmp", BmpFile(fields));
  EXPECT_EQ(canvas.LoadBitmap("rle.bmp", 8, 1, 0, 0), 0);
  // The same device context shows that a load replaces the old surface only once the new one has
  // succeeded; the width of 3 is still that of the first sheet.
  EXPECT_EQ(canvas.Dc(), kept) << "a failed load leaves the canvas as it was";
  EXPECT_EQ(canvas.Width(), 3);
  ASSERT_EQ(m_Shell.m_vBoxes.size(), 2u);
  EXPECT_EQ(m_Shell.m_vBoxes[0].m_strText, "missing.bmp が読み込めません！");
  EXPECT_EQ(m_Shell.m_vBoxes[1].m_strText,
            "rle.bmp の読み込みに失敗しました！\nこの圧縮形式には対応していません。");

  cVector<cCanvas> sheets;
  sheets.Reset(2);
  ASSERT_EQ(sheets[1].LoadBitmap("sheet.bmp", 8, 1, 0, 0), 1);
  // Growing the vector moves the canvases to new storage. The moved-from objects must give up
  // their handles, or destroying them would delete the surface that sheets[1] still draws on.
  sheets.resize(40);  // canvases move with their handles
  EXPECT_EQ(Row(sheets[1].Image(), 0), "05 00 FF");
  canvas.Release();
  EXPECT_EQ(canvas.Dc(), nullptr);
}

// Every kind of file the format allows: loaded to the pixels the reader gives, or refused with the
// box that names its reason.
TEST_F(CanvasTest, EveryKindLoadsOrIsRefusedForWhatIsTrueOfIt) {
  for (const cBmpKind& kind : BmpKinds()) {
    SCOPED_TRACE(kind.m_pFile);
    // The shell lives as long as the fixture, so boxes of the kind before would otherwise be
    // counted for this one.
    m_Shell.m_vBoxes.clear();
    WriteFileBytes(kind.m_pFile, kind.m_File);
    cCanvas canvas;
    // A bit depth of 0 keeps the depth of the file, so the rows can be compared with the reader's
    // own pixels.
    int loaded = canvas.LoadBitmap(kind.m_pFile, 0, 0, 0, 0);
    EXPECT_EQ(loaded, kind.m_nResult == cBmpReader::kOk ? 1 : 0);
    if (!loaded) {
      EXPECT_EQ(m_Shell.m_vBoxes.size(), 1u);
      // The check for an empty list keeps a missing box a plain mismatch instead of an access
      // outside the vector.
      EXPECT_EQ(m_Shell.m_vBoxes.empty() ? "" : m_Shell.m_vBoxes[0].m_strText, CanvasRefusal(kind.m_pFile, kind.m_nResult));
      EXPECT_EQ(canvas.Dc(), nullptr);
      continue;
    }
    // A kind that loads although a refusal is expected has failed the check above, and there are
    // no rows to compare it with.
    if (kind.m_nResult != cBmpReader::kOk) continue;
    EXPECT_TRUE(m_Shell.m_vBoxes.empty());
    std::string rows;
    for (int y = 0; y < canvas.Height(); ++y) rows += (y ? " " : "") + Row(canvas.Image(), y);
    EXPECT_EQ(rows, kind.m_strRows);
  }
}

namespace {
// The factory project the build wrote.
std::string FactoryPath(const char* path) { return BuildTreePath((std::string("project\\") + path).c_str()); }
}  // namespace

TEST_F(CanvasTest, FactorySheetsLoadAsTheProjectLoadsThem) {
  // The palette comes first: the two colours set next are taken from its entries, and the 8-bit
  // sheets below are loaded with it.
  ASSERT_EQ(LoadProgramPalette(FactoryPath("bmp\\plt\\Palette.bmp").c_str()), 1);
  SetTransparentColour(g_ProgramPalette.m_Pal[0]);
  SetOpaqueMaskColour(g_ProgramPalette.m_Pal[15]);
  EXPECT_EQ(g_ProgramPalette.m_nTransparentIndex, 0);
  EXPECT_EQ(g_ProgramPalette.m_nMaskIndex, 0) << "opaque pixels clear the destination in a masked blit";
  // Read into a local array, so the program palette used by the sheets stays as it is.
  cColourEntry second[kPaletteSize];
  EXPECT_EQ(ReadBmpPalette(second, FactoryPath("bmp\\plt\\Palette2.bmp").c_str()), 1);
  struct Row {
    const char* m_pPath;
    int32_t m_nMirror;
  } rows[] = {
      {"bmp\\Block.bmp", 0},        {"bmp\\Character1.bmp", 32}, {"bmp\\Character8.bmp", 32},
      {"bmp\\Item.bmp", 0},         {"bmp\\Item_Mini.bmp", 0},   {"bmp\\Shot.bmp", 16},
      {"bmp\\Mark.bmp", 0},         {"bmp\\WorldMapChip.bmp", 0}, {"bmp\\WorldEvent.bmp", 0},
      {"bmp\\Symbol.bmp", 0},       {"bmp\\Accessory.bmp", 0},
  };
  for (const Row& row : rows) {
    cCanvas sheet;
    EXPECT_EQ(sheet.LoadBitmap(FactoryPath(row.m_pPath).c_str(), 8, 1, row.m_nMirror, 0), 1) << row.m_pPath;
  }
  // A character faces left in its sheet and right in the mirrored canvas.
  cCanvas plain, mirrored;
  ASSERT_EQ(plain.LoadBitmap(FactoryPath("bmp\\Character1.bmp").c_str(), 8, 1, 0, 0), 1);
  ASSERT_EQ(mirrored.LoadBitmap(FactoryPath("bmp\\Character1.bmp").c_str(), 8, 1, 32, 0), 1);
  // Column x of the first 32-pixel cell must match column 31 - x of the mirrored one: 0 pairs with
  // 31, and 31 with 0.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_EQ(plain.Image().At(x, y)[0], mirrored.Image().At(31 - x, y)[0]);
  EXPECT_TRUE(m_Shell.m_vBoxes.empty());
}
