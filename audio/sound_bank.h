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

// Reads a sound's whole file, for sounds whose bytes are read when first played.
using SoundLoader = std::function<std::optional<std::string>()>;

struct Sound {
  std::string name;
  std::string file;  // where it came from, for log lines
  // Null for a bad asset, and for a sound read lazily until it first plays
  // (SoundBank::bytes_of reads it then, on the frame loop's thread).
  mutable Bytes bytes;
  mutable SoundLoader load;
  int rate = 0;
  int channels = 0;
  std::int64_t frames = 0;  // 0 for a bad asset

  bool playable() const { return (bytes || load) && frames > 0; }
  double length() const { return rate > 0 ? static_cast<double>(frames) / rate : 0.0; }
};

// A probe holds the file's first page (~60 bytes, well inside 8 kB) and its
// last page (at most two maximal Ogg pages from the end).
inline constexpr std::size_t kProbeHead = 8192;
inline constexpr std::size_t kProbeTail = 2 * 65536;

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
  // Adds a sound known by a probe of its file (its first and last bytes, see
  // kProbeHead and kProbeTail) whose whole bytes `load` reads when it first
  // plays. A probe that does not tell (a bad or chained file) reads it now.
  SoundId add_lazily(std::string name, const std::string& probe, std::string file,
                     SoundLoader load);
  // The sound's compressed bytes, read from its file the first time.
  Bytes bytes_of(SoundId id) const;

  int count() const { return static_cast<int>(sounds_.size()); }
  SoundId find(std::string_view name) const;
  const Sound* get(SoundId id) const;
  void log(std::string_view line) const;

 private:
  std::vector<Sound> sounds_;
  LogFn log_;
};

}  // namespace vq::audio
