/*
 * Checks how records and tables of records are written to data files and read back. Two small
 * record types, a holder and the entries in it, go through the save and load calls, and the
 * results are compared as values and as raw bytes. The larger part covers failure: damaged input
 * must leave the object in memory as it was, and a save that fails or stops must leave a whole
 * file on the disk. The version of the last file read is kept in a static of cApplication, which
 * loads change and some tests set by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/DataFile.h"
#include "app/PathLimit.h"
#include "app/PathUtil.h"
#include "app/cApplication.h"
#include "tests/support/FileCallFaults.h"
#include "tests/support/TestSupport.h"

namespace {

// A record with a list beside its registered fields. The base class handles the number and the
// name; the tags are stored behind them by the overrides of Load and Save.
class cEntry : public cDataRecord {
public:
  int32_t m_nValue = 0;
  cString m_strName;
  cVector<cString> m_vTags;
  cEntry() {
    RegisterFields(kDataVersion);
    // The value is assigned after Clear, so that a new entry holds 3 whatever Clear does to the
    // registered fields.
    Clear();
    m_nValue = 3;  // the default that LoadList starts from
  }
  void RegisterFields(uint32_t) override {
    ClearFields();
    RegisterInt(&m_nValue);
    RegisterString(&m_strName);
  }
  // Load must take the parts in the order in which Save writes them, fields first and tags second,
  // because nothing in the stream names them.
  void Load(cReadStream& stream) override {
    cDataRecord::Load(stream);
    LoadList(m_vTags, stream);
  }
  void Save(cWriteStream& stream) override {
    cDataRecord::Save(stream);
    SaveList(m_vTags, stream);
  }
};

// A record that owns a list of other records, so that one file covers nested loading: flag, entry
// count, then each entry with its own tags.
class cHolder : public cDataRecord {
public:
  int32_t m_nFlag = 1;
  cVector<cEntry> m_vEntries;
  cHolder() { RegisterFields(kDataVersion); }
  void RegisterFields(uint32_t) override {
    ClearFields();
    RegisterInt(&m_nFlag);
  }
  void Load(cReadStream& stream) override {
    cDataRecord::Load(stream);
    LoadList(m_vEntries, stream);
  }
  void Save(cWriteStream& stream) override {
    cDataRecord::Save(stream);
    SaveList(m_vEntries, stream);
  }
};

// Each entry gets one tag, so the tag list is never empty in the files that are compared or cut
// short.
cEntry MakeEntry(int value, const char* name) {
  cEntry e;
  e.m_nValue = value;
  e.m_strName = name;
  e.m_vTags.Add("t");
  return e;
}

class DataFileTest : public ::testing::Test {
protected:
  cScratchFolder m_Folder;
  // m_nVersionRead is static and so shared with every other test in the program, and the tests
  // below overwrite it.
  cVersionReadGuard m_VersionGuard;
};

}  // namespace

TEST_F(DataFileTest, EmptyTableIsEightBytes) {
  cVector<cEntry> table;
  ASSERT_EQ(SaveTableFile(table, "t.dat"), 1);
  // 03 03 00 00 is the version 771 (0x0303) with its low byte first; the other four bytes are the
  // entry count, 0.
  EXPECT_EQ(ToHex(ReadFileBytes("t.dat")), "03 03 00 00 00 00 00 00");
  // The table gets an entry and the version a wrong value, so that the load has to replace both to
  // pass.
  table.push_back(cEntry());
  cApplication::m_nVersionRead = 5;
  ASSERT_EQ(LoadTableFile(table, "t.dat"), 1);
  EXPECT_TRUE(table.empty());
  EXPECT_EQ(cApplication::m_nVersionRead, 771u);
}

TEST_F(DataFileTest, TableRoundTripIsByteIdentical) {
  cVector<cEntry> table;
  table.push_back(MakeEntry(1, "a"));
  table.push_back(MakeEntry(2, "ソ表"));
  ASSERT_EQ(SaveTableFile(table, "t.dat"), 1);
  // Comparing bytes as well as values also finds a field that is saved but not loaded, as the
  // second save would then differ.
  Bytes first = ReadFileBytes("t.dat");
  cVector<cEntry> back;
  ASSERT_EQ(LoadTableFile(back, "t.dat"), 1);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1].m_strName, "ソ表");
  ASSERT_EQ(SaveTableFile(back, "u.dat"), 1);
  EXPECT_EQ(ReadFileBytes("u.dat"), first);
}

TEST_F(DataFileTest, DamagedTableFailsAndKeepsTheTable) {
  cVector<cEntry> source;
  source.push_back(MakeEntry(1, "abc"));
  SaveTableFile(source, "t.dat");
  Bytes good = ReadFileBytes("t.dat");
  std::vector<Bytes> damaged;
  // Each cut keeps the 4 bytes of the version and loses at least the last byte, so every possible
  // length of a broken body is tried.
  for (size_t cut = 4; cut < good.size(); ++cut) damaged.push_back(Bytes(good.begin(), good.begin() + cut));
  // A version followed by a count of 2147483647 and no entries at all; the next one breaks off
  // inside the version.
  damaged.push_back(Cat({U32(771), U32(0x7FFFFFFF)}));
  damaged.push_back(Hex("03 03"));
  for (const Bytes& bytes : damaged) {
    WriteFileBytes("bad.dat", bytes);
    cVector<cEntry> table;
    // The table holds something before each load, so that one which cleared or filled it before
    // failing would show.
    table.push_back(MakeEntry(9, "keep"));
    EXPECT_EQ(LoadTableFile(table, "bad.dat"), 0) << ToHex(bytes);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].m_strName, "keep");
    EXPECT_EQ(ReadFileBytes("bad.dat"), bytes) << "the file is untouched";
  }
}

TEST_F(DataFileTest, LoadListStartsFromDefaultsButVectorLoadKeeps) {
  cHolder h;
  h.m_vEntries.push_back(MakeEntry(1, "a"));
  h.m_vEntries.push_back(MakeEntry(2, "b"));
  cWriteStream out;
  h.Save(out);

  // An older version without numeric fields in the entries: LoadList gives the defaults.
  cVector<cEntry> five(5, MakeEntry(8, "x"));
  cWriteStream body;
  // The count of entries. Each of them then consists of three zero counts.
  body.WriteU32(2);
  for (int i = 0; i < 2; ++i) {
    body.WriteU32(0);  // no numeric fields stored
    body.WriteU32(0);  // no strings
    body.WriteU32(0);  // no tags
  }
  cReadStream in1(body.Bytes());
  // The stream holds a bare list without the version that starts a file, so the version is set by
  // hand here.
  cApplication::m_nVersionRead = kDataVersion;
  // The five old elements hold 8 and the stream stores no number, so the expected 3 can only come
  // from a newly built entry.
  ASSERT_EQ(cDataRecord::LoadList(five, in1), 1);
  ASSERT_EQ(five.size(), 2u);
  EXPECT_EQ(five[0].m_nValue, 3) << "from the defaults, not from the element before";
  EXPECT_EQ(five[1].m_nValue, 3);

  // Three strings are in the list and two in the stream; after the load the size is the stored
  // count.
  cVector<cString> kept{cString("a"), cString("b"), cString("c")};
  cReadStream in2(Cat({U32(2), StoredString("x"), StoredString("y")}));
  ASSERT_EQ(kept.Load(in2), 1);
  EXPECT_EQ(kept.size(), 2u);
}

TEST_F(DataFileTest, RecordFileRoundTripAndFailures) {
  cHolder h;
  h.m_nFlag = 5;
  h.m_vEntries.push_back(MakeEntry(4, "d"));
  ASSERT_EQ(h.SaveFile("h.dat"), 1);
  cHolder back;
  ASSERT_EQ(back.LoadFile("h.dat"), 1);
  EXPECT_EQ(back.m_nFlag, 5);
  ASSERT_EQ(back.m_vEntries.size(), 1u);
  EXPECT_EQ(back.m_vEntries[0].m_strName, "d");

  // A file that cannot be opened must leave the version read before it, so 123 has to survive.
  cApplication::m_nVersionRead = 123;
  EXPECT_EQ(back.LoadFile("missing.dat"), 0);
  EXPECT_EQ(cApplication::m_nVersionRead, 123u);
  EXPECT_EQ(back.LoadFile(""), 0);

  // A damaged file fails and leaves the record exactly as it was.
  Bytes good = ReadFileBytes("h.dat");
  // The entry's tags are the last thing in the file, so the load gets past the flag and the
  // entry's name before it runs out of bytes.
  WriteFileBytes("cut.dat", Bytes(good.begin(), good.end() - 3));
  // The file holds 5. With 6 in memory, a flag copied from the damaged file would be noticed.
  back.m_nFlag = 6;
  EXPECT_EQ(back.LoadFile("cut.dat"), 0);
  EXPECT_EQ(back.m_nFlag, 6);
  EXPECT_EQ(back.m_vEntries.size(), 1u);
  WriteFileBytes("short.dat", Hex("03 03 00"));
  EXPECT_EQ(back.LoadFile("short.dat"), 0);
}

TEST_F(DataFileTest, FailedSaveKeepsThePreviousFile) {
  cHolder h;
  ASSERT_EQ(h.SaveFile("h.dat"), 1);
  Bytes before = ReadFileBytes("h.dat");
  EXPECT_EQ(h.SaveFile("no_such_folder\\h.dat"), 0);
  std::string longPath(300, 'a');
  EXPECT_EQ(h.SaveFile(longPath.c_str()), 0);
  // The stream is opened directly, so that it can be made to fail after some bytes have been
  // written. CloseDataFile is what reports the failure, and it also removes the temporary.
  cWriteStream* stream = OpenDataFileWrite("h.dat");
  ASSERT_NE(stream, nullptr);
  stream->WriteU32(1);
  stream->Fail();  // as a full disk would
  EXPECT_EQ(CloseDataFile(stream), 0);
  EXPECT_EQ(ReadFileBytes("h.dat"), before);
  EXPECT_FALSE(FileThere("h.dat.~tmp"));
}

TEST_F(DataFileTest, EveryFailedFileCallKeepsThePreviousFile) {
  // Big enough to be written in several parts.
  cVector<cEntry> table;
  for (int i = 0; i < 12000; ++i) table.push_back(MakeEntry(i, "entry"));
  ASSERT_EQ(SaveTableFile(table, "t.dat"), 1);
  table[5].m_strName = "changed";
  // The table was changed first, so the file only holds "changed" once a save has gone through.
  // The load below finds it, which shows that the helper ends with a save that works.
  int calls = ExpectEveryFailureKeepsTheFile("t.dat", [&] { return SaveTableFile(table, "t.dat"); });
  EXPECT_GE(calls, 6) << "three writes, the flush, the close and the rename";
  cVector<cEntry> back;
  ASSERT_EQ(LoadTableFile(back, "t.dat"), 1);
  EXPECT_EQ(back[5].m_strName, "changed");

  cHolder h;
  ASSERT_EQ(h.SaveFile("h.dat"), 1);
  h.m_nFlag = 9;
  // The small record fits in one write, so the calls are that write, the flush, the close and the
  // rename.
  EXPECT_EQ(ExpectEveryFailureKeepsTheFile("h.dat", [&] { return h.SaveFile("h.dat"); }), 4);
}

TEST_F(DataFileTest, AStopBetweenAnyTwoStepsLeavesAWholeFile) {
  cVector<cEntry> table;
  for (int i = 0; i < 12000; ++i) table.push_back(MakeEntry(i, "old"));
  ASSERT_EQ(SaveTableFile(table, "t.dat"), 1);
  Bytes before = ReadFileBytes("t.dat");
  // "new" is as long as "old", so both files have the same size and only their contents tell them
  // apart.
  for (cEntry& entry : table) entry.m_strName = "new";
  // Where the program may stop, the file in place is the previous one or the new one, never a part
  // or none.
  std::vector<Bytes> seen;
  std::string trace;
  {
    // The callback reads the file in place before each file call of the save, which is the state
    // that a stop at that point would leave. The inner block ends the watch before the test reads
    // the file itself.
    cFileCallFaults watch(0, [&] { seen.push_back(ReadFileBytes("t.dat")); });
    ASSERT_EQ(SaveTableFile(table, "t.dat"), 1);
    trace = watch.Trace();
  }
  // This adds the state after the last call, which the callback does not see.
  seen.push_back(ReadFileBytes("t.dat"));
  Bytes after = seen.back();
  // The last three calls are the flush, the close and the rename, in that order. Renaming before
  // the flush could put a file in place whose contents are not on the disk yet.
  EXPECT_EQ(trace.substr(trace.size() - 3), "fcr") << "flushed to the disk before the one replace";
  ASSERT_NE(after, before);
  for (size_t k = 0; k < seen.size(); ++k) EXPECT_TRUE(seen[k] == before || seen[k] == after) << "stopped before call " << k + 1;
}

TEST_F(DataFileTest, ACopyLeftAsideTakesThePlaceOfAMissingFile) {
  // What a save of an earlier version left when it stopped between its two renames.
  cVector<cEntry> table;
  table.push_back(MakeEntry(4, "aside"));
  ASSERT_EQ(SaveTableFile(table, "t.dat"), 1);
  Bytes saved = ReadFileBytes("t.dat");
  WriteFileBytes("t.dat.~old", saved);
  // Now only the copy is left. The load has to move it to t.dat, not just read it, as the checks
  // on both names show.
  DeletePath("t.dat");
  cVector<cEntry> back;
  ASSERT_EQ(LoadTableFile(back, "t.dat"), 1);
  EXPECT_EQ(back[0].m_strName, "aside");
  EXPECT_EQ(ReadFileBytes("t.dat"), saved);
  EXPECT_FALSE(FileThere("t.dat.~old"));

  // Beside a file that is there, the copy is left alone.
  WriteFileBytes("t.dat.~old", Hex("03 03 00 00 05 00 00 00"));
  ASSERT_EQ(LoadTableFile(back, "t.dat"), 1);
  EXPECT_EQ(back.size(), 1u);
  EXPECT_TRUE(FileThere("t.dat.~old"));
}

TEST_F(DataFileTest, NewestNumberedFile) {
  char found[kMaxPath] = "untouched";
  // When nothing matches, the result is 0 and the caller's buffer keeps its text.
  EXPECT_EQ(FindNewestNumberedFile(found, "a.stg4", "stg4"), 0);
  EXPECT_STREQ(found, "untouched");
  WriteFileBytes("a.stg4_099", Hex("00"));
  ASSERT_EQ(FindNewestNumberedFile(found, "a.stg4", "stg4"), 1);
  EXPECT_STREQ(found, "a.stg4_099");
  WriteFileBytes("a.stg4_754", Hex("00"));
  WriteFileBytes("a.stg4_771", Hex("00"));
  // The highest number wins, 771 over 754 and 099. The name may end in the plain extension, in
  // _*** or, as below, in another extension, which is replaced by the one given.
  ASSERT_EQ(FindNewestNumberedFile(found, "a.stg4_***", "stg4"), 1);
  EXPECT_STREQ(found, "a.stg4_771");
  cString result;
  ASSERT_EQ(FindNewestNumberedFile(result, cString("a.x"), "stg4"), 1);
  EXPECT_EQ(result, "a.stg4_771");
}

TEST_F(DataFileTest, AFolderWhereTheFileGoesStaysAFolder) {
  // A folder already has the name of the file. The save must fail without replacing it and without
  // leaving a temporary or a copy beside it.
  MakeDirectory("h.dat");
  cHolder h;
  EXPECT_EQ(h.SaveFile("h.dat"), 0);
  EXPECT_EQ(DirectoryExists("h.dat"), 1);
  EXPECT_FALSE(FileThere("h.dat.~tmp"));
  EXPECT_FALSE(FileThere("h.dat.~old"));
}

// A save writes a temporary 5 bytes longer than its file first: a file whose temporary would not fit
// a path buffer is refused before anything is written, and the box names the whole path.
TEST_F(DataFileTest, ASaveWhoseTemporaryWouldNotFitIsRefusedBeforeItWritesAndSaysWhy) {
  cCurrentFolder deep(MakeFolderOfLength(200, "ソ表能"));
  // The last two rows both have 27 characters but differ by one byte, so the limit has to count
  // bytes. The sum for the longest name that fits is 200 + 1 + 53 = 254.
  const struct {
    std::string m_strName;  // after the folder's 200 bytes and a backslash
    bool m_bSaved;
  } rows[] = {
      {std::string(53, 'x'), true},                     // 254 bytes, 259 with the temporary
      {std::string(54, 'y'), false},                    // 255
      {"ソ表能ソ表能ソ表能ソ表能ソ表能ソ表能ソ表能ソ表能ソ表x", true},  // 53 bytes in 27 characters
      {"能表ソ能表ソ能表ソ能表ソ能表ソ能表ソ能表ソ能表ソ能表ソ", false},  // 54 bytes in 27 characters
  };
  cFakeShell shell;
  cHolder h;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_strName);
    const char* name = row.m_strName.c_str();
    shell.m_vBoxes.clear();
    // SaveRefusal gives the answer before the save is tried, and the two must agree.
    EXPECT_EQ(SaveRefusal(name), row.m_bSaved ? kSaveAllowed : kRefusedPath);
    EXPECT_EQ(SaveFileReported(h, name), row.m_bSaved ? 1 : 0);
    EXPECT_EQ(FileExists(name), row.m_bSaved ? 1 : 0);
    EXPECT_EQ(PathExists((row.m_strName + ".~tmp").c_str()), 0);
    if (row.m_bSaved) {
      EXPECT_TRUE(shell.m_vBoxes.empty());
      continue;
    }
    ASSERT_EQ(shell.m_vBoxes.size(), 1u);
    // Both refused rows come to 255 bytes, so one expected text serves them. It gives the name as
    // passed in, the reason, and then the whole path broken into lines.
    EXPECT_EQ(shell.m_vBoxes[0].m_strText, row.m_strName + " の保存に失敗しました！\n"
                                               "パスが長すぎます！（255 バイト。254 バイトまでです）\n" +
                                               std::string(PathOnLines(WholePath(name).GetStr())));
  }
  cVector<cString> files;
  FindFilesBelow(files, ".");
  EXPECT_EQ(files.size(), 2u) << "the two that fit, and nothing else";
}

// A name that ends in dots or spaces is saved as the system names the file, and so is the temporary
// beside it: in a folder of 218 characters, "t" and 36 dots is the file t, and no temporary whose
// whole path the system could make but not rename or delete again stays behind.
TEST_F(DataFileTest, ANameEndingInDotsOrSpacesIsSavedAsTheFilesOwnAndLeavesNothingBehind) {
  cCurrentFolder deep(MakeFolderOfLength(218, "d"));
  const std::string folder = WholePath(".").GetStr();
  cFakeShell shell;
  cHolder h;
  for (const std::string& name : {"t" + std::string(36, '.'), std::string("tdot..."), std::string("v . .")}) {
    SCOPED_TRACE(name);
    // As written, the first path has 218 + 1 + 37 = 256 characters, over the limit of 254. It is
    // saved all the same, because the name without its dots makes only 220.
    EXPECT_EQ(SaveFileReported(h, (folder + "\\" + name).c_str()), 1);
  }
  EXPECT_TRUE(shell.m_vBoxes.empty());
  cVector<cString> files;
  FindFilesBelow(files, ".");
  // Sorted, so that the check does not depend on the order in which the files are found.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (cVector<cString>{cString(".\\t"), cString(".\\tdot"), cString(".\\v")}));
}

