/* The allocator of the Ogg and Vorbis libraries, given to each of their files before its first
   line: their allocation macros lead to the decoder's counted heap (cCodecHeap) instead of the C
   library. Plain C, as the libraries are. */
#ifndef VX_CODEC_ALLOC_H
#define VX_CODEC_ALLOC_H

#include <stddef.h>

#include <ogg/os_types.h>

#ifdef __cplusplus
extern "C" {
#endif
void* vx_codec_malloc(size_t size);
void* vx_codec_calloc(size_t count, size_t size);
void* vx_codec_realloc(void* block, size_t size);
void vx_codec_free(void* block);
#ifdef __cplusplus
}
#endif

/* The header has been read once, so its guard keeps these when the libraries include it again. */
#undef _ogg_malloc
#undef _ogg_calloc
#undef _ogg_realloc
#undef _ogg_free
#define _ogg_malloc vx_codec_malloc
#define _ogg_calloc vx_codec_calloc
#define _ogg_realloc vx_codec_realloc
#define _ogg_free vx_codec_free

#endif
