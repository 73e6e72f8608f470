#include "runtime/platform_services.h"

namespace vq {

std::optional<double> Notification::number(std::string_view key) const {
  auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  if (const double* n = std::get_if<double>(&it->second)) return *n;
  return std::nullopt;
}

std::optional<std::string> Notification::text(std::string_view key) const {
  auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  if (const std::string* s = std::get_if<std::string>(&it->second)) return *s;
  return std::nullopt;
}

}  // namespace vq
