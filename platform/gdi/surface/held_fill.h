// A fill of a surface held back while an owner paints one item on it: the
// item's background, which the owner's first drawing usually covers whole.
// Whatever draws or reads pixels next does the fill first (every DC's
// target, the compositor), unless it is a solid fill that covers the
// held-back rectangle whole, which makes it needless.
//
// Rule: at most one fill is held back, and the paint that held it back
// does or drops it before it ends. Nothing touches its pixels in between,
// so they end as the fill would have left them when it was held back.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/gdi/surface/surface.h"
#include "platform/types.h"

namespace pv {

namespace held_fill_state {
inline bool g_held = false;
}

// Holds back filling r (surface coordinates, inside surf) with pixel, doing
// any fill held back before first.
void HoldBackFill(Surface* surf, const RECT& r, uint32_t pixel);
// Whether a fill is held back.
inline bool FillHeldBack() { return held_fill_state::g_held; }
// Does the fill held back, if any, and notes it drawn.
void DoHeldBackFill();
// Drops the fill held back when r (surface coordinates of surf) covers it
// whole; true when it did.
bool DropHeldBackFillUnder(const Surface* surf, const RECT& r);
// The pixels at [block, block + bytes) go away: a fill held back there is
// dropped.
void ForgetHeldBackFillIn(const void* block, size_t bytes);

}  // namespace pv
