/*
 * Converts 256-colour bitmaps to the program's palette and manages the names of the files
 * involved. ConvertBitmapFiles derives an output name per input, and ConvertBitmapFile reads and
 * converts the whole picture in memory before it opens the output, which is what lets a file be
 * rewritten in place. The colour search runs once per palette index, not per pixel: MakeIndexMap
 * fills a 256-byte map and the rows are then translated by lookup. The same options must reach the
 * conversion and the writing, since the stored palette has to match the indexes.
 */
#include "project/BmpConvert.h"

#include <cstring>
#include <new>

#include "app/MessageBox.h"
#include "app/PathLimit.h"
#include "app/PathUtil.h"
#include "app/cBmpReader.h"
#include "app/cDataStream.h"
#include "app/cEditConfig.h"

namespace {
constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kPaletteBytes = 4 * kPaletteSize;

// Stores the low 16 bits, low byte first, the order bitmap headers use: 1078 (hex 436) becomes the
// bytes 36 04.
void Put16(uint8_t* p, uint32_t value) {
  p[0] = static_cast<uint8_t>(value);
  p[1] = static_cast<uint8_t>(value >> 8);
}
void Put32(uint8_t* p, uint32_t value) {
  Put16(p, value);
  Put16(p + 2, value >> 16);
}

// The index a 256-colour pixel becomes, for every index at once.
void MakeIndexMap(const cBmpReader& reader, const cBmpConvertOptions& options, uint8_t* map) {
  for (int index = 0; index < kPaletteSize; ++index) {
    // Tested first, so an index named both transparent and line source becomes 0. The colour
    // search never yields 0, because DrawableIndex turns it into 52.
    if (options.m_bTransparent && index == options.m_nTransparentIndex) {
      map[index] = 0;
    } else if (options.m_bReplaceLine && index == options.m_nLineFrom) {
      // The target skips DrawableIndex, so it may be a reserved entry such as the default 15.
      map[index] = static_cast<uint8_t>(options.m_nLineTo);
    } else {
      // An index beyond the file's colours has none: it counts as black.
      cColourEntry colour = index < reader.ColourCount() ? reader.Colour(index) : cColourEntry();
      map[index] = DrawableIndex(NearestEntry(options.m_pSecondPalette, colour));
    }
  }
}

// The rows' padding stays 0 in the image.
void ConvertIndexedRows(const std::vector<uint8_t>& source, const uint8_t* map, cConvertedImage& image) {
  for (int32_t y = 0; y < image.m_nHeight; ++y) {
    // Source and image share one stride, so the same offset finds a pixel in both.
    size_t row = static_cast<size_t>(image.m_nStride) * y;
    for (int32_t x = 0; x < image.m_nWidth; ++x) image.m_vPixels[row + x] = map[source[row + x]];
  }
}

// Reads and converts; the reader's file is closed when this returns, before anything is written.
// A file that is not converted leaves the reader's reason in refusal.
int ReadConverted(const char* input, const cBmpConvertOptions& options, cConvertedImage& image, int& refusal) {
  cBmpReader reader;
  refusal = reader.Open(input);
  if (refusal != cBmpReader::kOk) return kConvertDamaged;
  int converted = ConvertPicture(reader, options, image);
  // Running out of memory leaves refusal at kOk; ConvertBitmapFile answers that result before it
  // looks at refusal.
  if (converted == kConvertUnsupported) refusal = cBmpReader::kUnsupportedBitCount;
  if (converted == kConvertDamaged) refusal = cBmpReader::kDamaged;
  return converted;
}
}  // namespace

cBmpConvertOptions ConvertOptionsOf(const cEditConfig& config) {
  cBmpConvertOptions options;
  options.m_bTransparent = config.m_bBmpTransparent;
  options.m_nTransparentIndex = config.m_nBmpTransparentIndex;
  options.m_bReplaceLine = config.m_bBmpReplaceLine;
  options.m_nLineFrom = config.m_nBmpLineFrom;
  options.m_nLineTo = config.m_nBmpLineTo;
  return options;
}

uint8_t DrawableIndex(int nearest) {
  // The two ends must be tested before the reserved ranges, which would otherwise turn them into
  // 16 as well. So 0 gives 52, 7 gives 16, 100 stays 100, 230 gives 16 and 255 gives 31.
  if (nearest == 0) return 52;
  if (nearest == 255) return 31;
  if (nearest < 16 || nearest >= 208) return 16;
  return static_cast<uint8_t>(nearest);
}

uint8_t NearestEntry(const cColourEntry* table, const cColourEntry& colour) {
  int best = 0;
  // One more than the largest possible distance, 195075, so entry 0 is accepted whatever its
  // colour. The strict comparison below keeps the first of equal entries, and a distance of 0 ends
  // the search.
  int bestDistance = 3 * 255 * 255 + 1;
  for (int i = 0; i < kPaletteSize && bestDistance > 0; ++i) {
    int red = table[i].m_nRed - colour.m_nRed;
    int green = table[i].m_nGreen - colour.m_nGreen;
    int blue = table[i].m_nBlue - colour.m_nBlue;
    int distance = red * red + green * green + blue * blue;
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return static_cast<uint8_t>(best);
}

// Line pixels moved to the default index 15 show the program's line colour, because entries 10 to
// 15 come from the program palette.
void MakeConvertedPalette(cColourEntry* palette, const cColourEntry* second, const cColourEntry* program) {
  for (int i = 0; i < kPaletteSize; ++i)
    palette[i] = (i >= 10 && i <= 15) || (i >= 208 && i <= 239) ? program[i] : second[i];
}

// Tests the depth before it touches image. After a later failure image may already have its size
// and zeroed pixels, so only a kConvertOk result makes it usable.
int ConvertPicture(cBmpReader& reader, const cBmpConvertOptions& options, cConvertedImage& image) {
  if (reader.BitCount() != 8) return kConvertUnsupported;
  image.m_nWidth = reader.Width();
  image.m_nHeight = reader.Height();
  image.m_nStride = BitmapStride(image.m_nWidth, 8);
  // Widened before multiplying, so the product is not limited to 32-bit signed arithmetic.
  size_t bytes = static_cast<size_t>(image.m_nStride) * image.m_nHeight;
  std::vector<uint8_t> source;
  try {
    source.resize(bytes);
    image.m_vPixels.assign(bytes, 0);
  } catch (const std::bad_alloc&) {
    return kConvertNoMemory;
  }
  if (!reader.ReadRows(source.data(), image.m_nStride)) return kConvertDamaged;
  uint8_t map[kPaletteSize];
  MakeIndexMap(reader, options, map);
  ConvertIndexedRows(source, map, image);
  return kConvertOk;
}

void WriteConvertedBitmap(cWriteStream& stream, const cConvertedImage& image, const cBmpConvertOptions& options) {
  uint32_t pixelBytes = static_cast<uint32_t>(image.m_nStride) * static_cast<uint32_t>(image.m_nHeight);
  // The bytes not named here start as 0, and the header fields that are not set below rely on
  // that.
  uint8_t head[kFileHeaderSize + kInfoHeaderSize] = {'B', 'M'};
  // The pixels start at 14 + 40 + 1024 = 1078. A picture 5 wide and 3 high has a stride of 8 and
  // 24 pixel bytes, so its file size is 1102.
  Put32(head + 2, kFileHeaderSize + kInfoHeaderSize + kPaletteBytes + pixelBytes);
  Put32(head + 10, kFileHeaderSize + kInfoHeaderSize + kPaletteBytes);
  uint8_t* info = head + kFileHeaderSize;
  Put32(info, kInfoHeaderSize);
  Put32(info + 4, static_cast<uint32_t>(image.m_nWidth));
  // A positive height declares the rows bottom first, so it has to agree with the descending loop
  // that writes them.
  Put32(info + 8, static_cast<uint32_t>(image.m_nHeight));
  Put16(info + 12, 1);
  Put16(info + 14, 8);
  Put32(info + 20, pixelBytes);
  Put32(info + 32, kPaletteSize);
  stream.Write(head, sizeof head);
  cColourEntry palette[kPaletteSize];
  MakeConvertedPalette(palette, options.m_pSecondPalette, options.m_pProgramPalette);
  // The table goes out as it lies in memory, so a cColourEntry must take 4 bytes for the pixel
  // offset to be right.
  stream.Write(palette, sizeof palette);
  for (int32_t y = image.m_nHeight - 1; y >= 0; --y)
    stream.Write(image.m_vPixels.data() + static_cast<size_t>(image.m_nStride) * y, static_cast<size_t>(image.m_nStride));
}

int ConvertBitmapFile(const char* output, const char* input, const cBmpConvertOptions& options) {
  cConvertedImage image;
  int refusal = cBmpReader::kOk;
  switch (ReadConverted(input, options, image, refusal)) {
    case kConvertOk:
      break;
    case kConvertNoMemory:
      OutOfMemory();
      return 0;
    default:
      ErrorBox(BitmapRefusalText(input, refusal, kToldByConverter).GetStr());
      return 0;
  }
  cWriteStream stream;
  // The length must stay below kMaxPath to leave room for the closing zero. A path that is too
  // long, a failed open and a failed commit end in the same message.
  if (std::strlen(output) < static_cast<size_t>(kMaxPath) && stream.OpenFile(output)) {
    WriteConvertedBitmap(stream, image, options);
    if (stream.Commit()) return 1;
  }
  ErrorBoxF("%s のオープンに失敗！", output);
  return 0;
}

int ConvertBitmapFiles(const cVector<cString>& inputs, const cString& folder, int32_t overwrite,
                       const cBmpConvertOptions& options) {
  int converted = 0;
  std::vector<cFileIdentity> inputFiles;
  if (!overwrite) inputFiles = FileIdentitiesOf(inputs);
  for (const cString& input : inputs) {
    cString output = ConvertOutputName(folder, input, overwrite);
    // The output is compared with the whole input list, not just its own input, so converting one
    // file cannot replace another that is still waiting its turn.
    if (!overwrite && IsOneOf(inputFiles, FileIdentityOf(output.GetStr()))) {
      ErrorBoxF("%s の出力先 %s は入力ファイルの一つです！\n「入力と同じ（※上書きする）」がオフのため変換しませんでした。",
                input.GetStr(), output.GetStr());
      continue;
    }
    converted += ConvertBitmapFile(output.GetStr(), input.GetStr(), options);
  }
  return converted;
}

cString ConvertOutputName(const cString& folder, const cString& input, int32_t overwrite) {
  if (overwrite) return input;
  // The input's file name after one separator: a folder that ends in one ("Bmp\") keeps its own.
  int separator = LastSeparator(input.GetStr());
  // For "pics\a.bmp" the separator is at 4 and the name starts at 5. Folder "out" and folder
  // "out\" both give "out\a.bmp".
  cString name(input.GetStr() + separator + 1);
  int folderEnd = LastSeparator(folder.GetStr());
  bool closed = folderEnd >= 0 && static_cast<size_t>(folderEnd) + 1 == folder.size();
  cString output;
  output.Format(closed ? "%s%s" : "%s\\%s", folder.GetStr(), name.GetStr());
  return output;
}

int AddChosenFiles(cVector<cString>& names, const cVector<cString>& chosen) {
  cVector<cString> paths = chosen;
  for (cString& path : paths) MakeRelativePath(path);  // another drive: the path stays absolute
  return AddUniqueFiles(names, paths);
}

int AddDroppedPath(cVector<cString>& names, const char* path) {
  cString relative = path ? path : "";
  // A null path was turned into an empty one above and adds nothing.
  if (relative.IsEmpty() || !MakeRelativePath(relative)) return 0;
  cVector<cString> found;
  // The folder test comes first, so a folder whose own name ends in ".bmp" is searched instead of
  // being added as a file.
  if (DirectoryExists(relative.GetStr())) FindFiles(found, relative.GetStr(), "bmp");
  else if (HasExtension(relative.GetStr(), "bmp")) found.Add(relative);
  return AddUniqueFiles(names, found);
}

void BmpConvertStates(const cShownCtrls& shown, cCtrlStates& states) {
  states.Enable(kIdcConvTransparentIndex, shown.Checked(kIdcConvTransparent));
  bool replace = shown.Checked(kIdcConvReplaceLine);
  states.Enable(kIdcConvLineFrom, replace);
  states.Enable(kIdcConvLineTo, replace);
  states.Enable(kIdcConvOutputFolder, !shown.Checked(kIdcConvOverwrite));
}
