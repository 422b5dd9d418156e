// Composition of the screen: the desktop colour, then every visible
// top-level window's backing surface from the bottom of the z-order up
// (topmost windows, menu popups among them, last), redone only inside the
// rectangles that changed. Also the list of visible windows that the
// headless dump reports.
//
// Rule: composition only copies pixels; it never paints a window, so what
// shows is what the windows last drew. A changed rectangle is cut into the
// pieces each layer shows there, from the desktop up, so that a damaged
// composition equals a full one pixel for pixel, though each pixel of it is
// written once, by the layer that shows there. A presenter takes the pieces
// and copies them itself, so the screen surface is composed only when
// something reads it. What changed is known from two sources: the layers
// (which windows show, where, in which order) compared with those of the
// last look, and the drawing noted on the display surfaces
// (surface_damage.h).
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/presenter.h"
#include "platform/gdi/objects/objects.h"
#include "platform/gdi/raster/raster.h"
#include "platform/gdi/raster/raster_rows.h"
#include "platform/gdi/surface/held_fill.h"
#include "platform/gdi/surface/surface_damage.h"
#include "platform/user/windows/introspect.h"
#include "platform/user/windows/window_ops.h"

namespace pv {

namespace {

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// One visible window as composition sees it.
struct Layer {
  HWND hwnd;
  POINT origin;           // the window's top left on the screen
  RECT shown;             // the part that has pixels and lies on the screen
  const Surface* backing;  // compared only, never read through after the window is gone
  int width, height;      // the backing's size
  bool operator==(const Layer& o) const {
    return hwnd == o.hwnd && origin.x == o.origin.x && origin.y == o.origin.y &&
           SameRect(shown, o.shown) && backing == o.backing && width == o.width &&
           height == o.height;
  }
};

// More rectangles than this are merged into their bounding box: past a few,
// the per-rectangle cost outweighs the pixels saved.
constexpr size_t kMaxDamageRects = 8;

struct Composition {
  bool valid = false;  // a composition has been made since the screen was sized
  int width = 0, height = 0;
  COLORREF desktop = 0;
  std::vector<Layer> layers;
  std::vector<RECT> last;         // what the last composition of the screen surface redid
  std::vector<RECT> uncomposed;   // what changed since the screen surface was composed
  std::vector<RECT> unpresented;  // what changed since a presenter was told
};
Composition& State() {
  static Composition* c = new Composition();
  return *c;
}

std::vector<Layer> CurrentLayers(int sw, int sh) {
  std::vector<Layer> out;
  for (HWND h : TopLevelZOrder()) {
    WindowObj* w = LookupWindow(h);
    if (!w || !w->visible || w->backing.empty()) continue;
    const Surface& b = w->backing;
    const LONG left = std::max<LONG>(w->rect.left, 0);
    const LONG top = std::max<LONG>(w->rect.top, 0);
    const LONG right = std::min<LONG>({w->rect.right, w->rect.left + b.width(), sw});
    const LONG bottom = std::min<LONG>({w->rect.bottom, w->rect.top + b.height(), sh});
    if (left >= right || top >= bottom) continue;
    out.push_back({h, {w->rect.left, w->rect.top}, {left, top, right, bottom}, &b, b.width(), b.height()});
  }
  return out;
}

bool Overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
RECT Bounds(const RECT& a, const RECT& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// Adds r to a set of rectangles that do not overlap one another, merging
// what it overlaps.
void AddDamage(std::vector<RECT>& set, RECT r, const RECT& screen) {
  if (!ClipRect(&r, screen)) return;
  for (size_t i = 0; i < set.size();) {
    if (Overlap(set[i], r)) {
      r = Bounds(set[i], r);
      set[i] = set.back();
      set.pop_back();
      i = 0;
    } else {
      ++i;
    }
  }
  set.push_back(r);
  if (set.size() > kMaxDamageRects) {
    RECT all = set[0];
    for (const RECT& s : set) all = Bounds(all, s);
    set.assign(1, all);
  }
}

// Past this many pieces the rest of a layer's part is copied whole and left
// to be covered: still the same pixels, drawn from the bottom up.
constexpr size_t kMaxPieces = 64;

// The pieces of r that the layers from `from` up leave showing (layers are
// opaque), as rectangles that do not overlap.
void Uncovered(const RECT& r, const std::vector<Layer>& layers, size_t from, std::vector<RECT>* out) {
  out->assign(1, r);
  std::vector<RECT> next;
  for (size_t i = from; i < layers.size() && !out->empty() && out->size() <= kMaxPieces; ++i) {
    const RECT& c = layers[i].shown;
    next.clear();
    for (const RECT& a : *out) {
      if (!Overlap(a, c)) {
        next.push_back(a);
        continue;
      }
      const LONG top = std::max(a.top, c.top), bottom = std::min(a.bottom, c.bottom);
      if (a.top < c.top) next.push_back({a.left, a.top, a.right, c.top});
      if (c.bottom < a.bottom) next.push_back({a.left, c.bottom, a.right, a.bottom});
      if (a.left < c.left) next.push_back({a.left, top, c.left, bottom});
      if (c.right < a.right) next.push_back({c.right, top, a.right, bottom});
    }
    out->swap(next);
  }
}

// The pieces of the desktop and of every layer inside r, each pixel in
// one: only what no layer above covers.
void PiecesOf(const RECT& r, const std::vector<Layer>& layers, uint32_t desktop,
              std::vector<ScreenPiece>* out) {
  std::vector<RECT> pieces;
  Uncovered(r, layers, 0, &pieces);
  for (const RECT& p : pieces) out->push_back({p, nullptr, 0, 0, desktop});
  for (size_t i = 0; i < layers.size(); ++i) {
    const Layer& l = layers[i];
    RECT part = l.shown;
    if (!ClipRect(&part, r)) continue;
    Uncovered(part, layers, i + 1, &pieces);
    for (const RECT& p : pieces)
      out->push_back({p, l.backing, int(p.left - l.origin.x), int(p.top - l.origin.y), 0});
  }
}

void ComposeRects(Surface& screen, const std::vector<RECT>& rects, const std::vector<Layer>& layers,
                  uint32_t desktop) {
  std::vector<ScreenPiece> pieces;
  for (const RECT& r : rects) PiecesOf(r, layers, desktop, &pieces);
  for (const ScreenPiece& p : pieces) DrawScreenPiece(p, screen.row(0), screen.step(), {0, 0});
}

// Compares what shows now with the last look and adds what changed to what
// the screen surface and the presenter have yet to show. Drawing on the
// screen itself counts only with screenDrawing; otherwise its notes are
// kept for a later look.
void LookForChanges(bool screenDrawing) {
  DoHeldBackFill();  // the backings are read as they show
  Surface& screen = ScreenSurface();
  Composition& c = State();
  const int sw = screen.width(), sh = screen.height();
  const RECT all{0, 0, sw, sh};
  const COLORREF desktop = GetSysColor(COLOR_DESKTOP);
  std::vector<Layer> layers = CurrentLayers(sw, sh);

  std::vector<RECT> damage;
  if (!c.valid || c.width != sw || c.height != sh || c.desktop != desktop) {
    damage.push_back(all);
    c.uncomposed.clear();
    c.unpresented.clear();
  } else {
    // Layers from the first that differs upwards: where they were and are.
    size_t same = 0;
    while (same < layers.size() && same < c.layers.size() && layers[same] == c.layers[same]) ++same;
    for (size_t i = same; i < c.layers.size(); ++i) AddDamage(damage, c.layers[i].shown, all);
    for (size_t i = same; i < layers.size(); ++i) AddDamage(damage, layers[i].shown, all);
    // What was drawn: on a window, where it shows; on the screen itself,
    // which composition covers again.
    DrawnRects drawn;
    for (const Layer& l : layers)
      if (TakeSurfaceDrawn(l.backing, &drawn))
        for (int k = 0; k < drawn.count; ++k) {
          const RECT& d = drawn.rects[k];
          RECT r{d.left + l.origin.x, d.top + l.origin.y, d.right + l.origin.x, d.bottom + l.origin.y};
          if (ClipRect(&r, l.shown)) AddDamage(damage, r, all);
        }
    if (screenDrawing && TakeSurfaceDrawn(&screen, &drawn))
      for (int k = 0; k < drawn.count; ++k) AddDamage(damage, drawn.rects[k], all);
  }
  ForgetSurfacesDrawn(&screen);  // noted on it after a look without screenDrawing, or never

  for (const RECT& r : damage) {
    AddDamage(c.uncomposed, r, all);
    AddDamage(c.unpresented, r, all);
  }
  c.valid = true;
  c.width = sw, c.height = sh;
  c.desktop = desktop;
  c.layers = std::move(layers);
}

// Composes the screen surface where it is out of date.
void ComposeChanges(bool screenDrawing) {
  Surface& screen = ScreenSurface();
  LookForChanges(screenDrawing);
  Composition& c = State();
  ComposeRects(screen, c.uncomposed, c.layers, ToPixel(c.desktop));
  c.last.clear();
  c.last.swap(c.uncomposed);
}

}  // namespace

void DrawScreenPiece(const ScreenPiece& piece, uint8_t* pixels, ptrdiff_t pitch, POINT at) {
  const RECT& d = piece.dest;
  const size_t width = size_t(d.right - d.left);
  for (LONG y = d.top; y < d.bottom; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(pixels + ptrdiff_t(y - at.y) * pitch) + (d.left - at.x);
    if (piece.source)
      std::memcpy(row, piece.source->row32(int(piece.sourceY + (y - d.top))) + piece.sourceX, width * 4);
    else
      raster::FillRow32(row, width, piece.pixel);
  }
}

void Presenter::PresentChanges(const ScreenChanges& changes) { PresentRects(ComposeScreen(), changes.changed); }

ScreenChanges TakeScreenChanges() {
  ScreenChanges out;
  if (ScreenSurface().empty()) return out;
  LookForChanges(true);
  Composition& c = State();
  out.changed.swap(c.unpresented);
  const uint32_t desktop = ToPixel(c.desktop);
  for (const RECT& r : out.changed) PiecesOf(r, c.layers, desktop, &out.pieces);
  return out;
}

Surface& ComposeScreen() {
  Surface& screen = ScreenSurface();
  if (!screen.empty()) ComposeChanges(true);
  return screen;
}

void ComposeScreenForUse() {
  if (!ScreenSurface().empty()) ComposeChanges(false);
}

const std::vector<RECT>& LastComposedRects() { return State().last; }

void ComposeWholeScreen(Surface& into) {
  const Surface& screen = ScreenSurface();
  if (screen.empty()) return;
  const int sw = screen.width(), sh = screen.height();
  if (into.width() != sw || into.height() != sh || into.bpp() != 32) into.Allocate(sw, sh, 32);
  if (into.empty()) return;
  ComposeRects(into, {RECT{0, 0, sw, sh}}, CurrentLayers(sw, sh), ToPixel(GetSysColor(COLOR_DESKTOP)));
}

std::vector<WindowInfo> VisibleWindows() {
  std::vector<WindowInfo> out;
  const HWND active = GetActiveWindow();
  for (HWND h : TopLevelZOrder()) {
    WindowObj* w = LookupWindow(h);
    if (!w || !w->visible) continue;
    WindowInfo info{h, w->className, w->title, w->rect, h == active, {0, 0, 0, 0}, ChildWindows(h)};
    ClientRectOnScreen(h, &info.client);
    out.push_back(std::move(info));
  }
  return out;
}

}  // namespace pv
