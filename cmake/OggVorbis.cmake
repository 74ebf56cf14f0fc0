# Xiph's Ogg container and Vorbis decoder, which Vox.dll decodes with: static libraries built for
# this build's compiler from Debian's source packages, which scripts/codec-sources.sh (run by
# scripts/deps.sh) keeps outside the tree. Their own warnings are silenced; their allocations go to
# the decoder's counted heap (tools/vox/CodecAlloc.h).

set(VX_CODEC_SOURCES /var/cache/vontaris/sources CACHE PATH "The extracted sources of libogg and libvorbis")
if(NOT EXISTS ${VX_CODEC_SOURCES}/versions)
  message(FATAL_ERROR "The sources of libogg and libvorbis are not in ${VX_CODEC_SOURCES}: run scripts/deps.sh")
endif()
# A newer Debian version of either, fetched by the script, configures the build again.
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VX_CODEC_SOURCES}/versions)
file(REAL_PATH ${VX_CODEC_SOURCES}/libogg VX_OGG_DIR)
file(REAL_PATH ${VX_CODEC_SOURCES}/libvorbis VX_VORBIS_DIR)

# The flags of the libraries' C files: no warnings of theirs, our allocator, and unwind tables, so
# that a refused allocation can leave the library as an exception. Under the sanitizers, every check
# but one: their bit readers shift bytes into the sign bit, as every compiler defines it.
set(VX_CODEC_FLAGS -w -fexceptions -include ${CMAKE_SOURCE_DIR}/tools/vox/CodecAlloc.h)
if(NOT VX_WINDOWS)
  list(APPEND VX_CODEC_FLAGS -fno-sanitize=shift-base)
endif()

function(vx_codec_library target)
  add_library(${target} STATIC ${ARGN})
  target_compile_options(${target} PRIVATE ${VX_CODEC_FLAGS})
  if(NOT VX_WINDOWS)
    target_compile_definitions(${target} PRIVATE HAVE_ALLOCA_H)
  endif()
endfunction()

# libogg's type header, which its own build writes for the platforms without a branch of theirs.
set(VX_OGG_CONFIG ${CMAKE_BINARY_DIR}/codecs/include)
set(INCLUDE_INTTYPES_H 1)
set(INCLUDE_STDINT_H 1)
set(INCLUDE_SYS_TYPES_H 1)
foreach(bits 16 32 64)
  set(SIZE${bits} int${bits}_t)
  set(USIZE${bits} uint${bits}_t)
endforeach()
configure_file(${VX_OGG_DIR}/include/ogg/config_types.h.in ${VX_OGG_CONFIG}/ogg/config_types.h @ONLY)

vx_codec_library(vx_ogg ${VX_OGG_DIR}/src/framing.c ${VX_OGG_DIR}/src/bitwise.c)
target_include_directories(vx_ogg SYSTEM PUBLIC ${VX_OGG_CONFIG} ${VX_OGG_DIR}/include)
# The heap that the libraries' allocations go to.
add_library(vx_codec_heap STATIC ${CMAKE_SOURCE_DIR}/tools/vox/cCodecHeap.cpp)
vx_flags(vx_codec_heap)
target_include_directories(vx_codec_heap SYSTEM PRIVATE ${VX_OGG_CONFIG} ${VX_OGG_DIR}/include)
target_link_libraries(vx_ogg PUBLIC vx_codec_heap)

# The decoding side of libvorbis and vorbisfile (the encoder's own file is left out).
set(VX_VORBIS_FILES mdct smallft block envelope window lsp lpc analysis synthesis psy info floor1 floor0 res0
    mapping0 registry codebook sharedbook lookup bitrate vorbisfile)
list(TRANSFORM VX_VORBIS_FILES PREPEND ${VX_VORBIS_DIR}/lib/)
list(TRANSFORM VX_VORBIS_FILES APPEND .c)
vx_codec_library(vx_vorbis ${VX_VORBIS_FILES})
target_include_directories(vx_vorbis SYSTEM PUBLIC ${VX_VORBIS_DIR}/include)
target_link_libraries(vx_vorbis PUBLIC vx_ogg)
if(NOT VX_WINDOWS)
  target_link_libraries(vx_vorbis PUBLIC m)
endif()

# The decoder of Vox.dll over them: portable, so the native tests and the fuzz build have it too.
add_library(vx_ogg_decoder STATIC ${CMAKE_SOURCE_DIR}/tools/vox/cOggDecoder.cpp ${CMAKE_SOURCE_DIR}/tools/vox/VorbisBooks.c)
vx_flags(vx_ogg_decoder)
# The codebook count reads the library's own record of a parsed setup header: that one file sees
# its internal headers.
set_source_files_properties(${CMAKE_SOURCE_DIR}/tools/vox/VorbisBooks.c PROPERTIES COMPILE_OPTIONS "-isystem;${VX_VORBIS_DIR}/lib")
target_link_libraries(vx_ogg_decoder PUBLIC vx_vorbis)
