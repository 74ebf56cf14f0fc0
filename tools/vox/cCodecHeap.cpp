#include "tools/vox/cCodecHeap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "tools/vox/CodecAlloc.h"

// What precedes each block: its list links, its heap (none outside a scope) and its size, padded
// so that the block keeps the alignment of malloc.
struct alignas(std::max_align_t) cCodecHeap::cBlock {
  cBlock* m_pPrev;
  cBlock* m_pNext;
  cCodecHeap* m_pHeap;
  size_t m_nSize;
};

namespace {

thread_local cCodecHeap* t_pHeap = nullptr;

cCodecHeap::cBlock* HeaderOf(void* block) { return static_cast<cCodecHeap::cBlock*>(block) - 1; }

// Outside a scope (a test building pages) the libraries allocate as with malloc: null when refused.
void* AllocateUncounted(size_t size) {
  if (size > SIZE_MAX - sizeof(cCodecHeap::cBlock)) return nullptr;
  auto* header = static_cast<cCodecHeap::cBlock*>(std::malloc(sizeof(cCodecHeap::cBlock) + size));
  if (!header) return nullptr;
  *header = {nullptr, nullptr, nullptr, size};
  return header + 1;
}

void* Allocate(size_t size) { return t_pHeap ? t_pHeap->Allocate(size) : AllocateUncounted(size); }

size_t SizeOf(void* block) { return HeaderOf(block)->m_nSize; }

}  // namespace

cCodecHeap::cScope::cScope(cCodecHeap& heap) : m_pOuter(t_pHeap) { t_pHeap = &heap; }
cCodecHeap::cScope::~cScope() { t_pHeap = m_pOuter; }

void* cCodecHeap::Allocate(size_t size) {
  // The headers count too: a great many small blocks are as much memory as a large one.
  if (size > m_nLimit - m_nUsed || sizeof(cBlock) > m_nLimit - m_nUsed - size) throw std::bad_alloc();
  auto* header = static_cast<cBlock*>(std::malloc(sizeof(cBlock) + size));
  if (!header) throw std::bad_alloc();
  *header = {nullptr, m_pFirst, this, size};
  if (m_pFirst) m_pFirst->m_pPrev = header;
  m_pFirst = header;
  m_nUsed += sizeof(cBlock) + size;
  return header + 1;
}

void cCodecHeap::Free(void* block) {
  if (!block) return;
  cBlock* header = HeaderOf(block);
  if (header->m_pHeap) header->m_pHeap->Unlink(header);
  std::free(header);
}

void cCodecHeap::Unlink(cBlock* block) {
  (block->m_pPrev ? block->m_pPrev->m_pNext : m_pFirst) = block->m_pNext;
  if (block->m_pNext) block->m_pNext->m_pPrev = block->m_pPrev;
  m_nUsed -= sizeof(cBlock) + block->m_nSize;
}

void cCodecHeap::FreeAll() {
  while (m_pFirst) {
    cBlock* next = m_pFirst->m_pNext;
    std::free(m_pFirst);
    m_pFirst = next;
  }
  m_nUsed = 0;
}

extern "C" void* vx_codec_malloc(size_t size) { return Allocate(size); }

extern "C" void* vx_codec_calloc(size_t count, size_t size) {
  if (size && count > SIZE_MAX / size) {
    if (t_pHeap) throw std::bad_alloc();
    return nullptr;
  }
  void* block = Allocate(count * size);
  if (block) std::memset(block, 0, count * size);
  return block;
}

extern "C" void* vx_codec_realloc(void* block, size_t size) {
  void* moved = Allocate(size);
  if (moved && block) {
    std::memcpy(moved, block, std::min(size, SizeOf(block)));
    cCodecHeap::Free(block);
  }
  return moved;
}

extern "C" void vx_codec_free(void* block) { cCodecHeap::Free(block); }
