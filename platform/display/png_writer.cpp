/*
 * Encodes a surface as an 8-bit RGB PNG through libpng, row by row, repeating each pixel scale
 * times across and down. The path form of WritePng opens the file and calls the stream form, which
 * checks the limits and owns the row buffer that WriteRows fills.
 */
#include "platform/display/png_writer.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace pv {
namespace {

// libpng reports errors by longjmp, which must not cross C++ objects with
// destructors: everything the write needs is made by the caller.
bool WriteRows(FILE* f, const Surface& surf, int scale, png_byte* row) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // A later libpng error jumps back here with a nonzero value, so this branch cleans up after both
  // failed creation and failed writing.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  const int w = surf.width() * scale, h = surf.height() * scale;
  png_init_io(png, f);
  png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < h; ++y) {
    // At scale 2, output rows 6 and 7 both read surface row 3.
    const int sy = y / scale;
    for (int x = 0; x < w; ++x) {
      const uint32_t p = surf.Get(x / scale, sy);
      // Red is taken from bits 16 to 23; the top byte of the pixel is dropped.
      row[size_t(x) * 3 + 0] = png_byte(p >> 16);
      row[size_t(x) * 3 + 1] = png_byte(p >> 8);
      row[size_t(x) * 3 + 2] = png_byte(p);
    }
    png_write_row(png, row);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePng(const Surface& surf, std::FILE* f, int scale) {
  if (!f || surf.empty() || scale < 1 || scale > 16) return false;
  if (int64_t(surf.width()) * scale > kMaxSurfaceSide * 16) return false;
  std::vector<png_byte> row(size_t(surf.width()) * size_t(scale) * 3);
  return WriteRows(f, surf, scale, row.data());
}

bool WritePng(const Surface& surf, const std::string& path, int scale) {
  if (surf.empty() || scale < 1 || scale > 16) return false;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool written = WritePng(surf, f, scale);
  // fclose comes first in the test so the file is closed even after a failed write; buffered bytes
  // can also fail here.
  if (std::fclose(f) != 0 || !written) {
    std::remove(path.c_str());
    return false;
  }
  return true;
}

}  // namespace pv
