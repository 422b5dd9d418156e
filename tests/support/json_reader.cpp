#include "tests/support/json_reader.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/display/cp1252.h"

namespace pvtest {
namespace {

class Parser {
 public:
  explicit Parser(std::string_view s) : s_(s) {}

  bool Document(Json* out) {
    if (!Value(out, 0)) return false;
    Space();
    return i_ == s_.size();
  }

 private:
  void Space() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t')) ++i_;
  }
  bool Eat(char c) {
    Space();
    if (i_ < s_.size() && s_[i_] == c) return ++i_, true;
    return false;
  }
  bool Word(std::string_view w) {
    if (s_.substr(i_, w.size()) != w) return false;
    i_ += w.size();
    return true;
  }
  bool String(std::string* out) {
    if (!Eat('"')) return false;
    while (i_ < s_.size()) {
      const char c = s_[i_++];
      if (c == '"') return true;
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        out->push_back(c);
        continue;
      }
      if (i_ >= s_.size()) return false;
      const char e = s_[i_++];
      switch (e) {
        case '"': case '\\': case '/': out->push_back(e); break;
        case 'n': out->push_back('\n'); break;
        case 't': out->push_back('\t'); break;
        case 'r': out->push_back('\r'); break;
        case 'b': out->push_back('\b'); break;
        case 'f': out->push_back('\f'); break;
        case 'u': {
          if (s_.size() - i_ < 4) return false;
          unsigned cp = 0;
          for (int k = 0; k < 4; ++k) {
            const char h = s_[i_++];
            cp <<= 4;
            if (h >= '0' && h <= '9') cp |= unsigned(h - '0');
            else if (h >= 'a' && h <= 'f') cp |= unsigned(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F') cp |= unsigned(h - 'A' + 10);
            else return false;
          }
          pv::AppendUtf8(out, char32_t(cp));  // the dump never needs surrogate pairs
          break;
        }
        default: return false;
      }
    }
    return false;
  }
  bool Value(Json* out, int depth) {
    if (depth > 64) return false;
    Space();
    if (i_ >= s_.size()) return false;
    const char c = s_[i_];
    if (c == '{') {
      ++i_;
      out->type = Json::Type::Object;
      if (Eat('}')) return true;
      do {
        std::string key;
        Json v;
        if (!String(&key) || !Eat(':') || !Value(&v, depth + 1)) return false;
        out->object[key] = std::move(v);
      } while (Eat(','));
      return Eat('}');
    }
    if (c == '[') {
      ++i_;
      out->type = Json::Type::Array;
      if (Eat(']')) return true;
      do {
        Json v;
        if (!Value(&v, depth + 1)) return false;
        out->array.push_back(std::move(v));
      } while (Eat(','));
      return Eat(']');
    }
    if (c == '"') return out->type = Json::Type::String, String(&out->string);
    if (Word("true")) return out->type = Json::Type::Bool, out->boolean = true, true;
    if (Word("false")) return out->type = Json::Type::Bool, true;
    if (Word("null")) return true;
    const std::string rest(s_.substr(i_, 64));
    char* end = nullptr;
    out->number = std::strtod(rest.c_str(), &end);
    if (end == rest.c_str()) return false;
    out->type = Json::Type::Number;
    i_ += size_t(end - rest.c_str());
    return true;
  }

  std::string_view s_;
  size_t i_ = 0;
};

const Json& Null() {
  static const Json null;
  return null;
}

}  // namespace

const Json& Json::operator[](const std::string& key) const {
  auto it = object.find(key);
  return it == object.end() ? Null() : it->second;
}

const Json& Json::operator[](size_t index) const {
  return index < array.size() ? array[index] : Null();
}

bool ParseJson(std::string_view text, Json* out) {
  *out = Json{};
  return Parser(text).Document(out);
}

bool ReadJsonFile(const std::string& path, Json* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  return ParseJson(ss.str(), out);
}

}  // namespace pvtest
