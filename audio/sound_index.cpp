#include "audio/sound_index.h"

#include <charconv>
#include <system_error>
#include <unordered_set>
#include <vector>

namespace vq::audio {

namespace {
bool blank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The line's whitespace-separated fields, at most `most` + 1 of them.
std::vector<std::string_view> fields_of(std::string_view line, std::size_t most) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (fields.size() <= most) {
    while (i < line.size() && blank(line[i])) ++i;
    if (i == line.size()) break;
    const std::size_t start = i;
    while (i < line.size() && !blank(line[i])) ++i;
    fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

// A whole field as a decimal integer (a leading + allowed).
template <typename T>
bool number(std::string_view field, T& out) {
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), out);
  return error == std::errc() && end == field.data() + field.size();
}

// The name a line starts with (after any blanks).
std::string_view name_of(std::string_view line) {
  std::size_t start = 0;
  while (start < line.size() && blank(line[start])) ++start;
  std::size_t end = start;
  while (end < line.size() && !blank(line[end])) ++end;
  return line.substr(start, end - start);
}

// A line is NAME RATE CHANNELS FRAMES; any other line is left out. Parsed
// by hand: start-up reads one line a song, and a stream a line would cost
// more than the song.
template <typename Wanted>
std::map<std::string, StreamInfo, std::less<>> parse_lines(std::string_view text,
                                                           const Wanted& wanted) {
  std::map<std::string, StreamInfo, std::less<>> index;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!wanted(name_of(line))) continue;
    const std::vector<std::string_view> f = fields_of(line, 4);
    StreamInfo h;
    if (f.size() != 4 || !number(f[1], h.rate) || !number(f[2], h.channels) ||
        !number(f[3], h.frames)) {
      continue;
    }
    if (!supported_rate(h.rate) || h.channels <= 0 || h.channels > 255 || h.frames <= 0) continue;
    index[std::string(f[0])] = h;
  }
  return index;
}
}  // namespace

std::map<std::string, StreamInfo, std::less<>> parse_sound_index(std::string_view text) {
  return parse_lines(text, [](std::string_view) { return true; });
}

std::map<std::string, StreamInfo, std::less<>> parse_sound_index(
    std::string_view text, const std::vector<std::string>& wanted) {
  const std::unordered_set<std::string_view> names(wanted.begin(), wanted.end());
  return parse_lines(text, [&names](std::string_view name) { return names.contains(name); });
}

std::string sound_index_line(std::string_view name, const StreamInfo& header) {
  return std::string(name) + " " + std::to_string(header.rate) + " " +
         std::to_string(header.channels) + " " + std::to_string(header.frames) + "\n";
}

}  // namespace vq::audio
