// Files written into an output folder by name, safe against links that are
// already in the folder: every folder on the way and the file are opened
// relative to the one before without following links, the bytes go to a
// fresh temporary file beside the target, and a rename puts it in place.
//
// The one rule: nothing outside the folder is ever opened for writing, and
// a failed write leaves the old file (or none) behind, never half a file.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace pv {

// Writes relative (a checked output name, folders split by '/') inside
// folder by calling write on the open file; missing folders on the way are
// made. False with *error saying why when any step fails.
bool WriteInFolder(const std::string& folder, const std::string& relative,
                   const std::function<bool(std::FILE*)>& write, std::string* error);

}  // namespace pv
