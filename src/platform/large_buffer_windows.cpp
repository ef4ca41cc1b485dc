#include "platform/large_buffer.h"

namespace framewise {

// Large pages need a privilege a user seldom has: ordinary memory.
void* allocate_large_buffer(std::size_t size) { return ::operator new(size); }

void free_large_buffer(void* buffer) noexcept { ::operator delete(buffer); }

}  // namespace framewise
