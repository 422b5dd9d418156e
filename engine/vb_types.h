// The widths the engine's interface keeps: 16-bit booleans (-1 true,
// 0 false), 16-bit counts and indices, 32-bit colours and positions.
#pragma once

#include <cstdint>

using VBBool = int16_t;
constexpr VBBool vbTrue = -1;
constexpr VBBool vbFalse = 0;
constexpr VBBool ToVB(bool b) { return b ? vbTrue : vbFalse; }

using Int16 = int16_t;
using Int32 = int32_t;
using Colour = int32_t;  // 0x00BBGGRR; high bit set names a system colour; -1 none
