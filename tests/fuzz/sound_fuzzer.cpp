// libFuzzer target: a sound asset from arbitrary bytes, loaded into the bank
// and then played a little through the mixer: start, a few frames, a seek,
// more frames, stop. Bad bytes must give a silent sound, never a crash.
//
// Ogg pages carry a CRC, so most mutations of a real file are refused at the
// page layer. Each input is therefore tried twice: as it is, and with every
// page's CRC rewritten, which lets mutated headers and packets reach the
// Vorbis decoder itself. The seed corpus stays plain OGG files.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "audio/mixer.h"
#include "audio/sound_bank.h"
#include "tests/ogg_checksums.h"

namespace {

void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "check failed: %s\n", what);
  std::abort();
}

void play_a_little(vq::audio::Mixer& mixer, bool loop) {
  const vq::PlaybackHandle handle = mixer.start(0, 1, loop);
  const vq::AudioRef ref = vq::AudioRef::playback(0, handle);
  for (int i = 0; i < 3; ++i) mixer.frame_elapsed(1.0 / 60);
  mixer.set_position(ref, mixer.length(0) / 2);
  for (int i = 0; i < 3; ++i) mixer.frame_elapsed(1.0 / 60);
  const double position = mixer.position(ref);
  check(position >= 0 && position <= mixer.length(0) + 1e-9, "position within the sound");
  mixer.stop(ref);
  mixer.frame_elapsed(1.0 / 60);
}

void load_and_play(std::string bytes, bool loop) {
  int logged = 0;
  vq::audio::SoundBank bank([&](std::string_view) { ++logged; });
  const vq::SoundId id = bank.add("fuzzed", std::move(bytes), "sounds/fuzzed.ogg");
  check(id == 0, "the first sound's id");
  const vq::audio::Sound* sound = bank.get(id);
  // A bad asset (a valid stream of no samples among them) is logged exactly
  // once and is silent; a sound it accepts is not logged.
  check(sound->playable() ? logged == 0 : logged == 1 && sound->length() == 0,
        "a bad asset is logged once and silent");
  vq::audio::Mixer mixer(std::move(bank), vq::audio::Drive::kFrameClock);
  play_a_little(mixer, loop);
}

}  // namespace

// libvorbisfile 1.3.7 leaks a few bytes when ov_open_callbacks gives up on
// some malformed headers, inside the library after its own cleanup; what we
// look for here is our own code's handling of the bytes.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libvorbisfile.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  const bool loop = size % 2 == 1;
  std::string fixed = bytes;
  vq::test::fix_page_crcs(fixed);
  if (fixed != bytes) load_and_play(std::move(fixed), !loop);
  load_and_play(std::move(bytes), loop);
  return 0;
}
