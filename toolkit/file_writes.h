// File operations of the resource extraction: whether a name exists, a
// whole file written without ever leaving it half-written, and private
// temporary files.
//
// Rule: no operation follows a link or reuses a file it did not create
// itself: a temporary file is always new (created exclusively), and a
// file's new content is written beside it and renamed over it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace modBitmap {

enum class PathState { Missing, Exists, Unknown };
// Whether anything (a file, a folder, a link) has that name; Unknown when
// the test itself fails.
PathState PathExists(const std::string& path);

// Replaces the file's content with the bytes: they go into a new file
// beside it, which is renamed over it once complete. False (with the file
// as it was, and nothing left beside it) on any failure.
bool WriteWholeFile(const std::string& path, const uint8_t* data, size_t size);

// A new file of a unique name in the system's temporary folder (TMPDIR, or
// /tmp), created exclusively, readable only by its owner, holding the
// bytes; an empty name (and no file) on failure. The caller removes it.
std::string CreateTemporaryFile(const uint8_t* data, size_t size);

// Removes a file; failures are ignored.
void RemoveFile(const std::string& path);

}  // namespace modBitmap
