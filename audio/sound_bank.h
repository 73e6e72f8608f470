// The app's sounds by name: each keeps its compressed OGG bytes in memory and
// is decoded only while it plays. Loading reads the headers for the length.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/vorbis_stream.h"
#include "runtime/audio_service.h"
#include "runtime/platform_services.h"

namespace vq::audio {

using LogFn = std::function<void(std::string_view)>;

struct Sound {
  std::string name;
  std::string file;  // where it came from, for log lines
  Bytes bytes;       // null for a bad asset
  int rate = 0;
  int channels = 0;
  std::int64_t frames = 0;  // 0 for a bad asset

  bool playable() const { return bytes && frames > 0; }
  double length() const { return rate > 0 ? static_cast<double>(frames) / rate : 0.0; }
};

class SoundBank {
 public:
  explicit SoundBank(LogFn log = {});

  // sound_1 ... sound_40 then sounde1 ... sounde30: SoundId 0 ... 69.
  static std::vector<std::string> app_sound_names();
  // Every app sound from "sounds/NAME.ogg".
  static SoundBank load_app_sounds(const AssetReader& assets, LogFn log);

  // Adds a sound from its file contents (nullopt: the file is missing). A bad
  // asset is logged once and becomes a silent sound of length 0.
  SoundId add(std::string name, std::optional<std::string> bytes, std::string file = {});

  int count() const { return static_cast<int>(sounds_.size()); }
  SoundId find(std::string_view name) const;
  const Sound* get(SoundId id) const;
  void log(std::string_view line) const;

 private:
  std::vector<Sound> sounds_;
  LogFn log_;
};

}  // namespace vq::audio
