// Reads PNG files written by the program, for pixel checks in tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

namespace pvtest {

struct Image {
  int width = 0, height = 0;
  std::vector<COLORREF> pixels;  // 0x00BBGGRR, rows top to bottom
  // CLR_INVALID outside the image.
  COLORREF at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
    return pixels[size_t(y) * size_t(width) + size_t(x)];
  }
};

bool ReadPng(const std::string& path, Image* out);

}  // namespace pvtest
