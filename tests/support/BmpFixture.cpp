/*
 * Builds bitmap files in memory, lists one file for each kind the reader has to accept or refuse,
 * and gives the texts of the refusals. BmpFile turns a set of fields into bytes and works out
 * sizes and offsets unless a field overrides them. BmpKinds starts from a few good sets of fields
 * and has Changed alter a copy, so a file differs from a good one in what its kind is about. The
 * expected rows of the 8-bit files come from cEightBit, which works from the pixels and not from
 * the file.
 */
#include "tests/support/BmpFixture.h"

#include <iterator>

#include "app/cBmpReader.h"

namespace {
// Low byte first, as the format stores its numbers: 0x0102 becomes 02 01.
Bytes U16(uint16_t value) { return Bytes{static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8)}; }

// Runs from 16 to 201 in steps of 5 and repeats after 38 entries: Grey(37) is 201 and Grey(38) is
// 16 again. 52 is not among these greys, so a held colour is not mistaken for the black of
// Converted.
int Grey(int index) { return 16 + index * 5 % 190; }

// 3 x 2 pixels of 8 bits, given top row first; stored bottom row first, each padded to 4 bytes.
struct cEightBit {
  std::vector<int> m_vTop, m_vBottom;
  // Each row must have three pixels, as the one zero added makes it 4 bytes. {0, 15, 16} over {1,
  // 2, 3} is stored as 1 2 3 0, then 0 15 16 0.
  Bytes Stored() const {
    Bytes rows;
    for (const std::vector<int>* row : {&m_vBottom, &m_vTop}) {
      for (int pixel : *row) rows.push_back(static_cast<unsigned char>(pixel));
      rows.push_back(0);
    }
    return rows;
  }
  // The same pixels as the reader should give them, top row first and without the padding byte.
  std::string Rows() const {
    Bytes rows;
    for (const std::vector<int>* row : {&m_vTop, &m_vBottom})
      for (int pixel : *row) rows.push_back(static_cast<unsigned char>(pixel));
    return ToHex(rows);
  }
  // Converted with a table of held grey colours: index 0 is keyed out, past the table is black,
  // whose nearest entry is written 52.
  std::string Converted(int held) const {
    // With held 16 the row {0, 15, 16} becomes 0, 91, 52: the key index, then Grey(15) = 16 + 75,
    // then an index past the table. Index 0 has to be tested first, since it is below held as
    // well.
    Bytes rows;
    for (const std::vector<int>* row : {&m_vTop, &m_vBottom})
      for (int pixel : *row)
        rows.push_back(static_cast<unsigned char>(pixel == 0 ? 0 : pixel < held ? Grey(pixel) : 52));
    return ToHex(rows);
  }
};

// The table's length and the header's colour count are given separately, so the two can disagree.
// With 8 entries and a count of 0 the pixels start at 14 + 40 + 32 = 86, and the table ends there
// although the count does not say so.
cBmpFields EightBitFields(const cEightBit& pixels, int tableEntries, uint32_t coloursUsed) {
  cBmpFields fields;
  fields.m_nWidth = 3;
  fields.m_nHeight = 2;
  fields.m_Table = GreyTable(tableEntries);
  fields.m_nColoursUsed = coloursUsed;
  fields.m_Pixels = pixels.Stored();
  return fields;
}

// 2 x 1 pixels of 32 bits with bit fields: the masks after a 40-byte header, or inside a longer
// one (red, green, blue, alpha, then zeros to its size).
cBmpFields BitFields(const Bytes& masks, uint32_t headerSize, const char* pixels) {
  cBmpFields fields;
  fields.m_nWidth = 2;
  fields.m_nHeight = 1;
  fields.m_nBitCount = 32;
  fields.m_nCompression = 3;
  // After a 40-byte header only three masks are stored, 12 bytes, so an alpha mask given by the
  // caller is left out.
  if (headerSize == 40) {
    fields.m_Extra.assign(masks.begin(), masks.begin() + 12);
  } else {
    fields.m_HeaderTail = masks;
    // The tail is padded or cut to the named size: 124 gives 84 bytes, the four masks and 68
    // zeros, while 44 leaves 4 bytes, the red mask alone.
    fields.m_HeaderTail.resize(headerSize - 40, 0);
  }
  fields.m_Pixels = Hex(pixels);
  return fields;
}

Bytes Masks(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha = 0) {
  return Cat({U32(red), U32(green), U32(blue), U32(alpha)});
}

// A header of another layout (OS/2's): its size and its fields, then the colour table and the pixels.
Bytes OtherHeaderFile(const Bytes& fields, const Bytes& table, const Bytes& pixels) {
  // The size field counts itself, hence the 4: 8 bytes of fields make a header of 12, and 12 bytes
  // one of 16.
  uint32_t headerSize = 4 + static_cast<uint32_t>(fields.size());
  uint32_t offset = 14 + headerSize + static_cast<uint32_t>(table.size());
  return Cat({Hex("42 4D"), U32(offset + static_cast<uint32_t>(pixels.size())), U32(0), U32(offset), U32(headerSize),
              fields, table, pixels});
}

Bytes Cut(Bytes file, size_t size) {
  // Works on its own copy. A size above the file's would add zeros instead of cutting.
  file.resize(size);
  return file;
}

template <class Change>
cBmpFields Changed(cBmpFields fields, Change change) {
  // The fields come by value, so a base such as grey or bgrx stays as it was for the next kind.
  change(fields);
  return fields;
}
}  // namespace

Bytes BmpFile(const cBmpFields& fields) {
  uint32_t header = 40 + static_cast<uint32_t>(fields.m_HeaderTail.size());
  // Where the pixels really begin. With a 40-byte header and 12 bytes of masks it is 14 + 40 + 12
  // = 66, which is why an offset of 58 points into the masks.
  uint32_t start =
      14 + header + static_cast<uint32_t>(fields.m_Extra.size() + fields.m_Table.size() + fields.m_Gap.size());
  // Only a negative offset means the real start; 0 is written as 0.
  uint32_t offset = fields.m_nOffset < 0 ? start : static_cast<uint32_t>(fields.m_nOffset);
  // Counted from the real start, so a false offset leaves the size field true.
  uint32_t size = start + static_cast<uint32_t>(fields.m_Pixels.size());
  Bytes file = Cat({Hex("42 4D"), U32(size), U32(0), U32(offset)});
  // The fixed fields add up to 40 bytes, and the tail is counted in the header's size. A height of
  // -2 is written as 0xFFFFFFFE, which a signed reader takes back as -2.
  Bytes info =
      Cat({U32(header), U32(static_cast<uint32_t>(fields.m_nWidth)), U32(static_cast<uint32_t>(fields.m_nHeight)),
           U16(1), U16(fields.m_nBitCount), U32(fields.m_nCompression), U32(0), U32(2835), U32(2835),
           U32(fields.m_nColoursUsed), U32(0), fields.m_HeaderTail});
  // The order must match the sum in start: masks, table, gap, then pixels.
  return Cat({file, info, fields.m_Extra, fields.m_Table, fields.m_Gap, fields.m_Pixels});
}

// Entry 100 is 100, 155, 50, 0. Past 255 the bytes wrap, so the entries are distinct for a count
// of up to 256.
Bytes RampTable(int count) {
  Bytes table;
  for (int i = 0; i < count; ++i) {
    table.push_back(static_cast<unsigned char>(i));
    table.push_back(static_cast<unsigned char>(255 - i));
    table.push_back(static_cast<unsigned char>(i / 2));
    table.push_back(0);
  }
  return table;
}

// Each entry takes 4 bytes, three of them the same grey and the last 0; entry 1 is 21 21 21 0.
Bytes GreyTable(int count) {
  Bytes table;
  for (int i = 0; i < count; ++i) {
    unsigned char grey = static_cast<unsigned char>(Grey(i));
    table.insert(table.end(), {grey, grey, grey, 0});
  }
  return table;
}

// Writes kPaletteSize entries without asking for the array's length, so the caller's array must
// hold that many.
void GreySecondPalette(cColourEntry* palette) {
  for (int i = 0; i < kPaletteSize; ++i) palette[i] = cColourEntry{uint8_t(i), uint8_t(i), uint8_t(i), 0};
}

void FillProgramPalettes(const cColourEntry& colour) {
  for (cColourEntry& entry : g_ProgramPalette.m_Pal) entry = colour;
  g_ProgramPalette.m_TransparentColour = colour;
  for (cColourEntry& entry : g_aSecondPalette) entry = colour;
}

std::vector<cBmpKind> BmpKinds() {
  // The pixels sit at the ends of the tables they are read with: 15 is the last entry of a table
  // of 16 and 16 the first past it, and likewise 7 and 8 for a table of 8. 254 and 255 are the
  // last two of a full table.
  const cEightBit wide{{0, 1, 255}, {2, 254, 0}}, sixteen{{0, 15, 16}, {1, 2, 3}}, eight{{0, 7, 8}, {6, 0, 1}};
  const cBmpFields grey = EightBitFields(wide, 256, 0);
  // The same picture as grey with its rows stored top first, so it has to read back as the same
  // rows.
  cBmpFields topDown = grey;
  topDown.m_nHeight = -2;
  topDown.m_Pixels = Hex("00 01 FF 00  02 FE 00 00");
  cBmpFields trueColour;
  trueColour.m_nWidth = 2;
  trueColour.m_nHeight = 1;
  trueColour.m_nBitCount = 24;
  // Two pixels of 3 bytes, then two zeros to make the row 8 bytes long.
  trueColour.m_Pixels = Hex("01 02 03 04 05 06 00 00");
  const Bytes plain = Masks(0x00FF0000, 0x0000FF00, 0x000000FF), rle8 = Hex("02 05 01 01 00 01");
  // With these masks the fourth byte is expected as stored, 04 and 08, while the rows with other
  // masks and no alpha mask expect 00 there.
  const cBmpFields bgrx = BitFields(plain, 40, "01 02 03 04  05 06 07 08");
  // A refused kind gives no rows, and a kind that is not of 8 bits gives no converted ones.
  auto kind = [](const char* file, const Bytes& bytes, int bits, int result, const std::string& rows = "",
                 const std::string& converted = "") { return cBmpKind{file, bytes, bits, result, rows, converted}; };
  using R = cBmpReader;
  // Bit-field channels are expected as value * 255 / largest value, rounded to the nearest. For
  // the 565 masks the bytes 3F F8 00 00 make 0xF83F: red 31 gives FF, green 1 of 63 gives 04, blue
  // 31 gives FF. A 10-bit 512 gives 127.6 and so 80 in hexadecimal.
  return {
      // Header kinds: OS/2's core header and its short header of 16 bytes, one longer than any known.
      kind("os2-core.bmp", OtherHeaderFile(Cat({U16(3), U16(2), U16(1), U16(8)}), Bytes(3 * 256, 0x40), wide.Stored()),
           8, R::kUnsupportedHeader),
      kind("os2-short-header.bmp",
           OtherHeaderFile(Cat({U32(3), U32(2), U16(1), U16(8)}), GreyTable(256), wide.Stored()), 8,
           R::kUnsupportedHeader),
      kind("header-of-200-bytes.bmp", BmpFile(Changed(trueColour, [](cBmpFields& f) { f.m_HeaderTail.resize(160); })),
           24, R::kUnsupportedHeader),
      // Compressions, and bit fields where only 32 bits may have them.
      kind("rle8.bmp", BmpFile(Changed(grey, [&](cBmpFields& f) { f.m_nCompression = 1, f.m_Pixels = rle8; })), 8,
           R::kUnsupportedCompression),
      kind("rle4.bmp",
           BmpFile(Changed(grey,
                           [&](cBmpFields& f) {
                             // Neither the bit count nor the compression is supported here, and
                             // the bit count is the reason expected.
                             f.m_nBitCount = 4, f.m_nCompression = 2, f.m_Table = GreyTable(16), f.m_Pixels = rle8;
                           })),
           4, R::kUnsupportedBitCount),
      // OS/2's 24-bit run lengths, in its header of 64 bytes.
      kind("rle24.bmp",
           BmpFile(Changed(trueColour,
                           [](cBmpFields& f) {
                             // The 24 bytes added to the usual 40 make up the 64.
                             f.m_nCompression = 4, f.m_HeaderTail.resize(24), f.m_Pixels = Hex("02 01 02 03 00 01");
                           })),
           24, R::kUnsupportedCompression),
      kind("bitfields-on-8-bits.bmp",
           BmpFile(Changed(grey, [&](cBmpFields& f) { f.m_nCompression = 3, f.m_Extra = plain; })), 8,
           R::kUnsupportedCompression),
      kind("bitfields-on-24-bits.bmp",
           BmpFile(Changed(trueColour, [&](cBmpFields& f) { f.m_nCompression = 3, f.m_Extra = plain; })), 24,
           R::kUnsupportedCompression),
      kind("png-in-32-bits.bmp", BmpFile(Changed(bgrx, [](cBmpFields& f) { f.m_nCompression = 5, f.m_Extra.clear(); })),
           32, R::kUnsupportedCompression),
      kind("alpha-bitfields-compression.bmp", BmpFile(Changed(bgrx, [](cBmpFields& f) { f.m_nCompression = 6; })), 32,
           R::kUnsupportedCompression),
      // Bit counts other than 8, 24 and 32.
      kind("1-bit.bmp", BmpFile(Changed(grey, [](cBmpFields& f) { f.m_nBitCount = 1, f.m_Table = GreyTable(2); })), 1,
           R::kUnsupportedBitCount),
      kind("16-bit.bmp", BmpFile(Changed(trueColour, [](cBmpFields& f) { f.m_nBitCount = 16; })), 16,
           R::kUnsupportedBitCount),
      kind("16-bit-bitfields.bmp",
           BmpFile(Changed(trueColour,
                           [](cBmpFields& f) {
                             f.m_nBitCount = 16, f.m_nCompression = 3, f.m_Extra = Masks(0xF800, 0x07E0, 0x001F);
                           })),
           16, R::kUnsupportedBitCount),
      // 8-bit colour tables of every size a header may name, read as far as the file holds them.
      kind("table-of-300.bmp", BmpFile(EightBitFields(wide, 300, 300)), 8, R::kOk, wide.Rows(), wide.Converted(256)),
      kind("table-of-0.bmp", BmpFile(grey), 8, R::kOk, wide.Rows(), wide.Converted(256)),
      kind("table-of-16.bmp", BmpFile(EightBitFields(sixteen, 16, 16)), 8, R::kOk, sixteen.Rows(),
           sixteen.Converted(16)),
      kind("table-cut-by-the-offset.bmp", BmpFile(EightBitFields(eight, 8, 0)), 8, R::kOk, eight.Rows(),
           eight.Converted(8)),
      kind("table-past-the-file.bmp", BmpFile(EightBitFields(wide, 256, 0xFFFFFFF0)), 8, R::kOk, wide.Rows(),
           wide.Converted(256)),
      kind("table-past-the-file-no-offset.bmp",
           BmpFile(Changed(EightBitFields(wide, 256, 0xFFFFFFF0), [](cBmpFields& f) { f.m_nOffset = 0; })), 8,
           R::kDamaged),
      kind("top-down-8-bits.bmp", BmpFile(topDown), 8, R::kOk, wide.Rows(), wide.Converted(256)),
      // 32-bit bit fields: each channel scaled to 8 bits, out as blue, green, red and alpha.
      kind("bgrx-masks.bmp", BmpFile(bgrx), 32, R::kOk, "01 02 03 04 05 06 07 08"),
      kind("xbgr-masks.bmp",
           BmpFile(BitFields(Masks(0x000000FF, 0x0000FF00, 0x00FF0000), 40, "11 22 33 44  00 00 00 FF")), 32, R::kOk,
           "33 22 11 00 00 00 00 00"),
      kind("rgbx-masks.bmp",
           BmpFile(BitFields(Masks(0xFF000000, 0x00FF0000, 0x0000FF00), 40, "44 33 22 11  FF 00 00 00")), 32, R::kOk,
           "33 22 11 00 00 00 00 00"),
      kind("565-in-32-bits.bmp", BmpFile(BitFields(Masks(0xF800, 0x07E0, 0x001F), 40, "3F F8 00 00  41 08 FF FF")), 32,
           R::kOk, "FF 04 FF 00 08 08 08 00"),
      kind("10-bit-channels-v5.bmp",
           BmpFile(BitFields(Masks(0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000), 124, "00 00 F8 FF  04 FC 0F 40")),
           32, R::kOk, "00 80 FF FF 01 FF 00 55"),
      kind("bgra-v4.bmp",
           BmpFile(BitFields(Masks(0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000), 108, "01 02 03 04  05 06 07 08")),
           32, R::kOk, "01 02 03 04 05 06 07 08"),
      kind("rgba-v5.bmp",
           BmpFile(BitFields(Masks(0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF), 124, "80 33 22 11  00 00 00 00")),
           32, R::kOk, "33 22 11 80 00 00 00 00"),
      kind("1555-alpha-v3.bmp",
           BmpFile(BitFields(Masks(0x7C00, 0x03E0, 0x001F, 0x8000), 56, "FF FF 00 00  10 42 00 00")), 32, R::kOk,
           "FF FF FF FF 84 84 84 00"),
      kind("v5-masks-unused-without-bitfields.bmp",
           BmpFile(Changed(BitFields(Masks(0xFF, 0xFF00, 0xFF0000), 124, "01 02 03 04  05 06 07 08"),
                           [](cBmpFields& f) { f.m_nCompression = 0; })),
           32, R::kOk, "01 02 03 04 05 06 07 08"),
      kind("broken-up-mask.bmp",
           BmpFile(BitFields(Masks(0x00F0F000, 0x00000F00, 0x000000FF), 40, "00 00 00 00 00 00 00 00")), 32,
           R::kUnsupportedLayout),
      kind("overlapping-masks.bmp",
           BmpFile(BitFields(Masks(0x00FFFF00, 0x0000FF00, 0x000000FF), 40, "00 00 00 00 00 00 00 00")), 32,
           R::kUnsupportedLayout),
      kind("no-red-mask.bmp", BmpFile(BitFields(Masks(0, 0x0000FF00, 0x000000FF), 40, "00 00 00 00 00 00 00 00")), 32,
           R::kUnsupportedLayout),
      kind("alpha-over-blue.bmp",
           BmpFile(BitFields(Masks(0x00FF0000, 0x0000FF00, 0x000000FF, 0x000000FF), 124, "00 00 00 00 00 00 00 00")),
           32, R::kUnsupportedLayout),
      // Sizes and offsets that do not hold.
      kind("offset-inside-the-header.bmp", BmpFile(Changed(grey, [](cBmpFields& f) { f.m_nOffset = 30; })), 8,
           R::kDamaged),
      kind("offset-inside-the-masks.bmp", BmpFile(Changed(bgrx, [](cBmpFields& f) { f.m_nOffset = 58; })), 32,
           R::kDamaged),
      kind("offset-past-the-end.bmp", BmpFile(Changed(grey, [](cBmpFields& f) { f.m_nOffset = 5000; })), 8,
           R::kDamaged),
      kind("rows-past-the-end.bmp", BmpFile(Changed(grey, [](cBmpFields& f) { f.m_Pixels.resize(6); })), 8,
           R::kDamaged),
      kind("rows-past-the-end-32-bits.bmp", BmpFile(Changed(bgrx, [](cBmpFields& f) { f.m_nHeight = 2; })), 32,
           R::kDamaged),
      kind("cut-inside-the-masks.bmp", Cut(BmpFile(bgrx), 60), 32, R::kDamaged),
      kind("masks-past-a-44-byte-header.bmp", BmpFile(BitFields(plain, 44, "01 02 03 04  05 06 07 08")), 32,
           R::kDamaged),
      kind("header-past-the-file.bmp", Cat({Hex("42 4D"), U32(60), U32(0), U32(54), U32(4000)}), 0, R::kDamaged),
      kind("no-width.bmp", BmpFile(Changed(grey, [](cBmpFields& f) { f.m_nWidth = 0; })), 8, R::kDamaged),
      kind("too-wide.bmp", BmpFile(Changed(grey, [](cBmpFields& f) { f.m_nWidth = 100000; })), 8, R::kDamaged),
      kind("not-a-bitmap.bmp", Cat({Hex("42 4E"), Bytes(60, 0)}), 0, R::kDamaged),
  };
}

namespace {
// What follows the path in the canvas's box and the conversion tool's, by the reader's reason;
// damage, and a file that cannot be opened, in the last row.
struct cRefusalTexts {
  int m_nReason;
  const char* m_pCanvas;
  const char* m_pConverter;
};
// The row for damage has to stay last, because TextsOf falls back on the last row for a reason it
// does not find.
const cRefusalTexts kRefusalTexts[] = {
    {cBmpReader::kUnsupportedHeader,
     " の読み込みに失敗しました！\nこのヘッダーの形式（OS/2形式など）には対応していません。",
     " のヘッダーの形式には対応していません！"},
    {cBmpReader::kUnsupportedBitCount, " の読み込みに失敗しました！\n256色と24bit色以外の形式には対応していません。",
     " は256色ではありません！"},
    {cBmpReader::kUnsupportedCompression, " の読み込みに失敗しました！\nこの圧縮形式には対応していません。",
     " の圧縮形式には対応していません！"},
    {cBmpReader::kUnsupportedLayout,
     " の読み込みに失敗しました！\nこの色の配置（ビットフィールド）には対応していません。",
     " の色の配置（ビットフィールド）には対応していません！"},
    {cBmpReader::kDamaged, " が読み込めません！", " のロードに失敗！"},
};

const cRefusalTexts& TextsOf(int reason) {
  for (const cRefusalTexts& texts : kRefusalTexts)
    if (texts.m_nReason == reason) return texts;
  return kRefusalTexts[std::size(kRefusalTexts) - 1];
}
}  // namespace

std::string CanvasRefusal(const std::string& path, int reason) { return path + TextsOf(reason).m_pCanvas; }

std::string ConverterRefusal(const std::string& path, const cBmpKind& kind) {
  // A file read whole but not of 8 bits is refused for its bit count.
  if (kind.m_nResult == cBmpReader::kOk)
    return kind.m_nBitCount == 8 ? "" : path + TextsOf(cBmpReader::kUnsupportedBitCount).m_pConverter;
  return path + TextsOf(kind.m_nResult).m_pConverter;
}
