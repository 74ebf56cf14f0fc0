// The Ogg Vorbis decoder of Vox.dll over real files of a Debian package and damaged copies of them:
// what it opens it decodes, rewinds and decodes again within its buffers; what cannot play safely
// it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tests/support/OggFixtures.h"
#include "tools/vox/cOggDecoder.h"

namespace {

// The player's buffer size; a decode that does not end within this many reads hangs.
constexpr int kFrames = 8192;
constexpr int kMaxReads = 100000;
constexpr int16_t kGuard = 0x5A5A;

struct cDecoded {
  uint64_t m_nFrames = 0;
  uint64_t m_nHash = 14695981039346656037u;
  int m_nPeak = 0;
  bool m_bEnded = false;
  bool m_bInBounds = true;
};

// Everything from where the decoder stands to the end, in the player's buffer size, with guard
// samples after the buffer.
cDecoded DecodeAll(cOggDecoder& decoder) {
  cDecoded decoded;
  int channels = std::max(decoder.Channels(), 1);
  std::vector<int16_t> buffer(kFrames * channels + 64, kGuard);
  for (int reads = 0; reads < kMaxReads && !decoded.m_bEnded; ++reads) {
    int frames = decoder.Read(buffer.data(), kFrames);
    decoded.m_bInBounds &= frames >= 0 && frames <= kFrames &&
                           std::all_of(buffer.end() - 64, buffer.end(), [](int16_t s) { return s == kGuard; });
    decoded.m_bEnded = frames <= 0;
    for (int i = 0; i < std::max(frames, 0) * channels; ++i) {
      decoded.m_nHash = (decoded.m_nHash ^ static_cast<uint16_t>(buffer[i])) * 1099511628211u;
      decoded.m_nPeak = std::max(decoded.m_nPeak, std::abs(int(buffer[i])));
    }
    decoded.m_nFrames += std::max(frames, 0);
  }
  return decoded;
}

Bytes RealOgg(const char* name) { return ReadFileBytes(RealOggFile(name)); }

void ExpectRefused(cOggDecoder& decoder, const Bytes& file, const std::string& name) {
  EXPECT_EQ(decoder.Open(Bytes(file)), 0) << name;
  EXPECT_EQ(decoder.Channels(), 0) << name;
  EXPECT_EQ(decoder.SampleRate(), 0u) << name;
  EXPECT_EQ(decoder.FrameCount(), 0u) << name;
  std::vector<int16_t> out(4 * 255);
  EXPECT_EQ(decoder.Read(out.data(), 4), 0) << name;
  EXPECT_EQ(decoder.Rewind(), 0) << name;
}

}  // namespace

TEST(OggDecoderTest, RealFilesDecodeToTheirLengthAndAgainAfterRewind) {
  for (const char* name : {"complete.oga", "bell.oga", "phone-outgoing-calling.oga", "audio-volume-change.oga",
                           "suspend-error.oga"}) {
    Bytes file = RealOgg(name);
    cOggFacts facts = ReadOggFacts(file);
    ASSERT_GT(facts.m_nFrames, 0u) << name;
    cOggDecoder decoder;
    ASSERT_EQ(decoder.Open(std::move(file)), 1) << name;
    EXPECT_EQ(decoder.Channels(), facts.m_nChannels) << name;
    EXPECT_EQ(decoder.SampleRate(), facts.m_nRate) << name;
    EXPECT_EQ(decoder.FrameCount(), facts.m_nFrames) << name;
    cDecoded first = DecodeAll(decoder);
    EXPECT_TRUE(first.m_bEnded && first.m_bInBounds) << name;
    EXPECT_EQ(first.m_nFrames, facts.m_nFrames) << name;
    EXPECT_GT(first.m_nPeak, 1000) << name << ": sound, not silence";
    ASSERT_EQ(decoder.Rewind(), 1) << name;
    cDecoded again = DecodeAll(decoder);
    EXPECT_EQ(again.m_nFrames, first.m_nFrames) << name;
    EXPECT_EQ(again.m_nHash, first.m_nHash) << name << ": the same samples again";
  }
}

TEST(OggDecoderTest, DamagedFilesAreRefusedOrDecodeSafelyToAnEnd) {
  const uint32_t frames = static_cast<uint32_t>(ReadOggFacts(RealOgg("complete.oga")).m_nFrames);
  for (const cDamagedOgg& damaged : DamagedOggFiles()) {
    cOggDecoder decoder;
    if (!damaged.m_bPlayable) {
      ExpectRefused(decoder, damaged.m_vBytes, damaged.m_strName);
      continue;
    }
    ASSERT_EQ(decoder.Open(Bytes(damaged.m_vBytes)), 1) << damaged.m_strName;
    EXPECT_EQ(decoder.Channels(), 2) << damaged.m_strName;
    EXPECT_LE(decoder.FrameCount(), frames) << damaged.m_strName;
    cDecoded first = DecodeAll(decoder);
    EXPECT_TRUE(first.m_bEnded && first.m_bInBounds) << damaged.m_strName;
    EXPECT_GT(first.m_nFrames, 0u) << damaged.m_strName;
    EXPECT_LE(first.m_nFrames, frames) << damaged.m_strName;
    ASSERT_EQ(decoder.Rewind(), 1) << damaged.m_strName;
    cDecoded again = DecodeAll(decoder);
    EXPECT_EQ(again.m_nFrames, first.m_nFrames) << damaged.m_strName;
    EXPECT_EQ(again.m_nHash, first.m_nHash) << damaged.m_strName;
  }
}

// The refusals of huge headers and codebooks are the limits' doing: just within them, such files play.
TEST(OggDecoderTest, LongCommentsAndLargeCodebooksWithinTheLimitsPlay) {
  Bytes stereo = RealOgg("complete.oga");
  uint64_t frames = ReadOggFacts(stereo).m_nFrames;
  cVorbisHeaders headers = ReadVorbisHeaders(stereo);
  cVorbisHeaders longComment = headers;
  longComment.m_vComment = LongComment(4 << 20);
  cVorbisHeaders largeBook = headers;
  largeBook.m_vSetup = WithExtraCodebook(headers.m_vSetup, cOggDecoder::kMaxCodebookEntries);
  for (const cVorbisHeaders& changed : {longComment, largeBook}) {
    cOggDecoder decoder;
    ASSERT_EQ(decoder.Open(WithVorbisHeaders(stereo, changed)), 1);
    EXPECT_EQ(decoder.FrameCount(), frames);
    EXPECT_EQ(DecodeAll(decoder).m_nFrames, frames);
  }
}

TEST(OggDecoderTest, ChainedLinksPlayOneAfterAnotherWhenTheyAreAlike) {
  Bytes bell = RealOgg("bell.oga");
  uint64_t frames = ReadOggFacts(bell).m_nFrames;
  cOggDecoder decoder;
  ASSERT_EQ(decoder.Open(OggChain({bell, bell, bell})), 1);
  EXPECT_EQ(decoder.FrameCount(), 3 * frames);
  EXPECT_EQ(DecodeAll(decoder).m_nFrames, 3 * frames);
  ASSERT_EQ(decoder.Open(OggChain(std::vector<Bytes>(cOggDecoder::kMaxLinks, bell))), 1);
  EXPECT_EQ(decoder.FrameCount(), cOggDecoder::kMaxLinks * frames);

  Bytes otherRate = bell;
  otherRate[40] = 0x22;  // 44100 Hz (44 AC) becomes 22050 Hz (22 56)
  otherRate[41] = 0x56;
  SetPageChecksum(otherRate, OggPages(otherRate)[0]);
  ASSERT_EQ(decoder.Open(Bytes(otherRate)), 1) << "a file of its own at that rate plays";
  EXPECT_EQ(decoder.SampleRate(), 22050u);
  struct {
    const char* m_pszName;
    Bytes m_vChain;
  } refused[] = {
      {"a stereo and a mono link", OggChain({bell, RealOgg("phone-outgoing-calling.oga")})},
      {"links at 44100 Hz and 22050 Hz", OggChain({bell, otherRate})},
      {"one link more than the limit", OggChain(std::vector<Bytes>(cOggDecoder::kMaxLinks + 1, bell))},
  };
  for (auto& chain : refused) ExpectRefused(decoder, chain.m_vChain, chain.m_pszName);
}

// A link whose decoding cannot begin ends the piece where it starts, and for good: the decoder does
// not go back to decode the first link, nor start the broken one again.
TEST(OggDecoderTest, ALinkThatCannotBeDecodedEndsThePieceForGood) {
  Bytes bell = RealOgg("bell.oga");
  uint64_t frames = ReadOggFacts(bell).m_nFrames;
  cVorbisHeaders headers = ReadVorbisHeaders(bell);
  headers.m_vSetup = WithUnbuildableCodebook(headers.m_vSetup);
  cOggDecoder decoder;
  ASSERT_EQ(decoder.Open(OggChain({bell, WithVorbisHeaders(bell, headers)})), 1);
  EXPECT_EQ(decoder.FrameCount(), 2 * frames);
  cDecoded decoded = DecodeAll(decoder);
  EXPECT_TRUE(decoded.m_bEnded && decoded.m_bInBounds);
  EXPECT_EQ(decoded.m_nFrames, frames);
  EXPECT_EQ(decoder.Rewind(), 0);
  EXPECT_EQ(DecodeAll(decoder).m_nFrames, 0u);
}

// Under any memory limit the decoder refuses the file, or opens it and decodes until its memory
// runs out (then it has ended), or decodes it whole; nothing in between crashes or leaks. The
// second link of the chain needs more memory when its decoding begins, for a larger codebook.
TEST(OggDecoderTest, AnyMemoryLimitRefusesOrEndsTheDecodeCleanly) {
  Bytes bell = RealOgg("bell.oga");
  uint64_t frames = 2 * ReadOggFacts(bell).m_nFrames;
  cVorbisHeaders headers = ReadVorbisHeaders(bell);
  headers.m_vSetup = WithExtraCodebook(headers.m_vSetup, 1 << 15);
  Bytes chain = OggChain({bell, WithVorbisHeaders(bell, headers)});
  int refused = 0, endedEarly = 0, whole = 0;
  for (size_t limit = 0; whole == 0; limit += 8192) {
    ASSERT_LT(limit, size_t(4) << 20) << "a small file plays within 4 MB";
    cOggDecoder decoder(limit);
    if (!decoder.Open(Bytes(chain))) {
      ++refused;
      continue;
    }
    EXPECT_EQ(decoder.FrameCount(), frames);
    cDecoded decoded = DecodeAll(decoder);
    EXPECT_TRUE(decoded.m_bEnded && decoded.m_bInBounds);
    EXPECT_LE(decoded.m_nFrames, frames);
    (decoded.m_nFrames == frames ? whole : endedEarly) += 1;
    decoder.Rewind();
    EXPECT_LE(DecodeAll(decoder).m_nFrames, frames);
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(endedEarly, 0) << "some limits end the decode, not the opening";
}
