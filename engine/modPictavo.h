// The engine module: menu font, text measurement, word helpers, the window
// procedure and the engine slots.
#pragma once

#include <cstdint>
#include <string>

#include "engine/vb_types.h"
#include "platform/win32.h"

namespace modPictavo {

// Word helpers; the makers take the high part first.
int16_t LoWord(int32_t value);
int16_t HiWord(int32_t value);
uint8_t LoByte(int16_t value);
uint8_t HiByte(int16_t value);
int16_t MakeWord(uint8_t high, uint8_t low);
int32_t MakeLong(int16_t high, int16_t low);

}  // namespace modPictavo
