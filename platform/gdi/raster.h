// Raster kernels shared by the drawing calls. Coordinates here are surface
// coordinates (a DC's origin already added) and every routine clips to the
// rectangle it is given.
#pragma once

#include "platform/gdi/objects.h"

namespace pv {

// Paints the rectangle in one colour (already a plain RGB value), clipped
// to clip. Monochrome surfaces take the nearest of black and white.
void FillSolid(Surface& surf, RECT r, const RECT& clip, COLORREF color);

// Applies a ternary raster operation (the code's third byte) with the brush
// as pattern and no source over the rectangle (PatBlt, FillRect, the inside
// of shapes). brushOrg is the pattern origin in surface coordinates.
void FillPattern(Surface& surf, RECT r, const RECT& clip, const BrushObj& brush, POINT brushOrg,
                 uint8_t rop3);

}  // namespace pv
