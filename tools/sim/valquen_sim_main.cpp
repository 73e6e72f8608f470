// valquen-sim: runs the app headless from a scenario script and prints dumps.
//   valquen-sim [--assets DIR] [--sounds DIR] [--display short|tall|WxH@DPI]
//               [--fps N] [--room NAME] [--png DIR [--window WxH]] SCRIPT
// --assets: the one folder every asset is read from (sprites/, fonts/ for
// the pictures, catalogue.txt, sounds/ unless --sounds names another).
#include <charconv>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/common/display_profile.h"
#include "tools/sim/png_hook.h"
#include "tools/sim/runner.h"

namespace {

int usage(const std::string& problem) {
  std::cerr << "valquen-sim: " << problem << "\n"
            << "usage: valquen-sim [--assets DIR] [--sounds DIR] [--display short|tall|WxH@DPI]"
               " [--fps N] [--room NAME] [--png DIR [--window WxH]] SCRIPT\n";
  return 2;
}

// "WxH", each side 1 to 8192 pixels.
std::optional<vq::sim::WindowSize> parse_window(std::string_view text) {
  vq::sim::WindowSize size;
  const char* end = text.data() + text.size();
  auto [x, e1] = std::from_chars(text.data(), end, size.w);
  if (e1 != std::errc() || x == end || *x != 'x') return std::nullopt;
  auto [rest, e2] = std::from_chars(x + 1, end, size.h);
  if (e2 != std::errc() || rest != end) return std::nullopt;
  if (size.w < 1 || size.h < 1 || size.w > 8192 || size.h > 8192) return std::nullopt;
  return size;
}

}  // namespace

int main(int argc, char** argv) {
  vq::HeadlessOptions options;
  std::string room, script_path, png_dir;
  vq::sim::WindowSize window;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--assets" || arg == "--sounds" || arg == "--display" || arg == "--fps" ||
        arg == "--room" || arg == "--png" || arg == "--window") {
      const char* v = value();
      if (!v) return usage(arg + " needs a value");
      if (arg == "--assets") {
        options.assets_dir = v;
      } else if (arg == "--sounds") {
        options.sounds_dir = v;
      } else if (arg == "--display") {
        auto metrics = vq::parse_display_profile(v);
        if (!metrics) return usage(std::string("bad display '") + v + "'");
        options.display = *metrics;
      } else if (arg == "--fps") {
        int fps = 0;
        std::string_view text(v);
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fps);
        if (error != std::errc() || end != text.data() + text.size() || fps < 1 || fps > 1000) {
          return usage(std::string("bad fps '") + v + "'");
        }
        options.fps = fps;
      } else if (arg == "--room") {
        room = v;
      } else if (arg == "--window") {
        auto size = parse_window(v);
        if (!size) return usage(std::string("bad window '") + v + "'");
        window = *size;
      } else {
        png_dir = v;
      }
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      return usage("unknown option " + arg);
    } else if (script_path.empty()) {
      script_path = arg;
    } else {
      return usage("only one SCRIPT");
    }
  }
  if (script_path.empty()) return usage("no SCRIPT");
  if (window.w > 0 && png_dir.empty()) return usage("--window needs --png");
  if (!png_dir.empty() && !vq::sim::has_png_writer()) {
    vq::sim::exec_png_runner(argv);
    return usage("--png needs valquen-sim-png beside valquen-sim (the SDL build)");
  }

  std::stringstream text;
  if (script_path == "-") {
    text << std::cin.rdbuf();
  } else {
    std::ifstream in(script_path, std::ios::binary);
    if (!in) return usage("cannot read " + script_path);
    text << in.rdbuf();
  }
  auto parsed = vq::sim::parse_script(text.str());
  if (auto* error = std::get_if<vq::sim::ScriptError>(&parsed)) {
    std::cerr << error->text() << "\n";
    return 2;
  }

  vq::HeadlessApp app(options);
  if (!room.empty() && !app.scene().has_room(room)) return usage("no room '" + room + "'");
  vq::sim::DumpHook hook;
  if (!png_dir.empty()) {
    hook = vq::sim::make_png_hook(png_dir, window, options.assets_dir);
    if (!hook) return usage("--png needs the SDL build");
  }
  app.start(room);
  return vq::sim::run_script(app, std::get<std::vector<vq::sim::Command>>(parsed), std::cout,
                             std::cerr, hook);
}
