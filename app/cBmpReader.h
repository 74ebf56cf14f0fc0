#pragma once
// Reads Windows bitmap files of 8, 24 and 32 bits per pixel. Nothing in the file is trusted: the
// pixel offset, the colour count, the row padding, the row order and the sizes are checked
// against what the file holds before a single pixel is read.

#include <cstdint>
#include <cstdio>

#include "app/ProgramPalette.h"
#include "app/cString.h"

// The largest width or height a sheet may have.
constexpr int32_t kMaxBitmapSide = 16384;

// The bytes of one row of a bitmap surface: padded to a multiple of 4.
int32_t BitmapStride(int32_t width, int32_t bitCount);

class cBmpReader {
public:
  // Kept apart so that a refusal names what is true of the file.
  enum : int {
    kOk = 0,
    kCannotOpen,
    kUnsupportedHeader,       // not a header of 40 to 124 bytes: the old core header of OS/2 and others
    kUnsupportedBitCount,     // not 8, 24 or 32 bits a pixel
    kUnsupportedCompression,  // compressed, or bit fields on other than 32 bits a pixel
    kUnsupportedLayout,       // 32-bit bit fields that leave a colour out, are broken up or overlap
    kDamaged
  };

  cBmpReader() = default;
  ~cBmpReader();
  cBmpReader(const cBmpReader&) = delete;
  cBmpReader& operator=(const cBmpReader&) = delete;

  // Opens the file and checks its headers; kOk or why it cannot be read.
  int Open(const char* path);
  // Parses headers held in memory (the whole file); the same checks.
  int Parse(const uint8_t* data, size_t size);

  int32_t Width() const { return m_nWidth; }
  int32_t Height() const { return m_nHeight; }
  int32_t BitCount() const { return m_nBitCount; }
  // The colours of an 8-bit file's table that the file holds, at most 256.
  int ColourCount() const { return m_nColourCount; }
  const cColourEntry& Colour(int index) const { return m_aColour[index]; }

  // Copies the pixels, top row first, into rows of stride bytes (at least width × bytes per pixel);
  // 32-bit pixels of bit fields come out as blue, green, red and alpha bytes.
  // 0 when the file cannot be read to its end.
  int ReadRows(uint8_t* bits, int32_t stride);

private:
  // One colour of a 32-bit pixel by its mask: (pixel & mask) >> shift, scaled from 0..max to 0..255.
  struct cChannel {
    uint32_t m_nMask = 0;
    int m_nShift = 0;
    uint32_t m_nMax = 0;
    uint8_t Of(uint32_t pixel) const;
  };

  int ParseHeaders(const uint8_t* head, size_t headSize, uint64_t fileSize);
  int ParseMasks(const uint8_t* masks, int withAlpha);
  int ParseColourTable(const uint8_t* head, size_t headSize, uint64_t tableStart, uint32_t coloursUsed,
                       uint64_t& tableEnd);
  int ReadAt(uint64_t offset, uint8_t* destination, size_t size);
  void UnpackBitFields(uint8_t* row) const;

  FILE* m_pFile = nullptr;
  const uint8_t* m_pData = nullptr;  // the file in memory when parsed from bytes
  uint64_t m_nFileSize = 0;
  int32_t m_nWidth = 0;
  int32_t m_nHeight = 0;
  int32_t m_nBitCount = 0;
  int32_t m_bTopDown = 0;
  int32_t m_bBitFields = 0;  // 32-bit pixels to unpack by their channels
  uint64_t m_nPixelOffset = 0;
  int m_nColourCount = 0;
  cChannel m_aChannel[4];  // blue, green, red, alpha
  cColourEntry m_aColour[kPaletteSize];
};

// Who tells the user that a bitmap cannot be read, each in the words of its own messages.
enum eBitmapTeller { kToldByCanvas, kToldByConverter };
// The message for a file refused for reason (a result of cBmpReader); the canvas and the
// conversion tool give every reason its own true text.
cString BitmapRefusalText(const char* path, int reason, eBitmapTeller teller);
// Shows the canvas's message for a bitmap that cannot be loaded, by the reader's result.
void ReportBitmapFailure(const char* path, int result);
