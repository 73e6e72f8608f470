// valquen-sim: runs the app headless from a scenario script and prints dumps.
//   valquen-sim [--sounds DIR] [--display short|tall|WxH@DPI] [--fps N]
//               [--room NAME] [--png DIR] SCRIPT
#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/sim/png_hook.h"
#include "tools/sim/runner.h"

namespace {

int usage(const std::string& problem) {
  std::cerr << "valquen-sim: " << problem << "\n"
            << "usage: valquen-sim [--sounds DIR] [--display short|tall|WxH@DPI] [--fps N]"
               " [--room NAME] [--png DIR] SCRIPT\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  vq::HeadlessOptions options;
  std::string room, script_path, png_dir;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--sounds" || arg == "--display" || arg == "--fps" || arg == "--room" ||
        arg == "--png") {
      const char* v = value();
      if (!v) return usage(arg + " needs a value");
      if (arg == "--sounds") {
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
    hook = vq::sim::make_png_hook(png_dir);
    if (!hook) return usage("--png needs the SDL build");
  }
  app.start(room);
  return vq::sim::run_script(app, std::get<std::vector<vq::sim::Command>>(parsed), std::cout,
                             std::cerr, hook);
}
