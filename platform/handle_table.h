// Typed tables behind the 32-bit handles.
//
// A handle is kind (5 bits) | generation (9 bits) | slot index (18 bits).
// The generation of a slot moves on each time the slot is freed, so a stale
// handle never finds the object that reused its slot. The generation is
// never 0, so no handle of a live object is 0.
//
// A freed slot keeps the storage of its object (destroyed, not released),
// and the next object placed in that slot is built in it: objects made and
// deleted on every call (scratch DCs and bitmaps) then cost no allocation.
// Each slot keeps at most one such block, so the memory kept is bounded by
// the most objects ever alive at once, like the slots themselves.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <utility>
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
  Accelerator = 12,
};

constexpr uint32_t kIndexBits = 18;
constexpr uint32_t kGenBits = 9;
constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;
constexpr uint32_t kGenMask = (1u << kGenBits) - 1;

constexpr HandleKind KindOf(HANDLE h) { return HandleKind(h >> (kIndexBits + kGenBits)); }

template <class T>
class HandleTable {
 public:
  // constexpr, so that a table can be a constant-initialised global.
  explicit constexpr HandleTable(HandleKind kind) : kind_(kind) {}
  HandleTable(const HandleTable&) = delete;
  HandleTable& operator=(const HandleTable&) = delete;
  ~HandleTable() {
    for (Slot& s : slots_) {
      if (s.obj) {
        s.obj->~T();
        Release(s.obj);
      }
    }
    for (void* p : spares_)
      if (p) Release(p);
  }

  // Stores the object and returns its handle, or 0 when the table is full
  // (or there is no object).
  HANDLE Add(std::unique_ptr<T> obj) {
    if (!obj) return 0;
    const uint32_t index = TakeSlot();
    if (index == kNoSlot) return 0;
    Slot& s = slots_[index];
    if (spares_[index]) {
      Release(spares_[index]);
      spares_[index] = nullptr;
    }
    s.obj = obj.release();
    ++live_;
    return HandleOf(index);
  }

  // Builds an object from args in the table (in the storage a freed object
  // left behind when there is one) and returns its handle, or 0 when the
  // table is full. *out, when given, receives the object (nullptr on
  // failure). T's constructor must not reach this table. Without args
  // the object is default-initialised (no zeroing pass before its member
  // initialisers run), so every member of T needs an initialiser.
  template <class... Args>
  HANDLE Emplace(T** out, Args&&... args) {
    if (out) *out = nullptr;
    // The slot is only taken once the object stands, so a constructor that
    // throws leaves the table as it was.
    const bool reuse = !free_.empty();
    if (!reuse && slots_.size() > kIndexMask) return 0;
    void* spare = reuse ? spares_[free_.back()] : nullptr;
    void* mem = spare ? spare : Allocate();
    T* obj;
    try {
      if constexpr (sizeof...(Args) == 0)
        obj = new (mem) T;
      else
        obj = new (mem) T(std::forward<Args>(args)...);
    } catch (...) {
      if (!spare) Release(mem);
      throw;
    }
    const uint32_t index = TakeSlot();
    Slot& s = slots_[index];
    spares_[index] = nullptr;
    s.obj = obj;
    ++live_;
    if (out) *out = obj;
    return HandleOf(index);
  }

  // The live object of a handle, or nullptr for 0, stale, foreign or
  // made-up handles.
  T* Get(HANDLE h) const {
    if (KindOf(h) != kind_) return nullptr;
    const uint32_t index = h & kIndexMask;
    if (index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    if (s.gen != ((h >> kIndexBits) & kGenMask)) return nullptr;
    return s.obj;
  }

  // Frees the object; false for a handle that names none. The slot is
  // closed before the object is destroyed, so a destructor that reaches
  // the table finds the handle already gone.
  bool Remove(HANDLE h) {
    T* obj = Get(h);
    if (!obj) return false;
    const uint32_t index = h & kIndexMask;
    {
      Slot& s = slots_[index];
      s.obj = nullptr;
      s.gen = uint16_t(s.gen % kGenMask + 1);
    }
    --live_;
    obj->~T();
    void*& spare = spares_[index];  // after the destructor, which may have grown the table
    if (spare)
      Release(obj);
    else
      spare = obj;
    free_.push_back(index);
    return true;
  }

  int Live() const { return live_; }

  template <class F>
  void ForEach(F&& f) const {
    for (uint32_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].obj) f(HandleOf(i), *slots_[i].obj);
  }

 private:
  // 16 bytes, so that finding a slot is a shift; the storage a freed
  // object left is kept beside the slots, in spares_.
  struct Slot {
    uint16_t gen = 1;
    T* obj = nullptr;  // the live object, nullptr while the slot is free
  };
  static constexpr uint32_t kNoSlot = ~0u;
  static constexpr bool kOverAligned = alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__;

  // Storage as `new T` would get it, so objects handed in by Add and
  // objects built here are released the same way.
  static void* Allocate() {
    if constexpr (kOverAligned)
      return ::operator new(sizeof(T), std::align_val_t(alignof(T)));
    else
      return ::operator new(sizeof(T));
  }
  static void Release(void* p) {
    if constexpr (kOverAligned)
      ::operator delete(p, std::align_val_t(alignof(T)));
    else
      ::operator delete(p);
  }

  uint32_t TakeSlot() {
    if (!free_.empty()) {
      const uint32_t index = free_.back();
      free_.pop_back();
      return index;
    }
    if (slots_.size() > kIndexMask) return kNoSlot;
    slots_.push_back(Slot{});
    spares_.push_back(nullptr);
    return uint32_t(slots_.size() - 1);
  }

  HANDLE HandleOf(uint32_t index) const {
    return (uint32_t(kind_) << (kIndexBits + kGenBits)) | (uint32_t(slots_[index].gen) << kIndexBits) |
           index;
  }

  HandleKind kind_;
  std::vector<Slot> slots_;
  std::vector<void*> spares_;  // per slot: storage of a destroyed object, or nullptr
  std::vector<uint32_t> free_;
  int live_ = 0;
};

}  // namespace pv
