// The table of the program's resources, as a resource compiler's output
// registers it at start (see cmake/resources.cmake), and as tests and
// fuzzers replace it.
//
// Rule: registered entries and the bytes they point to live until the
// table is reset; the lookups never copy them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pv {

// A type or name is a number (id, with text null) or an upper-case text.
struct ResourceEntry {
  uint16_t typeId;
  const char* typeName;
  uint16_t nameId;
  const char* name;
  const uint8_t* data;
  uint32_t size;
};

// Adds entries to the program module's table; an entry whose type and name
// are already there is ignored (the first one stays).
void RegisterResources(const ResourceEntry* entries, size_t count);
// Empties the table (tests and fuzzers).
void ResetResources();
// Number of entries in the table.
size_t ResourceCount();

}  // namespace pv
