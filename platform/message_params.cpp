// Tokens for structures lent through 32-bit message parameters. Lending is
// strictly nested (a sent message returns before its sender's token goes), so
// the tokens live on a small stack; a slot's generation changes on every
// lend so that a token kept past its call no longer resolves.
#include "platform/message_params.h"

#include <cstdint>
#include <vector>

namespace pv {
namespace {

struct Lent {
  void* ptr;
  size_t size;
  uint32_t gen;
};
// Tokens carry a tag in the top byte so that small integers never resolve.
constexpr uint32_t kTag = 0x5A000000u;
constexpr uint32_t kSlotBits = 12;
constexpr uint32_t kSlotMask = (1u << kSlotBits) - 1;
constexpr uint32_t kGenMask = 0xFFFu;

std::vector<Lent>& Stack() {
  static std::vector<Lent> s;
  return s;
}
uint32_t g_gen = 0;

}  // namespace

LentPointer::LentPointer(void* p, size_t size) {
  auto& s = Stack();
  if (!p || s.size() > kSlotMask) {
    token_ = 0;
    return;
  }
  g_gen = (g_gen + 1) & kGenMask;
  s.push_back({p, size, g_gen});
  token_ = LPARAM(kTag | (g_gen << kSlotBits) | uint32_t(s.size() - 1));
}

LentPointer::~LentPointer() {
  if (token_ != 0 && !Stack().empty()) Stack().pop_back();
}

void* PointerFromParam(LPARAM param, size_t size) {
  const uint32_t v = uint32_t(param);
  if ((v & 0xFF000000u) != kTag) return nullptr;
  const uint32_t slot = v & kSlotMask;
  const uint32_t gen = (v >> kSlotBits) & kGenMask;
  auto& s = Stack();
  if (slot >= s.size() || s[slot].gen != gen || s[slot].size < size) return nullptr;
  return s[slot].ptr;
}

}  // namespace pv
