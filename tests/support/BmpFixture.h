#pragma once
// Builds bitmap files for tests, field by field, so that a test can break any one of them.

#include <cstdint>
#include <string>
#include <vector>

#include "app/ProgramPalette.h"
#include "tests/support/TestSupport.h"

struct cBmpFields {
  int32_t m_nWidth = 0;
  int32_t m_nHeight = 0;  // negative: rows stored top first
  uint16_t m_nBitCount = 8;
  uint32_t m_nCompression = 0;
  uint32_t m_nColoursUsed = 0;
  Bytes m_HeaderTail;  // a header longer than 40 bytes: what follows its first 40, masks and all
  Bytes m_Extra;   // after the header: bit-field masks
  Bytes m_Table;   // the colour table as stored
  Bytes m_Gap;     // bytes between the table and the pixels
  Bytes m_Pixels;  // the rows as stored, padding included
  int64_t m_nOffset = -1;  // the pixel offset written; -1: where the pixels really start
};

Bytes BmpFile(const cBmpFields& fields);
// A colour table whose entry i is (blue i, green 255 - i, red i / 2).
Bytes RampTable(int count);
// The program palette, its transparent colour and the second palette all in one colour: any
// colour a preview takes from them is that one, and another shows where it came from elsewhere.
void FillProgramPalettes(const cColourEntry& colour);

// One kind of file the format allows, good, questionable or damaged, as small as shows it.
struct cBmpKind {
  const char* m_pFile;  // a file name that says what it is
  Bytes m_File;
  int m_nBitCount;      // as its header says
  int m_nResult;        // the reader's
  std::string m_strRows;       // the pixels read, top row first without padding; empty when refused
  std::string m_strConverted;  // a read 8-bit file converted with GreySecondPalette, top row first
};
// Every kind, one file each. Their 8-bit files take their colours from GreyTable.
std::vector<cBmpKind> BmpKinds();
// The colour table of n entries whose entry i is grey 16 + 5i mod 190: each the drawable entry of
// its own grey in GreySecondPalette.
Bytes GreyTable(int count);
// A second palette whose entry i is grey i.
void GreySecondPalette(cColourEntry* palette);
// The box the canvas shows for a file it refuses for reason.
std::string CanvasRefusal(const std::string& path, int reason);
// The box the conversion tool shows for a kind it does not convert; empty for one it converts.
std::string ConverterRefusal(const std::string& path, const cBmpKind& kind);
