#include "audio/sound_bank.h"

#include <utility>

#include "audio/sound_index.h"

namespace vq::audio {

namespace {
// Problems of the file's place, not its bytes: it may be there next time.
bool may_come_back(std::string_view problem) {
  return problem == "missing" || problem == "unreadable";
}

std::string asset_file(std::string_view name) {
  return "sounds/" + std::string(name) + ".ogg";
}
}  // namespace

SoundBank::SoundBank(ProblemReport log, const Decoder& decoder)
    : log_(std::move(log)), decoder_(&decoder) {}

// Start-up reads only what finding each sound's format and length needs:
// with a sound index that lists them, one file for all the songs, and per
// song its name and three numbers.
SoundBank SoundBank::load(const AssetReader& assets, const std::vector<std::string_view>& names,
                          ProblemReport log, const Decoder& decoder) {
  SoundBank bank(std::move(log), decoder);
  bank.assets_ = &assets;
  // Optional: without it (or when it cannot be read) the songs are probed.
  std::string problem;
  const std::optional<std::string> index_text = read_text_asset(assets, kSoundIndexPath, problem);
  if (!index_text && problem != "missing") {
    bank.log(std::string(kSoundIndexPath) + ": " + problem + "; the songs are read instead");
  }
  const std::size_t count = names.size();
  bank.sounds_.resize(count);
  bank.places_.resize(count);
  for (std::size_t k = 0; k < count; ++k) bank.sounds_[k].name = names[k];
  describe_from_index(index_text ? *index_text : std::string_view(), names,
                      [&bank](std::size_t k, const StreamInfo& info) {
                        Sound& s = bank.sounds_[k];
                        s.rate = info.rate;
                        s.channels = info.channels;
                        s.frames = info.frames;
                      });
  // An entry has frames: the rest are read from their files.
  for (std::size_t k = 0; k < count; ++k) {
    if (bank.sounds_[k].frames > 0) continue;
    std::string file = asset_file(names[k]);
    SourceOpener open = [&assets, file] { return assets.open(file); };
    bank.describe_by_probe(static_cast<SoundId>(k), std::move(open), std::move(file));
  }
  return bank;
}

SoundId SoundBank::push(Sound sound, Place place) {
  sounds_.push_back(std::move(sound));
  places_.push_back(place);
  return count() - 1;
}

SoundId SoundBank::add(std::string name, SourceOpener open, std::string file) {
  Sound s;
  s.name = std::move(name);
  const SoundId id = push(std::move(s), {});
  describe_by_probe(id, std::move(open), std::move(file));
  return id;
}

void SoundBank::describe_by_probe(SoundId id, SourceOpener open, std::string file) {
  Sound& s = sounds_[id];
  OpenedAsset opened = open();
  std::string problem = std::move(opened.problem);
  if (opened.source) {
    if (std::optional<StreamInfo> info = decoder_->probe(*opened.source, problem)) {
      s.rate = info->rate;
      s.channels = info->channels;
      s.frames = info->frames;
    }
  }
  if (problem.empty() && s.frames == 0) problem = "no samples";
  if (file.empty()) file = s.name;
  sources_.push_back({std::move(open), std::move(file)});
  places_[id] = {static_cast<int>(sources_.size()) - 1, false};
  if (!problem.empty()) mark_bad(id, problem);
}

SoundId SoundBank::add_described(std::string name, const StreamInfo& info, SourceOpener open,
                                 std::string file) {
  if (file.empty()) file = name;
  sources_.push_back({std::move(open), std::move(file)});
  return push({std::move(name), info.rate, info.channels, info.frames},
              {static_cast<int>(sources_.size()) - 1, false});
}

SoundId SoundBank::add(std::string name, std::optional<std::string> bytes, std::string file) {
  if (!bytes)
    return add(
        std::move(name),
        [] {
          return OpenedAsset{nullptr, "missing"};
        },
        file);
  auto shared = std::make_shared<const std::string>(std::move(*bytes));
  SourceOpener open = [shared] { return OpenedAsset{std::make_unique<MemorySource>(shared), {}}; };
  return add(std::move(name), std::move(open), std::move(file));
}

OpenedAsset SoundBank::open_bytes(SoundId id) const {
  const int source = places_[id].source;
  if (source != kFromAssets) return sources_[source].open();
  return assets_->open(asset_file(sounds_[id].name));
}

std::unique_ptr<SoundStream> SoundBank::open_stream(SoundId id) {
  const Sound* s = get(id);
  if (!s || !s->playable()) return nullptr;
  OpenedAsset opened = open_bytes(id);
  std::string problem = std::move(opened.problem);
  std::unique_ptr<SoundStream> stream;
  if (opened.source) stream = decoder_->open(std::move(opened.source), problem);
  if (stream && (stream->rate() != s->rate || stream->channels() != s->channels ||
                 stream->frames() != s->frames)) {
    stream.reset();
    problem = "changed since start-up";
  }
  if (!stream) mark_bad(id, problem.empty() ? "changed since start-up" : problem);
  return stream;
}

void SoundBank::mark_bad(SoundId id, std::string_view problem) {
  if (id < 0 || id >= count() || sounds_[id].bad) return;  // named once
  Sound& s = sounds_[id];
  s.bad = true;
  places_[id].may_come_back = may_come_back(problem);
  s.rate = s.channels = 0;
  s.frames = 0;
  log("audio: " + file(id) + ": " + std::string(problem) + "; it will play as silence");
}

bool SoundBank::try_again(SoundId id) {
  if (id < 0 || id >= count() || !sounds_[id].bad || !places_[id].may_come_back) return false;
  Sound& s = sounds_[id];
  OpenedAsset opened = open_bytes(id);
  if (!opened.source) return false;  // still not there
  std::string problem;
  const std::optional<StreamInfo> info = decoder_->probe(*opened.source, problem);
  if (!info || info->frames == 0) {  // back, but not playable: said once, not tried again
    places_[id].may_come_back = false;
    log("audio: " + file(id) + ": " + (problem.empty() ? "no samples" : problem) +
        "; it will play as silence");
    return false;
  }
  s.rate = info->rate;
  s.channels = info->channels;
  s.frames = info->frames;
  places_[id].may_come_back = false;
  s.bad = false;
  return true;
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

std::string SoundBank::file(SoundId id) const {
  if (id < 0 || id >= count()) return {};
  const int source = places_[id].source;
  return source == kFromAssets ? asset_file(sounds_[id].name) : sources_[source].file;
}

void SoundBank::log(std::string_view line) const {
  log_(line);
}

}  // namespace vq::audio
