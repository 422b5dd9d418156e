// What was drawn on the display surfaces (the screen and the top-level
// windows' backing surfaces) since the compositor last looked: a few
// bounding rectangles per surface, so that two items repainted far apart
// on one popup are composed as two rectangles, not the span between them.
//
// Rule: every drawing call on a screen or window DC notes the clipped
// bounds of what it touched (NoteDrawn in objects.h), so no pixel of a
// display surface changes unnoticed. Noting too much costs composition
// time, never a wrong pixel.
#pragma once

#include "platform/gdi/surface/surface.h"
#include "platform/types.h"

namespace pv {

// The rectangle noted last, as it has grown, and its surface: what the next
// call on an item most often falls inside. Forgotten when notes are taken.
namespace surface_damage_state {
inline const Surface* g_lastSurf = nullptr;
inline RECT g_lastRect{0, 0, 0, 0};
}  // namespace surface_damage_state
// Whether rect of surf lies inside what was noted last, so that noting it
// would change nothing.
inline bool NotedAlready(const Surface* surf, const RECT& r) {
  using namespace surface_damage_state;
  return surf == g_lastSurf && r.left >= g_lastRect.left && r.top >= g_lastRect.top &&
         r.right <= g_lastRect.right && r.bottom <= g_lastRect.bottom;
}
// NoteSurfaceDrawn past that check.
void AddSurfaceDrawn(const Surface* surf, const RECT& rect);
// Notes that rect (surface coordinates, non-empty) of surf may have changed.
inline void NoteSurfaceDrawn(const Surface* surf, const RECT& rect) {
  if (!NotedAlready(surf, rect)) AddSurfaceDrawn(surf, rect);
}
// Drawing that touches no rectangle noted so far starts a new one, up to
// this many; past that it is merged into the last.
constexpr int kMaxDrawnRects = 4;
struct DrawnRects {
  int count = 0;
  RECT rects[kMaxDrawnRects];
};
// The rectangles noted for surf since they were last taken or everything
// was forgotten; false when nothing was noted.
bool TakeSurfaceDrawn(const Surface* surf, DrawnRects* out);
// Forgets every note (of surfaces the compositor did not look at) but
// those of kept, if given.
void ForgetSurfacesDrawn(const Surface* kept = nullptr);

}  // namespace pv
