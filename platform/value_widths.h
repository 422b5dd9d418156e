// The value widths of the engine's and the toolkit's interfaces: 16-bit
// booleans (-1 true, 0 false), 16-bit counts and indices, 32-bit colours and
// positions. Plain types only, so every layer above the platform can use it.
#pragma once

#include <cstdint>

using Bool16 = int16_t;
constexpr Bool16 True16 = -1;
constexpr Bool16 False16 = 0;
constexpr Bool16 ToBool16(bool b) { return b ? True16 : False16; }

using Int16 = int16_t;
using Int32 = int32_t;
using Colour = int32_t;  // 0x00BBGGRR; high bit set names a system colour; -1 none
