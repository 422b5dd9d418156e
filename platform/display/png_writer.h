// Writes a 32-bit surface to a PNG file.
#pragma once

#include <string>

#include "platform/gdi/surface.h"

namespace pv {

// Writes the surface, scaled up by a whole number (1 = as is); false with
// nothing left behind when the file cannot be written.
bool WritePng(const Surface& surf, const std::string& path, int scale = 1);

}  // namespace pv
