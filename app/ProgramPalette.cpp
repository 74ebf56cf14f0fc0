/*
 * Holds two palettes in global tables and answers from the first by index or by colour. Loading
 * fills only the colours; the transparent and mask indices are searched for when their colours are
 * set, so the palette must be loaded before that, and the colours set again after another load.
 */
#include "app/ProgramPalette.h"

#include <cstring>

#include "app/cBmpReader.h"

cProgramPalette g_ProgramPalette;
cColourEntry g_aSecondPalette[kPaletteSize];

namespace {
int FirstEntryOf(const cColourEntry& colour) {
  for (int i = 0; i < kPaletteSize; ++i)
    if (g_ProgramPalette.m_Pal[i].SameColour(colour)) return i;
  return -1;
}
}  // namespace

cColourEntry ProgramPaletteColour(int32_t index) {
  return index >= 0 && index < kPaletteSize ? g_ProgramPalette.m_Pal[index] : cColourEntry();
}

int ReadBmpPalette(cColourEntry* table, const char* path) {
  cBmpReader reader;
  // A failure returns before table is touched. From a file of 16 colours, entries 16 to 255 become
  // zero.
  if (reader.Open(path) != cBmpReader::kOk || reader.ColourCount() == 0) return 0;
  for (int i = 0; i < kPaletteSize; ++i) table[i] = i < reader.ColourCount() ? reader.Colour(i) : cColourEntry();
  return 1;
}

int LoadProgramPalette(const char* path) { return ReadBmpPalette(g_ProgramPalette.m_Pal, path); }

void SetTransparentColour(const cColourEntry& colour) {
  g_ProgramPalette.m_TransparentColour = colour;
  int index = FirstEntryOf(colour);
  if (index >= 0) g_ProgramPalette.m_nTransparentIndex = static_cast<uint8_t>(index);
}

void SetOpaqueMaskColour(const cColourEntry& colour) {
  int index = FirstEntryOf(colour);
  if (index >= 0) g_ProgramPalette.m_nMaskIndex = static_cast<uint8_t>(index);
}

void SetTrueColourKey(const cColourEntry& colour) { g_ProgramPalette.m_TrueColourKey = colour; }

void MakeSurfaceColourTable(cColourEntry* table) {
  std::memcpy(table, g_ProgramPalette.m_Pal, sizeof g_ProgramPalette.m_Pal);
  // Only the copy is changed, so g_ProgramPalette keeps its own first and last colours.
  table[0].m_nBlue = table[0].m_nGreen = table[0].m_nRed = 0;
  table[255].m_nBlue = table[255].m_nGreen = table[255].m_nRed = 255;
}
