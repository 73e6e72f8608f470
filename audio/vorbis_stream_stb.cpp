// The Vorbis decoder on stb_vorbis, for builds without libvorbisfile (the
// web page). stb_vorbis decodes from memory, so a stream reads its whole
// source when it opens; it seeks sample-exactly and counts the frames from
// the last page's granule position, as the voices need. What it does not
// check (checksums, a cut-off end) is checked here on the Ogg pages.
#include <algorithm>
#include <cstring>
#include <vector>

#include "audio/decoded_samples.h"
#include "audio/ogg_pages.h"
#include "audio/vorbis_headers.h"
#include "audio/vorbis_stream.h"

#define STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_STDIO
#include <stb/stb_vorbis.h>

namespace vq::audio {

namespace {

// stb_vorbis decodes from the whole file in memory: a source beyond this is
// refused before it is read (the app's songs are well under 1 MB a minute).
constexpr std::uint64_t kMaxWholeFile = 64u << 20;

// stb_vorbis allocates only from an arena, zeroed, one per stream: a setup
// that asks for more than the largest arena is refused instead of given what
// it asks, and a setup that fails half way leaves nothing to free. The app's
// songs need under 180 kB; a stream of many channels, more.
constexpr int kFirstArenaBytes = 256 << 10;
constexpr int kMaxArenaBytes = 4 << 20;
constexpr std::uint64_t kArenaSlack = 16 << 10;

// The end of the first page that says where its last frame is (a granule
// position other than 0 or -1), or 0 when none does.
std::size_t first_placed_page_end(const std::string& bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = ogg_page_length_at(bytes, at);
    if (length == 0) return 0;
    const std::int64_t g = ogg_page_granule(bytes, at);
    at += length;
    if (g > 0) return at;
  }
  return 0;
}

// The granule position of the stream's frame 0. stb_vorbis counts its first
// frames from 0 and moves to the pages' count once it has decoded the first
// page that gives one; the difference is where the stream starts. A frame
// from the file's last page tells nothing: stb_vorbis then counts the
// samples its end trims away as well (a 300-sample stream on one page reads
// back as at 748 after its last frame), so such a stream starts at 0.
std::int64_t granule_start(stb_vorbis* file, std::size_t first_placed_end, std::size_t size) {
  std::int64_t produced = 0, start = 0;
  while (first_placed_end > 0 &&
         static_cast<std::size_t>(stb_vorbis_get_file_offset(file)) <= first_placed_end) {
    int channels = 0;
    float** output = nullptr;
    const int n = stb_vorbis_get_frame_float(file, &channels, &output);
    if (n == 0) break;  // the end
    if (static_cast<std::size_t>(stb_vorbis_get_file_offset(file)) >= size) break;
    produced += n;
    const auto at = static_cast<std::uint32_t>(stb_vorbis_get_sample_offset(file));
    start = static_cast<std::int64_t>(at) - produced;
    if (start != 0) break;
  }
  stb_vorbis_seek_start(file);
  return std::max<std::int64_t>(start, 0);
}

class StbVorbisStream : public SoundStream {
 public:
  ~StbVorbisStream() override {
    if (file_) stb_vorbis_close(file_);
  }

  // Null, with `problem`, when the bytes are not a playable Vorbis stream.
  static std::unique_ptr<StbVorbisStream> open(std::shared_ptr<const std::string> bytes,
                                               std::string& problem);

  const StreamInfo& info() const override { return info_; }
  bool seek(std::int64_t frame) override;
  int read(float* left, float* right, int max) override;

 private:
  StbVorbisStream() = default;
  int decode(float* left, float* right, int max);

  std::shared_ptr<const std::string> bytes_;  // stb_vorbis reads them for the stream's life
  std::unique_ptr<char[]> arena_;             // all of stb_vorbis's memory for this stream
  stb_vorbis* file_ = nullptr;
  StreamInfo info_;
  std::vector<ChannelWeights> weights_;
  std::vector<std::vector<float>> planes_;  // per channel, beyond stereo
  std::vector<float*> plane_ptrs_;
  // The granule position of frame 0: stb_vorbis seeks and counts by
  // granule positions, which need not start at 0.
  std::int64_t start_ = 0;
  std::int64_t position_ = 0;     // the next frame read returns
  std::int64_t damaged_at_ = -1;  // the first frame a damaged page loses, if any
};

std::unique_ptr<StbVorbisStream> StbVorbisStream::open(std::shared_ptr<const std::string> bytes,
                                                       std::string& problem) {
  if (!bytes || bytes->empty()) {
    problem = "empty file";
    return nullptr;
  }
  if (bytes->size() > 0x7fffffff || !ends_with_eos_page(*bytes)) {
    problem = "truncated (no end-of-stream page)";
    return nullptr;
  }
  if (std::string header = vorbis_header_problem(*bytes); !header.empty()) {
    problem = std::move(header);
    return nullptr;
  }
  std::unique_ptr<StbVorbisStream> s(new StbVorbisStream);
  s->bytes_ = std::move(bytes);
  for (int size = kFirstArenaBytes; !s->file_ && size <= kMaxArenaBytes; size *= 2) {
    s->arena_.reset(new char[size]());
    const stb_vorbis_alloc arena{s->arena_.get(), size};
    int error = 0;
    s->file_ = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(s->bytes_->data()),
                                      static_cast<int>(s->bytes_->size()), &error, &arena);
    if (s->file_) {
      // Decoding takes its scratch space from the same arena, at its other end.
      const stb_vorbis_info vi = stb_vorbis_get_info(s->file_);
      if (std::uint64_t{vi.setup_memory_required} + 2 * std::uint64_t{vi.temp_memory_required} +
              kArenaSlack <=
          static_cast<std::uint64_t>(size)) {
        break;
      }
      stb_vorbis_close(s->file_);
      s->file_ = nullptr;
    } else if (error != VORBIS_outofmem) {
      break;
    }
  }
  if (!s->file_) {
    problem = "not an Ogg Vorbis stream";
    return nullptr;
  }
  const stb_vorbis_info vi = stb_vorbis_get_info(s->file_);
  if (!supported_rate(vi.sample_rate) || vi.channels <= 0) {
    problem = "not an Ogg Vorbis stream";
    return nullptr;
  }
  s->start_ = granule_start(s->file_, first_placed_page_end(*s->bytes_), s->bytes_->size());
  const std::int64_t total = stb_vorbis_stream_length_in_samples(s->file_);
  const std::int64_t frames = std::max<std::int64_t>(total - s->start_, 0);
  // A packet of one byte makes at most half a long block: a length beyond
  // that for the whole file is a lie of its last page.
  if (static_cast<std::uint64_t>(frames) >
      s->bytes_->size() * static_cast<std::uint64_t>(vi.max_frame_size)) {
    problem = "its last page claims more samples than the file holds";
    return nullptr;
  }
  s->info_ = {static_cast<int>(vi.sample_rate), vi.channels, frames};
  s->damaged_at_ = first_damaged_frame(*s->bytes_);
  if (s->damaged_at_ >= 0) s->damaged_at_ = std::max<std::int64_t>(s->damaged_at_ - s->start_, 0);
  if (s->damaged_at_ == 0) {  // not one frame plays: as libvorbisfile finds, at once
    problem = "damaged near its start (a page is missing)";
    return nullptr;
  }
  for (int c = 0; c < vi.channels; ++c) s->weights_.push_back(channel_weights(vi.channels, c));
  return s;
}

bool StbVorbisStream::seek(std::int64_t frame) {
  if (frame < 0 || frame > info_.frames) return false;
  if (frame == info_.frames) {  // stb_vorbis seeks to a sample, not past the last: read it
    if (frame == 0) return stb_vorbis_seek_start(file_) != 0;
    if (!stb_vorbis_seek(file_, static_cast<unsigned int>(start_ + frame - 1))) return false;
    position_ = frame - 1;
    float l = 0, r = 0;
    return read(&l, &r, 1) == 1;
  }
  if (!stb_vorbis_seek(file_, static_cast<unsigned int>(start_ + frame))) return false;
  position_ = frame;
  return true;
}

// stb_vorbis decodes a damaged page as if it were whole, or skips it: the
// damage found at open is reported when playback reaches it, as a decode
// error, where libvorbisfile reports its hole.
int StbVorbisStream::read(float* left, float* right, int max) {
  if (damaged_at_ >= 0) {
    if (position_ >= damaged_at_) return -1;
    max = static_cast<int>(std::min<std::int64_t>(max, damaged_at_ - position_));
  }
  if (max <= 0) return 0;
  const int n = decode(left, right, max);
  position_ += n;
  if (n == 0 && position_ < info_.frames) return -1;
  if (!plausible_samples(left, n) || (info_.channels > 1 && !plausible_samples(right, n))) {
    return -1;
  }
  return n;
}

int StbVorbisStream::decode(float* left, float* right, int max) {
  const int channels = info_.channels;
  if (channels <= 2) {
    float* planes[2] = {left, right};
    return stb_vorbis_get_samples_float(file_, channels, planes, max);
  }
  planes_.resize(channels);
  plane_ptrs_.resize(channels);
  for (int c = 0; c < channels; ++c) {
    planes_[c].resize(max);
    plane_ptrs_[c] = planes_[c].data();
  }
  const int n = stb_vorbis_get_samples_float(file_, channels, plane_ptrs_.data(), max);
  fold_to_stereo(weights_, plane_ptrs_.data(), n, left, right);
  return n;
}

std::shared_ptr<const std::string> read_whole(ByteSource& source, std::string& problem) {
  if (source.size() > kMaxWholeFile) {
    problem = "too large";
    return nullptr;
  }
  std::optional<std::string> bytes = read_range(source, 0, source.size());
  if (!bytes) {
    problem = "unreadable";
    return nullptr;
  }
  return std::make_shared<const std::string>(std::move(*bytes));
}

class StbVorbisDecoder : public Decoder {
 public:
  // Opening is the only way stb_vorbis finds the length: probing opens the
  // stream and lets it go. (The web page knows its songs from a sound index
  // instead, and opens each only to play it.)
  std::optional<StreamInfo> probe(ByteSource& source, std::string& problem) const override {
    auto bytes = read_whole(source, problem);
    if (!bytes) return std::nullopt;
    std::unique_ptr<StbVorbisStream> stream = StbVorbisStream::open(std::move(bytes), problem);
    if (!stream) return std::nullopt;
    return stream->info();
  }
  std::unique_ptr<SoundStream> open(std::unique_ptr<ByteSource> source,
                                    std::string& problem) const override {
    if (!source) {
      problem = "missing";
      return nullptr;
    }
    auto bytes = read_whole(*source, problem);
    if (!bytes) return nullptr;
    return StbVorbisStream::open(std::move(bytes), problem);
  }
};

}  // namespace

const Decoder& vorbis_decoder() {
  static const StbVorbisDecoder decoder;
  return decoder;
}

std::unique_ptr<SoundStream> open_vorbis(std::shared_ptr<const std::string> bytes) {
  std::string problem;
  return StbVorbisStream::open(std::move(bytes), problem);
}

}  // namespace vq::audio
