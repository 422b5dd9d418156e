// Seam, real platform side: the basic types come from the platform's own
// header, through seam_win32.h (which fixes the options it is read with).
//
// The seams: code above platform/ includes seam_*.h; a build for the real
// platform puts this folder on the include path in place of platform/seams,
// and each seam here gives the same names for its one concern from the
// platform's own API.
#pragma once

#include "seam_win32.h"
