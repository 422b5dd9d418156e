// A raised or sunken edge whose lines are several pixels wide, written a
// band of rows at a time: a painter that fills a window in bands draws the
// edge's part of each band while its rows are still in the cache.
#pragma once

#include "platform/user.h"

namespace pv {

// Rows [top, bottom) (the DC's coordinates) of what `width` DrawEdge(edge,
// BF_RECT | BF_ADJUST) calls on r draw for each line of the edge, outer
// line first: the same pixels, each row written once. False, drawing
// nothing, where it does not apply (a DC without a 32-bit target, r not
// wholly inside the DC's clip, or too small for its rings); the caller
// then draws the edge with DrawEdge.
bool DrawEdgeRows(HDC hdc, const RECT& r, UINT edge, int width, int top, int bottom);

}  // namespace pv
