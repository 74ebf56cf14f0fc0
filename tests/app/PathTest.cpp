/*
 * Checks the path functions on backslash paths, many with double-byte names whose second byte has
 * the value of a backslash or a letter. Some tests work on text alone, from tables of a path and
 * its expected parts. Those that touch the disk first make a cScratchFolder and then use relative
 * names such as data\x.dat, so it has to exist before the first file is written. Refused calls are
 * checked by their result and by what they left in the output or on the disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "app/PathLimit.h"
#include "app/PathUtil.h"
#include "tests/support/FileCallFaults.h"
#include "tests/support/TestSupport.h"

TEST(Path, FileNameAndFolder) {
  struct Row {
    const char* path;
    const char* name;
    const char* folder;
  } rows[] = {
      {"bmp\\a.bmp", "a.bmp", "bmp\\"},
      {"a.bmp", "a.bmp", ""},
      {"\\a", "a", "\\"},
      {"bmp\\ソ", "ソ", "bmp\\"},  // ends in a trail byte 5C
      {"表\\ソ\\x", "x", "表\\ソ\\"},
  };
  for (const Row& row : rows) {
    char buffer[kMaxPath];
    std::strcpy(buffer, row.path);
    FileNameOfPath(buffer);
    EXPECT_STREQ(buffer, row.name) << row.path;
    // FileNameOfPath has cut the buffer down to the name in place, so the path is copied in again
    // before its folder is taken.
    std::strcpy(buffer, row.path);
    RemoveFileName(buffer);
    EXPECT_STREQ(buffer, row.folder) << row.path;
    cString s(row.path);
    RemoveFileName(s);
    EXPECT_EQ(s, row.folder);
  }
}

TEST(Path, Extensions) {
  char out[kMaxPath];
  EXPECT_EQ(ChangeExtension(out, "bgm\\a.ogg", "mid"), 1);
  EXPECT_STREQ(out, "bgm\\a.mid");
  // With no extension to change the result is 0, yet out still receives the path as it was; the
  // new extension is not appended.
  EXPECT_EQ(ChangeExtension(out, "bgm\\a", "mid"), 0);
  EXPECT_STREQ(out, "bgm\\a");
  EXPECT_EQ(ChangeExtension(out, "a.ogg", nullptr), 1);
  EXPECT_STREQ(out, "a");
  EXPECT_EQ(ChangeExtension(out, "my.folder\\name", "x"), 0) << "a dot in a folder is no extension";

  cString s("a.b.c");
  EXPECT_EQ(RemoveExtension(s), 1);
  EXPECT_EQ(s, "a.b");
  cString none("dir.d\\file");
  EXPECT_EQ(RemoveExtension(none), 0);
  EXPECT_EQ(none, "dir.d\\file");

  char ext[kMaxPath] = "keep";
  // A final dot counts as an extension of no letters, so the call succeeds and empties the buffer.
  // Without a dot, below, the buffer keeps its old text.
  EXPECT_EQ(GetExtension(ext, "name."), 1);
  EXPECT_STREQ(ext, "");
  std::strcpy(ext, "keep");
  EXPECT_EQ(GetExtension(ext, "noext"), 0);
  EXPECT_STREQ(ext, "keep");

}

TEST(Path, AnExtensionIsRecognisedInAnyLettersAndByWholeCharacters) {
  // Letters fold one character at a time. In a.アB the B (42) matches b (62), but ア (83 41) and ヂ
  // (83 61) differ by the same 20 in their second byte and must stay apart, which a byte by byte
  // fold would get wrong.
  const struct {
    const char* m_pPath;
    const char* m_pExtension;
    int m_nHas;
  } rows[] = {
      {"a.bmp", "bmp", 1},
      {"PIC.BMP", "bmp", 1},
      {"Mixed.Bmp", "bmp", 1},
      {"bgm\a.MiD", "mid", 1},
      {"a.STG4_771", "stg4_771", 1},
      {"a.bmpx", "bmp", 0},
      {"a.bm", "bmp", 0},
      {"a", "bmp", 0},
      {"a.", "", 1},
      {"dir.bmp\file", "bmp", 0},  // the dot of a folder is no extension
      {"ソ.mid", "mid", 1},         // 83 5C before the dot
      {"表\a.WAV", "wav", 1},
      // Double-byte extensions compare whole: a trail byte of a letter's value never folds.
      {"a.ア", "ア", 1},             // 83 41
      {"a.ア", "ヂ", 0},             // 83 41 against 83 61
      {"a.アB", "アb", 1},
      {"a.ソ", "ソ", 1},             // 83 5C
      {"a.ｂｍｐ", "bmp", 0},        // full-width letters are other characters
  };
  for (const auto& row : rows)
    EXPECT_EQ(HasExtension(row.m_pPath, row.m_pExtension), row.m_nHas) << row.m_pPath << " " << row.m_pExtension;
}

TEST(Path, LongResultsAreRefusedNotOverrun) {
  // The result would be 304 bytes, 300 letters and an extension of 4. The call returns 0 and still
  // leaves a terminated text of 259 bytes in out.
  std::string longName(300, 'a');
  longName += ".ogg";
  char out[kMaxPath];
  EXPECT_EQ(ChangeExtension(out, longName.c_str(), "mid"), 0);
  EXPECT_EQ(std::strlen(out), 259u);
}

TEST(Path, FolderFunctions) {
  cScratchFolder folder;
  EXPECT_EQ(MakeDirectory("data\\"), 1);
  EXPECT_EQ(MakeDirectory("data"), 1);
  EXPECT_EQ(DirectoryExists("data"), 1);
  WriteFileBytes("data\\ソ.plt4", Hex("00"));
  WriteFileBytes("data\\b.plt4", Hex("00"));
  WriteFileBytes("data\\c.dat", Hex("00"));
  WriteFileBytes("data\\UP.PLT4", Hex("00"));
  WriteFileBytes("data\\d.plt4x", Hex("00"));
  EXPECT_EQ(FileExists("data\\ソ.plt4"), 1);
  EXPECT_EQ(FileExists("data"), 0);
  cVector<cString> files;
  EXPECT_EQ(FindFiles(files, "data", "plt4"), 1);
  // Sorting removes any dependence on the order in which the folder is read. Bytes decide it: U is
  // 55, b is 62 and ソ begins with 83.
  std::sort(files.begin(), files.end());
  ASSERT_EQ(files.size(), 3u) << "an extension in other letters counts, a longer one does not";
  EXPECT_EQ(files[0], "data\\UP.PLT4");
  EXPECT_EQ(files[1], "data\\b.plt4");
  EXPECT_EQ(files[2], "data\\ソ.plt4");
  // A pattern of three letters also matches longer extensions (as 8.3 names): they do not count.
  WriteFileBytes("data\\e.datx", Hex("00"));
  cVector<cString> dat;
  EXPECT_EQ(FindFiles(dat, "data", "dat"), 1);
  EXPECT_EQ(dat, cVector<cString>{"data\\c.dat"});
  cVector<cString> none;
  EXPECT_EQ(FindFiles(none, "data", "zzz"), 0);
  EXPECT_EQ(FindFiles(none, "nowhere", "plt4"), 0);
  EXPECT_EQ(DeletePath("data\\c.dat"), 1);
  EXPECT_EQ(PathExists("data\\c.dat"), 0);
}

TEST(Path, AssignRelativePath) {
  cScratchFolder folder;
  cString target = "kept";
  std::string inside = (std::filesystem::current_path() / "data" / "stg4" / "a.stg4_771").string();
  EXPECT_EQ(AssignRelativePath(target, inside.c_str()), 1);
  EXPECT_EQ(target, ".\\data\\stg4\\a.stg4_771");
  EXPECT_EQ(AssignRelativePath(target, "bmp\\背景.bmp"), 1);
  EXPECT_EQ(target, "bmp\\背景.bmp");
  // Set again so that the last check can show that none of the three refused paths touched the
  // target.
  target = "kept";
#ifdef _WIN32
  const char* elsewhere = "Q:\\elsewhere\\a.bmp";  // another drive
#else
  const char* elsewhere = "/elsewhere/a.bmp";
#endif
  EXPECT_EQ(AssignRelativePath(target, elsewhere), 0);
  EXPECT_EQ(AssignRelativePath(target, ""), 0);
  EXPECT_EQ(AssignRelativePath(target, nullptr), 0);
  EXPECT_EQ(target, "kept");
}

TEST(Path, TwoPathsNameOneFileAsWindowsTellsIt) {
  cScratchFolder folder;
  MakeDirectory("data");
  WriteFileBytes("data\\x.dat", Hex("01"));
  WriteFileBytes("data\\z.dat", Hex("01"));
  // x.dat and y.dat are now one file under two names, so the row expecting 1 for them cannot be
  // met by comparing text. z.dat has the same bytes but is a separate file, which rules out
  // comparing contents.
  std::filesystem::create_hard_link(HostPath("data\\x.dat"), HostPath("data\\y.dat"));
  // The table keeps a pointer into this string, so it must live as long as the rows do.
  const std::string whole = (std::filesystem::current_path() / "data" / "stg4" / "a.stg4_771").string();
  const struct {
    const char* m_pFirst;
    const char* m_pSecond;
    int m_nSame;
  } rows[] = {
      // Names, where no file is.
      {"data\\stg4\\a.stg4_771", "DATA\\Stg4\\A.STG4_771", 1},
      {".\\data\\stg4\\a.stg4_771", "data\\stg4\\a.stg4_771", 1},
      {"data\\stg4\\sub\\..\\a.stg4_771", "data\\stg4\\a.stg4_771", 1},
      {whole.c_str(), "data\\stg4\\a.stg4_771", 1},
      {"data\\stg4\\", "data\\stg4", 1},
      {"data\\stg4\\a.stg4_771", "data\\stg4\\a.stg4_700", 0},
      {"data\\stg4\\a", "data\\stg4\\ab", 0},
      {"ア.stg4_771", "ヂ.stg4_771", 0},  // 83 41 and 83 61: trail bytes of a letter's value
      {"ソa", "ソA", 1},                  // 83 5C: a trail byte of a backslash's value
      {"表\\x", "表\\X", 1},
      // Files: the same file under two names, two files, one file in other letters.
      {"data\\x.dat", "data\\y.dat", 1},
      {"data\\x.dat", "data\\z.dat", 0},
      {"data\\x.dat", "Data\\X.DAT", 1},
  };
  for (const auto& row : rows) EXPECT_EQ(SameFile(row.m_pFirst, row.m_pSecond), row.m_nSame) << row.m_pFirst << " " << row.m_pSecond;
#ifdef _WIN32
  // As the system compares names: full-width letters fold too, and a character is one whichever of
  // its code page 932 forms spells it (81 E6 and FA 5B).
  EXPECT_EQ(SameFile("data\\ａ.stg4_771", "data\\Ａ.stg4_771"), 1);
  EXPECT_EQ(SameFile("data\\∵", "data\\\xFA\x5B"), 1);
#endif
}

TEST(Path, AFileIsListedOnceHoweverItsPathIsSpelt) {
  cScratchFolder folder;
  MakeDirectory("pic");
  for (const char* name : {"pic\\a.bmp", "pic\\ア.bmp", "pic\\ヂ.bmp"}) WriteFileBytes(name, Hex("00"));
  cVector<cString> files;
  const struct {
    const char* m_pPath;
    int m_nAdded;
  } rows[] = {
      {"pic\\a.bmp", 1},     {"PIC\\A.BMP", 0},  {".\\pic\\a.bmp", 0}, {"Pic\\.\\a.Bmp", 0},
      {"pic\\ア.bmp", 1},    {"pic\\ヂ.bmp", 1},  // 83 41 and 83 61: two files
      {"pic\\missing.bmp", 1}, {"PIC\\MISSING.bmp", 0},  // no file: the names, letter case aside
  };
  // The list grows from row to row, so the order of the rows counts: the second, third and fourth
  // give 0 because the first has put pic\a.bmp in. The spelling that came first is the one kept.
  for (const auto& row : rows) EXPECT_EQ(AddUniqueFiles(files, {row.m_pPath}), row.m_nAdded) << row.m_pPath;
  const cVector<cString> listed = {"pic\\a.bmp", "pic\\ア.bmp", "pic\\ヂ.bmp", "pic\\missing.bmp"};
  EXPECT_EQ(files, listed);
  // Several at once: each is compared with those before it as well.
  EXPECT_EQ(AddUniqueFiles(files, {"pic\\b.bmp", "Pic\\B.bmp", "PIC\\A.bmp"}), 1);
  EXPECT_EQ(files.Count(), 5);
  EXPECT_EQ(files.back(), "pic\\b.bmp");
  EXPECT_EQ(AddUniqueFiles(files, listed), 0);
}

TEST(Path, AMoveSaysWhatItLeftOnTheDisk) {
  cScratchFolder folder;
  MakeDirectory("data");
  const char* target = "data\\target.dat";
  const char* source = "data\\source.dat";
  const Bytes moved = Hex("01 02 03"), there = Hex("09");
  enum { kNone, kFile, kReadOnly, kFolder };
  const struct {
    const char* m_pName;
    int m_nTarget;
    bool m_bSource;
    bool m_bMoveFails;  // as from another volume: the move's rename fails
    bool m_bCopyFails;  // a folder stands where the copy's temporary goes
    eMoved m_nResult;
  } rows[] = {
      {"to a free name", kNone, true, false, false, kMoved},
      {"over a file", kFile, true, false, false, kMoved},
      {"as a copy when it cannot be moved", kNone, true, true, false, kMoved},
      {"neither moved nor copied", kFile, true, true, true, kNotMoved},
      {"never over a read-only file", kReadOnly, true, false, false, kNotMoved},
      {"never over a folder", kFolder, true, false, false, kNotMoved},
      {"nothing to move", kFile, false, false, false, kNotMoved},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_pName);
    if (row.m_nTarget == kFolder) MakeDirectory(target);
    if (row.m_nTarget == kFile || row.m_nTarget == kReadOnly) WriteFileBytes(target, there);
    if (row.m_nTarget == kReadOnly) SetReadOnly(target, true);
    if (row.m_bSource) WriteFileBytes(source, moved);
    // With the rename failing as well, a folder under the temporary's name leaves no way to copy,
    // and MoveFileOver has to give up with both files as they were.
    if (row.m_bCopyFails) MakeDirectory("data\\target.dat.~tmp");
    // Taken after the set-up and before the call, as the state a refused move has to leave behind.
    const std::string targetBefore = FileState(target), sourceBefore = FileState(source);
    {
      // The object lives for this block alone, so the file calls that check and clean up
      // afterwards are not disturbed.
      cFileCallFaults faults(row.m_bMoveFails ? 1 : 0);
      EXPECT_EQ(MoveFileOver(target, source), row.m_nResult);
    }
    std::filesystem::remove(HostPath("data\\target.dat.~tmp"));
    if (row.m_nResult == kMoved) {
      EXPECT_EQ(ReadFileBytes(target), moved);
      EXPECT_FALSE(PathExists(source));
    } else {
      EXPECT_EQ(FileState(target), targetBefore);
      EXPECT_EQ(FileState(source), sourceBefore);
    }
    EXPECT_FALSE(PathExists("data\\target.dat.~tmp"));
    // The rows share the same two paths, so the target is made writable and both are cleared
    // before the next set-up. remove_all also takes the folder that one row puts there.
    if (row.m_nTarget == kReadOnly) SetReadOnly(target, false);
    std::filesystem::remove_all(HostPath(target));
    DeletePath(source);
  }
}

TEST(Path, AFreeNameIsTheFirstThatNamesNothing) {
  cScratchFolder folder;
  auto numbered = [](const cString& base, int number) {
    cString name;
    name.Format("%s%d", base.GetStr(), number);
    return name;
  };
  WriteFileBytes("n1", Hex("01"));
  MakeDirectory("n2");
  cString name;
  // n1 is a file and n2 a folder; both count as taken, so the search stops at n3.
  EXPECT_EQ(FreeFileName(name, numbered, "n"), 1);
  EXPECT_EQ(name, "n3");
  // This callback ignores the number and names the existing n1 again and again, so the search must
  // end by itself and report 0.
  EXPECT_EQ(FreeFileName(name, [](const cString& base, int) { return base; }, "n1"), 0) << "every name taken";
}

TEST(Path, ARelativePathIsNeverCut) {
  cScratchFolder folder;
  cString path(std::string(300, 'a') + "\\b.dat");
  // At 306 bytes the path exceeds the 259 that a path buffer holds; the call refuses it and leaves
  // the string whole.
  EXPECT_EQ(MakeRelativePath(path), 0);
  EXPECT_EQ(path, std::string(300, 'a') + "\\b.dat");
}

TEST(Path, FilesBelowAFolderInItsSubfolders) {
  cScratchFolder folder;
  // Names that end in a byte 5C, which is no separator.
  for (const char* made : {"default", "default\\ソ", "default\\ソ\\表\\", "default\\empty"})
    EXPECT_EQ(MakeDirectory(made), 1) << made;
  EXPECT_EQ(DirectoryExists("default\\ソ\\表"), 1);
  for (const char* file : {"default\\a.dat", "default\\ソ\\b.dat", "default\\ソ\\表\\能.dat"})
    WriteFileBytes(file, Hex("00"));
  cVector<cString> files;
  EXPECT_EQ(FindFilesBelow(files, "default"), 1);
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (cVector<cString>{cString("default\\a.dat"), cString("default\\ソ\\b.dat"),
                                     cString("default\\ソ\\表\\能.dat")}));
  cVector<cString> none;
  EXPECT_EQ(FindFilesBelow(none, "default\\empty"), 0);
  EXPECT_EQ(FindFilesBelow(none, "nowhere"), 0);
  EXPECT_TRUE(none.empty());
}

// The temporary of a move's copy is checked before the move: nothing lies at the target after.
TEST(Path, AMoveToAPathTooLongForItsTemporaryMovesNothing) {
  cScratchFolder scratch;
  cCurrentFolder deep(MakeFolderOfLength(200, "a"));
  WriteFileBytes("s", Hex("01"));
  const std::string tooLong(54, 't');  // 255 bytes and a temporary's 5
  EXPECT_EQ(MoveFileOver(tooLong.c_str(), "s"), kNotMoved);
  EXPECT_EQ(PathExists(tooLong.c_str()), 0);
  EXPECT_EQ(ReadFileBytes("s"), Hex("01"));
  // One byte less makes 200 + 1 + 53 = 254, and with the temporary's 5 exactly 259, the longest
  // path that fits.
  const std::string fits(53, 't');
  EXPECT_EQ(MoveFileOver(fits.c_str(), "s"), kMoved);
  EXPECT_EQ(ReadFileBytes(fits), Hex("01"));
}
