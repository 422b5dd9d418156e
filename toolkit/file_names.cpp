// Unique suffixes for new file names: random letters and digits, or what a
// test's source gives in their place.
#include <random>

#include "toolkit/file_names_internal.h"

namespace modBitmap {

namespace {

UniqueSuffixSource& Source() {
  static UniqueSuffixSource s;
  return s;
}

std::string RandomSuffix() {
  static std::mt19937_64 gen{std::random_device{}()};
  static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string s(6, 'x');
  for (char& c : s) c = kChars[gen() % (sizeof kChars - 1)];
  return s;
}

}  // namespace

void SetUniqueSuffixSource(UniqueSuffixSource source) { Source() = std::move(source); }

std::string NextUniqueSuffix() { return Source() ? Source()() : RandomSuffix(); }

}  // namespace modBitmap
