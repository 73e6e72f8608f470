#include "playback/catalogue.h"

#include <charconv>
#include <utility>

#include "runtime/platform_services.h"

namespace vq {

namespace {
// A line's three tab-separated fields, or false when it has any other
// number of them.
bool split_three(std::string_view line, std::string_view (&fields)[3]) {
  const std::size_t first = line.find('\t');
  if (first == std::string_view::npos) return false;
  const std::size_t second = line.find('\t', first + 1);
  if (second == std::string_view::npos || line.find('\t', second + 1) != std::string_view::npos) {
    return false;
  }
  fields[0] = line.substr(0, first);
  fields[1] = line.substr(first + 1, second - first - 1);
  fields[2] = line.substr(second + 1);
  return true;
}
}  // namespace

// One pass over the text, into entries that view it: a song costs its
// line's reading and one entry, with no allocation of its own, so that a
// catalogue of thousands of songs starts about as fast as one of seventy.
Catalogue Catalogue::parse(std::shared_ptr<const std::string> owned, const ProblemReport& report) {
  Catalogue catalogue;
  catalogue.text_ = std::move(owned);
  const std::string_view text = *catalogue.text_;
  // About a line's worth of text an entry (a song's number, name and
  // title): one allocation or two, and no pass to count the lines first.
  catalogue.entries_.reserve(text.size() / 24 + 1);
  int number = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == '#') continue;
    std::string_view fields[3];
    CatalogueEntry entry;
    const bool three = split_three(line, fields);
    const auto [ptr, ec] =
        std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), entry.index);
    if (!three || ec != std::errc() || ptr != fields[0].data() + fields[0].size() ||
        entry.index != static_cast<int>(catalogue.entries_.size()) || fields[2].empty()) {
      report("catalogue line " + std::to_string(number) + ": bad entry");
      continue;
    }
    entry.asset = fields[1];
    entry.title = fields[2];
    catalogue.entries_.push_back(entry);
  }
  return catalogue;
}

Catalogue Catalogue::parse(std::string_view text, const ProblemReport& report) {
  return parse(std::make_shared<const std::string>(text), report);
}

Catalogue Catalogue::load(const AssetReader& assets, const ProblemReport& report) {
  std::optional<std::string> text = read_required(assets, kCataloguePath, report);
  return text ? parse(std::make_shared<const std::string>(std::move(*text)), report) : Catalogue{};
}

std::vector<std::string_view> Catalogue::asset_names() const {
  std::vector<std::string_view> names;
  names.reserve(entries_.size());
  for (const CatalogueEntry& entry : entries_) names.push_back(entry.asset);
  return names;
}

std::string Catalogue::title(Track track) const {
  const int index = track_index(track);
  if (index < static_cast<int>(entries_.size())) return std::string(entries_[index].title);
  return "Song " + std::to_string(track.number);
}

}  // namespace vq
