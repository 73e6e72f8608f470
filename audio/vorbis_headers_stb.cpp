#include <cstdint>
#include <cstring>
#include <vector>

#include "audio/ogg_pages.h"
#include "audio/vorbis_headers.h"

namespace vq::audio {

namespace {

constexpr std::size_t kPageHeader = 27;
// The headers of a real stream fit in a few kB; a file whose headers have
// not ended by here is not one the app plays.
constexpr std::size_t kHeaderLimit = 1 << 20;
constexpr int kMaxChannels = 16;  // what stb_vorbis is built for

// The first `count` packets of the stream that starts the file, from whole
// pages of its serial number; fewer when its pages end or break first.
std::vector<std::string> first_packets(const std::string& bytes, std::size_t count) {
  std::vector<std::string> packets;
  std::string packet;
  std::uint32_t serial = 0;
  for (std::size_t at = 0; at < bytes.size() && at < kHeaderLimit && packets.size() < count;) {
    const std::size_t length = ogg_page_length_at(bytes, at);
    if (length == 0) break;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
    const std::uint32_t page_serial =
        p[14] | (p[15] << 8) | (p[16] << 16) | (std::uint32_t{p[17]} << 24);
    if (at == 0) serial = page_serial;
    if (page_serial == serial) {
      std::size_t body = kPageHeader + p[26];
      for (std::size_t i = 0; i < p[26] && packets.size() < count; ++i) {
        const std::size_t lace = p[kPageHeader + i];
        packet.append(reinterpret_cast<const char*>(p) + body, lace);
        body += lace;
        if (lace < 255) packets.push_back(std::move(packet)), packet.clear();
      }
    }
    at += length;
  }
  return packets;
}

// Reads little-endian fields of one packet, never past its end.
class PacketReader {
 public:
  explicit PacketReader(const std::string& packet) : p_(packet) {}
  std::size_t left() const { return p_.size() - at_; }
  bool u32(std::uint32_t& v) {
    if (left() < 4) return false;
    const auto* b = reinterpret_cast<const unsigned char*>(p_.data()) + at_;
    v = b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t{b[3]} << 24);
    at_ += 4;
    return true;
  }
  bool skip(std::uint64_t n) {
    if (n > left()) return false;
    at_ += static_cast<std::size_t>(n);
    return true;
  }

 private:
  const std::string& p_;
  std::size_t at_ = 0;
};

bool is_header(const std::string& packet, char type) {
  return packet.size() >= 7 && packet[0] == type && packet.compare(1, 6, "vorbis") == 0;
}

bool identification_ok(const std::string& p) {
  if (!is_header(p, 1) || p.size() < 30) return false;
  const auto* b = reinterpret_cast<const unsigned char*>(p.data());
  const std::uint32_t version = b[7] | (b[8] << 8) | (b[9] << 16) | (std::uint32_t{b[10]} << 24);
  const int channels = b[11];
  const std::uint32_t rate = b[12] | (b[13] << 8) | (b[14] << 16) | (std::uint32_t{b[15]} << 24);
  const int short_block = b[28] & 15, long_block = b[28] >> 4;
  return version == 0 && channels >= 1 && channels <= kMaxChannels && rate > 0 &&
         short_block >= 6 && short_block <= long_block && long_block <= 13 && (b[29] & 1);
}

// The vendor string and each comment are a length and that many bytes: a
// count of comments beyond what the packet can hold is refused before any
// allocation is sized from it.
bool comments_ok(const std::string& p) {
  if (!is_header(p, 3)) return false;
  PacketReader r(p);
  std::uint32_t vendor = 0, count = 0;
  if (!r.skip(7) || !r.u32(vendor) || !r.skip(vendor) || !r.u32(count)) return false;
  if (count > r.left() / 4) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t length = 0;
    if (!r.u32(length) || !r.skip(length)) return false;
  }
  return true;
}

}  // namespace

std::string vorbis_header_problem(const std::string& bytes) {
  const std::vector<std::string> packets = first_packets(bytes, 3);
  if (packets.size() < 3 || !identification_ok(packets[0]) || !is_header(packets[2], 5)) {
    return "not an Ogg Vorbis stream";
  }
  if (!comments_ok(packets[1])) return "its comment header does not fit its packet";
  return {};
}

}  // namespace vq::audio
