// libFuzzer target: the scenario script parser on arbitrary bytes. Besides
// not crashing, a parse either names a line that exists or yields commands
// whose fields are within what the runner accepts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tools/sim/script.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

// Lines as the parser counts them: one more than the newlines.
int line_count(std::string_view text) {
  int lines = 1;
  for (char c : text) lines += c == '\n';
  return lines;
}

void check_commands(const std::vector<vq::sim::Command>& commands, int lines) {
  int previous = 0;
  for (const vq::sim::Command& c : commands) {
    check(c.line > previous && c.line <= lines);
    previous = c.line;
    check(c.count >= 1 && c.count <= 100'000'000);
    if (c.type == vq::sim::Command::Type::ad_status) check(!c.text.empty());
    if (c.type == vq::sim::Command::Type::notify) check(!c.notification.values.empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto result = vq::sim::parse_script(text);
  if (auto* error = std::get_if<vq::sim::ScriptError>(&result)) {
    check(error->line >= 1 && error->line <= line_count(text));
    check(!error->message.empty());
  } else {
    check_commands(std::get<std::vector<vq::sim::Command>>(result), line_count(text));
  }
  return 0;
}
