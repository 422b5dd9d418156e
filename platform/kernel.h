// KERNEL32 of the platform stand-in: the memory copy, text conversion and
// the program's resources.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/types.h"

// Copies count bytes; the ranges may overlap.
void RtlMoveMemory(void* dst, const void* src, size_t count);

// ---- program resources ------------------------------------------------------
// The program's own resources (bitmaps, icons, cursors, custom data) are
// compiled in from a resource script and registered at start; the program
// module is the only module. Resource names and types are numbers 1..65535
// made with MAKEINTRESOURCEA, or strings, compared without regard to case;
// a string "#123" names the number 123.
using HMODULE = HINSTANCE;
using HRSRC = HANDLE;
using HGLOBAL = HANDLE;

inline LPCSTR MAKEINTRESOURCEA(WORD id) { return reinterpret_cast<LPCSTR>(uintptr_t(id)); }
inline bool IS_INTRESOURCE(LPCSTR p) { return (reinterpret_cast<uintptr_t>(p) >> 16) == 0; }

inline const LPCSTR RT_CURSOR = MAKEINTRESOURCEA(1);
inline const LPCSTR RT_BITMAP = MAKEINTRESOURCEA(2);
inline const LPCSTR RT_ICON = MAKEINTRESOURCEA(3);
inline const LPCSTR RT_RCDATA = MAKEINTRESOURCEA(10);
inline const LPCSTR RT_GROUP_CURSOR = MAKEINTRESOURCEA(12);
inline const LPCSTR RT_GROUP_ICON = MAKEINTRESOURCEA(14);

// The program's module for a null name; 0 for any other name (no other
// module is loaded).
HMODULE GetModuleHandleA(LPCSTR moduleName);
// The resource of that name and type in the module (0 also takes the
// program's); 0 when there is none.
HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
// The resource's data handle; 0 for a handle FindResourceA did not give.
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
// The first byte of the resource's data, which lives as long as the
// program; null for a bad handle. Not const, as the platform declares it,
// but the bytes are read-only all the same.
LPVOID LockResource(HGLOBAL data);
// The resource's size in bytes; 0 for a bad handle.
DWORD SizeofResource(HMODULE module, HRSRC resource);
// The ANSI code page: Windows-1252 here.
constexpr UINT CP_ACP = 0;
// ANSI text to UTF-16, as the platform converts it: a source length of -1
// reads up to and including the terminating NUL; a destination size of 0
// answers the number of UTF-16 units needed. 0 for a code page other than
// CP_ACP, flags, a bad pointer or a destination too small.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR src, int srcLength, LPWSTR dst,
                        int dstLength);
