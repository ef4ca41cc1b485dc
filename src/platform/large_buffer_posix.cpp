#include <sys/mman.h>

#include <cstdlib>

#include "platform/large_buffer.h"

namespace framewise {
namespace {

// The large pages of x86-64 and of most other Linux machines.
constexpr std::size_t large_page = std::size_t{2} << 20;

std::size_t whole_pages(std::size_t size) { return (size + large_page - 1) / large_page * large_page; }

}  // namespace

void* allocate_large_buffer(std::size_t size) {
  if (size < large_page) {
    void* buffer = std::malloc(size == 0 ? 1 : size);
    if (buffer == nullptr) throw std::bad_alloc();
    return buffer;
  }
  const std::size_t rounded = whole_pages(size);
  void* buffer = std::aligned_alloc(large_page, rounded);
  if (buffer == nullptr) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  // Only a wish: without large pages the buffer stays in small ones.
  static_cast<void>(::madvise(buffer, rounded, MADV_HUGEPAGE));
#endif
  return buffer;
}

void free_large_buffer(void* buffer) noexcept { std::free(buffer); }

}  // namespace framewise
