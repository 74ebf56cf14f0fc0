#pragma once
// Ogg Vorbis files for tests: the real files of Debian's sound-theme-freedesktop, and copies of them
// damaged or rebuilt through libogg, so that an edited page still carries a valid checksum unless
// a case wants it wrong.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

// The path of a file of the theme's stereo folder, e.g. "bell.oga".
std::string RealOggFile(const char* name);

// What the Ogg container itself says, read without a decoder: the channels and rate of the
// identification header, and the last page's granule position (the frames of the piece).
struct cOggFacts {
  int m_nChannels = 0;
  uint32_t m_nRate = 0;
  uint64_t m_nFrames = 0;
};
cOggFacts ReadOggFacts(const Bytes& file);

struct cOggPage {
  size_t m_nOffset;
  size_t m_nSize;
};
// The whole pages of a file, read from their headers alone.
std::vector<cOggPage> OggPages(const Bytes& file);
// Computes a page's checksum again after an edit of its bytes.
void SetPageChecksum(Bytes& file, const cOggPage& page);
// Every page given another logical stream number (a link of a chain has one of its own).
Bytes WithSerial(const Bytes& file, uint32_t serial);
// The files one after another as the links of a chain, each with a stream number of its own.
Bytes OggChain(const std::vector<Bytes>& links);
// The last page given another granule position (the piece's length in frames).
Bytes WithLastGranule(const Bytes& file, int64_t granule);

// The three header packets (identification, comment, setup) of a file's first link.
struct cVorbisHeaders {
  Bytes m_vIdentification;
  Bytes m_vComment;
  Bytes m_vSetup;
};
cVorbisHeaders ReadVorbisHeaders(const Bytes& file);
// The file with its header pages made again from these packets, its audio pages after them.
Bytes WithVorbisHeaders(const Bytes& file, const cVorbisHeaders& headers);
// A comment header of one comment of that many bytes.
Bytes LongComment(size_t bytes);
// The setup header with one more codebook after its own: that many entries, each of the length
// that makes a complete code of them (entries a power of two).
Bytes WithExtraCodebook(const Bytes& setup, uint32_t entries);

// The setup header with its first codebook's first code one bit longer: the codes no longer fill
// the code tree, which the decoder finds only when it begins decoding (the first codebook must
// list plain lengths).
Bytes WithUnbuildableCodebook(const Bytes& setup);

// A copy damaged in one way, and what a decoder must do with it: refuse it at once, or open it and
// decode it safely to an end (the damage lies after the headers).
struct cDamagedOgg {
  std::string m_strName;
  Bytes m_vBytes;
  bool m_bPlayable;
};
// Copies of a stereo and a mono file of the theme: cut, their header fields corrupted, a page with
// a bad checksum, absurd channel counts, rates and lengths, huge headers.
std::vector<cDamagedOgg> DamagedOggFiles();
