// DIB row conversions. Built at -O3: the 24-bit loops, the hot path of
// loading pictures, are written to vectorise.
#include "platform/gdi/dib_rows.h"

#include <cstring>

#include "platform/gdi.h"

namespace pv {

namespace {

// A channel of `bits` bits widened to 8 bits.
inline uint32_t Widen(uint32_t v, int bits) {
  if (bits >= 8) return v >> (bits - 8);
  // Repeat the bits until they fill a byte: 5-bit 31 becomes 255.
  uint32_t out = 0;
  int filled = 0;
  for (; filled < 8; filled += bits) out = (out << bits) | v;
  return out >> (filled - 8);
}

}  // namespace

bool DibMasks::Set(uint32_t r, uint32_t g, uint32_t b) {
  const uint32_t in[3] = {r, g, b};
  for (int c = 0; c < 3; ++c) {
    const uint32_t m = in[c];
    if (m == 0) return false;
    const int shift = __builtin_ctz(m);
    const uint32_t run = m >> shift;
    if ((run & (run + 1)) != 0) return false;  // not contiguous
    mask[c] = m;
    this->shift[c] = shift;
    bits[c] = 32 - __builtin_clz(run);
  }
  return true;
}

bool DibRowReader::Init(int bits, DWORD compression, const uint32_t* pal) {
  bitCount = bits;
  palette = pal;
  if (compression == BI_BITFIELDS) {
    bitfields = true;
    return bits == 16 || bits == 32;
  }
  bitfields = false;
  return compression == BI_RGB &&
         (bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32);
}

void ReadRow24(const uint8_t* src, int count, uint32_t* out) {
  int x = 0;
  // Four pixels from three whole words; the last pixel of the row is read
  // byte by byte so that nothing past the row is touched.
  for (; x + 4 < count; x += 4, src += 12) {
    uint32_t w0, w1, w2;
    std::memcpy(&w0, src, 4);
    std::memcpy(&w1, src + 4, 4);
    std::memcpy(&w2, src + 8, 4);
    out[x] = w0 & 0xFFFFFF;
    out[x + 1] = ((w0 >> 24) | (w1 << 8)) & 0xFFFFFF;
    out[x + 2] = ((w1 >> 16) | (w2 << 16)) & 0xFFFFFF;
    out[x + 3] = w2 >> 8;
  }
  for (; x < count; ++x, src += 3) out[x] = uint32_t(src[0]) | uint32_t(src[1]) << 8 | uint32_t(src[2]) << 16;
}

void WriteRow24(const uint32_t* src, int count, uint8_t* out) {
  for (int x = 0; x < count; ++x, out += 3) {
    const uint32_t p = src[x];
    out[0] = uint8_t(p);
    out[1] = uint8_t(p >> 8);
    out[2] = uint8_t(p >> 16);
  }
}

void DibRowReader::Read(const uint8_t* src, int count, uint32_t* out) const {
  switch (bitCount) {
    case 1:
      for (int x = 0; x < count; ++x) out[x] = palette[(src[x >> 3] >> (7 - (x & 7))) & 1];
      return;
    case 4:
      for (int x = 0; x < count; ++x) out[x] = palette[(src[x >> 1] >> (x & 1 ? 0 : 4)) & 0x0F];
      return;
    case 8:
      for (int x = 0; x < count; ++x) out[x] = palette[src[x]];
      return;
    case 24: ReadRow24(src, count, out); return;
    default: break;
  }
  if (bitCount == 32 && masks.StandardRgb32()) {
    std::memcpy(out, src, size_t(count) * 4);
    for (int x = 0; x < count; ++x) out[x] &= 0xFFFFFF;
    return;
  }
  const int bytes = bitCount / 8;
  for (int x = 0; x < count; ++x) {
    uint32_t v = 0;
    std::memcpy(&v, src + size_t(x) * bytes, size_t(bytes));
    uint32_t c[3];
    for (int i = 0; i < 3; ++i) c[i] = Widen((v & masks.mask[i]) >> masks.shift[i], masks.bits[i]);
    out[x] = c[0] << 16 | c[1] << 8 | c[2];
  }
}

}  // namespace pv
