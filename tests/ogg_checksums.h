// Every Ogg page's checksum rewritten to match its bytes: damage made to a
// file's pages then reaches the Vorbis decoder instead of being refused at
// the page layer (fuzzers, and tests of files damaged before their
// checksums were written).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vq::test {

// The Ogg CRC: polynomial 0x04c11db7, no reflection, initial value 0.
inline std::uint32_t ogg_crc(const std::string& bytes, std::size_t from, std::size_t length) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t r = i << 24;
      for (int bit = 0; bit < 8; ++bit) r = (r << 1) ^ ((r & 0x80000000u) ? 0x04c11db7u : 0);
      t[i] = r;
    }
    return t;
  }();
  std::uint32_t crc = 0;
  for (std::size_t i = from; i < from + length; ++i) {
    crc = (crc << 8) ^ table[((crc >> 24) ^ static_cast<std::uint8_t>(bytes[i])) & 0xff];
  }
  return crc;
}

// The length of the page at `at` (header, segment table and body), or 0 when
// it runs past the end.
inline std::size_t page_length(const std::string& bytes, std::size_t at) {
  if (at + 27 > bytes.size()) return 0;
  const std::size_t segments = static_cast<std::uint8_t>(bytes[at + 26]);
  if (at + 27 + segments > bytes.size()) return 0;
  std::size_t body = 0;
  for (std::size_t i = 0; i < segments; ++i) body += static_cast<std::uint8_t>(bytes[at + 27 + i]);
  const std::size_t length = 27 + segments + body;
  return at + length <= bytes.size() ? length : 0;
}

inline void fix_page_crcs(std::string& bytes) {
  for (std::size_t at = bytes.find("OggS"); at != std::string::npos;
       at = bytes.find("OggS", at + 1)) {
    const std::size_t length = page_length(bytes, at);
    if (length == 0) continue;
    for (int i = 22; i < 26; ++i) bytes[at + i] = 0;
    const std::uint32_t crc = ogg_crc(bytes, at, length);
    for (int i = 0; i < 4; ++i) bytes[at + 22 + i] = static_cast<char>(crc >> (8 * i));
  }
}

}  // namespace vq::test
