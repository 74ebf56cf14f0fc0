#pragma once
// What the decoder reads in the Vorbis library's own record of a parsed setup header.

#include <vorbis/codec.h>

#ifdef __cplusplus
extern "C" {
#endif
// The entries of the largest codebook of a stream whose decoding has not begun; LONG_MAX when the
// record is not there to read.
long vx_vorbis_largest_codebook(const vorbis_info* info);
#ifdef __cplusplus
}
#endif
