#include "runtime/platform_services.h"

namespace vq {

std::optional<std::string> AssetReader::read_part(std::string_view path, std::uint64_t offset,
                                                  std::uint64_t length) const {
  auto bytes = read(path);
  if (!bytes) return std::nullopt;
  if (offset >= bytes->size()) return std::string();
  return bytes->substr(offset, length);
}

}  // namespace vq
