// Typed tables behind the 32-bit handles.
//
// A handle is kind (5 bits) | generation (9 bits) | slot index (18 bits).
// The generation of a slot moves on each time the slot is freed, so a stale
// handle never finds the object that reused its slot. The generation is
// never 0, so no handle of a live object is 0.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/types.h"

namespace pv {

enum class HandleKind : uint32_t {
  None = 0,
  DC = 1,
  Bitmap = 2,
  Pen = 3,
  Brush = 4,
  Font = 5,
  Icon = 6,
  EnhMetaFile = 7,
  Window = 8,
  Menu = 9,
  Palette = 10,
  Region = 11,
};

constexpr uint32_t kIndexBits = 18;
constexpr uint32_t kGenBits = 9;
constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;
constexpr uint32_t kGenMask = (1u << kGenBits) - 1;

constexpr HandleKind KindOf(HANDLE h) { return HandleKind(h >> (kIndexBits + kGenBits)); }

template <class T>
class HandleTable {
 public:
  explicit HandleTable(HandleKind kind) : kind_(kind) {}

  // Stores the object and returns its handle, or 0 when the table is full.
  HANDLE Add(std::unique_ptr<T> obj) {
    uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      if (slots_.size() > kIndexMask) return 0;
      index = uint32_t(slots_.size());
      slots_.push_back(Slot{});
    }
    Slot& s = slots_[index];
    s.obj = std::move(obj);
    ++live_;
    return (uint32_t(kind_) << (kIndexBits + kGenBits)) | (uint32_t(s.gen) << kIndexBits) | index;
  }

  // The live object of a handle, or nullptr for 0, stale, foreign or
  // made-up handles.
  T* Get(HANDLE h) const {
    if (KindOf(h) != kind_) return nullptr;
    const uint32_t index = h & kIndexMask;
    if (index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    if (s.gen != ((h >> kIndexBits) & kGenMask)) return nullptr;
    return s.obj.get();
  }

  // Frees the object; false for a handle that names none.
  bool Remove(HANDLE h) {
    if (!Get(h)) return false;
    const uint32_t index = h & kIndexMask;
    Slot& s = slots_[index];
    s.obj.reset();
    s.gen = uint16_t(s.gen % kGenMask + 1);
    free_.push_back(index);
    --live_;
    return true;
  }

  int Live() const { return live_; }

  template <class F>
  void ForEach(F&& f) const {
    for (uint32_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].obj)
        f((uint32_t(kind_) << (kIndexBits + kGenBits)) | (uint32_t(slots_[i].gen) << kIndexBits) | i,
          *slots_[i].obj);
  }

 private:
  struct Slot {
    uint16_t gen = 1;
    std::unique_ptr<T> obj;
  };
  HandleKind kind_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  int live_ = 0;
};

}  // namespace pv
