// Arbitrary bytes as an Ogg Vorbis file, down the path that the player's Load and Play take: open,
// decode to the end in the player's buffer size, rewind, decode again. Large allocations fail as
// they do in a 32-bit Windows process: the allocator returns null instead of stopping the program.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tools/vox/cOggDecoder.h"

// The sanitizers' settings for this target (ASAN_OPTIONS and UBSAN_OPTIONS could still override
// them, so the start checks the allocator's); undefined behaviour is a finding like a crash.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1:max_allocation_size_mb=24"; }
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

namespace {

constexpr int kFrames = 8192;  // the player's buffer
constexpr size_t kRefusedAllocation = size_t(25) << 20;

void DecodeToTheEnd(cOggDecoder& decoder, std::vector<int16_t>& buffer) {
  for (int frames; (frames = decoder.Read(buffer.data(), kFrames)) > 0;)
    if (frames > kFrames) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Called through a volatile pointer, so that the compiler keeps the call and its result.
  void* (*volatile allocate)(size_t) = std::malloc;
  if (void* block = allocate(kRefusedAllocation)) {
    std::fprintf(stderr, "the allocator gave %zu bytes: allocations do not fail as on 32-bit Windows\n",
                 kRefusedAllocation);
    std::free(block);
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cOggDecoder decoder;
  if (!decoder.Open(std::vector<uint8_t>(data, data + size))) return 0;
  if (decoder.Channels() < 1 || decoder.Channels() > cOggDecoder::kMaxChannels || decoder.FrameCount() == 0)
    __builtin_trap();
  std::vector<int16_t> buffer(kFrames * decoder.Channels());
  DecodeToTheEnd(decoder, buffer);
  decoder.Rewind();
  DecodeToTheEnd(decoder, buffer);
  return 0;
}
