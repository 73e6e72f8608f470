#include "playback/catalogue.h"

#include <charconv>

#include "runtime/platform_services.h"

namespace vq {

namespace {
std::vector<std::string_view> split_tabs(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1) {
    fields.push_back(line.substr(start, tab - start));
  }
  fields.push_back(line.substr(start));
  return fields;
}
}  // namespace

Catalogue Catalogue::parse(std::string_view text, const ProblemReport& report) {
  Catalogue catalogue;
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
    auto fields = split_tabs(line);
    CatalogueEntry entry;
    auto [ptr, ec] =
        std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), entry.index);
    if (fields.size() != 3 || ec != std::errc() || ptr != fields[0].data() + fields[0].size() ||
        entry.index != static_cast<int>(catalogue.entries_.size()) || fields[2].empty()) {
      report("catalogue line " + std::to_string(number) + ": bad entry");
      continue;
    }
    entry.asset = fields[1];
    entry.title = fields[2];
    catalogue.entries_.push_back(std::move(entry));
  }
  return catalogue;
}

Catalogue Catalogue::load(const AssetReader& assets, const ProblemReport& report) {
  const auto text = read_required(assets, kCataloguePath, report);
  return text ? parse(*text, report) : Catalogue{};
}

std::vector<std::string> Catalogue::asset_names() const {
  std::vector<std::string> names;
  for (const CatalogueEntry& entry : entries_) names.push_back(entry.asset);
  return names;
}

std::string Catalogue::title(Track track) const {
  const int index = track_index(track);
  if (index < static_cast<int>(entries_.size())) return entries_[index].title;
  return "Song " + std::to_string(track.number);
}

}  // namespace vq
