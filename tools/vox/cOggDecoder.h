#pragma once
// An Ogg Vorbis file held in memory, decoded to interleaved 16-bit samples by Xiph's libraries.
// Whatever the bytes, decoding stays within its buffers and its memory limit: a file that cannot
// play safely is refused, and damage after the headers only ends the piece early.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class cOggDecoder {
public:
  // Far beyond what a piece of music needs, far below what a 32-bit process can spare.
  static constexpr size_t kMemoryLimit = size_t(32) << 20;
  // The player sends plain PCM, which has one or two channels, at rates sound devices take.
  static constexpr int kMaxChannels = 2;
  static constexpr long kMinSampleRate = 1000;
  static constexpr long kMaxSampleRate = 192000;
  // The library opens chained links by recursion and sorts each codebook on the stack: these
  // bound its stack. The encoders' codebooks have up to 6561 entries, files a link or a few.
  static constexpr long kMaxCodebookEntries = 1 << 15;
  static constexpr size_t kMaxLinks = 256;

  explicit cOggDecoder(size_t memoryLimit = kMemoryLimit);
  ~cOggDecoder();
  cOggDecoder(const cOggDecoder&) = delete;
  cOggDecoder& operator=(const cOggDecoder&) = delete;

  // Keeps the file's bytes; 0 when they are not Ogg Vorbis that can play safely.
  int Open(std::vector<uint8_t>&& file);
  void Close();

  int Channels() const { return m_nChannels; }
  uint32_t SampleRate() const { return m_nSampleRate; }
  uint32_t FrameCount() const { return m_nFrameCount; }
  // Decodes up to frames sample frames into out; the frames decoded, 0 at the end.
  int Read(int16_t* out, int frames);
  // Back to the first frame; 0 when the stream cannot go back.
  int Rewind();

private:
  struct cStream;
  // Whether the open stream can be played: every link alike and within the limits above.
  bool Playable();

  size_t m_nMemoryLimit;
  std::unique_ptr<cStream> m_pStream;
  int m_nChannels = 0;
  uint32_t m_nSampleRate = 0;
  uint32_t m_nFrameCount = 0;
};
