// sound-index: writes the sound index (see audio/sound_index.h) of a folder
// of app sounds to standard output, one line for each NAME.ogg: the songs of
// a catalogue in its order (the order the app loads them in, which start-up
// reads in one pass), or the names on the command line in theirs. Sounds
// that are missing or bad are left out, so that the app opens and reports
// them itself.
//   sound-index --catalogue CATALOGUE SOUNDS_DIR > index.txt
//   sound-index SOUNDS_DIR NAME... > index.txt
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "audio/sound_index.h"
#include "audio/vorbis_stream.h"
#include "playback/catalogue.h"
#include "runtime/asset_reader.h"

namespace {

int usage() {
  std::cerr << "usage: sound-index --catalogue CATALOGUE SOUNDS_DIR\n"
               "       sound-index SOUNDS_DIR NAME...\n";
  return 2;
}

// The catalogue file's songs, in its order; nullopt when it cannot be read
// or has a bad line (said on standard error).
std::optional<std::vector<std::string>> catalogue_songs(const std::string& path) {
  bool bad = false;
  const vq::ProblemReport report([&bad, &path](std::string_view problem) {
    std::cerr << "sound-index: " << path << ": " << problem << "\n";
    bad = true;
  });
  std::string problem;
  const std::optional<std::string> text =
      vq::read_whole(vq::open_file_source(path), vq::kMaxTextAssetBytes, problem);
  if (!text) {
    report(problem);
    return std::nullopt;
  }
  const vq::Catalogue catalogue = vq::Catalogue::parse(*text, report);
  if (bad) return std::nullopt;
  std::vector<std::string> songs;
  for (const vq::CatalogueEntry& entry : catalogue.entries()) songs.emplace_back(entry.asset);
  return songs;
}

// One line for each song that plays, in the order given; false when one
// was left out.
bool write_index(const std::string& dir, const std::vector<std::string>& songs) {
  bool all = true;
  for (const std::string& name : songs) {
    const std::string path = dir + "/" + name + ".ogg";
    vq::OpenedAsset opened = vq::open_file_source(path);
    std::string problem = opened.problem;
    std::optional<vq::audio::StreamInfo> info;
    if (opened.source) info = vq::audio::vorbis_decoder().probe(*opened.source, problem);
    if (!info || info->frames <= 0) {
      std::cerr << "sound-index: " << path << ": " << (problem.empty() ? "no samples" : problem)
                << "; left out\n";
      all = false;
      continue;
    }
    std::cout << vq::audio::sound_index_line(name, *info);
  }
  return all;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string_view(argv[1]) == "--catalogue") {
    if (argc != 4) return usage();
    const std::optional<std::vector<std::string>> songs = catalogue_songs(argv[2]);
    if (!songs) return 1;
    return write_index(argv[3], *songs) ? 0 : 1;
  }
  if (argc < 2) return usage();
  return write_index(argv[1], std::vector<std::string>(argv + 2, argv + argc)) ? 0 : 1;
}
