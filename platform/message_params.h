// Addresses in 32-bit message parameters.
//
// Message parameters are 32 bits wide, as on the platform the program was
// written for, but this process has 64-bit addresses. A structure that a
// message points at (MEASUREITEMSTRUCT, DRAWITEMSTRUCT, CREATESTRUCT...) is
// therefore lent for the duration of the call under a 32-bit token: the
// sender wraps it in a LentPointer and passes token(); the receiver turns
// the parameter back with PointerFromParam, which gives nullptr for any value
// that is not a live token, so a nonsense parameter cannot reach memory.
#pragma once

#include <cstddef>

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

}  // namespace pv
