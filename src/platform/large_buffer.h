// Memory for a buffer that is filled and written out again and again. One
// of a large page's size or more lies in large pages where the system has
// them: its first touch then costs a page fault instead of hundreds, and in
// a virtual machine each of those costs microseconds. A smaller one is
// ordinary memory, which a large page would only make bigger.
#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace framewise {

// `size` bytes, or std::bad_alloc.
void* allocate_large_buffer(std::size_t size);
void free_large_buffer(void* buffer) noexcept;

// The same as an allocator, for a std::vector.
template <class T>
struct LargeBufferAllocator {
  using value_type = T;

  LargeBufferAllocator() = default;
  template <class U>
  explicit LargeBufferAllocator(const LargeBufferAllocator<U>& /*other*/) {}

  T* allocate(std::size_t count) { return static_cast<T*>(allocate_large_buffer(count * sizeof(T))); }
  void deallocate(T* buffer, std::size_t /*count*/) noexcept { free_large_buffer(buffer); }
  // A buffer grown is left as the system gives it: it is written before it
  // is read, and clearing it first would touch every page twice.
  template <class U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <class U, class... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }

  template <class U>
  bool operator==(const LargeBufferAllocator<U>& /*other*/) const {
    return true;
  }
};

}  // namespace framewise
