#include "audio/sound_bank.h"

#include <utility>

namespace vq::audio {

SoundBank::SoundBank(LogFn log) : log_(std::move(log)) {}

std::vector<std::string> SoundBank::app_sound_names() {
  std::vector<std::string> names;
  for (int i = 1; i <= 40; ++i) names.push_back("sound_" + std::to_string(i));
  for (int i = 1; i <= 30; ++i) names.push_back("sounde" + std::to_string(i));
  return names;
}

namespace {
// The first and last bytes of a file too big to read whole at start-up.
std::optional<std::string> probe_of(const AssetReader& assets, const std::string& file) {
  const std::optional<std::uint64_t> size = assets.size(file);
  if (!size || *size <= kProbeHead + kProbeTail) return std::nullopt;
  auto head = assets.read_part(file, 0, kProbeHead);
  auto tail = assets.read_part(file, *size - kProbeTail, kProbeTail);
  if (!head || !tail || head->size() != kProbeHead || tail->size() != kProbeTail)
    return std::nullopt;
  return *head + *tail;
}
}  // namespace

// Start-up reads only each file's first and last bytes, for the header and
// the length; a sound's whole file is read when it first plays.
SoundBank SoundBank::load_app_sounds(const AssetReader& assets, LogFn log) {
  SoundBank bank(std::move(log));
  for (std::string& name : app_sound_names()) {
    std::string file = "sounds/" + name + ".ogg";
    if (std::optional<std::string> probe = probe_of(assets, file)) {
      SoundLoader load = [&assets, file] { return assets.read(file); };
      bank.add_lazily(std::move(name), *probe, std::move(file), std::move(load));
    } else {
      std::optional<std::string> bytes = assets.read(file);
      bank.add(std::move(name), std::move(bytes), std::move(file));
    }
  }
  return bank;
}

namespace {

// Why `bytes` cannot be played, or empty when it can; fills rate/channels/frames.
// Only the first and last pages are read: a decoder is set up when it plays.
std::string check_stream(const Bytes& bytes, Sound& s) {
  std::string problem;
  bool chained = false;
  const StreamHeader h = scan_header(*bytes, problem, chained);
  if (!problem.empty()) return problem;
  if (chained) {  // rare: let the decoder sum the links
    std::unique_ptr<VorbisStream> stream = VorbisStream::open(bytes);
    if (!stream) return "not an Ogg Vorbis stream";
    s.rate = stream->rate();
    s.channels = stream->channels();
    s.frames = stream->frames();
    return {};
  }
  s.rate = h.rate;
  s.channels = h.channels;
  s.frames = h.frames;
  return {};
}

}  // namespace

SoundId SoundBank::add(std::string name, std::optional<std::string> bytes, std::string file) {
  Sound s;
  s.name = std::move(name);
  s.file = file.empty() ? s.name : std::move(file);
  std::string problem = "missing";
  if (bytes) {
    auto shared = std::make_shared<const std::string>(std::move(*bytes));
    problem = check_stream(shared, s);
    if (problem.empty()) s.bytes = std::move(shared);
  }
  if (!problem.empty()) {
    s.rate = s.channels = 0;
    s.frames = 0;
    log("audio: " + s.file + ": " + problem + "; it will play as silence");
  }
  sounds_.push_back(std::move(s));
  return count() - 1;
}

SoundId SoundBank::add_lazily(std::string name, const std::string& probe, std::string file,
                              SoundLoader load) {
  std::string problem;
  bool chained = false;
  const StreamHeader h = scan_header(probe, problem, chained);
  if (chained || !problem.empty()) return add(std::move(name), load(), std::move(file));
  Sound s;
  s.name = std::move(name);
  s.file = std::move(file);
  s.rate = h.rate;
  s.channels = h.channels;
  s.frames = h.frames;
  s.load = std::move(load);
  sounds_.push_back(std::move(s));
  return count() - 1;
}

Bytes SoundBank::bytes_of(SoundId id) const {
  const Sound* s = get(id);
  if (!s) return nullptr;
  if (!s->bytes && s->load) {
    std::optional<std::string> whole = s->load();
    s->load = nullptr;
    if (whole && ends_with_eos_page(*whole)) {
      s->bytes = std::make_shared<const std::string>(std::move(*whole));
    } else {
      log("audio: " + s->file + ": changed or gone since start-up; it will play as silence");
    }
  }
  return s->bytes;
}

SoundId SoundBank::find(std::string_view name) const {
  for (int i = 0; i < count(); ++i) {
    if (sounds_[i].name == name) return i;
  }
  return kNoSound;
}

const Sound* SoundBank::get(SoundId id) const {
  return id >= 0 && id < count() ? &sounds_[id] : nullptr;
}

void SoundBank::log(std::string_view line) const {
  if (log_) log_(line);
}

}  // namespace vq::audio
