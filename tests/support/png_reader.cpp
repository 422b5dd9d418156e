/*
 * Decodes a PNG into COLORREF pixels through libpng's simplified API; out is written only after
 * the whole image was read, so a failed read leaves it unchanged.
 */
#include "tests/support/png_reader.h"

#include <png.h>

#include <cstring>

namespace pvtest {

bool ReadPng(const std::string& path, Image* out) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
  img.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> buf(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, buf.data(), 0, nullptr)) {
    png_image_free(&img);
    return false;
  }
  out->width = int(img.width);
  out->height = int(img.height);
  out->pixels.resize(size_t(img.width) * img.height);
  // Four bytes per pixel in buf; the alpha byte is dropped.
  for (size_t i = 0; i < out->pixels.size(); ++i)
    out->pixels[i] = RGB(buf[i * 4], buf[i * 4 + 1], buf[i * 4 + 2]);
  return true;
}

}  // namespace pvtest
