// Seam, stand-in side: the platform's basic types (integers under the
// platform's names, handles, POINT, SIZE, RECT). Headers that need only these
// include this one, so they build unchanged on either platform.
//
// The seams: code above platform/ includes seam_*.h, never a stand-in or a
// platform header directly; the build puts platform/seams (the stand-in) or
// platform/windows (the real platform) on the include path, and each seam
// there gives the same names for its one concern.
#pragma once

#include "platform/types.h"
