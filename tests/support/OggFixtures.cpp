/*
 * Makes altered and damaged Ogg Vorbis files out of real ones. OggPages splits a file into pages;
 * the functions that alter a page work on a copy and renew its checksum, so that a reader gets
 * past the checksum to the change itself, while Flipped leaves the checksum wrong. The setup
 * header is packed without regard to bytes, so HeaderPackets takes the packets out, cBits edits
 * them as single bits and WithVorbisHeaders pages them again in front of the old audio.
 * DamagedOggFiles combines these into a list of cases.
 */
#include "tests/support/OggFixtures.h"

#include <ogg/ogg.h>

#include <cstring>
#include <stdexcept>
#include <utility>

namespace {

// A page of the file as libogg sees one, over the file's bytes.
ogg_page PageAt(Bytes& file, const cOggPage& page) {
  ogg_page view;
  // A page header is 27 bytes and one length byte per segment, with the count in byte 26. The view
  // points into file, so file must not grow while it is used, and what libogg writes through it
  // lands in file.
  size_t header = 27 + file[page.m_nOffset + 26];
  view.header = &file[page.m_nOffset];
  view.header_len = static_cast<long>(header);
  view.body = file.data() + page.m_nOffset + header;
  view.body_len = static_cast<long>(page.m_nSize - header);
  return view;
}

void PutLittleEndian(Bytes& file, size_t at, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) file[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

Bytes Appended(Bytes file, const ogg_page& page) {
  file.insert(file.end(), page.header, page.header + page.header_len);
  file.insert(file.end(), page.body, page.body + page.body_len);
  return file;
}

// The packets of a setup header as bits, least significant first, as Vorbis packs them.
class cBits {
public:
  explicit cBits(const Bytes& packet) {
    for (unsigned char byte : packet)
      for (int i = 0; i < 8; ++i) m_vBits.push_back((byte >> i) & 1);
  }
  uint32_t Read(int count) {
    // The first bit read is the lowest of the value: bits 1, 0, 1 give 5.
    uint32_t value = 0;
    for (int i = 0; i < count; ++i, ++m_nAt) {
      if (m_nAt >= m_vBits.size()) throw std::runtime_error("setup header ends early");
      value |= uint32_t(m_vBits[m_nAt]) << i;
    }
    return value;
  }
  // Does not check the end; a skip beyond it shows when the next Read throws.
  void Skip(uint64_t count) { m_nAt += count; }
  void Put(size_t at, uint32_t value, int count) {
    for (int i = 0; i < count; ++i) m_vBits[at + i] = (value >> i) & 1;
  }
  size_t At() const { return m_nAt; }
  void Insert(size_t at, uint32_t value, int count) {
    for (int i = 0; i < count; ++i) m_vBits.insert(m_vBits.begin() + at++, (value >> i) & 1);
  }
  Bytes Packed() const {
    Bytes bytes((m_vBits.size() + 7) / 8);
    for (size_t i = 0; i < m_vBits.size(); ++i) bytes[i / 8] |= m_vBits[i] << (i % 8);
    return bytes;
  }

private:
  std::vector<bool> m_vBits;
  size_t m_nAt = 0;
};

int ILog(uint32_t value) {
  // Counts the bits needed to write value itself: 0 gives 0, 7 gives 3 and 8 gives 4.
  int bits = 0;
  for (; value; value >>= 1) ++bits;
  return bits;
}

// The values of a codebook's lookup table of type 1: the largest count whose dim-th power is no
// more than the entries.
uint64_t LookupValues(uint32_t entries, uint32_t dim) {
  uint64_t values = 0;
  for (;; ++values) {
    uint64_t power = 1;
    // 81 entries of dimension 4 give 3, because 3^4 is 81 and 4^4 is 256. Stopping once the power
    // passes entries keeps it within 64 bits. dim must be at least 1, or the power would stay at 1
    // and the search would not end.
    for (uint32_t i = 0; i < dim && power <= entries; ++i) power *= values + 1;
    if (power > entries) return values;
  }
}

// Reads past one codebook of a setup header.
void SkipCodebook(cBits& bits) {
  if (bits.Read(24) != 0x564342) throw std::runtime_error("no codebook there");
  uint32_t dim = bits.Read(16);
  uint32_t entries = bits.Read(24);
  if (bits.Read(1)) {  // ordered: runs of entries of one length
    bits.Read(5);
    // A run's count is as wide as the entries still left need: 4 bits with 8 left, 2 bits with 3
    // left. A run of 0 makes no progress but still uses bits, so bad data ends in Read's
    // exception.
    for (uint32_t entry = 0; entry < entries;) entry += bits.Read(ILog(entries - entry));
  } else {
    bool sparse = bits.Read(1);
    for (uint32_t entry = 0; entry < entries; ++entry)
      if (!sparse || bits.Read(1)) bits.Read(5);
  }
  uint32_t lookup = bits.Read(4);
  if (lookup == 1 || lookup == 2) {
    bits.Skip(64);
    int valueBits = bits.Read(4) + 1;
    bits.Read(1);
    // Type 1 stores one list of values shared by the dimensions, type 2 a value for every entry
    // and dimension.
    bits.Skip((lookup == 1 ? LookupValues(entries, dim) : uint64_t(entries) * dim) * valueBits);
  }
}

// The three header packets of a file's first link, and the index of the page after them.
std::pair<std::vector<Bytes>, size_t> HeaderPackets(const Bytes& file) {
  Bytes copy = file;
  std::vector<cOggPage> pages = OggPages(copy);
  std::vector<Bytes> packets;
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0);
  size_t page = 0;
  for (; page < pages.size() && packets.size() < 3; ++page) {
    ogg_page view = PageAt(copy, pages[page]);
    // libogg refuses a page whose serial number is not the stream's, so the stream takes over the
    // first page's.
    if (page == 0) ogg_stream_reset_serialno(&stream, ogg_page_serialno(&view));
    ogg_stream_pagein(&stream, &view);
    ogg_packet packet;
    while (packets.size() < 3 && ogg_stream_packetout(&stream, &packet) == 1)
      packets.emplace_back(packet.packet, packet.packet + packet.bytes);
  }
  ogg_stream_clear(&stream);
  if (packets.size() < 3) throw std::runtime_error("fewer than three header packets");
  // The loop has already stepped past the page that ended the third packet; this relies on audio
  // starting on a new page.
  return {packets, page};
}

Bytes Edited(Bytes file, size_t at, const Bytes& bytes) {
  // The bytes must stay within one page and off its segment table, since only the page that holds
  // at gets a new checksum.
  std::copy(bytes.begin(), bytes.end(), file.begin() + at);
  for (const cOggPage& page : OggPages(file))
    if (at >= page.m_nOffset && at < page.m_nOffset + page.m_nSize) SetPageChecksum(file, page);
  return file;
}

Bytes Cut(const Bytes& file, size_t size) { return Bytes(file.begin(), file.begin() + size); }

// One byte changed and the checksum left as it was.
Bytes Flipped(Bytes file, size_t at) {
  file[at] ^= 0x5A;
  return file;
}

}  // namespace

std::string RealOggFile(const char* name) {
#ifdef _WIN32
  return std::string("Z:\\usr\\share\\sounds\\freedesktop\\stereo\\") + name;
#else
  return std::string("/usr/share/sounds/freedesktop/stereo/") + name;
#endif
}

cOggFacts ReadOggFacts(const Bytes& file) {
  std::string text(file.begin(), file.end());
  cOggFacts facts;
  size_t id = text.find("\x01vorbis");
  size_t last = text.rfind("OggS");
  if (id == std::string::npos || last == std::string::npos || id + 16 > file.size() || last + 14 > file.size()) return facts;
  facts.m_nChannels = file[id + 11];
  std::memcpy(&facts.m_nRate, &file[id + 12], 4);
  // The granule position is at byte 6 of a page, and on the last page it gives the stream's length
  // in frames. The plain copy needs a little-endian machine.
  std::memcpy(&facts.m_nFrames, &file[last + 6], 8);
  return facts;
}

std::vector<cOggPage> OggPages(const Bytes& file) {
  std::vector<cOggPage> pages;
  // Stops at the first place without a whole page, so a cut page or trailing bytes are left out
  // and an empty file gives no pages. Checksums are not tested.
  for (size_t at = 0; at + 27 <= file.size() && std::memcmp(&file[at], "OggS", 4) == 0;) {
    size_t segments = file[at + 26];
    if (at + 27 + segments > file.size()) break;
    size_t size = 27 + segments;
    for (size_t i = 0; i < segments; ++i) size += file[at + 27 + i];
    if (at + size > file.size()) break;
    pages.push_back({at, size});
    at += size;
  }
  return pages;
}

void SetPageChecksum(Bytes& file, const cOggPage& page) {
  ogg_page view = PageAt(file, page);
  // Must follow every other change to the page, because the sum covers header and body, with its
  // own field taken as 0.
  ogg_page_checksum_set(&view);
}

Bytes WithSerial(const Bytes& file, uint32_t serial) {
  Bytes copy = file;
  for (const cOggPage& page : OggPages(copy)) {
    PutLittleEndian(copy, page.m_nOffset + 14, serial, 4);
    SetPageChecksum(copy, page);
  }
  return copy;
}

Bytes OggChain(const std::vector<Bytes>& links) {
  Bytes chain;
  // The Ogg format asks for a different serial number in each link of a chain.
  uint32_t serial = 1000;
  for (const Bytes& link : links) chain = Cat({chain, WithSerial(link, serial++)});
  return chain;
}

Bytes WithLastGranule(const Bytes& file, int64_t granule) {
  Bytes copy = file;
  cOggPage last = OggPages(copy).back();
  PutLittleEndian(copy, last.m_nOffset + 6, static_cast<uint64_t>(granule), 8);
  SetPageChecksum(copy, last);
  return copy;
}

cVorbisHeaders ReadVorbisHeaders(const Bytes& file) {
  std::vector<Bytes> packets = HeaderPackets(file).first;
  return {packets[0], packets[1], packets[2]};
}

Bytes WithVorbisHeaders(const Bytes& file, const cVorbisHeaders& headers) {
  Bytes copy = file;
  std::vector<cOggPage> pages = OggPages(copy);
  ogg_page first = PageAt(copy, pages[0]);
  ogg_stream_state stream;
  ogg_stream_init(&stream, ogg_page_serialno(&first));
  Bytes out;
  const Bytes* packets[] = {&headers.m_vIdentification, &headers.m_vComment, &headers.m_vSetup};
  // A page holds at most 255 segments of 255 bytes, 65025 in all, so a longer packet spans pages
  // and the flush is repeated until nothing is left.
  for (int i = 0; i < 3; ++i) {
    ogg_packet packet = {};
    packet.packet = const_cast<unsigned char*>(packets[i]->data());
    packet.bytes = static_cast<long>(packets[i]->size());
    packet.b_o_s = i == 0;
    packet.packetno = i;
    ogg_stream_packetin(&stream, &packet);
    // The identification header has a page of its own; audio begins on a page of its own.
    if (i == 0 || i == 2)
      for (ogg_page page; ogg_stream_flush(&stream, &page);) out = Appended(std::move(out), page);
  }
  // The audio pages follow in sequence.
  long sequence = stream.pageno;
  ogg_stream_clear(&stream);
  for (size_t i = HeaderPackets(file).second; i < pages.size(); ++i) {
    // The new headers may take more or fewer pages than the old, and a gap in the sequence numbers
    // would read as lost pages.
    PutLittleEndian(copy, pages[i].m_nOffset + 18, static_cast<uint32_t>(sequence++), 4);
    SetPageChecksum(copy, pages[i]);
    out.insert(out.end(), copy.begin() + pages[i].m_nOffset, copy.begin() + pages[i].m_nOffset + pages[i].m_nSize);
  }
  return out;
}

Bytes LongComment(size_t bytes) {
  std::string vendor = "tests";
  // The comment's length counts X= as well, hence bytes + 2; the 1 added at the end carries the
  // framing bit.
  Bytes comment = Cat({Hex("03"), Bytes{'v', 'o', 'r', 'b', 'i', 's'}, U32(static_cast<uint32_t>(vendor.size())),
                       Bytes(vendor.begin(), vendor.end()), U32(1), U32(static_cast<uint32_t>(bytes + 2)),
                       Bytes{'X', '='}});
  comment.resize(comment.size() + bytes, 'a');
  comment.push_back(1);
  return comment;
}

Bytes WithExtraCodebook(const Bytes& setup, uint32_t entries) {
  cBits bits(setup);
  bits.Skip(7 * 8);  // packet type and "vorbis"
  uint32_t books = bits.Read(8) + 1;
  for (uint32_t i = 0; i < books; ++i) SkipCodebook(bits);
  // Ordered: one run of all the entries at one length; no lookup table.
  int length = ILog(entries) - 1;
  // For 2^20 entries ILog is 21 and length 20, and 2^20 codewords of 20 bits fill the code tree
  // exactly; entries must be a power of two for that. The new book goes after the last one, so the
  // old books keep their numbers.
  size_t at = bits.At();
  // Each offset is the sum of the field widths before it: the ordered flag, for example, is at 24
  // + 16 + 24 = 64.
  bits.Insert(at, 0x564342, 24);
  bits.Insert(at + 24, 1, 16);
  bits.Insert(at + 40, entries, 24);
  bits.Insert(at + 64, 1, 1);
  bits.Insert(at + 65, length - 1, 5);
  bits.Insert(at + 70, entries, ILog(entries));
  bits.Insert(at + 70 + ILog(entries), 0, 4);
  Bytes packed = bits.Packed();
  // The count starts at bit 56, so it fills byte 7 exactly; books must be below 256 to fit.
  packed[7] = static_cast<unsigned char>(books);  // one more than the count written before
  return packed;
}

Bytes WithUnbuildableCodebook(const Bytes& setup) {
  cBits bits(setup);
  bits.Skip(8 * 8);  // packet type, "vorbis" and the count of codebooks
  bits.Skip(24 + 16 + 24);
  // Both the ordered and the sparse flag must be 0 for the next 5 bits to be the first entry's
  // length.
  if (bits.Read(1) || bits.Read(1)) throw std::runtime_error("the first codebook lists no plain lengths");
  size_t first = bits.At();
  // Lengths are stored less 1. A stored 2 becomes 3, so the codeword grows from 3 bits to 4 and
  // covers 1/16 of the code tree where it covered 1/8; a code that was complete now has a gap.
  bits.Put(first, bits.Read(5) + 1, 5);
  return bits.Packed();
}

std::vector<cDamagedOgg> DamagedOggFiles() {
  // Stereo, 44.1 kHz, seven pages; mono, 8 kHz, three pages (the last its only audio page).
  const Bytes stereo = ReadFileBytes(RealOggFile("complete.oga"));
  const Bytes mono = ReadFileBytes(RealOggFile("phone-outgoing-calling.oga"));
  std::vector<cOggPage> pages = OggPages(stereo);
  // In the identification header (on a page of its own, the packet from byte 28): the channels,
  // the rate, the block sizes and the framing bit; the comment header's vendor length.
  const size_t channels = 39, rate = 40, blockSizes = 56, framing = 57;
  // The identification packet starts at 28, after 27 header bytes and one segment length, which
  // puts the channels at 28 + 11 = 39. Here the segment count varies, so it is read from the page;
  // the 7 skips the packet type and name.
  const size_t vendor = pages[1].m_nOffset + 27 + stereo[pages[1].m_nOffset + 26] + 7;
  const size_t audio = pages[2].m_nOffset;
  cVorbisHeaders headers = ReadVorbisHeaders(stereo);
  cVorbisHeaders longComment = headers;
  longComment.m_vComment = LongComment(40 << 20);
  cVorbisHeaders bigBook = headers;
  bigBook.m_vSetup = WithExtraCodebook(headers.m_vSetup, 1 << 20);
  cVorbisHeaders unbuildable = headers;
  unbuildable.m_vSetup = WithUnbuildableCodebook(headers.m_vSetup);
  // The flag is true in the last six cases, which keep the header pages and the first audio page
  // whole. The stereo file must have at least five pages, because pages[4] is used.
  std::vector<cDamagedOgg> files = {
      {"empty", {}, false},
      {"the capture pattern only", Cut(stereo, 4), false},
      {"cut in the first page's header", Cut(stereo, 20), false},
      {"cut in the identification header", Cut(stereo, 40), false},
      {"the identification page only", Cut(stereo, pages[1].m_nOffset), false},
      {"cut in the comment header", Cut(stereo, pages[1].m_nOffset + 100), false},
      {"cut in the setup header", Cut(stereo, audio - 500), false},
      {"the header pages only", Cut(stereo, audio), false},
      {"not Vorbis", Edited(stereo, 29, {'V'}), false},
      {"Vorbis version 1", Edited(stereo, 35, {1}), false},
      {"no channels", Edited(stereo, channels, {0}), false},
      {"3 channels", Edited(mono, channels, {3}), false},
      {"255 channels", Edited(mono, channels, {255}), false},
      {"rate 0", Edited(stereo, rate, U32(0)), false},
      {"rate 999", Edited(stereo, rate, U32(999)), false},
      {"rate 192001", Edited(stereo, rate, U32(192001)), false},
      {"rate 0xFFFFFFFF", Edited(stereo, rate, U32(0xFFFFFFFF)), false},
      {"block sizes the wrong way round", Edited(stereo, blockSizes, {static_cast<unsigned char>(stereo[blockSizes] >> 4 | stereo[blockSizes] << 4)}), false},
      {"no framing bit", Edited(stereo, framing, {0}), false},
      {"a bad checksum on the identification page", Flipped(stereo, 45), false},
      {"a bad checksum on the setup page", Flipped(stereo, audio - 100), false},
      {"vendor length 0x7FFFFFFF", Edited(stereo, vendor, U32(0x7FFFFFFF)), false},
      {"a length beyond 32 bits", WithLastGranule(stereo, int64_t(1) << 32), false},
      {"a negative length", WithLastGranule(stereo, -2), false},
      {"a comment header beyond the memory limit", WithVorbisHeaders(stereo, longComment), false},
      {"a codebook of 2^20 entries", WithVorbisHeaders(stereo, bigBook), false},
      {"a codebook whose code cannot be built", WithVorbisHeaders(stereo, unbuildable), false},
      {"cut after the first audio page", Cut(stereo, pages[3].m_nOffset), true},
      {"cut in the middle of a page", Cut(stereo, pages[4].m_nOffset + 1000), true},
      {"cut a byte short", Cut(stereo, stereo.size() - 1), true},
      {"a bad checksum on an audio page", Flipped(stereo, pages[3].m_nOffset + 2000), true},
      {"garbage in audio packets", Edited(stereo, pages[4].m_nOffset + 500, Bytes(400, 0xA5)), true},
      {"an audio page missing", Cat({Cut(stereo, pages[3].m_nOffset),
                                     Bytes(stereo.begin() + pages[4].m_nOffset, stereo.end())}), true},
  };
  return files;
}
