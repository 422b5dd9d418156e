// Bitmaps with an alpha channel: whether a bitmap has one, and drawing it
// blended over what the destination holds, in its own colours or greyed.
//
// The pixels are read in bulk (B, G, R, alpha words), greyed by the same
// rule as every other grey picture with the alpha kept, premultiplied and
// laid over the destination by AlphaBlend from a scratch DIB section.
#include <cstring>
#include <memory>
#include <new>
#include <span>

#include "toolkit/modBitmap.h"

namespace modBitmap {

namespace {

// The bitmap's description; false for anything but a 32-bit colour bitmap.
bool Describe32(HBITMAP hBitmap, BITMAP& bm) {
  if (hBitmap == 0 || GetObjectA(hBitmap, sizeof bm, &bm) == 0) return false;
  return bm.bmBitsPixel == 32 && bm.bmWidth > 0 && bm.bmHeight > 0;
}

size_t WordCount(const BITMAP& bm) { return size_t(bm.bmWidth) * size_t(bm.bmHeight); }

// The bitmap's WordCount(bm) pixels into words, top row first.
bool ReadInto(HBITMAP hBitmap, const BITMAP& bm, uint32_t* words) {
  const LONG bytes = LONG(WordCount(bm) * 4);
  return GetBitmapBits(hBitmap, bytes, words) == bytes;
}

// The bitmap's pixels, top row first; false for anything but a readable
// 32-bit colour bitmap.
bool ReadWords(HBITMAP hBitmap, BITMAP& bm, std::unique_ptr<uint32_t[]>& words) {
  if (!Describe32(hBitmap, bm)) return false;
  words.reset(new (std::nothrow) uint32_t[WordCount(bm)]);
  return words && ReadInto(hBitmap, bm, words.get());
}

// One OR over all the words (which vectorises), then their top byte: an
// opaque bitmap, the usual one, is read whole either way.
bool AnyAlpha(std::span<const uint32_t> words) {
  uint32_t any = 0;
  for (uint32_t w : words) any |= w;
  return (any >> 24) != 0;
}

}  // namespace

Bool16 BitmapHasAlpha(HBITMAP hBitmap) {
  BITMAP bm{};
  // A picture of a menu's size is read onto the stack, a larger one onto
  // the heap.
  constexpr size_t kOnStack = 64 * 64;
  uint32_t local[kOnStack];
  if (!Describe32(hBitmap, bm)) return False16;
  const size_t count = WordCount(bm);
  std::unique_ptr<uint32_t[]> heap(count > kOnStack ? new (std::nothrow) uint32_t[count] : nullptr);
  uint32_t* words = count > kOnStack ? heap.get() : local;
  return ToBool16(words && ReadInto(hBitmap, bm, words) && AnyAlpha({words, count}));
}

Bool16 DrawBitmapAlpha(HDC hDestDC, HBITMAP hBitmap, Int32 X, Int32 Y, Int32 SrcX, Int32 SrcY,
                       Bool16 Grey) {
  if (hDestDC == 0 || hBitmap == 0) return False16;
  BITMAP bm{};
  std::unique_ptr<uint32_t[]> words;
  if (!ReadWords(hBitmap, bm, words)) return False16;
  const Int32 w = bm.bmWidth, h = bm.bmHeight;
  // The part of the bitmap from (SrcX, SrcY) on: the blend's source must
  // lie inside the bitmap.
  if (SrcX < 0 || SrcY < 0 || SrcX >= w || SrcY >= h) return False16;

  // Greyed with the alpha kept, then premultiplied as the blend wants it.
  uint32_t lastIn = 0, lastOut = 0;
  bool last = false;
  for (uint32_t& px : std::span(words.get(), size_t(w) * size_t(h))) {
    const uint32_t a = px >> 24;
    uint32_t rgb = px & 0xFFFFFF;
    if (Grey != 0) {
      if (!last || rgb != lastIn) {
        lastIn = rgb;
        last = true;
        const Colour c = Colour(RGB(BYTE(rgb >> 16), BYTE(rgb >> 8), BYTE(rgb)));
        const Colour g = IsKeptGrey(c) ? c : GreyColor(c, -1);
        lastOut = (uint32_t(GetRValue(g)) << 16) | (uint32_t(GetGValue(g)) << 8) | GetBValue(g);
      }
      rgb = lastOut;
    }
    auto mul = [a](uint32_t v) { return (v * a + 127) / 255; };
    px = a << 24 | mul(rgb >> 16) << 16 | mul((rgb >> 8) & 0xFF) << 8 | mul(rgb & 0xFF);
  }

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;  // top-down, as the words are
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP section = CreateDIBSection(hDestDC, &info, DIB_RGB_COLORS, &bits, 0, 0);
  if (!section || !bits) {
    if (section) DeleteObject(section);
    return False16;
  }
  std::memcpy(bits, words.get(), WordCount(bm) * 4);
  Bool16 result = False16;
  const HDC source = CreateCompatibleDC(hDestDC);
  const HGDIOBJ kept = source ? SelectObject(source, section) : 0;
  if (kept) {
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    result = ToBool16(AlphaBlend(hDestDC, X, Y, w - SrcX, h - SrcY, source, SrcX, SrcY, w - SrcX,
                                 h - SrcY, blend) != 0);
    SelectObject(source, kept);
  }
  if (source) DeleteDC(source);
  DeleteObject(section);
  return result;
}

}  // namespace modBitmap
