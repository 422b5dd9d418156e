// Arithmetic behind the toolkit's unit conversions, apart from the screen
// queries so that any units per pixel can be tried: rounding halves to even,
// the step that gives up on results that are not 32-bit values, and the
// conversions themselves.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/value_widths.h"

namespace modBitmap::units {

// Nearest integer, halves to the even neighbour (independent of the
// floating-point rounding mode).
inline double RoundHalfEven(double v) {
  const double lower = std::floor(v);
  const double diff = v - lower;
  if (diff == 0.5) {
    // An exact half means |v| < 2^52, so lower fits 64 bits.
    return (int64_t(lower) & 1) ? lower + 1 : lower;
  }
  return diff > 0.5 ? lower + 1 : lower;  // NaN and infinities come back as they are
}

// Rounds v into out; false (out untouched) when v is not finite or its
// rounded value lies outside the 32-bit range.
inline bool RoundToInt32(double v, Int32& out) {
  if (!std::isfinite(v)) return false;
  const double r = RoundHalfEven(v);
  if (r < double(INT32_MIN) || r > double(INT32_MAX)) return false;
  out = Int32(r);
  return true;
}

// The size of one pixel in 1/1440 inch for a side of `millimetres` shown
// over `pixels`, rounded to a tenth; 0 when pixels is 0 or the value is not
// finite.
float UnitsPerPixelFromSize(int millimetres, int pixels);

// The conversions at given units per pixel (vertical for heights,
// horizontal for widths); outputs whose step fails stay as they are.
void HimetricToPixelsAt(Int32 himetricHeight, Int32 himetricWidth, float unitsX, float unitsY,
                        Int32& pixelHeight, Int32& pixelWidth);
void PixelsToHimetricAt(Int32 pixelHeight, Int32 pixelWidth, float unitsX, float unitsY,
                        Int32& himetricHeight, Int32& himetricWidth);

}  // namespace modBitmap::units
