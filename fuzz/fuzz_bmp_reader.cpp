// Fuzzes the BMP reader: the input is a BMP file (its "BM" forced, so every
// input reaches the BMP code), loaded through the picture-file service.
// Checked besides crashes and sanitizer reports: a picture saves and loads
// back alike, and no object outlives the input.
#include <cstdint>
#include <vector>

#include "fuzz/picture_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> file(data, data + size);
  if (file.size() >= 2) {
    file[0] = 'B';
    file[1] = 'M';
  }
  pvfuzz::LoadSaveReload(file.data(), file.size());
  return 0;
}
