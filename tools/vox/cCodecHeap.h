#pragma once
// The memory of one decoder's codec libraries. Every block they allocate is counted against a limit
// and kept in a list, so that memory stays bounded whatever a file says, and a refused allocation
// leaves the library as std::bad_alloc: the libraries do not all check their allocations, and their
// state after a refusal is abandoned and freed here at once.

#include <cstddef>

class cCodecHeap {
public:
  explicit cCodecHeap(size_t limit) : m_nLimit(limit) {}
  ~cCodecHeap() { FreeAll(); }
  cCodecHeap(const cCodecHeap&) = delete;
  cCodecHeap& operator=(const cCodecHeap&) = delete;

  // While one lives, the libraries' allocations on this thread come from the heap.
  class cScope {
  public:
    explicit cScope(cCodecHeap& heap);
    ~cScope();
    cScope(const cScope&) = delete;
    cScope& operator=(const cScope&) = delete;

  private:
    cCodecHeap* m_pOuter;
  };

  // A block of size bytes; throws std::bad_alloc beyond the limit or when the system refuses.
  void* Allocate(size_t size);
  static void Free(void* block);
  // Frees every block still listed (what an abandoned state or a library's leak left).
  void FreeAll();
  size_t Used() const { return m_nUsed; }

  struct cBlock;

private:
  void Unlink(cBlock* block);

  size_t m_nLimit;
  size_t m_nUsed = 0;
  cBlock* m_pFirst = nullptr;
};
