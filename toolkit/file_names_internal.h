// The source of the unique names that temporary and beside-the-file
// writes try, replaceable by tests that need to see a name collide.
#pragma once

#include <functional>
#include <string>

namespace modBitmap {

// Six characters of a file name, different on each call.
using UniqueSuffixSource = std::function<std::string()>;
// An empty source puts back the random one.
void SetUniqueSuffixSource(UniqueSuffixSource source);
// Names tried before one could be created are never touched.
constexpr int kNameAttempts = 100;

}  // namespace modBitmap
