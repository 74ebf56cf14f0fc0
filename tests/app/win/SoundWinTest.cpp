// Sound under Wine: with the null ALSA device waveOut and MCI really play; run again with
// VX_WINE_NO_SOUND set, there is no device at all. MIDI streams have no sequencer either way.
#include <gtest/gtest.h>

#include <windows.h>
#include <mmsystem.h>

#include <functional>

#include "app/MessageBox.h"
#include "app/PathUtil.h"
#include "app/cBgmManager.h"
#include "app/cMciSound.h"
#include "app/win/cMidiStreamWin.h"
#include "app/win/cShellWin.h"
#include "app/win/cSoundWin.h"
#include "tests/support/MidiFixtures.h"
#include "tests/support/OggFixtures.h"
#include "tests/support/TestSupport.h"
#include "tests/support/win/BoxAnswerer.h"

namespace {

// Wine maps drive Z: to the root of the Unix file system, so this is a file of the host's ALSA
// sounds.
const char* const kWaveFile = "Z:\\usr\\share\\sounds\\alsa\\Front_Center.wav";

// Tests either skip or take another set of expectations when this is false, so that both runs can
// pass.
bool HasSoundDevice() { return waveOutGetNumDevs() > 0; }

// Tests the condition before the clock, so it is evaluated at least once, and gives up with false
// after the limit. The unsigned difference stays right when the tick count wraps to zero.
bool WaitFor(const std::function<bool()>& done, DWORD milliseconds = 60000) {
  for (DWORD start = GetTickCount(); !done(); Sleep(5))
    if (GetTickCount() - start > milliseconds) return false;
  return true;
}

// Asks the system for the text, so the expected log lines match in whatever language it answers.
std::string MidiErrorText(MMRESULT code) {
  char text[MAXERRORLENGTH];
  midiOutGetErrorTextA(code, text, sizeof text);
  return text;
}

// Gives 0 when the command fails, as it does for a closed device. The MCI modes themselves are not
// 0, so the tests read 0 as closed.
DWORD MciMode(uint32_t device) {
  MCI_STATUS_PARMS status = {};
  status.dwItem = MCI_STATUS_MODE;
  if (mciSendCommandA(device, MCI_STATUS, MCI_STATUS_ITEM, reinterpret_cast<DWORD_PTR>(&status))) return 0;
  return status.dwReturn;
}

// Every call the editor makes on the library's player objects, in order, then on to the real object.
std::vector<std::string> g_vVoxCalls;
// Set by cTestSoundWin::FindFunction, which has to run before RecordingCreateVox can be called.
CreateVoxFunction g_pRealCreateVox;

// Stands between the caller and the library's object: commands are noted and passed on, queries
// only passed on. Queries stay out of the list because their number depends on timing and would
// make the expected order unstable.
class cRecordingVox final : public cVox {
public:
  explicit cRecordingVox(cVox* real) : m_pReal(real) {}
  uint8_t VX_STDCALL Load(const char* path) override {
    uint8_t loaded = m_pReal->Load(path);
    // Noted after the real call, unlike the other commands, because the entry contains the result.
    g_vVoxCalls.push_back(std::string("Load ") + path + " -> " + std::to_string(loaded));
    return loaded;
  }
  void VX_STDCALL Play() override { Call("Play"), m_pReal->Play(); }
  void VX_STDCALL Stop() override { Call("Stop"), m_pReal->Stop(); }
  void VX_STDCALL Reset() override { Call("Reset"), m_pReal->Reset(); }
  void VX_STDCALL SetLoopCount(int32_t count) override {
    Call("SetLoopCount " + std::to_string(count));
    m_pReal->SetLoopCount(count);
  }
  uint8_t VX_STDCALL IsPlaying() override { return m_pReal->IsPlaying(); }
  uint32_t VX_STDCALL GetPlayedFrames() override { return m_pReal->GetPlayedFrames(); }
  uint32_t VX_STDCALL GetFrameCount() override { return m_pReal->GetFrameCount(); }
  uint32_t VX_STDCALL GetSampleRate() override { return m_pReal->GetSampleRate(); }
  void VX_STDCALL Release() override {
    Call("Release");
    m_pReal->Release();
    // The wrapper ends with the object it wraps. Afterwards the pointer in g_vRecorders and the
    // one from Real() refer to nothing and must not be used.
    delete this;
  }
  // Lets a test poll the playing object directly while the recorded list stays as it is.
  cVox* Real() { return m_pReal; }

private:
  // Private, so that Release is the only way to end a recorder, and the real object is released
  // along with it.
  ~cRecordingVox() = default;
  static void Call(const std::string& call) { g_vVoxCalls.push_back(call); }
  cVox* m_pReal;
};

// Not owned: each recorder deletes itself in Release. The fixture only forgets the pointers.
std::vector<cRecordingVox*> g_vRecorders;

// A plain function, since its address is handed out in place of the library's own; that is why it
// works through globals. If the library gives null, null goes back and nothing is recorded.
cVox* RecordingCreateVox() {
  cVox* real = g_pRealCreateVox();
  if (!real) return nullptr;
  g_vRecorders.push_back(new cRecordingVox(real));
  return g_vRecorders.back();
}

// The Windows seam, with the library's name or its objects replaced where a test asks.
class cTestSoundWin : public cSoundWin {
public:
  // Installs itself as the seam for as long as it lives. Tests declare it before the cBgmManager,
  // so the manager is destroyed first, while the seam is still in place.
  cTestSoundWin() { SetSoundSeam(this); }
  ~cTestSoundWin() override { SetSoundSeam(nullptr); }
  // Only the name is exchanged; the loading is the real one, so a missing library fails as it
  // would for the program.
  void* OpenModule(const char* name) override { return cSoundWin::OpenModule(m_pszModule ? m_pszModule : name); }
  cModuleFunction FindFunction(void* module, const char* name) override {
    cModuleFunction function = cSoundWin::FindFunction(module, name);
    // A function that was not found stays null even while recording, so the failure is not hidden
    // by the replacement.
    if (!m_bRecord || !function) return function;
    g_pRealCreateVox = reinterpret_cast<CreateVoxFunction>(function);
    return reinterpret_cast<cModuleFunction>(&RecordingCreateVox);
  }
  const char* m_pszModule = nullptr;
  bool m_bRecord = false;
};

// Each test gets its own bgm and wave folders. The recorded calls and recorders are globals that
// outlive a test, so the constructor empties them.
class SoundWinTest : public ::testing::Test {
protected:
  SoundWinTest() {
    InstallShellWin();
    MakeDirectory("bgm");
    MakeDirectory("wave");
    g_vVoxCalls.clear();
    g_vRecorders.clear();
  }
  ~SoundWinTest() override { SetShell(nullptr); }
  // A real Ogg Vorbis file, copied into the project's bgm folder.
  std::string CopyOgg(const char* name, const char* as) {
    std::string target = std::string("bgm\\") + as;
    // FALSE lets the copy replace a file of the same name.
    CopyFileA(RealOggFile(name).c_str(), target.c_str(), FALSE);
    return target;
  }
  cScratchFolder m_Folder;
  cTestReportLog m_Log;
};

// Loads the library directly, past the sound seam. The destructor unloads the code, so an object
// from Create has to be released before this goes out of scope.
class cVoxLibrary {
public:
  cVoxLibrary() : m_hModule(LoadLibraryA("Vox.dll")) {}
  ~cVoxLibrary() {
    if (m_hModule) FreeLibrary(m_hModule);
  }
  cVox* Create() {
    auto create = reinterpret_cast<CreateVoxFunction>(reinterpret_cast<void*>(GetProcAddress(m_hModule, "CreateVox")));
    return create ? create() : nullptr;
  }
  HMODULE m_hModule;
};

}  // namespace

TEST_F(SoundWinTest, VoxDecodesARealFileLoopsAndStops) {
  if (!HasSoundDevice()) GTEST_SKIP() << "no sound device";
  std::string path = CopyOgg("bell.oga", "bell.ogg");
  // The expected frames and rate are read from the file's own bytes, independently of the library
  // under test.
  cOggFacts facts = ReadOggFacts(ReadFileBytes(path));
  ASSERT_GT(facts.m_nFrames, 0u);
  cVoxLibrary library;
  ASSERT_NE(library.m_hModule, nullptr) << "Vox.dll beside the test program";
  cVox* vox = library.Create();
  ASSERT_NE(vox, nullptr);
  ASSERT_EQ(vox->Load(path.c_str()), 1);
  EXPECT_EQ(vox->GetFrameCount(), facts.m_nFrames);
  EXPECT_EQ(vox->GetSampleRate(), facts.m_nRate);

  // The count is of repeats after the first time: 0 plays the piece once, and 2 below plays it
  // three times.
  vox->SetLoopCount(0);
  vox->Play();
  EXPECT_EQ(vox->IsPlaying(), 1);
  ASSERT_TRUE(WaitFor([&] { return !vox->IsPlaying(); })) << "a piece played once ends";
  EXPECT_EQ(vox->GetPlayedFrames(), facts.m_nFrames) << "every decoded frame went through the device";

  vox->SetLoopCount(2);
  vox->Play();
  ASSERT_TRUE(WaitFor([&] { return !vox->IsPlaying(); }));
  EXPECT_EQ(vox->GetPlayedFrames(), 3 * facts.m_nFrames) << "two loops after the first time";

  // More than five passes is beyond anything the earlier counts could give, so reaching it and
  // still playing shows that the piece goes on.
  vox->SetLoopCount(kVoxLoopForever);
  vox->Play();
  ASSERT_TRUE(WaitFor([&] { return vox->GetPlayedFrames() > 5 * facts.m_nFrames; }));
  EXPECT_EQ(vox->IsPlaying(), 1) << "still looping";
  vox->Stop();
  EXPECT_EQ(vox->IsPlaying(), 0);
  // Two readings 100 ms apart: if a buffer were still being fed after Stop, the second would be
  // higher.
  uint32_t played = vox->GetPlayedFrames();
  Sleep(100);
  EXPECT_EQ(vox->GetPlayedFrames(), played) << "nothing plays after Stop";
  // Has to come before the end of the test, where cVoxLibrary unloads the code behind this
  // pointer.
  vox->Release();
}

TEST_F(SoundWinTest, VoxLoadsOnlyOggVorbisThatCanPlay) {
  WriteFileBytes("bgm/b.mid", kSmfFormat0);
  CopyFileA(kWaveFile, "wave\\a.wav", FALSE);
  std::string ogg = CopyOgg("complete.oga", "c.ogg");
  cVoxLibrary library;
  cVox* vox = library.Create();
  ASSERT_NE(vox, nullptr);
  // A missing file, a MIDI file, a wave file and an empty path. After each failed load Play must
  // do nothing, so the caller may call it without looking at the result.
  for (const char* path : {"bgm\\none.ogg", "bgm\\b.mid", "wave\\a.wav", ""}) {
    EXPECT_EQ(vox->Load(path), 0) << path;
    vox->Play();
    EXPECT_EQ(vox->IsPlaying(), 0) << path;
  }
  // Without a device even a good file cannot play, so it does not load.
  EXPECT_EQ(vox->Load(ogg.c_str()), HasSoundDevice() ? 1 : 0);
  vox->Release();
}

// As the editor loads it, the library refuses a damaged file, or, where the damage lies after the
// headers, plays it, loops it and ends; the program goes on and still plays a good file whole.
TEST_F(SoundWinTest, VoxRefusesDamagedFilesOrPlaysThemToAnEnd) {
  std::string good = CopyOgg("complete.oga", "good.ogg");
  // The undamaged file's length is the upper bound for whatever the damaged copies claim or play.
  uint32_t frames = static_cast<uint32_t>(ReadOggFacts(ReadFileBytes(good)).m_nFrames);
  cVoxLibrary library;
  cVox* vox = library.Create();
  ASSERT_NE(vox, nullptr);
  for (const cDamagedOgg& damaged : DamagedOggFiles()) {
    WriteFileBytes("bgm/damaged.ogg", damaged.m_vBytes);
    uint8_t loaded = vox->Load("bgm\\damaged.ogg");
    // Damage that makes a file unplayable and a missing device lead to the same result: no load,
    // and a Play without effect.
    if (!damaged.m_bPlayable || !HasSoundDevice()) {
      EXPECT_EQ(loaded, 0) << damaged.m_strName;
      vox->Play();
      EXPECT_EQ(vox->IsPlaying(), 0) << damaged.m_strName;
      continue;
    }
    ASSERT_EQ(loaded, 1) << damaged.m_strName;
    EXPECT_LE(vox->GetFrameCount(), frames) << damaged.m_strName;
    vox->SetLoopCount(1);
    vox->Play();
    ASSERT_TRUE(WaitFor([&] { return !vox->IsPlaying(); })) << damaged.m_strName << ": it ends";
    EXPECT_GT(vox->GetPlayedFrames(), 0u) << damaged.m_strName;
    // One repeat means two passes, and neither may give more frames than the good file.
    EXPECT_LE(vox->GetPlayedFrames(), 2 * frames) << damaged.m_strName;
  }
  // A second link whose decoding cannot begin: the first plays, looping does not start it again.
  Bytes bell = ReadFileBytes(RealOggFile("bell.oga"));
  cVorbisHeaders broken = ReadVorbisHeaders(bell);
  broken.m_vSetup = WithUnbuildableCodebook(broken.m_vSetup);
  // Both links hold the same piece, but the second has a setup header from which no decoder can be
  // built. The loader accepts the chain all the same, so the fault first matters when playback
  // reaches that link.
  WriteFileBytes("bgm/chain.ogg", OggChain({bell, WithVorbisHeaders(bell, broken)}));
  ASSERT_EQ(vox->Load("bgm\\chain.ogg"), HasSoundDevice() ? 1 : 0);
  if (HasSoundDevice()) {
    vox->SetLoopCount(2);
    vox->Play();
    ASSERT_TRUE(WaitFor([&] { return !vox->IsPlaying(); }));
    // With a loop count of 2 a good file would give three times its frames. Here one pass over the
    // first link is all, which shows that the piece ended and did not loop.
    EXPECT_EQ(vox->GetPlayedFrames(), ReadOggFacts(bell).m_nFrames);
  }
  // The same object that went through all the damaged files must still load a good one and play
  // its full length.
  ASSERT_EQ(vox->Load(good.c_str()), HasSoundDevice() ? 1 : 0);
  if (HasSoundDevice()) {
    EXPECT_EQ(vox->GetFrameCount(), frames);
    vox->SetLoopCount(0);
    vox->Play();
    ASSERT_TRUE(WaitFor([&] { return !vox->IsPlaying(); }));
    EXPECT_EQ(vox->GetPlayedFrames(), frames);
  }
  vox->Release();
}

TEST_F(SoundWinTest, BgmPlaysOggThroughOurLibraryInItsCallOrder) {
  cTestSoundWin seam;
  // Must be set before Init, which looks up the function and creates the object.
  seam.m_bRecord = true;
  std::string path = CopyOgg("bell.oga", "bell.ogg");
  WriteFileBytes("bgm/b.mid", kSmfFormat0);
  char ogg[2][kBgmOggPathSize] = {};
  char midi[2][kBgmMidiPathSize] = {};
  cBgmManager bgm;
  ASSERT_EQ(bgm.Init({1, ogg, midi, 2}), 1);
  ASSERT_EQ(g_vRecorders.size(), 1u);
  cVox* real = g_vRecorders[0]->Real();
  bgm.SetSlotFile(0, path.c_str());
  bgm.SetSlotFile(1, "bgm\\b.mid");
  // Without a device the order stops at the failed load: no loop count, no Play, and the channel
  // stays silent.
  if (!HasSoundDevice()) {
    EXPECT_EQ(bgm.Play(0, 0, 1, 0), 0) << "an Ogg-only slot has nothing to play on";
    EXPECT_EQ(g_vVoxCalls, (std::vector<std::string>{"Reset", "Load bgm\\bell.ogg -> 0"}));
    EXPECT_EQ(bgm.ChannelState(0), kBgmSilent);
    return;
  }
  ASSERT_EQ(bgm.Play(0, 0, 1, 0), 1);
  // Reset comes before Load, and the loop count is set before Play. The count is the largest
  // 32-bit signed value.
  EXPECT_EQ(g_vVoxCalls, (std::vector<std::string>{"Reset", "Load bgm\\bell.ogg -> 1", "SetLoopCount 2147483647", "Play"}));
  // More than three passes are waited for on the real object, so the polling adds nothing to the
  // list.
  EXPECT_TRUE(WaitFor([&] { return real->GetPlayedFrames() > 3 * real->GetFrameCount(); })) << "it loops";
  // A MIDI slot stops the Ogg piece (whether or not MIDI can sound here).
  g_vVoxCalls.clear();
  EXPECT_EQ(bgm.Play(0, 1, 1, 0), 1);
  // Changing to MIDI only stops the Ogg object. It is neither reset nor released, since the
  // manager keeps it until Shutdown.
  EXPECT_EQ(g_vVoxCalls, (std::vector<std::string>{"Stop"}));
  EXPECT_EQ(real->IsPlaying(), 0);
  EXPECT_EQ(bgm.ChannelState(0), kBgmPlayingMidi);
  g_vVoxCalls.clear();
  // The one object is released here, and with it the recorder; real must not be used from this
  // point on.
  bgm.Shutdown();
  EXPECT_EQ(g_vVoxCalls, (std::vector<std::string>{"Release"}));
}

TEST_F(SoundWinTest, WithoutOurLibraryStartUpGoesOnAndMidiStillPlays) {
  WriteFileBytes("bgm/Free.mid", kSmfFormat0);
  // Two ways to fail: the first module cannot be loaded, the second loads but has no CreateVox.
  // The user has to see the same box for both.
  for (const char* module : {"NoSuchVox.dll", "kernel32.dll"}) {
    cTestSoundWin seam;
    seam.m_pszModule = module;
    cBoxAnswerer answerer;
    cBgmManager bgm;
    // Reports the failure with 0 and one box, yet leaves a manager that can still play MIDI.
    EXPECT_EQ(InitDefaultBgm(bgm), 0) << module;
    ASSERT_EQ(answerer.Seen().size(), 1u) << module;
    EXPECT_EQ(answerer.Seen()[0].m_strCaption, "エラー");
    EXPECT_EQ(answerer.Seen()[0].m_strText, "oggの初期化に失敗！");
    // bgm\Free.ogg cannot be tried, bgm\Free.mid is played (its device errors are only logged).
    EXPECT_EQ(bgm.Play(0, 0, 1, 0), 1) << module;
    EXPECT_EQ(bgm.ChannelState(0), kBgmPlayingMidi);
    bgm.Stop();
    // After Stop no slot is current, which is shown by -1 because 0 is a valid slot.
    EXPECT_EQ(bgm.CurrentSlot(), -1);
  }
}

TEST_F(SoundWinTest, MidiDeviceErrorsAreLoggedWithTheirMidiTextsAndNothingCrashes) {
  // With a device the calls would succeed and the sequence of errors expected below would not
  // appear.
  if (midiOutGetNumDevs() > 0) GTEST_SKIP() << "a MIDI device is there";
  WriteFileBytes("a.mid", kSmfFormat0);
  {
    // The inner block destroys the player before the log is read, so the closing steps are part of
    // the expected list.
    cMidiPlayer player("a.mid");
    player.Restart(1);
    player.Stop(1);
    player.Restart(1);
    player.Stop(0);
  }
  std::vector<std::string> lines = m_Log.Lines();
  std::vector<std::string> operations;
  for (const std::string& line : lines) {
    // The prefix is 11 characters long, so the operation's name runs from position 11 to the next
    // space.
    ASSERT_EQ(line.compare(0, 11, "Midi a.mid "), 0) << line;
    operations.push_back(line.substr(11, line.find(' ', 11) - 11));
  }
  // Each failed step is logged and the next one still runs. Stop(1) appears as Pause and is
  // followed by a plain Restart, while Stop(0) appears as Stop. At the end Reset comes before the
  // two Unprepares, because a buffer must not be unprepared while the device still holds it.
  EXPECT_EQ(operations, (std::vector<std::string>{"Open", "Property", "Prepare", "Out", "Restart", "Pause", "Restart",
                                                  "Stop", "Prepare", "Out", "Reset", "Unprepare", "Unprepare", "Close"}));
  EXPECT_EQ(lines[0], "Midi a.mid Open " + MidiErrorText(MIDIERR_NODEVICE));
  // The open gave no handle, so the following step fails for that reason and not for the missing
  // device.
  EXPECT_EQ(lines[1], "Midi a.mid Property " + MidiErrorText(MMSYSERR_INVALHANDLE));
}

// The stream's thread hands position callbacks to the player, ignores anything that is not one of
// its headers, and has ended once the player is gone.
TEST_F(SoundWinTest, MidiThreadDeliversCallbacksAndEndsWithThePlayer) {
  Bytes events;
  // 5,000 events, each one tick after the last, make a track long enough that the position can
  // still move on after the first buffers are filled.
  for (int i = 0; i < 5000; ++i) events = Cat({events, Hex("01 90 3C 40")});
  WriteFileBytes("a.mid", Smf(0, 0x60, {Cat({events, Hex("00 FF 2F 00")})}));
  HANDLE thread = nullptr;
  {
    cMidiPlayer player("a.mid");
    auto* stream = dynamic_cast<cMidiStreamWin*>(player.Stream());
    ASSERT_NE(stream, nullptr);
    // A handle of our own is needed because the wait below happens after the player, and the
    // stream inside it, are gone. It carries only the right to wait.
    ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), stream->Thread(), GetCurrentProcess(), &thread, SYNCHRONIZE, FALSE, 0));
    player.Restart(1);
    uint32_t position = player.Position();
    // This value is not one of the stream's headers. It is posted first, so the refill caused by
    // the next message also shows that the thread got past it.
    PostThreadMessageA(stream->ThreadId(), MM_MOM_POSITIONCB, 0, 12345);
    PostThreadMessageA(stream->ThreadId(), MM_MOM_POSITIONCB, 0, reinterpret_cast<LPARAM>(stream->Header(0)));
    EXPECT_TRUE(WaitFor([&] { return player.Position() > position; })) << "the callback refilled a buffer";
    // Messages for both headers, of both kinds, are queued right before the player is destroyed,
    // so the thread has to end with work possibly still waiting.
    for (int i = 0; i < 200; ++i)
      PostThreadMessageA(stream->ThreadId(), i % 2 ? MM_MOM_DONE : MM_MOM_POSITIONCB, 0,
                         reinterpret_cast<LPARAM>(stream->Header(i % 2)));
  }
  // A timeout of 0 does not wait: the thread must already have ended when the player's destructor
  // returned.
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0) << "the thread ended with the player";
  CloseHandle(thread);
}

TEST_F(SoundWinTest, MciPreviewsOpenPlayAndStopTheirDevices) {
  CopyFileA(kWaveFile, "wave\\free.wav", FALSE);
  CopyFileA(kWaveFile, "wave\\b.WAV", FALSE);
  WriteFileBytes("bgm/a.MID", kSmfFormat0);
  cMciSound mci;
  ASSERT_EQ(OpenDefaultWave(mci), 1);
  EXPECT_NE(mci.Record(0)->m_nDeviceId, 0u);
  char wave[260] = "wave\\b.WAV";
  // Replaces the device in record 0. The upper-case extension is recognised, and the element keeps
  // the wave file's name as given.
  ASSERT_EQ(PlaySoundFile(mci, 0, wave, 0), 1);
  uint32_t device = mci.Record(0)->m_nDeviceId;
  EXPECT_EQ(mci.Record(0)->m_strDeviceType, "waveaudio");
  EXPECT_EQ(mci.Record(0)->m_strElement, "wave\\b.WAV");
  if (HasSoundDevice()) {
    // Checked only with a device, since without one the file can be opened but not heard.
    EXPECT_EQ(MciMode(device), static_cast<DWORD>(MCI_MODE_PLAY));
  }
  EXPECT_EQ(mci.Current(), 0);

  // A second record playing stops the first.
  const char* paths[] = {"wave\\free.wav", "wave\\b.WAV", nullptr};
  ASSERT_EQ(mci.Open("waveaudio", paths), 1);
  uint32_t a = mci.Record(0)->m_nDeviceId;
  uint32_t b = mci.Record(1)->m_nDeviceId;
  mci.Play(0, 0);
  mci.Play(1, 0);
  EXPECT_EQ(MciMode(a), static_cast<DWORD>(MCI_MODE_STOP));
  if (HasSoundDevice()) {
    EXPECT_EQ(MciMode(b), static_cast<DWORD>(MCI_MODE_PLAY));
  }

  // A MIDI file opens the sequencer after every other device has closed.
  char midi[260] = "bgm\\a.MID";
  ASSERT_EQ(PlaySoundFile(mci, 0, midi, 0), 1);
  EXPECT_STREQ(midi, "bgm\\a.mid");
  EXPECT_EQ(mci.Record(0)->m_strDeviceType, "sequencer");
  uint32_t sequencer = mci.Record(0)->m_nDeviceId;
  EXPECT_NE(MciMode(sequencer), 0u);
  for (uint32_t id : {a, b}) {
    // A closed device's number may be given out again. If the sequencer received one of the two,
    // its mode says nothing about the wave device, so that number is passed over.
    if (id != sequencer) {
      EXPECT_EQ(MciMode(id), 0u) << "the wave devices were closed";
    }
  }

  // Neither file exists in the scratch folder; both calls answer with 0.
  char missing[260] = "wave\\none.wav";
  char ogg[260] = "bgm\\a.ogg";
  EXPECT_EQ(PlaySoundFile(mci, 0, missing, 0), 0);
  EXPECT_EQ(PlaySoundFile(mci, 0, ogg, 0), 0);
  // Closes whatever is still open: the sequencer's number is no longer valid and no records
  // remain.
  mci.Shutdown();
  EXPECT_EQ(MciMode(sequencer), 0u);
  EXPECT_EQ(mci.Count(), 0);
}
