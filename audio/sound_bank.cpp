#include "audio/sound_bank.h"

#include <utility>

#include "audio/sound_index.h"

namespace vq::audio {

namespace {
// Problems of the file's place, not its bytes: it may be there next time.
bool may_come_back(std::string_view problem) {
  return problem == "missing" || problem == "unreadable";
}
}  // namespace

SoundBank::SoundBank(ProblemReport log, const Decoder& decoder)
    : log_(std::move(log)), decoder_(&decoder) {}

// Start-up reads only what finding each sound's format and length needs.
SoundBank SoundBank::load(const AssetReader& assets, const std::vector<std::string>& names,
                          ProblemReport log, const Decoder& decoder) {
  SoundBank bank(std::move(log), decoder);
  // Optional: without it (or when it cannot be read) the songs are probed.
  std::string problem;
  const std::optional<std::string> index_text = read_text_asset(assets, kSoundIndexPath, problem);
  if (!index_text && problem != "missing") {
    bank.log(std::string(kSoundIndexPath) + ": " + problem + "; the songs are read instead");
  }
  const auto index = parse_sound_index(index_text ? *index_text : std::string(), names);
  for (const std::string& name : names) {
    std::string file = "sounds/" + name + ".ogg";
    SourceOpener open = [&assets, file] { return assets.open(file); };
    if (auto listed = index.find(name); listed != index.end()) {
      bank.add_described(name, listed->second, std::move(open), file);
    } else {
      bank.add(name, std::move(open), file);
    }
  }
  return bank;
}

SoundId SoundBank::add(std::string name, SourceOpener open, std::string file) {
  Sound s;
  s.name = std::move(name);
  s.file = file.empty() ? s.name : std::move(file);
  OpenedAsset opened = open();
  std::string problem = std::move(opened.problem);
  if (opened.source) {
    if (std::optional<StreamInfo> info = decoder_->probe(*opened.source, problem)) {
      s.rate = info->rate;
      s.channels = info->channels;
      s.frames = info->frames;
      s.open = std::move(open);
    }
  }
  if (problem.empty() && s.frames == 0) problem = "no samples";
  if (!problem.empty() && may_come_back(problem)) s.reopen = std::move(open);
  sounds_.push_back(std::move(s));
  const SoundId id = count() - 1;
  if (!problem.empty()) mark_bad(id, problem);
  return id;
}

SoundId SoundBank::add_described(std::string name, const StreamInfo& info, SourceOpener open,
                                 std::string file) {
  Sound s;
  s.name = std::move(name);
  s.file = file.empty() ? s.name : std::move(file);
  s.rate = info.rate;
  s.channels = info.channels;
  s.frames = info.frames;
  s.open = std::move(open);
  sounds_.push_back(std::move(s));
  return count() - 1;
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

std::unique_ptr<SoundStream> SoundBank::open_stream(SoundId id) {
  const Sound* s = get(id);
  if (!s || !s->playable()) return nullptr;
  OpenedAsset opened = s->open();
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
  if (s.open && may_come_back(problem)) s.reopen = std::move(s.open);
  s.open = nullptr;
  s.rate = s.channels = 0;
  s.frames = 0;
  log("audio: " + s.file + ": " + std::string(problem) + "; it will play as silence");
}

bool SoundBank::try_again(SoundId id) {
  if (id < 0 || id >= count() || !sounds_[id].bad || !sounds_[id].reopen) return false;
  Sound& s = sounds_[id];
  OpenedAsset opened = s.reopen();
  if (!opened.source) return false;  // still not there
  std::string problem;
  const std::optional<StreamInfo> info = decoder_->probe(*opened.source, problem);
  if (!info || info->frames == 0) {  // back, but not playable: said once, not tried again
    s.reopen = nullptr;
    log("audio: " + s.file + ": " + (problem.empty() ? "no samples" : problem) +
        "; it will play as silence");
    return false;
  }
  s.rate = info->rate;
  s.channels = info->channels;
  s.frames = info->frames;
  s.open = std::move(s.reopen);
  s.reopen = nullptr;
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

void SoundBank::log(std::string_view line) const {
  log_(line);
}

}  // namespace vq::audio
