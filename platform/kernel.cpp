#include "platform/kernel.h"

#include <cstring>

void RtlMoveMemory(void* dst, const void* src, size_t count) {
  if (count == 0 || !dst || !src) return;
  std::memmove(dst, src, count);
}
