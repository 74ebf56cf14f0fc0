/* The library sorts each codebook's entries on the stack when decoding begins, so their number
   bounds its stack: read from its parsed setup header before that, the only time it is there. */
#include <limits.h>

#include "codec_internal.h"
#include "tools/vox/VorbisBooks.h"

long vx_vorbis_largest_codebook(const vorbis_info* info) {
  const codec_setup_info* setup = info->codec_setup;
  long largest = 0;
  if (!setup) return LONG_MAX;
  for (int i = 0; i < setup->books; ++i) {
    const static_codebook* book = setup->book_param[i];
    if (!book) return LONG_MAX;
    if (book->entries > largest) largest = book->entries;
  }
  return largest;
}
