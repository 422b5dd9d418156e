// The memory and text routines of the platform that the program calls.
#pragma once

#include <cstddef>

#include "platform/types.h"

// Copies count bytes; the ranges may overlap.
void RtlMoveMemory(void* dst, const void* src, size_t count);

// The ANSI code page: Windows-1252 here.
constexpr UINT CP_ACP = 0;
// ANSI text to UTF-16, as the platform converts it: a source length of -1
// reads up to and including the terminating NUL; a destination size of 0
// answers the number of UTF-16 units needed. 0 for a code page other than
// CP_ACP, flags, a bad pointer or a destination too small.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR src, int srcLength, LPWSTR dst,
                        int dstLength);
