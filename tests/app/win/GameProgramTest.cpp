/*
 * Tests the search for the game program among the .exe files of the working folder. Each test
 * enters its own scratch folder, fills it with copies of the fake game whose string resource is
 * kept or replaced, and then calls the search on what it made. A program counts when string 1 of
 * its resources is exactly the tag, so the cases vary that one entry, the file's processor and the
 * file's extension. A configured path goes by another rule: a file at that path is enough,
 * whatever it holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "app/win/GameProgram.h"
#include "tests/support/TestSupport.h"

namespace {
std::string FakeGamePath() { return BuildTreePath("tools\\fakegame\\FakeGame.exe"); }

// Copies the fake game under name, with its string-table block 1 replaced by the given bytes
// (empty: as built).
void CopyGame(const char* name, const Bytes* block) {
  // The ASSERT macros leave only this helper, so a copy that fails is recorded as a failure while
  // the calling test carries on.
  ASSERT_TRUE(CopyFileA(FakeGamePath().c_str(), name, FALSE)) << FakeGamePath();
  if (block->empty()) return;
  HANDLE update = BeginUpdateResourceA(name, FALSE);
  ASSERT_NE(update, nullptr);
  // The language must be the one the built block has, or the update would add a second block
  // beside it instead of replacing it.
  ASSERT_TRUE(UpdateResourceA(update, RT_STRING, MAKEINTRESOURCEA(1), MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                              const_cast<unsigned char*>(block->data()), static_cast<DWORD>(block->size())));
  ASSERT_TRUE(EndUpdateResourceA(update, FALSE));
}

// A block whose entry 1 is the text.
Bytes TagBlock(const std::u16string& tag) {
  // A string-table block holds sixteen entries, each a 16-bit length followed by that many UTF-16
  // units, low byte first. Entry 0 is empty here; "GAME" then gives 04 00 47 00 41 00 4D 00 45 00,
  // and fourteen zero lengths fill the block. Only the low byte of the length is written, so a tag
  // must stay under 256 units.
  Bytes block = Hex("00 00");
  block.push_back(static_cast<unsigned char>(tag.size()));
  block.push_back(0);
  for (char16_t unit : tag) {
    block.push_back(static_cast<unsigned char>(unit));
    block.push_back(static_cast<unsigned char>(unit >> 8));
  }
  for (int i = 2; i < 16; ++i) block.insert(block.end(), {0, 0});
  return block;
}

const Bytes kAsBuilt;  // empty: the program as the build made it
}  // namespace

TEST(GameProgram, TheFakeGameCarriesTheTag) {
  cScratchFolder folder;
  CopyGame("Game.exe", &kAsBuilt);
  HMODULE module = LoadLibraryExA("Game.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(module, nullptr);
  wchar_t* text = LoadStringResource(module, 1);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::wstring(text), L"GAME");
  DeleteAndNull(&text);
  EXPECT_EQ(text, nullptr);
  EXPECT_EQ(LoadStringResource(module, 2), nullptr) << "an empty entry";
  // Block n holds the strings 16(n-1) to 16n-1, so string 17 would be in block 2.
  EXPECT_EQ(LoadStringResource(module, 17), nullptr) << "a block that is not there";
  FreeLibrary(module);
}

TEST(GameProgram, ProbeFindsTheOneProgramWhoseStringOneIsExactlyTheTag) {
  cScratchFolder folder;
  Bytes lower = TagBlock(u"game"), blank = TagBlock(u"GAME "), none = TagBlock(u"");
  // Entry 1 claims 0xFFFF units but the block ends after one, so a reader has to check the length
  // against the resource's size.
  Bytes hostile = Hex("00 00 FF FF 47 00");
  CopyGame("Lower.exe", &lower);
  CopyGame("Blank.exe", &blank);
  CopyGame("Hostile.exe", &hostile);
  CopyGame("NoString.exe", &none);
  WriteFileBytes("Text.exe", Hex("4D 5A 00"));
  char buffer[260] = "untouched";
  EXPECT_EQ(ProbeGameProgram(buffer), 0);
  // A search that finds nothing leaves the caller's buffer as it was, unlike FindGameProgram,
  // which empties it.
  EXPECT_STREQ(buffer, "untouched");
  CopyGame("Game.exe", &kAsBuilt);
  EXPECT_EQ(ProbeGameProgram(buffer), 1);
  EXPECT_STREQ(buffer, "Game.exe");
  // A program's extension in capitals counts; a longer extension does not.
  WriteFileBytes("Tool.EXE", Hex("4D 5A 00"));
  WriteFileBytes("Old.exex", Hex("4D 5A 00"));
  cVector<cString> names;
  EXPECT_EQ(ListExeFiles(names), 1);
  // Five programs from the first part, then Game.exe and Tool.EXE. The listing goes by name alone,
  // so Text.exe counts though it is no real program.
  EXPECT_EQ(names.size(), 7u);
  EXPECT_TRUE(names.Contains("Tool.EXE"));
  EXPECT_FALSE(names.Contains("Old.exex"));
}

TEST(GameProgram, ProbeReadsResourcesWithoutLoadingTheProgramsLibraries) {
  cScratchFolder folder;
  CopyGame("Game.exe", &kAsBuilt);
  // A program built for another processor cannot be loaded to run here, but its resources read.
  // The fake game has this build's own processor (i386 or x86-64); it is marked as the other one.
  Bytes bytes = ReadFileBytes("Game.exe");
  // The field at 0x3C gives the offset of the PE header, whose processor field follows the four
  // signature bytes.
  uint32_t header = bytes[0x3C] | bytes[0x3D] << 8;
  uint16_t machine = static_cast<uint16_t>(bytes[header + 4] | bytes[header + 5] << 8);
  ASSERT_EQ(machine, sizeof(void*) == 8 ? 0x8664 : 0x14C);
  uint16_t other = machine == 0x14C ? 0x8664 : 0x14C;
  bytes[header + 4] = static_cast<uint8_t>(other);
  bytes[header + 5] = static_cast<uint8_t>(other >> 8);
  WriteFileBytes("Game.exe", bytes);
  // Proves that the marking worked: an ordinary load refuses the file, so the probe below must
  // succeed by reading it as data.
  EXPECT_EQ(LoadLibraryA("Game.exe"), nullptr);
  char buffer[260] = {};
  EXPECT_EQ(ProbeGameProgram(buffer), 1);
  EXPECT_STREQ(buffer, "Game.exe");
}

TEST(GameProgram, FirstTaggedProgramInListingOrderWins) {
  cScratchFolder folder;
  CopyGame("GameA.exe", &kAsBuilt);
  CopyGame("GameB.exe", &kAsBuilt);
  cVector<cString> names;
  ASSERT_EQ(ListExeFiles(names), 1);
  char buffer[260] = {};
  ASSERT_EQ(FindGameProgram(buffer, 1, ""), 1);
  // Compares with the front of the list instead of a fixed name, because the test does not rely on
  // the order in which the folder is listed.
  EXPECT_EQ(cString(buffer), names.front());
}

TEST(GameProgram, ConfiguredPathCountsWhenAFileIsThere) {
  cScratchFolder folder;
  char buffer[260] = "old";
  EXPECT_EQ(FindGameProgram(buffer, 1, "Game.exe"), 0) << "no program files at all";
  EXPECT_STREQ(buffer, "");
  strcpy(buffer, "old");
  EXPECT_EQ(FindGameProgram(buffer, 0, "bin\\Game.exe"), 0);
  EXPECT_STREQ(buffer, "");
  CreateDirectoryA("bin", nullptr);
  WriteFileBytes("bin\\Game.exe", Hex("00"));  // whatever it holds
  EXPECT_EQ(FindGameProgram(buffer, 0, "bin\\Game.exe"), 1);
  EXPECT_STREQ(buffer, "bin\\Game.exe");
  EXPECT_EQ(FindGameProgram(buffer, 0, "bin"), 0) << "a folder is no program";
  EXPECT_EQ(FindGameProgram(buffer, 0, "bin\\*.exe"), 0) << "a pattern is no program";
  // Longer than the 260-byte buffer, so the path has to be turned down and not copied.
  std::string longPath(400, 'a');
  EXPECT_EQ(FindGameProgram(buffer, 0, longPath.c_str()), 0);
  EXPECT_EQ(std::strlen(buffer), 0u);
}
