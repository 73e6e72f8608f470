#include "audio/vorbis_stream.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "audio/decoded_samples.h"

namespace vq::audio {

namespace {

// No single open, seek or read may read more than this: a seek in a long
// song reads a few hundred kB, a read a few pages. Past it the data is
// treated as damaged (a file of zeros between a valid head and tail would
// otherwise be scanned whole, again and again, by the decoder's bisection).
constexpr std::int64_t kReadBudget = 4 << 20;

// The source as a file for libvorbisfile's callbacks.
struct SourceFile {
  std::unique_ptr<ByteSource> source;
  std::uint64_t offset = 0;
  std::int64_t budget = kReadBudget;  // bytes left for the current call
};

std::size_t read_cb(void* dst, std::size_t size, std::size_t count, void* data) {
  auto* f = static_cast<SourceFile*>(data);
  if (size == 0) return 0;
  const std::size_t want =
      std::min<std::size_t>(size * count, std::max<std::int64_t>(f->budget, 0));
  if (want == 0) {
    errno = EIO;  // the library tells an error from the end by errno
    return 0;
  }
  const std::int64_t n = f->source->read_at(f->offset, dst, want);
  if (n < 0) {
    errno = EIO;
    return 0;
  }
  f->offset += static_cast<std::uint64_t>(n);
  f->budget -= n;
  return static_cast<std::size_t>(n) / size;
}

int seek_cb(void* data, ogg_int64_t offset, int whence) {
  auto* f = static_cast<SourceFile*>(data);
  const auto size = static_cast<ogg_int64_t>(f->source->size());
  const ogg_int64_t base = whence == SEEK_CUR   ? static_cast<ogg_int64_t>(f->offset)
                           : whence == SEEK_END ? size
                                                : 0;
  const ogg_int64_t target = base + offset;
  if (target < 0 || target > size) return -1;
  f->offset = static_cast<std::uint64_t>(target);
  return 0;
}

long tell_cb(void* data) {
  return static_cast<long>(static_cast<SourceFile*>(data)->offset);
}

class VorbisStream : public SoundStream {
 public:
  ~VorbisStream() override {
    if (open_) ov_clear(&vf_);
  }

  // Null, with `problem`, when the source is not a playable Vorbis stream.
  static std::unique_ptr<VorbisStream> open(std::unique_ptr<ByteSource> source,
                                            std::string& problem);

  const StreamInfo& info() const override { return info_; }
  bool seek(std::int64_t frame) override {
    file_.budget = kReadBudget;
    return ov_pcm_seek(&vf_, frame) == 0;
  }
  int read(float* left, float* right, int max) override;

 private:
  VorbisStream() = default;

  SourceFile file_;
  OggVorbis_File vf_{};
  bool open_ = false;
  StreamInfo info_;
  std::vector<ChannelWeights> weights_;
};

std::unique_ptr<VorbisStream> VorbisStream::open(std::unique_ptr<ByteSource> source,
                                                 std::string& problem) {
  std::unique_ptr<VorbisStream> s(new VorbisStream);
  s->file_.source = std::move(source);
  if (!s->file_.source || s->file_.source->size() == 0) {
    problem = "empty file";
    return nullptr;
  }
  const ov_callbacks callbacks{read_cb, seek_cb, nullptr, tell_cb};
  if (ov_open_callbacks(&s->file_, &s->vf_, nullptr, 0, callbacks) != 0) {
    problem = "not an Ogg Vorbis stream";
    return nullptr;
  }
  s->open_ = true;
  const vorbis_info* vi = ov_info(&s->vf_, -1);
  const ogg_int64_t total = ov_pcm_total(&s->vf_, -1);
  if (!vi || !supported_rate(vi->rate) || vi->channels <= 0 || total < 0) {
    problem = "not an Ogg Vorbis stream";
    return nullptr;
  }
  s->info_ = {static_cast<int>(vi->rate), vi->channels, total};
  for (int c = 0; c < vi->channels; ++c) s->weights_.push_back(channel_weights(vi->channels, c));
  return s;
}

int VorbisStream::read(float* left, float* right, int max) {
  file_.budget = kReadBudget;
  float** pcm = nullptr;
  int link = 0;
  const long n = ov_read_float(&vf_, &pcm, max, &link);
  if (n <= 0) return n == 0 ? 0 : -1;
  // A chained stream whose later link changes the layout is not supported.
  const vorbis_info* vi = ov_info(&vf_, link);
  if (!vi || vi->channels != info_.channels) return -1;
  if (info_.channels == 1) {
    std::memcpy(left, pcm[0], n * sizeof(float));
  } else if (info_.channels == 2) {
    std::memcpy(left, pcm[0], n * sizeof(float));
    std::memcpy(right, pcm[1], n * sizeof(float));
  } else {
    fold_to_stereo(weights_, pcm, static_cast<int>(n), left, right);
  }
  const int got = static_cast<int>(n);
  if (!plausible_samples(left, got) || (info_.channels > 1 && !plausible_samples(right, got))) {
    return -1;
  }
  return got;
}

// ---- Probing: the headers at the start, the last page at the end ----

constexpr std::size_t kHeadChunk = 8192;
constexpr std::uint64_t kHeadLimit = 1 << 20;  // headers and first audio page
constexpr std::size_t kMaxPage = 65307;        // the largest possible Ogg page

// Pages from the start of a source, read a chunk at a time up to a limit.
class PageReader {
 public:
  PageReader(ByteSource& source, std::uint64_t limit) : source_(source), limit_(limit) {
    ogg_sync_init(&sync_);
  }
  ~PageReader() { ogg_sync_clear(&sync_); }
  PageReader(const PageReader&) = delete;
  PageReader& operator=(const PageReader&) = delete;

  bool next(ogg_page& page) {
    for (;;) {
      const int r = ogg_sync_pageout(&sync_, &page);
      if (r == 1) return true;
      if (r < 0) continue;  // skipped bytes that were no page
      const std::uint64_t end = std::min(limit_, source_.size());
      if (offset_ >= end) return false;
      const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(kHeadChunk, end - offset_));
      char* buf = ogg_sync_buffer(&sync_, static_cast<long>(n));
      const std::int64_t got = source_.read_at(offset_, buf, n);
      if (got <= 0) {
        failed_ = got < 0;
        return false;
      }
      ogg_sync_wrote(&sync_, static_cast<long>(got));
      offset_ += static_cast<std::uint64_t>(got);
    }
  }
  bool failed() const { return failed_; }

 private:
  ByteSource& source_;
  std::uint64_t limit_;
  std::uint64_t offset_ = 0;
  bool failed_ = false;
  ogg_sync_state sync_;
};

struct Head {
  int serial = 0;
  int rate = 0;
  int channels = 0;
  int long_block = 0;
  std::int64_t pcm_offset = 0;  // the first frame's granule position
};

// Reads the three headers and, as libvorbisfile does when it opens, the
// first audio page's granule position less the samples its packets make: a
// stream need not start at granule 0.
bool read_head(ByteSource& source, Head& head, std::string& problem) {
  PageReader pages(source, kHeadLimit);
  ogg_page page;
  if (!pages.next(page) || !ogg_page_bos(&page)) {
    problem = pages.failed() ? "unreadable" : "not an Ogg Vorbis stream";
    return false;
  }
  head.serial = ogg_page_serialno(&page);
  ogg_stream_state os;
  ogg_stream_init(&os, head.serial);
  vorbis_info vi;
  vorbis_comment vc;
  vorbis_info_init(&vi);
  vorbis_comment_init(&vc);
  int headers = 0;
  bool ok = true;
  bool audio_page = false;  // a page after the headers
  bool hole = false;
  std::int64_t accumulated = 0;
  long last_block = -1;
  for (bool more = true; more && ok;) {
    if (ogg_page_serialno(&page) == head.serial) {
      if (audio_page && ogg_page_bos(&page)) break;
      ogg_stream_pagein(&os, &page);
      ogg_packet packet;
      for (int r; ok && (r = ogg_stream_packetout(&os, &packet)) != 0;) {
        if (r < 0) {  // a page missing (damaged): the start could not be placed
          hole = true;
          continue;
        }
        if (headers < 3) {
          ok = vorbis_synthesis_headerin(&vi, &vc, &packet) == 0;
          ++headers;
          continue;
        }
        const long block = vorbis_packet_blocksize(&vi, &packet);
        if (block < 0) continue;
        if (last_block != -1) accumulated += (last_block + block) >> 2;
        last_block = block;
      }
      if (audio_page && ogg_page_granulepos(&page) != -1) {
        accumulated = ogg_page_granulepos(&page) - accumulated;
        break;
      }
      if (headers == 3) audio_page = true;
    }
    more = pages.next(page);
  }
  if (ok && headers == 3) {
    head.rate = static_cast<int>(vi.rate);
    head.channels = vi.channels;
    head.long_block = static_cast<int>(vorbis_info_blocksize(&vi, 1));
    head.pcm_offset = std::max<std::int64_t>(accumulated, 0);
  }
  if (!ok || headers < 3) {
    problem = pages.failed() ? "unreadable" : "not an Ogg Vorbis stream";
  } else if (hole) {
    // Its length would be counted from a later page: the song would end early.
    problem = "damaged near its start (a page is missing)";
  }
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  ogg_stream_clear(&os);
  return problem.empty();
}

struct Tail {
  bool complete_eos = false;  // an end-of-stream page ends the source exactly
  std::int64_t granule = -1;  // of the last page
  int serial = 0;
  bool read_failed = false;
};

// The last page among the source's final `window` bytes.
Tail tail_in(ByteSource& source, std::size_t window) {
  Tail last;
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  char* buf = ogg_sync_buffer(&sync, static_cast<long>(window));
  if (source.read_at(source.size() - window, buf, window) != static_cast<std::int64_t>(window)) {
    ogg_sync_clear(&sync);
    last.read_failed = true;
    return last;
  }
  ogg_sync_wrote(&sync, static_cast<long>(window));
  std::size_t consumed = 0;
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
// maximal pages, which surely hold the last one whole.
Tail read_tail(ByteSource& source) {
  for (std::size_t window = 8192;; window *= 2) {
    window = static_cast<std::size_t>(std::min<std::uint64_t>(window, source.size()));
    const Tail last = tail_in(source, window);
    if (last.read_failed || last.complete_eos || window == source.size() || window >= 2 * kMaxPage)
      return last;
  }
}

class LibVorbisDecoder : public Decoder {
 public:
  std::optional<StreamInfo> probe(ByteSource& source, std::string& problem) const override;
  std::unique_ptr<SoundStream> open(std::unique_ptr<ByteSource> source,
                                    std::string& problem) const override {
    return VorbisStream::open(std::move(source), problem);
  }
};

std::optional<StreamInfo> LibVorbisDecoder::probe(ByteSource& source, std::string& problem) const {
  if (source.size() == 0) {
    problem = "empty file";
    return std::nullopt;
  }
  Head head;
  if (!read_head(source, head, problem)) return std::nullopt;
  if (!supported_rate(head.rate) || head.channels <= 0) {
    problem = "not an Ogg Vorbis stream";
    return std::nullopt;
  }
  const Tail tail = read_tail(source);
  if (tail.read_failed) {
    problem = "unreadable";
    return std::nullopt;
  }
  if (!tail.complete_eos) {
    problem = "truncated (no end-of-stream page)";
    return std::nullopt;
  }
  StreamInfo info{head.rate, head.channels, 0};
  if (tail.serial != head.serial) {
    // Chained streams are rare: let the decoder sum the links.
    std::string ignored;
    struct Borrowed : ByteSource {
      explicit Borrowed(ByteSource& s) : s(s) {}
      std::uint64_t size() const override { return s.size(); }
      std::int64_t read_at(std::uint64_t o, void* out, std::size_t n) override {
        return s.read_at(o, out, n);
      }
      ByteSource& s;
    };
    std::unique_ptr<SoundStream> stream = open(std::make_unique<Borrowed>(source), ignored);
    if (!stream) {
      problem = "not an Ogg Vorbis stream";
      return std::nullopt;
    }
    return stream->info();
  }
  info.frames =
      std::max<std::int64_t>(std::max<std::int64_t>(tail.granule, 0) - head.pcm_offset, 0);
  // A packet of one byte makes at most half a long block: a length beyond
  // that for the whole file is a lie of its last page.
  const std::uint64_t most = source.size() * static_cast<std::uint64_t>(head.long_block / 2);
  if (static_cast<std::uint64_t>(info.frames) > most) {
    problem = "its last page claims more samples than the file holds";
    return std::nullopt;
  }
  return info;
}

}  // namespace

const Decoder& vorbis_decoder() {
  static const LibVorbisDecoder decoder;
  return decoder;
}

std::unique_ptr<SoundStream> open_vorbis(std::shared_ptr<const std::string> bytes) {
  std::string problem;
  return vorbis_decoder().open(std::make_unique<MemorySource>(std::move(bytes)), problem);
}

}  // namespace vq::audio
