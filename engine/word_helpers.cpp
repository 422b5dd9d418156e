// Splitting and joining 16- and 32-bit values, two's complement throughout.
#include "engine/modPictavo.h"

namespace modPictavo {

int16_t LoWord(int32_t value) { return int16_t(uint16_t(uint32_t(value) & 0xFFFF)); }
int16_t HiWord(int32_t value) { return int16_t(uint16_t(uint32_t(value) >> 16)); }
uint8_t LoByte(int16_t value) { return uint8_t(uint16_t(value) & 0xFF); }
uint8_t HiByte(int16_t value) { return uint8_t(uint16_t(value) >> 8); }
int16_t MakeWord(uint8_t high, uint8_t low) { return int16_t(uint16_t((high << 8) | low)); }
int32_t MakeLong(int16_t high, int16_t low) {
  return int32_t((uint32_t(uint16_t(high)) << 16) | uint16_t(low));
}

}  // namespace modPictavo
