// valquen: the app in a desktop window (or full screen on a phone).
//   valquen [--device short|tall|WxH@DPI] [--assets DIR] [--sounds DIR] [--frames N]
// --assets: the one folder every asset is read from (sprites/, fonts/,
// catalogue.txt, sounds/ unless --sounds names another).
// VALQUEN_LOG_INPUT=1 logs every press and release.
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "platform/common/display_profile.h"
#include "platform/sdl/sdl_app.h"

namespace {

int usage(const std::string& problem) {
  std::cerr << "valquen: " << problem << "\n"
            << "usage: valquen [--device short|tall|WxH@DPI] [--assets DIR] [--sounds DIR]"
               " [--frames N]\n";
  return 2;
}

bool parse_frames(std::string_view text, long& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size() && out >= 0;
}

// This command as a person can type it anywhere: the program's full path
// and the arguments it was given.
std::string full_command(int argc, char** argv) {
  std::error_code error;
  auto self = std::filesystem::canonical("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv[0], error);
  std::string command = error ? std::string(argv[0]) : self.string();
  for (int i = 1; i < argc; ++i) command += std::string(" ") + argv[i];
  return command;
}

}  // namespace

// SDL on phones renames main; the signature must be exactly this.
int main(int argc, char** argv) {
  vq::SdlOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg != "--device" && arg != "--assets" && arg != "--sounds" && arg != "--frames") {
      return usage("unknown argument " + arg);
    }
    if (i + 1 >= argc) return usage(arg + " needs a value");
    const std::string value = argv[++i];
    if (arg == "--device") {
      auto metrics = vq::parse_display_profile(value);
      if (!metrics) return usage("bad device '" + value + "'");
      options.display = *metrics;
    } else if (arg == "--assets") {
      options.assets_dir = value;
    } else if (arg == "--sounds") {
      options.sounds_dir = value;
    } else if (!parse_frames(value, options.frames)) {
      return usage("bad frame count '" + value + "'");
    }
  }
  const char* log_input = std::getenv("VALQUEN_LOG_INPUT");
  options.log_input = log_input && std::string(log_input) == "1";

  vq::SdlApp app(options);
  if (const std::optional<std::string> error = app.open()) {
    std::cerr << "valquen: " << *error << ".\n"
              << "Run it in a desktop session. Without a screen it can run on a virtual one,\n"
              << "where nothing is visible:\n"
              << "  xvfb-run -a " << full_command(argc, argv) << "\n";
    return 1;
  }
  const int status = app.run();
  if (app.process_ends_with_app()) {
    // The system takes back the window, the sound device and the memory
    // at once; tearing them down first only makes closing the app slower.
    std::cout.flush();
    std::cerr.flush();
    std::_Exit(status);
  }
  return status;
}
