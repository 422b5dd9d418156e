// The one memory routine of the platform that the program calls.
#pragma once

#include <cstddef>

// Copies count bytes; the ranges may overlap.
void RtlMoveMemory(void* dst, const void* src, size_t count);
