#include "app/cBmpReader.h"

#include <algorithm>
#include <cstring>

#include "app/MessageBox.h"
#include "app/cDataStream.h"

namespace {
constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kLargestHeaderSize = 124;
// The three colour masks, after a 40-byte header or inside a longer one; from 56 bytes on the
// header holds an alpha mask after them.
constexpr uint32_t kMasksEnd = kInfoHeaderSize + 12;
constexpr uint32_t kAlphaMaskEnd = kMasksEnd + 4;
constexpr uint32_t kRgb = 0;
constexpr uint32_t kBitFields = 3;

uint32_t U16(const uint8_t* p) { return p[0] | p[1] << 8; }
uint32_t U32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

// mask is not 0.
int LowestBit(uint32_t mask) {
  int shift = 0;
  while (!(mask >> shift & 1)) ++shift;
  return shift;
}

// One run of set bits.
bool Contiguous(uint32_t mask) {
  uint32_t run = mask >> LowestBit(mask);
  return (run & (run + 1)) == 0;
}

// What follows the path in each teller's message for a reason; damage and a file that cannot be
// opened share the last row.
struct cRefusalWords {
  int m_nReason;
  const char* m_pCanvas;
  const char* m_pConverter;
};
constexpr cRefusalWords kRefusalWords[] = {
    {cBmpReader::kUnsupportedBitCount, " の読み込みに失敗しました！\n256色と24bit色以外の形式には対応していません。",
     " は256色ではありません！"},
    {cBmpReader::kUnsupportedHeader, " の読み込みに失敗しました！\nこのヘッダーの形式（OS/2形式など）には対応していません。",
     " のヘッダーの形式には対応していません！"},
    {cBmpReader::kUnsupportedCompression, " の読み込みに失敗しました！\nこの圧縮形式には対応していません。",
     " の圧縮形式には対応していません！"},
    {cBmpReader::kUnsupportedLayout, " の読み込みに失敗しました！\nこの色の配置（ビットフィールド）には対応していません。",
     " の色の配置（ビットフィールド）には対応していません！"},
    {cBmpReader::kDamaged, " が読み込めません！", " のロードに失敗！"},
};
}  // namespace

int32_t BitmapStride(int32_t width, int32_t bitCount) {
  return static_cast<int32_t>((static_cast<int64_t>(width) * bitCount + 31) / 32 * 4);
}

uint8_t cBmpReader::cChannel::Of(uint32_t pixel) const {
  if (!m_nMask) return 0;
  uint64_t value = (pixel & m_nMask) >> m_nShift;
  return static_cast<uint8_t>((value * 255 + m_nMax / 2) / m_nMax);
}

cBmpReader::~cBmpReader() {
  if (m_pFile) std::fclose(m_pFile);
}

int cBmpReader::Open(const char* path) {
  m_pFile = std::fopen(HostPath(path).c_str(), "rb");
  if (!m_pFile) return kCannotOpen;
  if (std::fseek(m_pFile, 0, SEEK_END) != 0) return kDamaged;
  long size = std::ftell(m_pFile);
  if (size < 0) return kDamaged;
  m_nFileSize = static_cast<uint64_t>(size);
  uint8_t head[kFileHeaderSize + kLargestHeaderSize + 12 + 4 * kPaletteSize] = {};
  size_t headSize = static_cast<size_t>(size) < sizeof head ? static_cast<size_t>(size) : sizeof head;
  if (!ReadAt(0, head, headSize)) return kDamaged;
  return ParseHeaders(head, headSize, static_cast<uint64_t>(size));
}

int cBmpReader::Parse(const uint8_t* data, size_t size) {
  m_pData = data;
  return ParseHeaders(data, size, size);
}

int cBmpReader::ParseHeaders(const uint8_t* head, size_t headSize, uint64_t fileSize) {
  m_nFileSize = fileSize;
  if (headSize < kFileHeaderSize + 4 || head[0] != 'B' || head[1] != 'M') return kDamaged;
  const uint8_t* info = head + kFileHeaderSize;
  uint32_t infoSize = U32(info);
  if (kFileHeaderSize + static_cast<uint64_t>(infoSize) > fileSize) return kDamaged;
  // The old core header of OS/2 and its kin, or one of a kind later than the largest known.
  if (infoSize < kInfoHeaderSize || infoSize > kLargestHeaderSize) return kUnsupportedHeader;
  int32_t width = static_cast<int32_t>(U32(info + 4));
  int32_t height = static_cast<int32_t>(U32(info + 8));
  m_nBitCount = static_cast<int32_t>(U16(info + 14));
  uint32_t compression = U32(info + 16);
  uint32_t coloursUsed = U32(info + 32);
  uint64_t tableStart = kFileHeaderSize + infoSize;

  if (m_nBitCount != 8 && m_nBitCount != 24 && m_nBitCount != 32) return kUnsupportedBitCount;
  m_bBitFields = 0;
  if (compression == kBitFields && m_nBitCount == 32) {
    // The masks follow a 40-byte header and lie inside the longer ones, which hold all three.
    if (infoSize > kInfoHeaderSize && infoSize < kMasksEnd) return kDamaged;
    if (kFileHeaderSize + kMasksEnd > headSize) return kDamaged;
    if (infoSize == kInfoHeaderSize) tableStart += kMasksEnd - kInfoHeaderSize;
    int masks = ParseMasks(info + kInfoHeaderSize, infoSize >= kAlphaMaskEnd);
    if (masks != kOk) return masks;
  } else if (compression != kRgb) {
    return kUnsupportedCompression;
  }
  if (width <= 0 || width > kMaxBitmapSide || height == 0 || height < -kMaxBitmapSide || height > kMaxBitmapSide)
    return kDamaged;
  m_nWidth = width;
  m_bTopDown = height < 0;
  m_nHeight = height < 0 ? -height : height;

  m_nColourCount = 0;
  uint64_t tableEnd = tableStart;
  if (m_nBitCount == 8 && ParseColourTable(head, headSize, tableStart, coloursUsed, tableEnd) != kOk) return kDamaged;

  // A file that names no pixel offset keeps its pixels right after the headers and the colours.
  uint32_t offset = U32(head + 10);
  m_nPixelOffset = offset ? offset : tableEnd;
  if (m_nPixelOffset < tableStart) return kDamaged;
  uint64_t rowBytes = static_cast<uint64_t>(m_nWidth) * (m_nBitCount / 8);
  uint64_t end = m_nPixelOffset + static_cast<uint64_t>(BitmapStride(m_nWidth, m_nBitCount)) * (m_nHeight - 1) + rowBytes;
  if (end > m_nFileSize) return kDamaged;
  return kOk;
}

int cBmpReader::ParseMasks(const uint8_t* masks, int withAlpha) {
  uint32_t red = U32(masks), green = U32(masks + 4), blue = U32(masks + 8);
  uint32_t alpha = withAlpha ? U32(masks + 12) : 0;
  // The plain layout is copied as it is, its fourth byte included, whatever it holds.
  bool plain = red == 0x00FF0000 && green == 0x0000FF00 && blue == 0x000000FF;
  m_bBitFields = !plain || (alpha != 0 && alpha != 0xFF000000);
  const uint32_t channels[4] = {blue, green, red, alpha};
  uint32_t taken = 0;
  for (int i = 0; i < 4; ++i) {
    uint32_t mask = channels[i];
    m_aChannel[i] = cChannel();
    if (!mask && i < 3) return kUnsupportedLayout;  // a colour left out; only alpha may be
    if (!mask) continue;
    if (!Contiguous(mask) || (mask & taken)) return kUnsupportedLayout;
    taken |= mask;
    int shift = LowestBit(mask);
    m_aChannel[i] = cChannel{mask, shift, mask >> shift};
  }
  return kOk;
}

// An 8-bit file's table holds the colours its header names (0: 256), as far as the pixel offset
// leaves room for them; a pixel can use only the first 256.
int cBmpReader::ParseColourTable(const uint8_t* head, size_t headSize, uint64_t tableStart, uint32_t coloursUsed,
                                 uint64_t& tableEnd) {
  uint64_t named = coloursUsed ? coloursUsed : kPaletteSize;
  tableEnd = tableStart + 4 * named;
  uint64_t offset = U32(head + 10);
  uint64_t held = !offset ? named : offset > tableStart ? std::min(named, (offset - tableStart) / 4) : 0;
  m_nColourCount = static_cast<int>(std::min<uint64_t>(held, kPaletteSize));
  if (tableStart + 4u * m_nColourCount > headSize) return kDamaged;
  for (int i = 0; i < m_nColourCount; ++i) std::memcpy(&m_aColour[i], head + tableStart + 4 * i, 4);
  return kOk;
}

int cBmpReader::ReadAt(uint64_t offset, uint8_t* destination, size_t size) {
  if (offset + size > m_nFileSize) return 0;
  if (m_pData) {
    std::memcpy(destination, m_pData + offset, size);
    return 1;
  }
  if (std::fseek(m_pFile, static_cast<long>(offset), SEEK_SET) != 0) return 0;
  return std::fread(destination, 1, size, m_pFile) == size ? 1 : 0;
}

void cBmpReader::UnpackBitFields(uint8_t* row) const {
  for (int32_t x = 0; x < m_nWidth; ++x, row += 4) {
    uint32_t pixel = U32(row);
    for (int i = 0; i < 4; ++i) row[i] = m_aChannel[i].Of(pixel);
  }
}

int cBmpReader::ReadRows(uint8_t* bits, int32_t stride) {
  size_t rowBytes = static_cast<size_t>(m_nWidth) * (m_nBitCount / 8);
  int32_t fileStride = BitmapStride(m_nWidth, m_nBitCount);
  for (int32_t row = 0; row < m_nHeight; ++row) {
    // A bottom-up file stores the bottom row first.
    int32_t y = m_bTopDown ? row : m_nHeight - 1 - row;
    uint64_t offset = m_nPixelOffset + static_cast<uint64_t>(fileStride) * row;
    uint8_t* target = bits + static_cast<size_t>(stride) * y;
    if (!ReadAt(offset, target, rowBytes)) return 0;
    if (m_bBitFields) UnpackBitFields(target);
  }
  return 1;
}

cString BitmapRefusalText(const char* path, int reason, eBitmapTeller teller) {
  const cRefusalWords* words = std::end(kRefusalWords) - 1;
  for (const cRefusalWords& row : kRefusalWords)
    if (row.m_nReason == reason) words = &row;
  return cString(path) + (teller == kToldByCanvas ? words->m_pCanvas : words->m_pConverter);
}

void ReportBitmapFailure(const char* path, int result) {
  ErrorBox(BitmapRefusalText(path, result, kToldByCanvas).GetStr());
}
