// ICO and CUR files: a directory of images, each a packed DIB of twice its
// height (image, then AND mask).
#include <cstring>
#include <vector>

#include "platform/gdi.h"
#include "platform/gdi/dib_rows.h"
#include "platform/ole/picture_codecs_internal.h"
#include "platform/user.h"
#include "platform/user/icon_choice.h"

namespace pv {

namespace {

#pragma pack(push, 2)
struct IconDir {
  WORD reserved;  // 0
  WORD type;      // 1 icon, 2 cursor
  WORD count;
};
struct IconDirEntry {
  BYTE width;  // 0 stands for 256
  BYTE height;
  BYTE colorCount;
  BYTE reserved;
  WORD planes;    // a cursor's hot spot x
  WORD bitCount;  // a cursor's hot spot y
  DWORD bytesInRes;
  DWORD imageOffset;
};
#pragma pack(pop)
static_assert(sizeof(IconDir) == 6);
static_assert(sizeof(IconDirEntry) == 16);

constexpr uint8_t kPng[4] = {0x89, 'P', 'N', 'G'};

// The bit count an image's own header gives; 0 when it cannot be read.
int HeaderBitCount(const uint8_t* image, size_t size) {
  if (size < sizeof(BITMAPINFOHEADER)) return 0;
  BITMAPINFOHEADER h;
  std::memcpy(&h, image, sizeof h);
  return h.biSize >= sizeof h ? h.biBitCount : 0;
}

}  // namespace

HICON ReadIco(const uint8_t* data, size_t size) {
  if (!data || size < sizeof(IconDir)) return 0;
  IconDir dir;
  std::memcpy(&dir, data, sizeof dir);
  if (dir.reserved != 0 || (dir.type != 1 && dir.type != 2) || dir.count == 0) return 0;
  if ((size - sizeof dir) / sizeof(IconDirEntry) < dir.count) return 0;
  const bool icon = dir.type == 1;

  // Candidates: the entries whose image lies inside the file and is a DIB.
  std::vector<IconCandidate> candidates;
  std::vector<IconDirEntry> entries;
  for (size_t i = 0; i < dir.count; ++i) {
    IconDirEntry e;
    std::memcpy(&e, data + sizeof dir + i * sizeof e, sizeof e);
    if (e.imageOffset > size || e.bytesInRes > size - e.imageOffset || e.bytesInRes < 4) continue;
    const uint8_t* image = data + e.imageOffset;
    if (std::memcmp(image, kPng, sizeof kPng) == 0) continue;
    const int bits = icon && e.bitCount != 0 ? e.bitCount : HeaderBitCount(image, e.bytesInRes);
    candidates.push_back(IconCandidate{e.width ? e.width : 256, e.height ? e.height : 256, bits});
    entries.push_back(e);
  }
  const int best = ChooseIconImage(candidates.data(), candidates.size(), 16, 16);
  if (best < 0) return 0;
  const IconDirEntry& e = entries[size_t(best)];
  if (icon)
    return CreateIconFromResourceEx(data + e.imageOffset, e.bytesInRes, TRUE, 0x00030000, 0, 0, 0);
  // A cursor image resource carries its hot spot in front of the DIB.
  std::vector<uint8_t> withSpot;
  withSpot.reserve(size_t(e.bytesInRes) + 4);
  Append(&withSpot, e.planes);
  Append(&withSpot, e.bitCount);
  withSpot.insert(withSpot.end(), data + e.imageOffset, data + e.imageOffset + e.bytesInRes);
  return CreateIconFromResourceEx(withSpot.data(), DWORD(withSpot.size()), FALSE, 0x00030000, 0, 0,
                                  0);
}

bool WriteIco(HICON hIcon, std::vector<uint8_t>* out) {
  ICONINFO ii{};
  if (!GetIconInfo(hIcon, &ii)) return false;
  BITMAP bm{};
  const bool mono = ii.hbmColor == 0;
  bool ok = GetObjectA(mono ? ii.hbmMask : ii.hbmColor, sizeof bm, &bm) == int(sizeof bm);
  const int w = bm.bmWidth, h = mono ? bm.bmHeight / 2 : bm.bmHeight;
  const WORD bitCount = mono ? 1 : 24;
  const size_t xorBytes = DibStride(w, bitCount) * size_t(h);
  const size_t andBytes = DibStride(w, 1) * size_t(h);
  std::vector<uint8_t> xorBits(xorBytes), andBits(andBytes);
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colors[2];
  } info{};
  BITMAPINFO* bi = reinterpret_cast<BITMAPINFO*>(&info);
  auto read = [&](HBITMAP bmp, int height, UINT start, WORD bits, uint8_t* dst) {
    info.header =
        BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), w, height, 1, bits, BI_RGB, 0, 0, 0, 0, 0};
    return GetDIBits(0, bmp, start, UINT(h), dst, bi, DIB_RGB_COLORS) == h;
  };
  if (ok && h > 0) {
    if (mono) {
      // One bitmap of twice the height: the AND mask above the image.
      ok = read(ii.hbmMask, 2 * h, 0, 1, xorBits.data()) &&
           read(ii.hbmMask, 2 * h, UINT(h), 1, andBits.data());
    } else {
      ok = read(ii.hbmColor, h, 0, 24, xorBits.data()) && read(ii.hbmMask, h, 0, 1, andBits.data());
    }
  } else {
    ok = false;
  }
  DeleteObject(ii.hbmMask);
  if (ii.hbmColor) DeleteObject(ii.hbmColor);
  if (!ok) return false;

  const bool cursor = ii.fIcon == FALSE;
  const size_t table = mono ? 2 * sizeof(RGBQUAD) : 0;
  const size_t imageBytes = sizeof(BITMAPINFOHEADER) + table + xorBytes + andBytes;
  out->clear();
  Append(out, IconDir{0, WORD(cursor ? 2 : 1), 1});
  IconDirEntry e{};
  e.width = BYTE(w >= 256 ? 0 : w);
  e.height = BYTE(h >= 256 ? 0 : h);
  e.colorCount = BYTE(mono ? 2 : 0);
  e.planes = cursor ? WORD(ii.xHotspot) : 1;
  e.bitCount = cursor ? WORD(ii.yHotspot) : bitCount;
  e.bytesInRes = DWORD(imageBytes);
  e.imageOffset = sizeof(IconDir) + sizeof(IconDirEntry);
  Append(out, e);
  BITMAPINFOHEADER ih{
      sizeof(BITMAPINFOHEADER), w, 2 * h, 1, bitCount, BI_RGB, DWORD(xorBytes + andBytes), 0, 0,
      DWORD(mono ? 2 : 0),      0};
  Append(out, ih);
  if (mono) {
    Append(out, RGBQUAD{0, 0, 0, 0});
    Append(out, RGBQUAD{255, 255, 255, 0});
  }
  out->insert(out->end(), xorBits.begin(), xorBits.end());
  out->insert(out->end(), andBits.begin(), andBits.end());
  return true;
}

}  // namespace pv
