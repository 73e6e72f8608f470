#include "runtime/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vq::json {

std::string number(double value) {
  if (!std::isfinite(value)) return "null";
  if (value == 0) return "0";  // also folds -0
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string quote(std::string_view text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

void Object::key(std::string_view key) {
  if (!members_.empty()) members_ += ',';
  members_ += quote(key);
  members_ += ':';
}

Object& Object::add(std::string_view k, double value) {
  key(k);
  members_ += number(value);
  return *this;
}

Object& Object::add(std::string_view k, bool value) {
  key(k);
  members_ += value ? "true" : "false";
  return *this;
}

Object& Object::add(std::string_view k, std::string_view value) {
  key(k);
  members_ += quote(value);
  return *this;
}

Object& Object::add_raw(std::string_view k, std::string_view json) {
  key(k);
  members_ += json;
  return *this;
}

}  // namespace vq::json
