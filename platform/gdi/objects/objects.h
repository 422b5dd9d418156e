// The graphics objects behind GDI handles and the tables that hold them.
//
// A device context is a painter over a surface: the surface it draws into
// (a selected bitmap, the screen or a window's backing surface), an origin
// and clip rectangle in that surface, the selected objects and the drawing
// state. All drawing code reaches objects through the Lookup helpers, which
// refuse bad handles.
#pragma once

#include <memory>

#include "platform/gdi.h"
#include "platform/gdi/drawing/clip.h"
#include "platform/gdi/surface/held_fill.h"
#include "platform/gdi/surface/surface.h"
#include "platform/handle_table.h"

namespace pv {

struct BitmapObj {
  Surface surf;
  HDC selectedIn = 0;  // memory DC holding this bitmap, 0 when free
  bool stock = false;  // the 1x1 monochrome bitmap every memory DC starts with
};

struct PenObj {
  int style = PS_SOLID;
  int width = 0;
  COLORREF color = 0;
  bool stock = false;
  int selectCount = 0;  // DCs holding it; DeleteObject refuses while > 0
};

struct BrushObj {
  UINT style = BS_SOLID;
  COLORREF color = 0;
  int sysColor = -1;  // >= 0: a system colour brush that follows the colour
  Surface pattern;    // BS_PATTERN: a copy of the pattern bitmap
  bool stock = false;
  int selectCount = 0;
};

struct FontFace;  // the loaded font file and sizes, owned by the text code
struct FontObj {
  LOGFONTA lf{};
  std::shared_ptr<FontFace> face;
  bool stock = false;
  bool shared = false;  // kept by SharedFont: counted when selected, never deleted by DeleteObject
  int selectCount = 0;
};

struct IconObj {
  bool isIcon = true;  // false: a cursor
  DWORD xHotspot = 0;
  DWORD yHotspot = 0;
  int width = 0;
  int height = 0;
  Surface mask;   // 1 bpp; for monochrome icons twice the height (AND over XOR)
  Surface color;  // empty for monochrome icons
  // The colour image's top bytes are an alpha channel (some are not 0):
  // the image is blended pixel by pixel and the mask is not used.
  bool alpha = false;
};

struct EnhMetaFileObj {
  ENHMETAHEADER header{};
};

enum class DCKind { Memory, Screen, Window };

struct DCObj {
  DCKind kind = DCKind::Memory;
  HBITMAP bitmap = 0;  // memory DCs: the selected bitmap
  HPEN pen = 0;
  HBRUSH brush = 0;
  HFONT font = 0;
  // Whether the DC holds a selection count on its pen, brush and font:
  // stock objects are never counted, so a DC that holds only those frees
  // without looking them up.
  bool penCounted = false;
  bool brushCounted = false;
  bool fontCounted = false;
  COLORREF textColor = 0x000000;
  COLORREF bkColor = 0xFFFFFF;
  int bkMode = OPAQUE;
  UINT textAlign = TA_LEFT | TA_TOP;
  int mapMode = MM_TEXT;
  POINT pos{0, 0};
  POINT brushOrg{0, 0};
  // Window and screen DCs: the surface drawn into, the logical origin in it
  // and the clip rectangle (surface coordinates). Memory DCs draw into their
  // bitmap with origin 0 and clip to its bounds.
  Surface* target = nullptr;
  // Memory DCs: the surface of the selected bitmap, kept with `bitmap`
  // (a selected bitmap cannot be deleted, so it stays valid).
  Surface* bitmapSurf = nullptr;
  POINT origin{0, 0};
  RECT clip{0, 0, 0, 0};
  HWND hwnd = 0;
};

// Tables of every kind of graphics object. The DC and bitmap tables, used
// on every drawing call, are constant-initialised globals: no first-use
// check, and they outlive every static object that might still free a DC
// or a bitmap on the way out.
namespace detail {
inline constinit HandleTable<DCObj> dcTable{HandleKind::DC};
inline constinit HandleTable<BitmapObj> bitmapTable{HandleKind::Bitmap};
}  // namespace detail
inline HandleTable<DCObj>& DCs() { return detail::dcTable; }
inline HandleTable<BitmapObj>& Bitmaps() { return detail::bitmapTable; }
HandleTable<PenObj>& Pens();
HandleTable<BrushObj>& Brushes();
HandleTable<FontObj>& Fonts();
HandleTable<IconObj>& Icons();
HandleTable<EnhMetaFileObj>& EnhMetaFiles();

inline DCObj* LookupDC(HDC h) { return DCs().Get(h); }
inline BitmapObj* LookupBitmap(HBITMAP h) { return Bitmaps().Get(h); }
inline PenObj* LookupPen(HPEN h) { return Pens().Get(h); }
BrushObj* LookupBrush(HBRUSH h);  // also takes 1..31, the system colour + 1
inline FontObj* LookupFont(HFONT h) { return Fonts().Get(h); }
inline IconObj* LookupIcon(HICON h) { return Icons().Get(h); }
inline EnhMetaFileObj* LookupEnhMetaFile(HENHMETAFILE h) { return EnhMetaFiles().Get(h); }

// The surface a DC draws into with its origin and clip rectangle; false
// when the DC has nothing to draw into.
// A screen or window DC's target is a display surface: what a call draws
// there must be noted (NoteDrawn) for the compositor to show it.
struct DrawTarget {
  Surface* surf;
  POINT origin;
  RECT clip;  // surface coordinates, already within the surface
  bool display = false;
};
bool DisplayTargetOf(DCObj& dc, DrawTarget* out);  // screen and window DCs
// Called before a screen DC draws on or reads the screen surface, which the
// window manager composes only when it is used: it brings the surface up to
// date with the windows, keeping what was drawn on the screen itself.
void SetBeforeScreenUse(void (*hook)());
// The target without doing a held-back fill first (held_fill.h): for a
// call that looks whether it covers that fill, then does or drops it.
inline bool TargetKeepingHeldFill(DCObj& dc, DrawTarget* out) {
  if (dc.kind != DCKind::Memory) return DisplayTargetOf(dc, out);
  Surface* s = dc.bitmapSurf;
  if (!s || s->empty()) return false;
  *out = {s, {0, 0}, {0, 0, s->width(), s->height()}, false};
  return true;
}
// The target of any DC, a held-back fill done first: every call that draws
// or reads pixels goes through here.
inline bool TargetOf(DCObj& dc, DrawTarget* out) {
  if (FillHeldBack()) DoHeldBackFill();
  return TargetKeepingHeldFill(dc, out);
}

// Notes that the part of r (surface coordinates) inside the target's clip
// was drawn on, when the target is a display surface. Every drawing call
// notes the bounds of what it touched before it returns; noting more than
// that costs composition time, never a wrong pixel.
void NoteDrawnOnDisplay(const DrawTarget& t, const Rect64& r);
inline void NoteDrawn(const DrawTarget& t, const Rect64& r) {
  if (t.display) NoteDrawnOnDisplay(t, r);
}
inline void NoteDrawn(const DrawTarget& t, const RECT& r) {
  if (t.display) NoteDrawnOnDisplay(t, Rect64{r.left, r.top, r.right, r.bottom});
}

// The screen surface (created on first use at the configured size times
// the desktop scale).
Surface& ScreenSurface();
void ReallocateScreen();  // at the current size and scale, if made already

// The desktop scale's dots per inch are kBaseDotsPerInch x DesktopScale().
constexpr int kBaseDotsPerInch = 96;
constexpr int kMaxDesktopScale = 3;
int DesktopScale();
// A point size in pixels at the desktop's dots per inch, as MulDiv rounds.
int PixelsFromDesktopPoints(int points);
// The stock fonts at the current scale (their faces are looked up again).
void RescaleStockFonts();

// Live objects of a GDI kind (DC, bitmap, pen, brush, font, icon,
// metafile), stock objects not counted; 0 for any other kind, which the
// layer that owns it counts.
enum class ObjectKind;
int LiveGdiObjectsOfKind(ObjectKind kind);

// The stock 1x1 monochrome bitmap.
HBITMAP StockBitmap();

// A font of lf kept for the window manager's painters (the menu font of
// every paint): made once for each LOGFONTA and then handed out again. It
// lives as the stock objects do, DeleteObject leaving it and the live-object
// count leaving it out; a few are kept, the oldest that no DC holds freed
// for a new one. 0 when no font can be made.
HFONT SharedFont(const LOGFONTA& lf);

// A DC on the screen, or on a window's surface; freed by ReleaseDC.
HDC CreateDisplayDC(DCKind kind, Surface* target, POINT origin, RECT clip, HWND hwnd);
// A DC on the whole screen for the window hwnd (the desktop's, or 0 where
// none is meant); freed by DeleteDC or ReleaseDC.
HDC CreateScreenDC(HWND hwnd);

// The stock brush of a system colour (GetSysColorBrush); 0 for an index
// outside the system colours.
HBRUSH SystemColourBrush(int index);

// The brush colour as it paints, following system colour brushes.
COLORREF BrushColor(const BrushObj& brush);
// Colour to the nearest of black (0) and white (1) for monochrome surfaces.
inline uint32_t MonoOf(COLORREF c) {
  return (GetRValue(c) + GetGValue(c) + GetBValue(c)) > 382 ? 0xFFFFFFu : 0u;
}
// A COLORREF that may carry a system colour (0x800000nn) or palette tag as
// drawing calls take it: the RGB value that is painted.
COLORREF SystemPaintColor(COLORREF c);  // the system colour case
inline COLORREF PaintColor(COLORREF c) {
  if ((c & 0xFF000000u) == 0x80000000u) return SystemPaintColor(c);
  return c & 0xFFFFFF;
}

// Intersects r with clip; false when nothing is left.
inline bool ClipRect(RECT* r, const RECT& clip) {
  if (r->left < clip.left) r->left = clip.left;
  if (r->top < clip.top) r->top = clip.top;
  if (r->right > clip.right) r->right = clip.right;
  if (r->bottom > clip.bottom) r->bottom = clip.bottom;
  return r->left < r->right && r->top < r->bottom;
}

}  // namespace pv
