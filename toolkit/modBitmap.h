// The picture toolkit: free routines without state for device contexts,
// colours, picture sizes, copies of picture handles and grey, transparent
// and masked drawing.
//
// Booleans are 16-bit (-1 true, 0 false). Size pairs are passed height
// first, then width, except where a routine says otherwise. No routine
// throws; failures are results (false, 0 handles, -1 colours).
#pragma once

#include "engine/vb_types.h"
#include "platform/win32.h"

namespace modBitmap {

// The RGB value of a colour: system colours (0x800000nn) become their
// current value; -1 for a value that names no colour.
Colour TranslateColor(Colour color, HPALETTE hPalette = 0);

}  // namespace modBitmap
