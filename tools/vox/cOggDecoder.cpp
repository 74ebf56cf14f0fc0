#include "tools/vox/cOggDecoder.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <new>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "tools/vox/VorbisBooks.h"
#include "tools/vox/cCodecHeap.h"

// The library's state over the file's bytes, on a heap of its own.
struct cOggDecoder::cStream {
  cStream(std::vector<uint8_t>&& file, size_t memoryLimit) : m_vFile(std::move(file)), m_Heap(memoryLimit) {}
  ~cStream() {
    Run([](OggVorbis_File* file) { return ov_clear(file) == 0; });
  }

  // Runs a call into the library on the stream's heap; false when the call says so, or when it ran
  // out of memory. Running out abandons the library's state in the middle of the call: its memory
  // goes at once, and the library is not called on the stream again.
  template <class Call>
  bool Run(Call call) {
    if (!m_bUsable) return false;
    try {
      cCodecHeap::cScope scope(m_Heap);
      return call(&m_File);
    } catch (const std::bad_alloc&) {
      m_Heap.FreeAll();
      m_bUsable = false;
      return false;
    }
  }

  // The library reads the bytes through these as it would read a file, never beyond their end.
  static size_t ReadBytes(void* out, size_t size, size_t count, void* source) {
    auto* stream = static_cast<cStream*>(source);
    size_t left = stream->m_vFile.size() - stream->m_nPosition;
    if (!out || size == 0) return 0;
    size_t items = std::min(count, left / size);
    if (items == 0) return 0;
    std::memcpy(out, stream->m_vFile.data() + stream->m_nPosition, items * size);
    stream->m_nPosition += items * size;
    return items;
  }
  static int SeekBytes(void* source, ogg_int64_t offset, int whence) {
    auto* stream = static_cast<cStream*>(source);
    ogg_int64_t size = static_cast<ogg_int64_t>(stream->m_vFile.size());
    ogg_int64_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(stream->m_nPosition)
                       : whence == SEEK_END ? size : -1;
    if (from < 0 || offset < -from || offset > size - from) return -1;
    stream->m_nPosition = static_cast<size_t>(from + offset);
    return 0;
  }
  static long TellBytes(void* source) { return static_cast<long>(static_cast<cStream*>(source)->m_nPosition); }

  std::vector<uint8_t> m_vFile;
  size_t m_nPosition = 0;
  cCodecHeap m_Heap;
  OggVorbis_File m_File = {};
  bool m_bUsable = true;
  // Decoding failed other than by a lost page: it is never started again, as a start that failed
  // leaves half-made codebooks that the next start would decode with.
  bool m_bFailed = false;
};

namespace {

constexpr size_t kPageHeader = 27;

// Pages that begin a logical stream (Ogg's capture pattern and the first-page flag): at least as
// many as the links that the library will find.
size_t StreamStarts(const std::vector<uint8_t>& file, size_t most) {
  static const char kCapture[] = "OggS";
  size_t count = 0;
  for (auto at = file.begin(); count <= most; at += 4) {
    at = std::search(at, file.end(), kCapture, kCapture + 4);
    if (file.end() - at < 6) break;
    if (at[5] & 2) ++count;
  }
  return count;
}

}  // namespace

cOggDecoder::cOggDecoder(size_t memoryLimit) : m_nMemoryLimit(memoryLimit) {}

cOggDecoder::~cOggDecoder() = default;

int cOggDecoder::Open(std::vector<uint8_t>&& file) {
  Close();
  if (file.size() < kPageHeader || StreamStarts(file, kMaxLinks) > kMaxLinks) return 0;
  m_pStream.reset(new cStream(std::move(file), m_nMemoryLimit));
  cStream* stream = m_pStream.get();
  const ov_callbacks callbacks = {cStream::ReadBytes, cStream::SeekBytes, nullptr, cStream::TellBytes};
  // The first page header is handed over as read already, so that the library's buffer exists
  // before it first looks into it. Headers only: decoding begins at the first Read, once the file
  // is known to be playable.
  const char* start = reinterpret_cast<const char*>(stream->m_vFile.data());
  stream->m_nPosition = kPageHeader;
  bool open = stream->Run([&](OggVorbis_File* vorbis) {
    return ov_test_callbacks(stream, vorbis, start, kPageHeader, callbacks) == 0 && ov_test_open(vorbis) == 0;
  });
  // A piece whose decoding cannot begin cannot play: its first frame is decoded now.
  int16_t first[kMaxChannels];
  if (!open || !Playable() || Read(first, 1) != 1 || !Rewind()) {
    Close();
    return 0;
  }
  return 1;
}

bool cOggDecoder::Playable() {
  OggVorbis_File* vorbis = &m_pStream->m_File;
  const vorbis_info* first = ov_info(vorbis, 0);
  long links = ov_streams(vorbis);
  if (!first || links < 1) return false;
  for (long link = 0; link < links; ++link) {
    const vorbis_info* info = ov_info(vorbis, link);
    if (!info || info->channels != first->channels || info->rate != first->rate) return false;
    if (vx_vorbis_largest_codebook(info) > kMaxCodebookEntries) return false;
  }
  if (first->channels < 1 || first->channels > kMaxChannels) return false;
  if (first->rate < kMinSampleRate || first->rate > kMaxSampleRate) return false;
  // Unknown (the library then says 0 or less) or beyond what the player counts.
  ogg_int64_t frames = ov_pcm_total(vorbis, -1);
  if (frames <= 0 || frames > UINT32_MAX) return false;
  m_nChannels = first->channels;
  m_nSampleRate = static_cast<uint32_t>(first->rate);
  m_nFrameCount = static_cast<uint32_t>(frames);
  return true;
}

void cOggDecoder::Close() {
  m_pStream.reset();
  m_nChannels = 0;
  m_nSampleRate = 0;
  m_nFrameCount = 0;
}

int cOggDecoder::Read(int16_t* out, int frames) {
  if (!m_pStream || m_pStream->m_bFailed) return 0;
  const int frameBytes = 2 * m_nChannels;
  int done = 0;
  while (done < frames) {
    int want = std::min(frames - done, INT_MAX / frameBytes);
    long bytes = 0;
    bool read = m_pStream->Run([&](OggVorbis_File* vorbis) {
      bytes = ov_read(vorbis, reinterpret_cast<char*>(out + done * m_nChannels), want * frameBytes, 0, 2, 1, nullptr);
      return true;
    });
    // A page lost to damage is skipped; any other error ends the piece for good.
    if (read && bytes == OV_HOLE) continue;
    if (read && bytes < 0) m_pStream->m_bFailed = true;
    if (!read || bytes <= 0) break;
    done += static_cast<int>(bytes / frameBytes);
  }
  return done;
}

int cOggDecoder::Rewind() {
  if (!m_pStream || m_pStream->m_bFailed) return 0;
  return m_pStream->Run([](OggVorbis_File* vorbis) { return ov_raw_seek(vorbis, 0) == 0; }) ? 1 : 0;
}
