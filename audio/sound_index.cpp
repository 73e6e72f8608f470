#include "audio/sound_index.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <system_error>
#include <vector>

namespace vq::audio {

namespace {
bool blank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// A whole field as a decimal integer (a leading + allowed).
template <typename T>
bool number(std::string_view field, T& out) {
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), out);
  return error == std::errc() && end == field.data() + field.size();
}

struct Entry {
  std::string_view name;
  StreamInfo info;
};

// The packager's form of a line at `text`, NAME RATE CHANNELS FRAMES with
// one space between, plain digits and "\n" or the end after: in one look at
// each character. Sets `line_end` past the line's "\n"; false when the line
// is of any other form (and `line_end` is then unset).
bool parse_plain_line(std::string_view text, Entry& e, std::size_t& line_end) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] != ' ' && text[i] != '\n' && !blank(text[i])) ++i;
  if (i == 0 || i == n || text[i] != ' ') return false;
  e.name = text.substr(0, i);
  std::int64_t field[3];
  for (int k = 0; k < 3; ++k) {
    const std::size_t start = ++i;
    std::int64_t v = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9' && i - start < 18) {
      v = v * 10 + (text[i] - '0');
      ++i;
    }
    if (i == start) return false;
    const char want = k < 2 ? ' ' : '\n';
    if (i < n ? text[i] != want : k < 2) return false;
    field[k] = v;
  }
  if (field[0] > std::numeric_limits<int>::max() || field[1] > std::numeric_limits<int>::max()) {
    return false;
  }
  e.info = {static_cast<int>(field[0]), static_cast<int>(field[1]), field[2]};
  line_end = i < n ? i + 1 : n;
  return true;
}

bool valid(const StreamInfo& info) {
  return supported_rate(info.rate) && info.channels > 0 && info.channels <= 255 && info.frames > 0;
}

// A line is NAME RATE CHANNELS FRAMES, in fields between any blanks; any
// other line is nullopt. Parsed by hand, into no allocation: start-up reads
// one line a song.
std::optional<Entry> parse_line(std::string_view line) {
  std::array<std::string_view, 4> f;
  std::size_t count = 0, i = 0;
  while (true) {
    while (i < line.size() && blank(line[i])) ++i;
    if (i == line.size()) break;
    if (count == f.size()) return std::nullopt;  // a fifth field
    const std::size_t start = i;
    while (i < line.size() && !blank(line[i])) ++i;
    f[count++] = line.substr(start, i - start);
  }
  Entry e{f[0], {}};
  if (count != 4 || !number(f[1], e.info.rate) || !number(f[2], e.info.channels) ||
      !number(f[3], e.info.frames)) {
    return std::nullopt;
  }
  if (!valid(e.info)) return std::nullopt;
  return e;
}

// Calls each(entry) for each well-formed line, in order, while `more` says.
template <typename Each, typename More>
void each_entry(std::string_view text, Each each, More more) {
  while (!text.empty() && more()) {
    Entry plain;
    std::size_t plain_end = 0;
    if (parse_plain_line(text, plain, plain_end)) {
      text.remove_prefix(plain_end);
      if (valid(plain.info)) each(plain);
      continue;
    }
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (const std::optional<Entry> e = parse_line(line)) each(*e);
  }
}

template <typename Each>
void each_entry(std::string_view text, Each each) {
  each_entry(text, each, [] { return true; });
}

// The entries by name, the last of each name, in one flat open-addressed
// table: no node an entry, so that an index of many songs in any order
// costs little more than reading it.
class NameTable {
 public:
  explicit NameTable(std::string_view text) {
    entries_.reserve(text.size() / 24 + 1);  // about a line a song's name and numbers
    each_entry(text, [this](const Entry& e) { entries_.push_back(e); });
    std::size_t size = 16;
    while (size < 2 * entries_.size()) size *= 2;
    slots_.assign(size, kEmpty);
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
      slots_[place_of(entries_[i].name)] = i;  // a later line of a name takes its place
    }
  }

  const Entry* find(std::string_view name) const {
    const std::uint32_t i = slots_[place_of(name)];
    return i == kEmpty ? nullptr : &entries_[i];
  }

 private:
  static constexpr std::uint32_t kEmpty = std::numeric_limits<std::uint32_t>::max();

  // FNV-1a: names are short, and a general hash costs more than the line.
  static std::size_t hash(std::string_view name) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return static_cast<std::size_t>(h ^ (h >> 29));
  }

  // Where `name` is in slots_, or the empty slot where it would go.
  std::size_t place_of(std::string_view name) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash(name) & mask;
    while (slots_[at] != kEmpty && entries_[slots_[at]].name != name) at = (at + 1) & mask;
    return at;
  }

  std::vector<Entry> entries_;
  std::vector<std::uint32_t> slots_;
};

}  // namespace

std::map<std::string, StreamInfo, std::less<>> parse_sound_index(std::string_view text) {
  std::map<std::string, StreamInfo, std::less<>> index;
  each_entry(text, [&index](const Entry& e) { index[std::string(e.name)] = e.info; });
  return index;
}

void describe_from_index(std::string_view text, std::span<const std::string_view> wanted,
                         const std::function<void(std::size_t, const StreamInfo&)>& described) {
  // While the lines follow `wanted`, line k describes wanted[k].
  std::size_t next = 0;
  bool in_order = true;
  each_entry(
      text,
      [&](const Entry& e) {
        if (next < wanted.size() && wanted[next] == e.name) {
          described(next++, e.info);
        } else {
          in_order = false;
        }
      },
      [&in_order] { return in_order; });
  if (in_order && next == wanted.size()) return;
  // Otherwise by name: the last entry of a name describes every sound of it.
  const NameTable table(text);
  for (std::size_t k = 0; k < wanted.size(); ++k) {
    if (const Entry* e = table.find(wanted[k])) described(k, e->info);
  }
}

std::string sound_index_line(std::string_view name, const StreamInfo& header) {
  return std::string(name) + " " + std::to_string(header.rate) + " " +
         std::to_string(header.channels) + " " + std::to_string(header.frames) + "\n";
}

}  // namespace vq::audio
