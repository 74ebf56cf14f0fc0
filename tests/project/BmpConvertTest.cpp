/*
 * Checks the conversion of bitmap files to 8-bit pictures on a merged palette, from the rules for
 * one colour up to runs over lists of files. The rule tests call single functions with hand-made
 * tables. The fixture tests build BMP bytes, write them to disk, convert them, and then compare
 * the picture that ReadBack gets through cBmpReader or the boxes that m_Shell recorded. The last
 * tests cover how chosen and dropped paths become rows of the input list. m_Shell gathers boxes
 * across calls, so tests that count them over several steps clear them in between.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "app/cBmpReader.h"
#include "project/BmpConvert.h"
#include "tests/support/BmpFixture.h"
#include "tests/support/FileCallFaults.h"
#include "tests/support/TestSupport.h"

namespace {

// Takes int so that loop counters can be passed directly. Each part must lie in 0 to 255, because
// the cast keeps only the low eight bits: 256 would become 0.
cColourEntry Rgb(int red, int green, int blue) {
  cColourEntry colour;
  colour.m_nRed = static_cast<uint8_t>(red);
  colour.m_nGreen = static_cast<uint8_t>(green);
  colour.m_nBlue = static_cast<uint8_t>(blue);
  return colour;
}

// A BMP colour table stores each entry as blue, green, red and a zero byte, the reverse of the
// order Rgb takes.
Bytes TableBytes(const std::vector<cColourEntry>& colours) {
  Bytes table;
  for (const cColourEntry& c : colours) table.insert(table.end(), {c.m_nBlue, c.m_nGreen, c.m_nRed, 0});
  return table;
}

// Palettes whose entries are far apart, so that each test colour has one clear nearest entry: the
// second palette holds grey i at entry i; the program palette is red i.
struct cPalettes {
  cColourEntry m_aSecond[kPaletteSize];
  cColourEntry m_aProgram[kPaletteSize];
  cPalettes() {
    for (int i = 0; i < kPaletteSize; ++i) {
      m_aSecond[i] = Rgb(i, i, i);
      m_aProgram[i] = Rgb(i, 0, 0);
    }
  }
  cBmpConvertOptions Options() const {
    cBmpConvertOptions options;
    options.m_pSecondPalette = m_aSecond;
    options.m_pProgramPalette = m_aProgram;
    return options;
  }
};

// The picture of a written file, top row first, and its colours.
struct cReadBack {
  int m_nResult = -1;
  int32_t m_nWidth = 0, m_nHeight = 0, m_nBits = 0;
  std::vector<uint8_t> m_vPixels;
  std::vector<cColourEntry> m_vColours;
};

// On a failed open only m_nResult is set, so the size stays 0 and both vectors stay empty. Callers
// check the result before they trust the rest.
cReadBack ReadBack(const char* path) {
  cReadBack back;
  cBmpReader reader;
  back.m_nResult = reader.Open(path);
  if (back.m_nResult != cBmpReader::kOk) return back;
  back.m_nWidth = reader.Width();
  back.m_nHeight = reader.Height();
  back.m_nBits = reader.BitCount();
  // The rows are packed at a stride of exactly the width, without the padding of the file, so
  // expected pixels can be written as one plain list.
  back.m_vPixels.resize(static_cast<size_t>(back.m_nWidth) * back.m_nHeight);
  reader.ReadRows(back.m_vPixels.data(), back.m_nWidth);
  for (int i = 0; i < reader.ColourCount(); ++i) back.m_vColours.push_back(reader.Colour(i));
  return back;
}

// A path inside the working folder in the system's own absolute form, and one that cannot be made
// relative to it (another drive, or outside the folder's tree).
std::string Absolute(const char* relative) {
  return (std::filesystem::current_path() / std::filesystem::path(relative).make_preferred()).string();
}
#ifdef _WIN32
const char* const kElsewhere = "Q:\\elsewhere\\e.bmp";
#else
const char* const kElsewhere = "/elsewhere/e.bmp";
#endif

// A picture of one pixel of index 1, grey 77: converted, the pixel is 77.
Bytes GreyPixel() {
  cBmpFields fields;
  fields.m_nWidth = 1;
  fields.m_nHeight = 1;
  fields.m_Table = TableBytes({Rgb(0, 0, 0), Rgb(77, 77, 77)});
  fields.m_nColoursUsed = 2;
  // One index byte and three of padding, since BMP rows are filled up to a multiple of 4 bytes.
  fields.m_Pixels = Hex("01 00 00 00");
  return BmpFile(fields);
}

class BmpConvertTest : public ::testing::Test {
protected:
  cScratchFolder m_Folder;
  cFakeShell m_Shell;
  cPalettes m_Palettes;
  // Must stay declared after m_Palettes: members are initialised in the order of their
  // declaration, and Options() reads the finished palettes.
  cBmpConvertOptions m_Options = m_Palettes.Options();
};

}  // namespace

TEST(BmpConvertRulesTest, NearestEntriesMoveIntoTheDrawableRange) {
  // The cases sit on both sides of each edge: 16 and 17, 207 and 208, 254 and 255. From 17 to 207
  // an entry stays itself; 0 and 255 have targets of their own, 52 and 31, and the others tested
  // fall to 16.
  std::map<int, int> cases = {{0, 52},  {1, 16},   {9, 16},   {15, 16},  {16, 16},  {17, 17},
                              {100, 100}, {207, 207}, {208, 16}, {239, 16}, {254, 16}, {255, 31}};
  for (auto [nearest, drawn] : cases) EXPECT_EQ(DrawableIndex(nearest), drawn) << nearest;
}

TEST(BmpConvertRulesTest, TheNearestColourIsTheFirstOfTheSmallestSquaredDistance) {
  // The entries not set below have to count as black: (20, 20, 20) is expected at entry 0, at a
  // squared distance of 1200, against 19200 for entry 9.
  cColourEntry table[kPaletteSize];
  table[3] = Rgb(200, 0, 0);
  table[7] = Rgb(0, 200, 0);
  table[8] = Rgb(0, 200, 0);  // the same colour again: its first entry wins
  table[9] = Rgb(100, 100, 100);
  table[10] = Rgb(110, 100, 100);
  // Entries 9 and 10 differ only in red, 100 and 110. Red 104 gives 16 against 36 and picks 9, red
  // 105 gives 25 against 25 and keeps the earlier entry, and red 106 gives 36 against 16 and picks
  // 10.
  struct cCase {
    cColourEntry m_Colour;
    int m_nEntry;
  } cases[] = {
      {Rgb(0, 0, 0), 0},       {Rgb(190, 10, 0), 3},     {Rgb(0, 255, 0), 7},      {Rgb(104, 100, 100), 9},
      {Rgb(105, 100, 100), 9},  // a tie
      {Rgb(106, 100, 100), 10}, {Rgb(255, 255, 255), 10},  {Rgb(20, 20, 20), 0},
  };
  for (const cCase& c : cases) EXPECT_EQ(NearestEntry(table, c.m_Colour), c.m_nEntry);
}

TEST(BmpConvertRulesTest, TheWrittenPaletteTakesTheLineAndReservedColoursFromTheProgramPalette) {
  cPalettes palettes;
  cColourEntry palette[kPaletteSize];
  MakeConvertedPalette(palette, palettes.m_aSecond, palettes.m_aProgram);
  for (int i = 0; i < kPaletteSize; ++i) {
    // Both ranges include their ends. The two palettes differ at every index except 0, where both
    // are black, so an entry taken from the wrong one shows up.
    bool program = (i >= 10 && i <= 15) || (i >= 208 && i <= 239);
    EXPECT_TRUE(palette[i].SameColour(program ? palettes.m_aProgram[i] : palettes.m_aSecond[i])) << i;
  }
}

// The name is what follows the last separator of the input, and overwriting returns the input
// unchanged. The search has to go by characters: 表 contains the byte of a backslash, and a search
// by bytes would cut C:\絵\表.bmp down to .bmp.
TEST(BmpConvertRulesTest, OutputNamesKeepTheFileNameInTheOutputFolder) {
  struct cCase {
    const char* m_pFolder;
    const char* m_pInput;
    int m_bOverwrite;
    const char* m_pOutput;
  } cases[] = {
      {"bmp\\convert", ".\\pic\\a.bmp", 0, "bmp\\convert\\a.bmp"},
      {"bmp\\convert", "a.bmp", 0, "bmp\\convert\\a.bmp"},
      {"out", "C:\\絵\\表.bmp", 0, "out\\表.bmp"},
      {"out", ".\\pic\\a.bmp", 1, ".\\pic\\a.bmp"},
      {"Bmp\\", "bmp\\a.bmp", 0, "Bmp\\a.bmp"},  // a folder that ends in its separator keeps one
      {"表", "pic\\a.bmp", 0, "表\\a.bmp"},      // 95 5C: a character, not a separator
  };
  for (const cCase& c : cases)
    EXPECT_EQ(ConvertOutputName(c.m_pFolder, c.m_pInput, c.m_bOverwrite), c.m_pOutput) << c.m_pInput;
}

TEST(BmpConvertRulesTest, EachNumberIsEnabledWithItsBoxAndTheFolderWhileNotOverwriting) {
  // Row answers 0 for every id, as the rules under test are exercised through check boxes alone.
  class cShown : public cShownCtrls {
  public:
    explicit cShown(std::set<uint16_t> checked) : m_Checked(std::move(checked)) {}
    int Checked(uint16_t id) const override { return m_Checked.count(id) ? 1 : 0; }
    int Row(uint16_t) const override { return 0; }
    std::set<uint16_t> m_Checked;
  };
  // The last row ticks all three boxes at once, to show that overwriting disables the folder but
  // leaves the index and line numbers enabled.
  struct cCase {
    std::set<uint16_t> m_Checked;
    int m_nIndex, m_nLine, m_nFolder;
  } cases[] = {
      {{}, 0, 0, 1},
      {{kIdcConvTransparent}, 1, 0, 1},
      {{kIdcConvReplaceLine}, 0, 1, 1},
      {{kIdcConvOverwrite, kIdcConvTransparent, kIdcConvReplaceLine}, 1, 1, 0},
  };
  for (const cCase& c : cases) {
    cCtrlStates states;
    BmpConvertStates(cShown(c.m_Checked), states);
    EXPECT_EQ(states.Enabled(kIdcConvTransparentIndex), c.m_nIndex);
    EXPECT_EQ(states.Enabled(kIdcConvLineFrom), c.m_nLine);
    EXPECT_EQ(states.Enabled(kIdcConvLineTo), c.m_nLine);
    EXPECT_EQ(states.Enabled(kIdcConvOutputFolder), c.m_nFolder);
  }
}

TEST_F(BmpConvertTest, A256ColourPictureTakesTheNearestGreysWithTheTransparentAndLineRules) {
  // Width 3: rows of 4 bytes, the last of them padding.
  std::vector<cColourEntry> colours = {Rgb(9, 9, 9), Rgb(250, 0, 0), Rgb(100, 100, 100), Rgb(3, 3, 3),
                                       Rgb(255, 255, 255), Rgb(212, 212, 212), Rgb(60, 62, 61)};
  cBmpFields fields;
  fields.m_nWidth = 3;
  fields.m_nHeight = 2;
  fields.m_Table = TableBytes(colours);
  fields.m_nColoursUsed = 7;
  // Bottom row first: 4 5 6 | pad, then the top row 0 1 2 | pad; index 9 has no colour.
  fields.m_Pixels = Hex("04 05 06 EE 00 01 02 EE");
  WriteFileBytes("in.bmp", BmpFile(fields));
  // The nearest entry is sought in the second palette alone. (250, 0, 0) becomes grey 83, although
  // red entry 239 of the program palette, which the written palette also holds, is only 11 away.
  // The transparent and line rules go by the index in the source picture and write 0 or m_nTo as
  // it stands, without the move into the drawable range: index 1 is written as 15, where a nearest
  // entry of 15 would become 16.
  struct cCase {
    const char* m_pWhat;
    int m_bTransparent, m_nTransparent, m_bReplace, m_nFrom, m_nTo;
    std::vector<uint8_t> m_vExpected;  // top row first
  } cases[] = {
      // 0: grey 9 is nearest to entry 9 -> 16; 1: (250,0,0) nearest grey 83 -> 83; 2: 100; 3: grey 3 -> 16;
      // 4: 255 -> 31; 5: 212 -> 16; 6: grey 61. Top row 0 1 2, bottom row 4 5 6.
      {"no rules", 0, 0, 0, 1, 15, {16, 83, 100, 31, 16, 61}},
      {"index 0 transparent", 1, 0, 0, 1, 15, {0, 83, 100, 31, 16, 61}},
      {"line 1 to 15", 1, 0, 1, 1, 15, {0, 15, 100, 31, 16, 61}},
      {"index 4 transparent before its line rule", 1, 4, 1, 4, 12, {16, 83, 100, 0, 16, 61}},
      {"line 6 to 12", 0, 0, 1, 6, 12, {16, 83, 100, 31, 16, 12}},
  };
  for (const cCase& c : cases) {
    // All five options are set in every round, so that no rule of an earlier row carries over.
    m_Options.m_bTransparent = c.m_bTransparent;
    m_Options.m_nTransparentIndex = c.m_nTransparent;
    m_Options.m_bReplaceLine = c.m_bReplace;
    m_Options.m_nLineFrom = c.m_nFrom;
    m_Options.m_nLineTo = c.m_nTo;
    // The output comes first and the input second. Each round replaces out.bmp, and the byte
    // checks after the loop therefore see the picture of the last row.
    ASSERT_EQ(ConvertBitmapFile("out.bmp", "in.bmp", m_Options), 1) << c.m_pWhat;
    cReadBack back = ReadBack("out.bmp");
    ASSERT_EQ(back.m_nResult, cBmpReader::kOk);
    EXPECT_EQ(back.m_nBits, 8);
    EXPECT_EQ(back.m_nWidth, 3);
    EXPECT_EQ(back.m_nHeight, 2);
    EXPECT_EQ(back.m_vPixels, c.m_vExpected) << c.m_pWhat;
  }
  // The whole file: standard headers, 256 colours, rows bottom first padded with zeros.
  Bytes out = ReadFileBytes("out.bmp");
  // A file header of 14 bytes, an information header of 40, 256 colours of 4 bytes, and two rows
  // of 3 pixels padded to 4 bytes each.
  ASSERT_EQ(out.size(), 14u + 40 + 1024 + 8);
  // Bytes 10 to 13 hold the offset of the pixels: 14 + 40 + 1024 = 1078.
  EXPECT_EQ(ToHex(Bytes(out.begin() + 10, out.begin() + 14)), ToHex(U32(1078)));
  EXPECT_EQ(ToHex(Bytes(out.end() - 8, out.end())), "1F 10 0C 00 10 53 64 00");
  EXPECT_TRUE(m_Shell.m_vBoxes.empty());
}

TEST_F(BmpConvertTest, AnIndexBeyondTheColoursAndATopDownPictureAreReadAsTheyAre) {
  cBmpFields fields;
  fields.m_nWidth = 2;
  fields.m_nHeight = -2;  // top row first
  fields.m_Table = TableBytes({Rgb(0, 0, 0), Rgb(120, 120, 120)});
  fields.m_nColoursUsed = 2;
  fields.m_Gap = Hex("AA BB CC DD");  // the pixels start after a gap the offset names
  // Two rows of two pixels, each padded to 4 bytes. If the gap were taken for pixels, the first
  // row would be AA BB, both beyond the two colours, and would come out as 52 52 instead of 120
  // 52.
  fields.m_Pixels = Hex("01 07 00 00 07 01 00 00");
  WriteFileBytes("in.bmp", BmpFile(fields));
  m_Options.m_bTransparent = 0;
  ASSERT_EQ(ConvertBitmapFile("out.bmp", "in.bmp", m_Options), 1);
  cReadBack back = ReadBack("out.bmp");
  // Index 7 lies beyond the two colours: black, nearest entry 0, written 52.
  EXPECT_EQ(back.m_vPixels, (std::vector<uint8_t>{120, 52, 52, 120}));
}

TEST_F(BmpConvertTest, PicturesTheToolCannotReadAreRefusedAndNothingIsWritten) {
  cBmpFields rle;
  rle.m_nWidth = 2;
  rle.m_nHeight = 1;
  rle.m_nCompression = 1;
  rle.m_Table = RampTable(256);
  rle.m_Pixels = Hex("02 05 00 01");
  cBmpFields trueColour;
  trueColour.m_nWidth = 3;
  trueColour.m_nHeight = 1;
  trueColour.m_nBitCount = 24;
  trueColour.m_Pixels = Hex("FF 00 FF  28 28 28  FF FF FF  00 00 00");  // blue green red, padded to 12
  cBmpFields deep;
  deep.m_nWidth = 1;
  deep.m_nHeight = 1;
  deep.m_nBitCount = 32;
  deep.m_Pixels = Hex("01 02 03 00");
  // Three rows of 4 bytes need 12 bytes, but only the first row is there.
  cBmpFields shortRows;
  shortRows.m_nWidth = 4;
  shortRows.m_nHeight = 3;
  shortRows.m_Table = RampTable(256);
  shortRows.m_Pixels = Hex("00 01 02 03");
  // All 12 bytes of pixels are present this time, so the offset of 1048576 is the one thing wrong
  // with the file.
  cBmpFields farPixels = shortRows;
  farPixels.m_Pixels = Hex("00 01 02 03 00 01 02 03 00 01 02 03");
  farPixels.m_nOffset = 1 << 20;
  // The last file is 18 bytes long and ends right after the header size of 4000 that it claims.
  // Files whose structure cannot be followed share the load message, while compression and colour
  // depth each have their own.
  struct cCase {
    const char* m_pWhat;
    Bytes m_File;
    const char* m_pMessage;
  } cases[] = {
      {"run-length compressed", BmpFile(rle), "in.bmp の圧縮形式には対応していません！"},
      {"24 bits a pixel", BmpFile(trueColour), "in.bmp は256色ではありません！"},
      {"32 bits a pixel", BmpFile(deep), "in.bmp は256色ではありません！"},
      {"rows beyond the end", BmpFile(shortRows), "in.bmp のロードに失敗！"},
      {"a pixel offset beyond the end", BmpFile(farPixels), "in.bmp のロードに失敗！"},
      {"no bitmap at all", Hex("42 4D 00"), "in.bmp のロードに失敗！"},
      {"a header size past the file", Cat({Hex("42 4D"), U32(60), U32(0), U32(54), U32(4000)}), "in.bmp のロードに失敗！"},
  };
  for (const cCase& c : cases) {
    m_Shell.m_vBoxes.clear();
    WriteFileBytes("in.bmp", c.m_File);
    // The second round names the input as its own output, which is where a file opened for writing
    // before the picture was checked would lose its contents.
    for (const char* output : {"out.bmp", "in.bmp"}) {
      EXPECT_EQ(ConvertBitmapFile(output, "in.bmp", m_Options), 0) << c.m_pWhat;
      EXPECT_FALSE(FileThere("out.bmp")) << c.m_pWhat;
      EXPECT_EQ(ReadFileBytes("in.bmp"), c.m_File) << c.m_pWhat << ": the input is never written over";
    }
    // One box for each of the two outputs tried.
    ASSERT_EQ(m_Shell.m_vBoxes.size(), 2u) << c.m_pWhat;
    EXPECT_EQ(m_Shell.m_vBoxes[0].m_strText, c.m_pMessage) << c.m_pWhat;
    EXPECT_EQ(m_Shell.m_vBoxes[0].m_strCaption, "エラー");
  }
  m_Shell.m_vBoxes.clear();
  EXPECT_EQ(ConvertBitmapFile("out.bmp", "missing.bmp", m_Options), 0);
  ASSERT_EQ(m_Shell.m_vBoxes.size(), 1u);
  EXPECT_EQ(m_Shell.m_vBoxes[0].m_strText, "missing.bmp のロードに失敗！");
}

// Every kind of file: an 8-bit one the reader takes is converted by the colour table it holds; any
// other is refused with a box that says why, for the reason the canvas gives, and nothing is written.
TEST_F(BmpConvertTest, EveryKindIsConvertedOrRefusedForWhatIsTrueOfIt) {
  // The table of kinds carries its own expectations, so a new kind is covered here without a
  // change to this loop.
  for (const cBmpKind& kind : BmpKinds()) {
    SCOPED_TRACE(kind.m_pFile);
    m_Shell.m_vBoxes.clear();
    WriteFileBytes(kind.m_pFile, kind.m_File);
    // An empty refusal means that the file has to convert; otherwise the string is the exact text
    // of the box.
    const std::string output = std::string("out-") + kind.m_pFile, refusal = ConverterRefusal(kind.m_pFile, kind);
    EXPECT_EQ(ConvertBitmapFile(output.c_str(), kind.m_pFile, m_Options), refusal.empty() ? 1 : 0);
    if (!refusal.empty()) {
      EXPECT_EQ(m_Shell.m_vBoxes.size(), 1u);
      // The check above does not stop the test when it fails, so an empty list must be caught here
      // before its first box is read.
      EXPECT_EQ(m_Shell.m_vBoxes.empty() ? "" : m_Shell.m_vBoxes[0].m_strText, refusal);
      EXPECT_FALSE(FileThere(output.c_str()));
      continue;
    }
    EXPECT_TRUE(m_Shell.m_vBoxes.empty());
    cReadBack back = ReadBack(output.c_str());
    EXPECT_EQ(back.m_nResult, cBmpReader::kOk);
    // The pixels are compared as hex text, top row first and without padding.
    EXPECT_EQ(ToHex(back.m_vPixels), kind.m_strConverted);
  }
}

TEST_F(BmpConvertTest, AFailedWriteLeavesTheInputItOverwritesWhole) {
  cBmpFields fields;
  fields.m_nWidth = 5;
  fields.m_nHeight = 3;
  fields.m_Table = RampTable(256);
  // Rows of 5 pixels take 8 bytes, and three of them make 24.
  fields.m_Pixels = Bytes(24, 0x40);
  Bytes input = BmpFile(fields);
  WriteFileBytes("pic.bmp", input);
  // Every write, flush, close and rename of the save fails in turn; the input stays as it was.
  int calls = ExpectEveryFailureKeepsTheFile(
      "pic.bmp", [&] { return ConvertBitmapFile("pic.bmp", "pic.bmp", m_Options); },
      [&] { WriteFileBytes("pic.bmp", input); });
  // The steps are write, flush, close and rename, so fewer than four calls would mean that some
  // step was never made to fail.
  EXPECT_GE(calls, 4);
  // The box reports a failed open whichever step of the save went wrong.
  for (const auto& box : m_Shell.m_vBoxes) EXPECT_EQ(box.m_strText, "pic.bmp のオープンに失敗！");
  m_Shell.m_vBoxes.clear();
  // A folder that is not there: the output cannot be made.
  EXPECT_EQ(ConvertBitmapFile("nowhere\\pic.bmp", "pic.bmp", m_Options), 0);
  ASSERT_EQ(m_Shell.m_vBoxes.size(), 1u);
  EXPECT_EQ(m_Shell.m_vBoxes[0].m_strText, "nowhere\\pic.bmp のオープンに失敗！");
}

TEST_F(BmpConvertTest, ARunConvertsEveryFileAndGoesOnAfterAFailedOne) {
  std::filesystem::create_directories("pic");
  std::filesystem::create_directories("out");
  WriteFileBytes("pic/a.bmp", GreyPixel());
  WriteFileBytes("pic/c.bmp", GreyPixel());
  // b.bmp is left out on purpose. It stands in the middle, so c.bmp is converted only if the run
  // goes on after the failure.
  cVector<cString> inputs = {".\\pic\\a.bmp", ".\\pic\\b.bmp", ".\\pic\\c.bmp"};
  // The result is the number of files converted, here two of three.
  EXPECT_EQ(ConvertBitmapFiles(inputs, "out", 0, m_Options), 2);
  EXPECT_EQ(ReadBack("out/a.bmp").m_vPixels, std::vector<uint8_t>{77});
  EXPECT_EQ(ReadBack("out/c.bmp").m_vPixels, std::vector<uint8_t>{77});
  EXPECT_FALSE(FileThere("out/b.bmp"));
  ASSERT_EQ(m_Shell.m_vBoxes.size(), 1u);
  EXPECT_EQ(m_Shell.m_vBoxes[0].m_strText, ".\\pic\\b.bmp のロードに失敗！");
  // Overwriting: each input is rewritten in place.
  EXPECT_EQ(ConvertBitmapFiles({".\\pic\\a.bmp"}, "out", 1, m_Options), 1);
  EXPECT_EQ(ReadBack("pic/a.bmp").m_vPixels, std::vector<uint8_t>{77});
  // The input had two colours, and a written file has 256, so this shows that the file in pic was
  // replaced.
  EXPECT_EQ(ReadBack("pic/a.bmp").m_vColours.size(), 256u);
}

TEST_F(BmpConvertTest, WithoutOverwriteAnOutputThatIsAnInputIsNotWritten) {
  std::filesystem::create_directories("bmp");
  std::filesystem::create_directories("pic");
  const Bytes picture = GreyPixel();
  // The output folder names bmp\a.bmp's own folder, spelt in other ways; pic\b.bmp's output is
  // another input (bmp\b.bmp). Other letters name the folder where names are compared as Windows
  // compares them.
  std::vector<const char*> folders = {"bmp", "bmp\\", ".\\bmp", "pic\\..\\bmp"};
#ifdef _WIN32
  folders.insert(folders.end(), {"BMP", "Bmp\\"});
#endif
  for (const char* folder : folders) {
    SCOPED_TRACE(folder);
    // Every round starts from fresh inputs, so damage done under one spelling of the folder cannot
    // hide or cause a failure under the next.
    for (const char* name : {"bmp/a.bmp", "bmp/b.bmp", "pic/b.bmp", "pic/c.bmp"}) WriteFileBytes(name, picture);
    // Removes the output of the round before; otherwise the check that c.bmp converts could pass
    // on an old file.
    std::filesystem::remove("bmp/c.bmp");
    m_Shell.m_vBoxes.clear();
    // pic\b.bmp comes before bmp\b.bmp, the input its output would land on. The outputs must
    // therefore be compared with the whole list and not just with the inputs already handled, or
    // bmp\b.bmp would be replaced before its turn.
    cVector<cString> inputs = {"bmp\\a.bmp", "pic\\b.bmp", "pic\\c.bmp", "bmp\\b.bmp"};
    EXPECT_EQ(ConvertBitmapFiles(inputs, folder, 0, m_Options), 1);
    for (const char* name : {"bmp/a.bmp", "bmp/b.bmp", "pic/b.bmp", "pic/c.bmp"})
      EXPECT_EQ(ReadFileBytes(name), picture) << name << " is kept";
    EXPECT_EQ(ReadBack("bmp/c.bmp").m_vPixels, std::vector<uint8_t>{77}) << "the other file converts";
    std::vector<std::string> boxes;
    for (const auto& box : m_Shell.m_vBoxes) boxes.push_back(box.m_strText);
    // Three of the four inputs are refused, in list order; pic\c.bmp alone has an output that is
    // no input.
    ASSERT_EQ(boxes.size(), 3u);
    // The box shows the output in the spelling of the folder that was passed, so the expected name
    // is built anew for each folder.
    cString output = ConvertOutputName(folder, "bmp\\a.bmp", 0);
    EXPECT_EQ(boxes[0], "bmp\\a.bmp の出力先 " + std::string(output.GetStr()) +
                            " は入力ファイルの一つです！\n「入力と同じ（※上書きする）」がオフのため変換しませんでした。");
    EXPECT_NE(boxes[1].find("pic\\b.bmp の出力先"), std::string::npos);
    EXPECT_NE(boxes[2].find("bmp\\b.bmp の出力先"), std::string::npos);
    for (const auto& box : m_Shell.m_vBoxes) EXPECT_EQ(box.m_strCaption, "エラー");
  }
  // Overwriting, the inputs are the outputs as asked.
  m_Shell.m_vBoxes.clear();
  EXPECT_EQ(ConvertBitmapFiles({"bmp\\a.bmp"}, "bmp", 1, m_Options), 1);
  EXPECT_EQ(ReadBack("bmp/a.bmp").m_vPixels, std::vector<uint8_t>{77});
  EXPECT_TRUE(m_Shell.m_vBoxes.empty());
}

TEST_F(BmpConvertTest, OneFileIsOneRowHoweverItIsSpeltAndAnyLettersOfBmpAreTaken) {
  std::filesystem::create_directories("pic");
  // One zero byte is enough as content, because paths are taken by name and the pictures are not
  // checked at this stage.
  for (const char* name : {"pic/a.bmp", "pic/PIC.BMP", "pic/Mixed.Bmp", "pic/x.bmpx"}) WriteFileBytes(name, Hex("00"));
  cVector<cString> names;
  // The three spellings differ in form and in letter case. The row keeps the first one, made
  // relative to the working folder.
  EXPECT_EQ(AddChosenFiles(names, {Absolute("pic/a.bmp").c_str(), "PIC\\A.BMP", ".\\Pic\\a.Bmp"}), 1);
  EXPECT_EQ(names, (cVector<cString>{".\\pic\\a.bmp"}));
  EXPECT_EQ(AddDroppedPath(names, Absolute("pic/a.bmp").c_str()), 0) << "dropped once more";
  EXPECT_EQ(AddDroppedPath(names, Absolute("pic/PIC.BMP").c_str()), 1);
  EXPECT_EQ(AddDroppedPath(names, Absolute("pic/Mixed.Bmp").c_str()), 1);
  // The extension has to match as a whole, so .bmpx is not taken for .bmp.
  EXPECT_EQ(AddDroppedPath(names, Absolute("pic/x.bmpx").c_str()), 0);
  EXPECT_EQ(AddDroppedPath(names, Absolute("pic").c_str()), 0) << "the folder brings no file twice";
  EXPECT_EQ(names, (cVector<cString>{".\\pic\\a.bmp", ".\\pic\\PIC.BMP", ".\\pic\\Mixed.Bmp"}));
}

TEST_F(BmpConvertTest, DroppedFoldersGiveTheirBitmapsAndFilesOnlyWhenTheyAreBitmaps) {
  std::filesystem::create_directories("pic/sub");
  for (const char* name : {"pic/a.bmp", "pic/b.bmp", "pic/note.txt", "pic/sub/deep.bmp", "c.bmp", "d.png"})
    WriteFileBytes(name, Hex("00"));
  cVector<cString> names;
  // The result says whether anything was added, not how much: the folder brings two files and the
  // answer is 1.
  EXPECT_EQ(AddDroppedPath(names, Absolute("pic").c_str()), 1);
  // Compared as a set because the order in which a folder lists its files is not fixed.
  std::set<std::string> found(names.begin(), names.end());
  EXPECT_EQ(found, (std::set<std::string>{".\\pic\\a.bmp", ".\\pic\\b.bmp"})) << "not the sub-folder's";
  EXPECT_EQ(AddDroppedPath(names, Absolute("pic").c_str()), 0) << "the same folder again adds nothing";
  EXPECT_EQ(AddDroppedPath(names, Absolute("c.bmp").c_str()), 1);
  EXPECT_EQ(AddDroppedPath(names, Absolute("c.bmp").c_str()), 0);
  EXPECT_EQ(AddDroppedPath(names, Absolute("d.png").c_str()), 0);
  // A dropped path that cannot be made relative is refused, whereas AddChosenFiles keeps such a
  // path in its absolute form.
  EXPECT_EQ(AddDroppedPath(names, kElsewhere), 0) << "outside the working folder";
  EXPECT_EQ(AddDroppedPath(names, ""), 0);
  EXPECT_EQ(names.Count(), 3);
  EXPECT_EQ(names[2], ".\\c.bmp");
}

TEST_F(BmpConvertTest, ChosenFilesAreAddedOnceAndKeptAbsoluteWhenTheyCannotBeRelative) {
  cVector<cString> names = {".\\a.bmp"};
  cVector<cString> chosen = {Absolute("a.bmp").c_str(), Absolute("b.bmp").c_str(), kElsewhere};
  // Two rows are new, b.bmp and the file elsewhere, yet the result is 1: like AddDroppedPath, it
  // tells only whether the list grew.
  EXPECT_EQ(AddChosenFiles(names, chosen), 1);
  EXPECT_EQ(names, (cVector<cString>{".\\a.bmp", ".\\b.bmp", kElsewhere}));
  // Nothing is new the second time, and that includes the absolute path, which is recognised in
  // the form it was kept in.
  EXPECT_EQ(AddChosenFiles(names, chosen), 0);
  EXPECT_EQ(names.Count(), 3);
}
