// The notes of drawing on display surfaces: a short list, since only the
// screen and the visible top-level windows are drawn on between two
// compositions, with the last surface found kept for the run of calls that
// draw on one window.
#include "platform/gdi/surface/surface_damage.h"

#include <algorithm>
#include <vector>

namespace pv {

namespace {

struct Note {
  const Surface* surf;
  DrawnRects drawn;
  int last;  // the rectangle the last call on this surface grew
};

std::vector<Note>& Notes() {
  static std::vector<Note>* notes = new std::vector<Note>();  // outlives every static DC
  return *notes;
}
size_t g_last = 0;  // index of the last surface noted

// Touching counts as overlapping: adjoining pieces of one item stay one.
bool Meet(const RECT& a, const RECT& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}
void Grow(RECT& u, const RECT& r) {
  u.left = std::min(u.left, r.left);
  u.top = std::min(u.top, r.top);
  u.right = std::max(u.right, r.right);
  u.bottom = std::max(u.bottom, r.bottom);
}

void Remember(const Surface* surf, const RECT& r) {
  surface_damage_state::g_lastSurf = surf;
  surface_damage_state::g_lastRect = r;
}
void ForgetLast() { surface_damage_state::g_lastSurf = nullptr; }

}  // namespace

void AddSurfaceDrawn(const Surface* surf, const RECT& r) {
  std::vector<Note>& notes = Notes();
  if (g_last >= notes.size() || notes[g_last].surf != surf) {
    g_last = 0;
    while (g_last < notes.size() && notes[g_last].surf != surf) ++g_last;
    if (g_last == notes.size()) {
      Note n{surf, {}, 0};
      n.drawn.count = 1;
      n.drawn.rects[0] = r;
      notes.push_back(n);
      Remember(surf, r);
      return;
    }
  }
  Note& n = notes[g_last];
  DrawnRects& d = n.drawn;
  // The run of calls that paint one item meets the rectangle grown last.
  if (!Meet(d.rects[n.last], r)) {
    int k = 0;
    while (k < d.count && !Meet(d.rects[k], r)) ++k;
    if (k == d.count && d.count < kMaxDrawnRects) {
      d.rects[d.count++] = r;
      n.last = k;
      Remember(surf, r);
      return;
    }
    n.last = k == d.count ? d.count - 1 : k;
  }
  Grow(d.rects[n.last], r);
  Remember(surf, d.rects[n.last]);
}

bool TakeSurfaceDrawn(const Surface* surf, DrawnRects* out) {
  std::vector<Note>& notes = Notes();
  for (size_t i = 0; i < notes.size(); ++i)
    if (notes[i].surf == surf) {
      *out = notes[i].drawn;
      notes[i] = notes.back();
      notes.pop_back();
      g_last = 0;
      ForgetLast();
      return true;
    }
  return false;
}

void ForgetSurfacesDrawn(const Surface* kept) {
  std::vector<Note>& notes = Notes();
  notes.erase(std::remove_if(notes.begin(), notes.end(), [kept](const Note& n) { return n.surf != kept; }),
              notes.end());
  g_last = 0;
  ForgetLast();
}

}  // namespace pv
