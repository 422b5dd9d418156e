// Addresses in 32-bit message parameters.
//
// Message parameters are 32 bits wide, as on the platform the program was
// written for, but this process has 64-bit addresses. A structure that a
// message points at (MEASUREITEMSTRUCT, DRAWITEMSTRUCT, CREATESTRUCT...) is
// therefore lent for the duration of the call under a 32-bit token: the
// sender wraps it in a LentPointer and passes token(); the receiver turns
// the parameter back with PointerFromParam, which gives nullptr for any value
// that is not a live token, so a nonsense parameter cannot reach memory.
//
// A structure that must outlive any one call (the record an owner-drawn menu
// item's data names) is held instead: a HeldPointer registers it under a
// 32-bit value of its own, valid until the HeldPointer goes, and
// PointerFromHeld turns the value back the same careful way.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/types.h"

namespace pv {

// The structure a live token names, or nullptr. size is the number of bytes
// the receiver means to touch; a token lent for fewer bytes gives nullptr.
void* PointerFromParam(LPARAM param, size_t size);

class LentPointer {
 public:
  LentPointer(void* p, size_t size);
  ~LentPointer();
  LentPointer(const LentPointer&) = delete;
  LentPointer& operator=(const LentPointer&) = delete;
  LPARAM token() const { return token_; }

 private:
  LPARAM token_;
};

// The structure a live held value names, or nullptr (also for a value held
// for fewer than size bytes).
void* PointerFromHeld(uintptr_t value, size_t size);

class HeldPointer {
 public:
  HeldPointer(void* p, size_t size);
  ~HeldPointer();
  HeldPointer(const HeldPointer&) = delete;
  HeldPointer& operator=(const HeldPointer&) = delete;
  // 0 when p was null or the registry is full.
  uintptr_t value() const { return value_; }

 private:
  uintptr_t value_;
};

// Structures held right now (what leak checks read).
size_t HeldPointerCount();

}  // namespace pv
