// The track catalogue: for each track index, its sound asset and its title.
// assets/catalogue.txt has one track a line, "INDEX<TAB>ASSET<TAB>TITLE",
// in index order; '#' starts a comment line.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "playback/track.h"
#include "runtime/problem_report.h"

namespace vq {

class AssetReader;

// Views into the text of the catalogue it came from, valid while that
// catalogue (or a copy of it) is.
struct CatalogueEntry {
  int index = 0;
  std::string_view asset;
  std::string_view title;
};

class Catalogue {
 public:
  // Bad lines are skipped and reported.
  static Catalogue parse(std::string_view text, const ProblemReport& report = {});
  static Catalogue load(const AssetReader& assets, const ProblemReport& report = {});

  const std::vector<CatalogueEntry>& entries() const { return entries_; }
  // Every track's sound asset, in track order: the sounds the mixer loads.
  // Views into this catalogue's text.
  std::vector<std::string_view> asset_names() const;
  // The title of a track; a plain "Song N" when the catalogue has none.
  std::string title(Track track) const;

 private:
  static Catalogue parse(std::shared_ptr<const std::string> text, const ProblemReport& report);

  std::shared_ptr<const std::string> text_;  // what the entries view; shared by copies
  std::vector<CatalogueEntry> entries_;
};

inline constexpr std::string_view kCataloguePath = "catalogue.txt";

}  // namespace vq
