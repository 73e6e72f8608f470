// The sounds by name, as the caller lists them. A sound holds only what
// playing it needs to know (format and length) and how to open its file: a
// playback streams from the file, and nothing of it stays in memory after.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/sound_stream.h"
#include "audio/vorbis_stream.h"
#include "runtime/asset_reader.h"
#include "runtime/audio_service.h"
#include "runtime/problem_report.h"

namespace vq::audio {

// Opens a sound's bytes afresh, once per playback.
using SourceOpener = std::function<OpenedAsset()>;

struct Sound {
  std::string name;
  int rate = 0;
  int channels = 0;
  std::int64_t frames = 0;  // 0 for a bad asset
  bool bad = false;         // logged as a bad asset

  bool playable() const { return !bad && frames > 0; }
  double length() const { return rate > 0 ? static_cast<double>(frames) / rate : 0.0; }
};

class SoundBank {
 public:
  explicit SoundBank(ProblemReport log = {}, const Decoder& decoder = vorbis_decoder());

  // Each of `names` from "sounds/NAME.ogg", as SoundId 0, 1, ... in order.
  // Sounds a sound index (sounds/index.txt) lists are known from it, without
  // opening their files at start-up.
  // `assets` must outlive the bank: playbacks open the files through it.
  static SoundBank load(const AssetReader& assets, const std::vector<std::string_view>& names,
                        ProblemReport log, const Decoder& decoder = vorbis_decoder());

  // A sound whose bytes `open` gives; its format and length are read now.
  // A bad asset is logged once and becomes a silent sound of length 0.
  SoundId add(std::string name, SourceOpener open, std::string file);
  // A sound whose format and length are already known (from a sound index):
  // its file is opened only to play it.
  SoundId add_described(std::string name, const StreamInfo& info, SourceOpener open,
                        std::string file);
  // A sound from bytes in memory (nullopt: the file is missing).
  SoundId add(std::string name, std::optional<std::string> bytes, std::string file = {});

  // A stream for one playback, at frame 0; null when the sound cannot play.
  // A file that is gone, or no longer what it was at start-up, makes the
  // sound a bad asset from then on.
  std::unique_ptr<SoundStream> open_stream(SoundId id);
  // Makes a sound a bad asset (its data turned out damaged while playing):
  // logged once, and from now on it is silent, of length 0. A file that is
  // missing or unreadable may come back: see try_again.
  void mark_bad(SoundId id, std::string_view problem);
  // For a sound whose file was missing or unreadable: opens it again and,
  // when it is there now and plays, makes the sound playable again. Whether
  // it did. Nothing is logged while the file is still missing.
  bool try_again(SoundId id);

  int count() const { return static_cast<int>(sounds_.size()); }
  SoundId find(std::string_view name) const;
  const Sound* get(SoundId id) const;
  // Where the sound's bytes come from, for log lines.
  std::string file(SoundId id) const;
  void log(std::string_view line) const;

 private:
  // A sound's own way to its bytes. The sounds load() lists need none: each
  // is "sounds/NAME.ogg" in `assets_`, so that a song costs its name and
  // its description, no opener and no path.
  struct Source {
    SourceOpener open;
    std::string file;
  };
  static constexpr int kFromAssets = -1;
  // What a sound's Sound does not say: where its bytes are, and whether a
  // missing file is looked for again.
  struct Place {
    int source = kFromAssets;  // into sources_
    bool may_come_back = false;
  };

  SoundId push(Sound sound, Place place);
  // Reads sound `id`'s format and length from the bytes `open` gives.
  void describe_by_probe(SoundId id, SourceOpener open, std::string file);
  OpenedAsset open_bytes(SoundId id) const;

  std::vector<Sound> sounds_;
  std::vector<Place> places_;
  std::vector<Source> sources_;
  const AssetReader* assets_ = nullptr;
  ProblemReport log_;
  const Decoder* decoder_;
};

}  // namespace vq::audio
