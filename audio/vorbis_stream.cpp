#include "audio/vorbis_stream.h"

#include <ogg/ogg.h>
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
  if (!info || info->rate <= 0 || info->channels <= 0 || total < 0) return nullptr;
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

bool ends_with_eos_page(const std::string& bytes) {
  // Two maximal pages (65307 bytes each) surely hold the last one whole.
  const std::size_t window = std::min<std::size_t>(bytes.size(), 2 * 65536);
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  char* buf = ogg_sync_buffer(&sync, static_cast<long>(window));
  std::memcpy(buf, bytes.data() + bytes.size() - window, window);
  ogg_sync_wrote(&sync, static_cast<long>(window));
  std::size_t consumed = 0;
  bool last_is_eos = false;
  ogg_page page;
  for (long n; (n = ogg_sync_pageseek(&sync, &page)) != 0;) {
    consumed += static_cast<std::size_t>(n < 0 ? -n : n);
    if (n > 0) last_is_eos = ogg_page_eos(&page) != 0;
  }
  ogg_sync_clear(&sync);
  return last_is_eos && consumed == window;
}

}  // namespace vq::audio
