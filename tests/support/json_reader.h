// A small JSON reader for tests that check the headless dump.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pvtest {

struct Json {
  enum class Type { Null, Bool, Number, String, Array, Object };
  Type type = Type::Null;
  bool boolean = false;
  double number = 0;
  std::string string;  // UTF-8
  std::vector<Json> array;
  std::map<std::string, Json> object;

  // Member or element; a shared null value when absent.
  const Json& operator[](const std::string& key) const;
  const Json& operator[](size_t index) const;
  size_t size() const { return type == Type::Array ? array.size() : object.size(); }
  long long integer() const { return static_cast<long long>(number); }
};

// False for text that is not one complete JSON value.
bool ParseJson(std::string_view text, Json* out);
// Reads and parses a file; false when it cannot be read or parsed.
bool ReadJsonFile(const std::string& path, Json* out);

}  // namespace pvtest
