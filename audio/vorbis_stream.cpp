#include "audio/vorbis_stream.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace vq::audio {

namespace {

// The bytes as a file for libvorbisfile's callbacks.
struct MemoryFile {
  Bytes bytes;
  std::size_t offset = 0;
};

}  // namespace

struct VorbisStream::Impl {
  MemoryFile mem;
  OggVorbis_File file{};
  bool file_open = false;
  std::vector<ChannelWeights> weights;

  ~Impl() {
    if (file_open) ov_clear(&file);
  }
};

namespace {

std::size_t read_cb(void* dst, std::size_t size, std::size_t count, void* source) {
  auto* s = static_cast<MemoryFile*>(source);
  const std::string& b = *s->bytes;
  std::size_t want = size * count;
  std::size_t n = std::min(want, b.size() - s->offset);
  std::memcpy(dst, b.data() + s->offset, n);
  s->offset += n;
  return size == 0 ? 0 : n / size;
}

int seek_cb(void* source, ogg_int64_t offset, int whence) {
  auto* s = static_cast<MemoryFile*>(source);
  auto size = static_cast<ogg_int64_t>(s->bytes->size());
  ogg_int64_t base = whence == SEEK_CUR   ? static_cast<ogg_int64_t>(s->offset)
                     : whence == SEEK_END ? size
                                          : 0;
  ogg_int64_t target = base + offset;
  if (target < 0 || target > size) return -1;
  s->offset = static_cast<std::size_t>(target);
  return 0;
}

long tell_cb(void* source) {
  return static_cast<long>(static_cast<MemoryFile*>(source)->offset);
}

}  // namespace

// Vorbis channel order, per channel count: M mono, L/R sides, C centre, F LFE.
ChannelWeights channel_weights(int channels, int channel) {
  static const char* const kLayouts[] = {"",      "M",      "LR",      "LCR",     "LRLR",
                                         "LCRLR", "LCRLRF", "LCRLRCF", "LCRLRLRF"};
  const char kind = channels >= 1 && channels <= 8 ? kLayouts[channels][channel] : 'C';
  // Beyond stereo, halve everything so that the fold-down does not clip.
  const float scale = channels > 2 ? 0.5f : 1.0f;
  switch (kind) {
    case 'M':
      return {1.0f, 1.0f};
    case 'L':
      return {scale, 0.0f};
    case 'R':
      return {0.0f, scale};
    case 'F':
      return {0.0f, 0.0f};
    default:
      return {0.7071f * scale, 0.7071f * scale};
  }
}

VorbisStream::VorbisStream(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
VorbisStream::~VorbisStream() = default;

std::unique_ptr<VorbisStream> VorbisStream::open(Bytes bytes) {
  if (!bytes || bytes->empty()) return nullptr;
  auto impl = std::make_unique<Impl>();
  impl->mem.bytes = std::move(bytes);
  const ov_callbacks callbacks{read_cb, seek_cb, nullptr, tell_cb};
  if (ov_open_callbacks(&impl->mem, &impl->file, nullptr, 0, callbacks) != 0) return nullptr;
  impl->file_open = true;
  const vorbis_info* info = ov_info(&impl->file, -1);
  const ogg_int64_t total = ov_pcm_total(&impl->file, -1);
  if (!info || !supported_rate(info->rate) || info->channels <= 0 || total < 0) return nullptr;
  for (int c = 0; c < info->channels; ++c)
    impl->weights.push_back(channel_weights(info->channels, c));
  std::unique_ptr<VorbisStream> s(new VorbisStream(std::move(impl)));
  s->rate_ = static_cast<int>(info->rate);
  s->channels_ = info->channels;
  s->frames_ = total;
  return s;
}

bool VorbisStream::seek(std::int64_t frame) {
  return ov_pcm_seek(&impl_->file, frame) == 0;
}

int VorbisStream::read(float* left, float* right, int max) {
  float** pcm = nullptr;
  int link = 0;
  const long n = ov_read_float(&impl_->file, &pcm, max, &link);
  if (n <= 0) return n == 0 ? 0 : -1;
  // A chained stream whose later link changes the layout is not supported.
  const vorbis_info* info = ov_info(&impl_->file, link);
  if (!info || info->channels != channels_) return -1;
  if (channels_ == 1) {
    std::memcpy(left, pcm[0], n * sizeof(float));
    std::memcpy(right, pcm[0], n * sizeof(float));
  } else if (channels_ == 2) {
    std::memcpy(left, pcm[0], n * sizeof(float));
    std::memcpy(right, pcm[1], n * sizeof(float));
  } else {
    std::fill(left, left + n, 0.0f);
    std::fill(right, right + n, 0.0f);
    for (int c = 0; c < channels_; ++c) {
      const ChannelWeights w = impl_->weights[c];
      for (long i = 0; i < n; ++i) {
        left[i] += w.left * pcm[c][i];
        right[i] += w.right * pcm[c][i];
      }
    }
  }
  return static_cast<int>(n);
}

namespace {

struct LastPage {
  bool complete_eos = false;  // an end-of-stream page ends the bytes exactly
  std::int64_t granule = -1;
  int serial = 0;
};

// The last page among the final `window` bytes.
LastPage last_page_in(const std::string& bytes, std::size_t window) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  char* buf = ogg_sync_buffer(&sync, static_cast<long>(window));
  std::memcpy(buf, bytes.data() + bytes.size() - window, window);
  ogg_sync_wrote(&sync, static_cast<long>(window));
  std::size_t consumed = 0;
  LastPage last;
  bool eos = false;
  ogg_page page;
  for (long n; (n = ogg_sync_pageseek(&sync, &page)) != 0;) {
    consumed += static_cast<std::size_t>(n < 0 ? -n : n);
    if (n <= 0) continue;
    eos = ogg_page_eos(&page) != 0;
    last.granule = ogg_page_granulepos(&page);
    last.serial = ogg_page_serialno(&page);
  }
  ogg_sync_clear(&sync);
  last.complete_eos = eos && consumed == window;
  return last;
}

// Pages are usually a few kB: look at a small tail first, widening up to two
// maximal pages (65307 bytes each), which surely hold the last one whole.
LastPage last_page(const std::string& bytes) {
  for (std::size_t window = 8192;; window *= 2) {
    window = std::min(window, bytes.size());
    const LastPage last = last_page_in(bytes, window);
    if (last.complete_eos || window == bytes.size() || window >= 2 * 65536) return last;
  }
}

std::uint32_t le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// The identification header, the first packet of the first page.
bool read_id_header(const std::string& bytes, StreamHeader& h, int& serial) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  const std::size_t n = std::min<std::size_t>(bytes.size(), 8192);  // the page is ~60 bytes
  std::memcpy(ogg_sync_buffer(&sync, static_cast<long>(n)), bytes.data(), n);
  ogg_sync_wrote(&sync, static_cast<long>(n));
  ogg_page page;
  bool ok = false;
  if (ogg_sync_pageout(&sync, &page) == 1 && ogg_page_bos(&page)) {
    ogg_stream_state os;
    ogg_stream_init(&os, ogg_page_serialno(&page));
    ogg_packet packet;
    if (ogg_stream_pagein(&os, &page) == 0 && ogg_stream_packetout(&os, &packet) == 1 &&
        vorbis_synthesis_idheader(&packet) == 1 && packet.bytes >= 30) {
      h.channels = packet.packet[11];
      const long rate = static_cast<long>(le32(packet.packet + 12));
      serial = ogg_page_serialno(&page);
      ok = h.channels > 0 && supported_rate(rate);
      h.rate = ok ? static_cast<int>(rate) : 0;
    }
    ogg_stream_clear(&os);
  }
  ogg_sync_clear(&sync);
  return ok;
}

}  // namespace

bool ends_with_eos_page(const std::string& bytes) {
  return last_page(bytes).complete_eos;
}

StreamHeader scan_header(const std::string& bytes, std::string& problem, bool& chained) {
  StreamHeader h;
  int serial = 0;
  chained = false;
  if (bytes.empty()) {
    problem = "empty file";
  } else if (!read_id_header(bytes, h, serial)) {
    problem = "not an Ogg Vorbis stream";
  } else if (const LastPage last = last_page(bytes); !last.complete_eos) {
    problem = "truncated (no end-of-stream page)";
  } else if (last.serial != serial) {
    chained = true;
  } else if (last.granule < 0) {
    problem = "bad final granule position";
  } else {
    h.frames = last.granule;  // streams start at granule 0: the count of frames
  }
  return h;
}

}  // namespace vq::audio
