// Controls found by the names a window's toolkit gave them (a form's name
// and a control's, with the element of a control array), over what the
// toolkit describes to the dump, and where a person clicks them.
//
// The one rule: nothing here sends input; it only says where to click, and
// the caller sends the click as input, so the window does the rest.
#pragma once

#include <string>

#include "platform/types.h"

namespace pv {

// The centre, in screen pixels, of the control "name" or "name(INDEX)" of
// the topmost visible window whose toolkit calls it form (names compare
// without regard to case). False with *error naming what is missing or
// hidden.
bool FindNamedControl(const std::string& form, const std::string& control, POINT* centre,
                      std::string* error);

}  // namespace pv
