// A block of pixels: 1 bit per pixel (monochrome) or 32 bits per pixel.
//
// Colour pixels are stored as 0x00RRGGBB words (bytes B, G, R, 0 in memory,
// the platform's device-independent order); COLORREF values are 0x00BBGGRR,
// so they are swapped at the edges (ToPixel / ToColorRef). Monochrome rows
// hold pixels most significant bit first; 1 is white, 0 black.
//
// Rows are padded to 16 bytes, and by a further 64 bytes when a row would be
// a multiple of 4096 bytes, so rows of wide surfaces do not all map to the
// same cache sets. The pitch that callers see in BITMAP records is the
// platform's (rows of whole 16-bit words) and is worked out separately.
// Nothing reads the padding: fills of whole rows may write it.
//
// Pixel memory comes from the pixel block lists, so small surfaces made
// and freed often reuse their memory; a new surface always reads all 0.
//
// The top byte of a colour pixel is its alpha. Drawing that makes colours
// of its own (fills, text, SetPixel) writes it 0; copies carry it. A
// surface behind a DIB section is laid out as the DIB is (rows of whole
// 32-bit words, bottom-up unless the DIB is top-down), so the caller's
// pointer and the drawing code see the same pixels: rows are addressed
// through a signed step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/gdi/bitmaps/pixel_blocks.h"
#include "platform/types.h"

namespace pv {

constexpr uint32_t ToPixel(COLORREF c) {
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr COLORREF ToColorRef(uint32_t p) {
  return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}

// The largest side and area a surface may have; larger requests fail.
constexpr int kMaxSurfaceSide = 16384;
constexpr int64_t kMaxSurfacePixels = 64ll * 1024 * 1024;

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};

// Gives a surface's pixel block back; knows its size for the block lists.
struct PixelBlockDeleter {
  size_t bytes = 0;
  void operator()(uint8_t* p) const noexcept { ReleasePixelBlock(p, bytes); }
};

class Surface {
 public:
  Surface() = default;

  // False (and an empty surface) for sizes that are not positive or too big.
  // With zero false the pixels are left as the memory held them, for a
  // caller that writes every row's pixels itself (the padding past each
  // row's last pixel is still cleared).
  bool Allocate(int width, int height, int bpp, bool zero = true) {
    if (width <= 0 || height <= 0 || (bpp != 1 && bpp != 32)) return false;
    if (width > kMaxSurfaceSide || height > kMaxSurfaceSide) return false;
    if (int64_t(width) * height > kMaxSurfacePixels) return false;
    size_t row = bpp == 32 ? size_t(width) * 4 : (size_t(width) + 7) / 8;
    row = (row + 15) & ~size_t(15);
    if (row % 4096 == 0) row += 64;
    const size_t bytes = row * size_t(height);
    void* mem = AcquirePixelBlock(bytes);
    if (!mem) return false;
    if (zero) {
      std::memset(mem, 0, bytes);
    } else {
      // The padding is cleared from the 16-byte piece of the row it starts
      // in, pixels of that piece with it (the caller writes them later):
      // mostly one store a row rather than a call.
      const size_t used = bpp == 32 ? size_t(width) * 4 : (size_t(width) + 7) / 8;
      const size_t from = used & ~size_t(15);
      uint8_t* const block = static_cast<uint8_t*>(mem);
      if (row > used && row - from == 16) {
        for (int y = 0; y < height; ++y) std::memset(block + size_t(y) * row + from, 0, 16);
      } else if (row > used) {
        for (int y = 0; y < height; ++y) std::memset(block + size_t(y) * row + from, 0, row - from);
      }
    }
    data_ = std::unique_ptr<uint8_t, PixelBlockDeleter>(static_cast<uint8_t*>(mem),
                                                        PixelBlockDeleter{bytes});
    width_ = width;
    height_ = height;
    bpp_ = bpp;
    first_ = data_.get();
    step_ = ptrdiff_t(row);
    return true;
  }

  // A 32-bit surface in a DIB's own layout (rows of width * 4 bytes, the
  // last row first in memory when bottomUp), all 0.
  bool AllocateDib(int width, int height, bool bottomUp) {
    if (width <= 0 || height <= 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide) return false;
    if (int64_t(width) * height > kMaxSurfacePixels) return false;
    const size_t row = size_t(width) * 4, bytes = row * size_t(height);
    void* mem = AcquirePixelBlock(bytes);
    if (!mem) return false;
    std::memset(mem, 0, bytes);
    data_ = std::unique_ptr<uint8_t, PixelBlockDeleter>(static_cast<uint8_t*>(mem),
                                                        PixelBlockDeleter{bytes});
    width_ = width;
    height_ = height;
    bpp_ = 32;
    step_ = bottomUp ? -ptrdiff_t(row) : ptrdiff_t(row);
    first_ = bottomUp ? data_.get() + row * size_t(height - 1) : data_.get();
    return true;
  }

  int width() const { return width_; }
  int height() const { return height_; }
  int bpp() const { return bpp_; }
  bool mono() const { return bpp_ == 1; }
  // Bytes between rows; step() is negative for a bottom-up DIB's surface.
  size_t pitch() const { return size_t(step_ < 0 ? -step_ : step_); }
  ptrdiff_t step() const { return step_; }
  uint8_t* row(int y) { return first_ + ptrdiff_t(y) * step_; }
  const uint8_t* row(int y) const { return first_ + ptrdiff_t(y) * step_; }
  // The lowest address of the pixels (a DIB section's bits).
  uint8_t* memory() { return data_.get(); }
  uint32_t* row32(int y) { return reinterpret_cast<uint32_t*>(row(y)); }
  const uint32_t* row32(int y) const { return reinterpret_cast<const uint32_t*>(row(y)); }
  bool empty() const { return !data_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Pixel access for slow paths; monochrome pixels read as 0 or 0xFFFFFF.
  uint32_t Get(int x, int y) const {
    if (bpp_ == 32) return row32(y)[x];
    return (row(y)[x >> 3] >> (7 - (x & 7))) & 1 ? 0xFFFFFFu : 0u;
  }
  void Put(int x, int y, uint32_t pixel) {
    if (bpp_ == 32) {
      row32(y)[x] = pixel & 0xFFFFFF;
      return;
    }
    uint8_t& b = row(y)[x >> 3];
    const uint8_t bit = uint8_t(0x80 >> (x & 7));
    if (pixel & 0xFFFFFF)
      b |= bit;
    else
      b &= uint8_t(~bit);
  }

  // Row length in bytes as the platform reports it for this bitmap.
  int PlatformWidthBytes() const {
    return bpp_ == 32 ? width_ * 4 : ((width_ + 15) / 16) * 2;
  }

 private:
  std::unique_ptr<uint8_t, PixelBlockDeleter> data_;
  int width_ = 0;
  int height_ = 0;
  int bpp_ = 0;
  uint8_t* first_ = nullptr;  // row 0
  ptrdiff_t step_ = 0;
};

}  // namespace pv
