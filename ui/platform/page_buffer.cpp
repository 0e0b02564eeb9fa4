// Page allocation for PageBuffer; see page_buffer.h.
#include "ui/platform/page_buffer.h"

#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>

namespace platform {

void* AllocatePages(std::size_t bytes) {
  if (bytes == 0) bytes = 1;
  void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) {
    // The program cannot draw without its buffers.
    std::fprintf(stderr, "kelmira: out of memory for %zu bytes of picture buffers\n", bytes);
    std::abort();
  }
  // Only a hint: without transparent huge pages the memory is simply slower to touch.
  madvise(pages, bytes, MADV_HUGEPAGE);
  return pages;
}

void FreePages(void* pages, std::size_t bytes) {
  if (bytes == 0) bytes = 1;
  munmap(pages, bytes);
}

}  // namespace platform
