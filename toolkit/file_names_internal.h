// The unique names the toolkit gives the new files it has the file seam
// create (temporary files, and new content beside a file), replaceable by
// tests that need to see a name collide.
#pragma once

#include <functional>
#include <string>

namespace modBitmap {

// Six characters of a file name, different on each call.
using UniqueSuffixSource = std::function<std::string()>;
// An empty source puts back the random one.
void SetUniqueSuffixSource(UniqueSuffixSource source);
// The next suffix from the source set, or a random one; what the toolkit
// passes to the file seam as its seam::NameSuffix.
std::string NextUniqueSuffix();

}  // namespace modBitmap
