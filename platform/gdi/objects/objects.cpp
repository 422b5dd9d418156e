// Object tables, stock objects, creation, selection and deletion of GDI
// objects, and the memory device context life cycle.
#include "platform/gdi/objects/objects.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/diagnostics.h"
#include "platform/gdi/surface/surface_damage.h"
#include "platform/settings/system_colours.h"

namespace pv {

HandleTable<PenObj>& Pens() {
  static HandleTable<PenObj> t(HandleKind::Pen);
  return t;
}
HandleTable<BrushObj>& Brushes() {
  static HandleTable<BrushObj> t(HandleKind::Brush);
  return t;
}
HandleTable<FontObj>& Fonts() {
  static HandleTable<FontObj> t(HandleKind::Font);
  return t;
}
HandleTable<IconObj>& Icons() {
  static HandleTable<IconObj> t(HandleKind::Icon);
  return t;
}
HandleTable<EnhMetaFileObj>& EnhMetaFiles() {
  static HandleTable<EnhMetaFileObj> t(HandleKind::EnhMetaFile);
  return t;
}

namespace {

struct Stock {
  HBITMAP bitmap = 0;
  BitmapObj* bitmapObj = nullptr;
  HGDIOBJ objects[DEFAULT_GUI_FONT + 1] = {};
  HBRUSH sysBrushes[kSystemColourCount] = {};
  int pens = 0, brushes = 0, fonts = 0;
};

HBRUSH AddStockBrush(Stock& s, UINT style, COLORREF color, int sysColor) {
  auto b = std::make_unique<BrushObj>();
  b->style = style;
  b->color = color;
  b->sysColor = sysColor;
  b->stock = true;
  ++s.brushes;
  return Brushes().Add(std::move(b));
}

HPEN AddStockPen(Stock& s, int style, COLORREF color) {
  auto p = std::make_unique<PenObj>();
  p->style = style;
  p->color = color;
  p->stock = true;
  ++s.pens;
  return Pens().Add(std::move(p));
}

// Stock font sizes in points: their heights follow the desktop's scale.
constexpr int kSystemFontPoints = 10;   // -13 pixels at 96 dots per inch
constexpr int kDefaultGuiFontPoints = 8;  // -11

HFONT AddStockFont(Stock& s, const char* face, int points, LONG weight) {
  auto f = std::make_unique<FontObj>();
  f->lf.lfHeight = -PixelsFromDesktopPoints(points);
  f->lf.lfWeight = weight;
  std::strncpy(f->lf.lfFaceName, face, LF_FACESIZE - 1);
  f->stock = true;
  ++s.fonts;
  return Fonts().Add(std::move(f));
}

[[gnu::noinline]] Stock MakeStocks() {
  return [] {
    Stock st;
    auto bmp = std::make_unique<BitmapObj>();
    bmp->surf.Allocate(1, 1, 1);
    bmp->stock = true;
    st.bitmapObj = bmp.get();
    st.bitmap = Bitmaps().Add(std::move(bmp));
    st.objects[WHITE_BRUSH] = AddStockBrush(st, BS_SOLID, 0xFFFFFF, -1);
    st.objects[LTGRAY_BRUSH] = AddStockBrush(st, BS_SOLID, 0xC0C0C0, -1);
    st.objects[GRAY_BRUSH] = AddStockBrush(st, BS_SOLID, 0x808080, -1);
    st.objects[DKGRAY_BRUSH] = AddStockBrush(st, BS_SOLID, 0x404040, -1);
    st.objects[BLACK_BRUSH] = AddStockBrush(st, BS_SOLID, 0x000000, -1);
    st.objects[NULL_BRUSH] = AddStockBrush(st, BS_NULL, 0, -1);
    st.objects[WHITE_PEN] = AddStockPen(st, PS_SOLID, 0xFFFFFF);
    st.objects[BLACK_PEN] = AddStockPen(st, PS_SOLID, 0x000000);
    st.objects[NULL_PEN] = AddStockPen(st, PS_NULL, 0);
    st.objects[SYSTEM_FONT] = AddStockFont(st, "System", kSystemFontPoints, FW_BOLD);
    st.objects[DEFAULT_GUI_FONT] = AddStockFont(st, "MS Sans Serif", kDefaultGuiFontPoints, FW_NORMAL);
    for (int i = 0; i < kSystemColourCount; ++i) st.sysBrushes[i] = AddStockBrush(st, BS_SOLID, 0, i);
    return st;
  }();
}

// Small enough to inline: the first-use check and the address.
inline Stock& Stocks() {
  static Stock s = MakeStocks();
  return s;
}

int SizeForObject(HGDIOBJ obj) {
  switch (KindOf(obj)) {
    case HandleKind::Bitmap: return sizeof(BITMAP);
    case HandleKind::Pen: return 16;  // LOGPEN
    case HandleKind::Brush: return sizeof(LOGBRUSH);
    case HandleKind::Font: return sizeof(LOGFONTA);
    default: return 0;
  }
}

// Takes one selection of an object back (the DC no longer holds it).
void Unselect(HGDIOBJ obj) {
  switch (KindOf(obj)) {
    case HandleKind::Bitmap:
      if (auto* b = LookupBitmap(obj)) b->selectedIn = 0;
      break;
    case HandleKind::Pen:
      if (auto* p = LookupPen(obj)) --p->selectCount;
      break;
    case HandleKind::Brush:
      if (auto* b = Brushes().Get(obj)) --b->selectCount;
      break;
    case HandleKind::Font:
      if (auto* f = LookupFont(obj)) --f->selectCount;
      break;
    default: break;
  }
}

HBITMAP NewBitmap(int width, int height, int bpp) {
  Surface surf;
  if (!surf.Allocate(width, height, bpp)) return 0;
  BitmapObj* b;
  const HBITMAP h = Bitmaps().Emplace(&b);
  if (h) b->surf = std::move(surf);
  return h;
}

// A DC with the platform's default objects selected (stock, so uncounted).
HDC NewDC(DCKind kind) {
  Stock& s = Stocks();
  DCObj* dc;
  const HDC h = DCs().Emplace(&dc);
  if (!h) return 0;
  dc->kind = kind;
  if (kind == DCKind::Memory) {
    dc->bitmap = s.bitmap;
    dc->bitmapSurf = &s.bitmapObj->surf;
  }
  dc->pen = s.objects[BLACK_PEN];
  dc->brush = s.objects[WHITE_BRUSH];
  dc->font = s.objects[SYSTEM_FONT];
  return h;
}

int ScreenWidthSetting = 1024;
int ScreenHeightSetting = 768;

}  // namespace

HBITMAP StockBitmap() { return Stocks().bitmap; }

namespace {

bool g_screenMade = false;

Surface& TheScreen() {
  static Surface s;
  return s;
}

}  // namespace

Surface& ScreenSurface() {
  Surface& s = TheScreen();
  if (!g_screenMade) {
    g_screenMade = true;
    s.Allocate(ScreenWidthSetting * DesktopScale(), ScreenHeightSetting * DesktopScale(), 32);
  }
  return s;
}

void ReallocateScreen() {
  if (!g_screenMade) return;
  TheScreen().Allocate(ScreenWidthSetting * DesktopScale(), ScreenHeightSetting * DesktopScale(), 32);
}

void RescaleStockFonts() {
  const struct {
    int stock, points;
  } fonts[] = {{SYSTEM_FONT, kSystemFontPoints}, {DEFAULT_GUI_FONT, kDefaultGuiFontPoints}};
  for (const auto& f : fonts)
    if (FontObj* font = LookupFont(HFONT(Stocks().objects[f.stock]))) {
      font->lf.lfHeight = -PixelsFromDesktopPoints(f.points);
      font->face.reset();
    }
}

void SetScreenSize(int width, int height) {
  if (width > 0 && height > 0 && width <= kMaxSurfaceSide && height <= kMaxSurfaceSide) {
    ScreenWidthSetting = width;
    ScreenHeightSetting = height;
  }
}

BrushObj* LookupBrush(HBRUSH h) {
  if (h >= 1 && h <= HBRUSH(kSystemColourCount)) return Brushes().Get(Stocks().sysBrushes[h - 1]);
  return Brushes().Get(h);
}

COLORREF SystemPaintColor(COLORREF c) { return SystemColour(int(c & 0xFF)); }

COLORREF BrushColor(const BrushObj& brush) {
  if (brush.sysColor >= 0) return SystemColour(brush.sysColor);
  return PaintColor(brush.color);
}

namespace {
void (*g_beforeScreenUse)() = nullptr;
}  // namespace

void SetBeforeScreenUse(void (*hook)()) { g_beforeScreenUse = hook; }

bool DisplayTargetOf(DCObj& dc, DrawTarget* out) {
  if (!dc.target || dc.target->empty()) return false;
  if (dc.kind == DCKind::Screen && g_beforeScreenUse) g_beforeScreenUse();
  RECT clip = dc.clip;
  if (!ClipRect(&clip, RECT{0, 0, dc.target->width(), dc.target->height()})) clip = {0, 0, 0, 0};
  *out = {dc.target, dc.origin, clip, true};
  return true;
}

void NoteDrawnOnDisplay(const DrawTarget& t, const Rect64& r) {
  RECT vis;
  // The compositor shows it again.
  if (ClipTo(r, t.clip, &vis)) NoteSurfaceDrawn(t.surf, vis);
}

HDC CreateDisplayDC(DCKind kind, Surface* target, POINT origin, RECT clip, HWND hwnd) {
  const HDC h = NewDC(kind);
  if (DCObj* dc = LookupDC(h)) {
    dc->target = target;
    dc->origin = origin;
    dc->clip = clip;
    dc->hwnd = hwnd;
  }
  return h;
}

HDC CreateScreenDC(HWND hwnd) {
  Surface& s = ScreenSurface();
  return CreateDisplayDC(DCKind::Screen, &s, {0, 0}, {0, 0, s.width(), s.height()}, hwnd);
}

namespace {
std::vector<HFONT>& SharedFonts() {
  static std::vector<HFONT>* kept = new std::vector<HFONT>();
  return *kept;
}
}  // namespace

HFONT SharedFont(const LOGFONTA& lf) {
  constexpr size_t kKept = 8;  // one for each metrics in use; few ever are
  std::vector<HFONT>* kept = &SharedFonts();
  auto same = [&lf](const FontObj& f) {
    return std::memcmp(&f.lf, &lf, offsetof(LOGFONTA, lfFaceName)) == 0 &&
           std::strncmp(f.lf.lfFaceName, lf.lfFaceName, LF_FACESIZE) == 0;
  };
  for (size_t i = 0; i < kept->size(); ++i) {
    FontObj* f = LookupFont((*kept)[i]);
    if (!f) {  // freed with the tables
      kept->erase(kept->begin() + ptrdiff_t(i--));
      continue;
    }
    if (same(*f)) return (*kept)[i];
  }
  if (kept->size() >= kKept) {
    for (size_t i = 0; i < kept->size(); ++i)
      if (FontObj* f = LookupFont((*kept)[i]); f && f->selectCount == 0) {
        Fonts().Remove((*kept)[i]);
        kept->erase(kept->begin() + ptrdiff_t(i));
        break;
      }
  }
  const HFONT made = CreateFontIndirectA(&lf);
  FontObj* f = LookupFont(made);
  if (!f) return 0;
  f->shared = true;
  kept->push_back(made);
  return made;
}

int LiveGdiObjectsOfKind(ObjectKind kind) {
  Stock& s = Stocks();
  switch (kind) {
    case ObjectKind::DC: return DCs().Live();
    case ObjectKind::Bitmap: return Bitmaps().Live() - 1;
    case ObjectKind::Pen: return Pens().Live() - s.pens;
    case ObjectKind::Brush: return Brushes().Live() - s.brushes;
    case ObjectKind::Font: return Fonts().Live() - s.fonts - int(SharedFonts().size());
    case ObjectKind::Icon: return Icons().Live();
    case ObjectKind::EnhMetaFile: return EnhMetaFiles().Live();
    default: return 0;
  }
}

COLORREF BitmapPixel(HBITMAP bmp, int x, int y) {
  BitmapObj* b = LookupBitmap(bmp);
  if (!b || !b->surf.Contains(x, y)) return CLR_INVALID;
  return ToColorRef(b->surf.Get(x, y));
}

BOOL SetBitmapPixel(HBITMAP bmp, int x, int y, COLORREF color) {
  BitmapObj* b = LookupBitmap(bmp);
  if (!b || !b->surf.Contains(x, y)) return FALSE;
  b->surf.Put(x, y, b->surf.mono() ? MonoOf(color) : ToPixel(color));
  return TRUE;
}

}  // namespace pv

using namespace pv;

HGDIOBJ GetStockObject(int which) {
  if (which < 0 || which > DEFAULT_GUI_FONT) return 0;
  return Stocks().objects[which];
}

HBRUSH pv::SystemColourBrush(int index) {
  if (index < 0 || index >= kSystemColourCount) return 0;
  return Stocks().sysBrushes[index];
}

HDC CreateCompatibleDC(HDC hdc) {
  if (hdc != 0 && !LookupDC(hdc)) return 0;
  return NewDC(DCKind::Memory);
}

BOOL DeleteDC(HDC hdc) {
  DCObj* dc = LookupDC(hdc);
  if (!dc) return FALSE;
  if (dc->kind == DCKind::Memory && dc->bitmap != Stocks().bitmap) Unselect(dc->bitmap);
  if (dc->penCounted) Unselect(dc->pen);
  if (dc->brushCounted) Unselect(dc->brush);
  if (dc->fontCounted) Unselect(dc->font);
  DCs().Remove(hdc);
  return TRUE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj) {
  DCObj* dc = LookupDC(hdc);
  if (!dc) return 0;
  HGDIOBJ* slot = nullptr;
  bool* counted = nullptr;
  bool counts = false;
  switch (KindOf(obj)) {
    case HandleKind::Bitmap: {
      BitmapObj* b = LookupBitmap(obj);
      if (!b || dc->kind != DCKind::Memory) return 0;
      if (dc->bitmap == obj) return obj;
      if (!b->stock) {
        if (b->selectedIn != 0) return 0;  // a bitmap lives in one DC at a time
        b->selectedIn = hdc;
      }
      HGDIOBJ old = dc->bitmap;
      if (old != Stocks().bitmap) Unselect(old);
      dc->bitmap = obj;
      dc->bitmapSurf = &b->surf;
      return old;
    }
    case HandleKind::Pen: {
      PenObj* p = LookupPen(obj);
      if (!p) return 0;
      counts = !p->stock;
      if (counts) ++p->selectCount;
      slot = &dc->pen;
      counted = &dc->penCounted;
      break;
    }
    case HandleKind::Brush: {
      BrushObj* b = Brushes().Get(obj);
      if (!b) return 0;
      counts = !b->stock;
      if (counts) ++b->selectCount;
      slot = &dc->brush;
      counted = &dc->brushCounted;
      break;
    }
    case HandleKind::Font: {
      FontObj* f = LookupFont(obj);
      if (!f) return 0;
      counts = !f->stock;
      if (counts) ++f->selectCount;
      slot = &dc->font;
      counted = &dc->fontCounted;
      break;
    }
    default: return 0;
  }
  HGDIOBJ old = *slot;
  if (*counted) Unselect(old);
  *slot = obj;
  *counted = counts;
  return old;
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type) {
  DCObj* dc = LookupDC(hdc);
  if (!dc) return 0;
  switch (type) {
    case OBJ_PEN: return dc->pen;
    case OBJ_BRUSH: return dc->brush;
    case OBJ_FONT: return dc->font;
    case OBJ_BITMAP: return dc->kind == DCKind::Memory ? dc->bitmap : 0;
    default: return 0;
  }
}

BOOL DeleteObject(HGDIOBJ obj) {
  switch (KindOf(obj)) {
    case HandleKind::Bitmap: {
      BitmapObj* b = LookupBitmap(obj);
      if (!b) return FALSE;
      if (b->stock) return TRUE;
      if (b->selectedIn != 0) return FALSE;
      return Bitmaps().Remove(obj) ? TRUE : FALSE;
    }
    case HandleKind::Pen: {
      PenObj* p = LookupPen(obj);
      if (!p) return FALSE;
      if (p->stock) return TRUE;
      if (p->selectCount > 0) return FALSE;
      return Pens().Remove(obj) ? TRUE : FALSE;
    }
    case HandleKind::Brush: {
      BrushObj* b = Brushes().Get(obj);
      if (!b) return FALSE;
      if (b->stock) return TRUE;
      if (b->selectCount > 0) return FALSE;
      return Brushes().Remove(obj) ? TRUE : FALSE;
    }
    case HandleKind::Font: {
      FontObj* f = LookupFont(obj);
      if (!f) return FALSE;
      if (f->stock || f->shared) return TRUE;
      if (f->selectCount > 0) return FALSE;
      return Fonts().Remove(obj) ? TRUE : FALSE;
    }
    case HandleKind::EnhMetaFile: return DeleteEnhMetaFile(obj);
    default: return FALSE;
  }
}

DWORD GetObjectType(HGDIOBJ obj) {
  switch (KindOf(obj)) {
    case HandleKind::Bitmap: return LookupBitmap(obj) ? OBJ_BITMAP : 0;
    case HandleKind::Pen: return LookupPen(obj) ? OBJ_PEN : 0;
    case HandleKind::Brush: return Brushes().Get(obj) ? OBJ_BRUSH : 0;
    case HandleKind::Font: return LookupFont(obj) ? OBJ_FONT : 0;
    case HandleKind::EnhMetaFile: return LookupEnhMetaFile(obj) ? OBJ_ENHMETAFILE : 0;
    case HandleKind::DC: {
      DCObj* dc = LookupDC(obj);
      if (!dc) return 0;
      return dc->kind == DCKind::Memory ? OBJ_MEMDC : OBJ_DC;
    }
    default: return 0;
  }
}

int GetObjectA(HGDIOBJ obj, int cb, void* out) {
  if (KindOf(obj) == HandleKind::Bitmap) {  // the common case, with one look-up
    const BitmapObj* b = LookupBitmap(obj);
    if (!b) return 0;
    if (!out) return int(sizeof(BITMAP));
    if (cb < int(sizeof(BITMAP))) return 0;
    // Stored word by word: a record built on the stack and copied out
    // whole makes the processor wait for its small stores to land.
    const Surface& s = b->surf;
    uint8_t* o = static_cast<uint8_t*>(out);
    auto put = [o](size_t offset, uint32_t v) { std::memcpy(o + offset, &v, 4); };
    static_assert(offsetof(BITMAP, bmPlanes) == 16 && offsetof(BITMAP, bmBitsPixel) == 18);
    put(offsetof(BITMAP, bmType), 0);
    put(offsetof(BITMAP, bmWidth), uint32_t(s.width()));
    put(offsetof(BITMAP, bmHeight), uint32_t(s.height()));
    put(offsetof(BITMAP, bmWidthBytes), uint32_t(s.PlatformWidthBytes()));
    put(offsetof(BITMAP, bmPlanes), 1u | (uint32_t(s.bpp()) << 16));  // planes, then bits per pixel
    put(offsetof(BITMAP, bmBits), 0);
    return int(sizeof(BITMAP));
  }
  const int need = SizeForObject(obj);
  if (need == 0) return 0;
  if (GetObjectType(obj) == 0) return 0;
  if (!out) return need;
  if (cb < need) return 0;
  switch (KindOf(obj)) {
    case HandleKind::Bitmap: {
      const Surface& s = LookupBitmap(obj)->surf;
      BITMAP bm{0, s.width(), s.height(), s.PlatformWidthBytes(), 1, WORD(s.bpp()), 0};
      std::memcpy(out, &bm, sizeof bm);
      break;
    }
    case HandleKind::Pen: {
      const PenObj* p = LookupPen(obj);
      const int32_t rec[4] = {p->style, p->width, 0, int32_t(p->color)};
      std::memcpy(out, rec, sizeof rec);
      break;
    }
    case HandleKind::Brush: {
      const BrushObj* b = Brushes().Get(obj);
      LOGBRUSH lb{b->style, b->sysColor >= 0 ? BrushColor(*b) : b->color, 0};
      std::memcpy(out, &lb, sizeof lb);
      break;
    }
    case HandleKind::Font: std::memcpy(out, &LookupFont(obj)->lf, sizeof(LOGFONTA)); break;
    default: return 0;
  }
  return need;
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  if (planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32)) return 0;
  HBITMAP h = NewBitmap(width, height, int(bitsPerPixel));
  if (h && bits) {
    const Surface& s = LookupBitmap(h)->surf;
    SetBitmapBits(h, DWORD(s.PlatformWidthBytes()) * DWORD(s.height()), bits);
  }
  return h;
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
  DCObj* dc = LookupDC(hdc);
  if (!dc) return 0;
  int bpp = 32;
  if (dc->kind == DCKind::Memory) {
    BitmapObj* b = LookupBitmap(dc->bitmap);
    if (b && b->surf.mono()) bpp = 1;
  }
  return NewBitmap(width, height, bpp);
}

LONG GetBitmapBits(HBITMAP bmp, LONG cb, void* out) {
  BitmapObj* b = LookupBitmap(bmp);
  if (!b || !out || cb <= 0) return 0;
  const Surface& s = b->surf;
  const LONG rowBytes = s.PlatformWidthBytes();
  LONG done = 0;
  for (int y = 0; y < s.height() && done < cb; ++y) {
    const LONG n = std::min(rowBytes, cb - done);
    std::memcpy(static_cast<uint8_t*>(out) + done, s.row(y), size_t(n));
    done += n;
  }
  return done;
}

LONG SetBitmapBits(HBITMAP bmp, DWORD cb, const void* bits) {
  BitmapObj* b = LookupBitmap(bmp);
  if (!b || !bits || b->stock) return 0;
  Surface& s = b->surf;
  const LONG rowBytes = s.PlatformWidthBytes();
  LONG done = 0;
  const LONG total = LONG(std::min<DWORD>(cb, DWORD(rowBytes) * DWORD(s.height())));
  for (int y = 0; y < s.height() && done < total; ++y) {
    const LONG n = std::min(rowBytes, total - done);
    // A colour pixel's top byte is its alpha, kept as given.
    std::memcpy(s.row(y), static_cast<const uint8_t*>(bits) + done, size_t(n));
    done += n;
  }
  return done;
}

HPEN CreatePen(int style, int width, COLORREF color) {
  if (style < PS_SOLID || style > PS_INSIDEFRAME) return 0;
  auto p = std::make_unique<PenObj>();
  p->style = style;
  p->width = width < 0 ? 0 : width;
  p->color = color;
  return Pens().Add(std::move(p));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* lb) {
  if (!lb) return 0;
  // Made here and moved into the storage a freed brush left, so that the
  // brushes a paint makes and deletes take no memory of their own.
  BrushObj b;
  b.style = lb->lbStyle;
  b.color = lb->lbColor;
  switch (lb->lbStyle) {
    case BS_SOLID:
    case BS_NULL: break;
    case BS_HATCHED: b.style = BS_SOLID; break;  // hatches paint as their colour
    case BS_PATTERN: {
      BitmapObj* src = LookupBitmap(HBITMAP(lb->lbHatch));
      if (!src) return 0;
      const int w = std::min(src->surf.width(), 8), h = std::min(src->surf.height(), 8);
      if (!b.pattern.Allocate(w, h, src->surf.bpp())) return 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.pattern.Put(x, y, src->surf.Get(x, y));
      break;
    }
    default: return 0;
  }
  return Brushes().Emplace(nullptr, std::move(b));
}

HBRUSH CreateSolidBrush(COLORREF color) {
  LOGBRUSH lb{BS_SOLID, color, 0};
  return CreateBrushIndirect(&lb);
}

HBRUSH CreatePatternBrush(HBITMAP bmp) {
  LOGBRUSH lb{BS_PATTERN, 0, bmp};
  return CreateBrushIndirect(&lb);
}
