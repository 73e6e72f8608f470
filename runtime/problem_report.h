// Where a recoverable problem is told: a missing or bad asset, a song that
// cannot be decoded, a device that does not open. Each report is one line,
// "WHAT: what is wrong[; what happens now]", and the app goes on. make_app
// hands one to every loader and decoder; every front end's ends in its
// OsService::log. The simulated ad network's notes take the same road.
// Code that only finds why a file is unusable hands the reason back (as
// OpenedAsset::problem and a decoder's `problem` do) to the one caller that
// knows the file and reports the whole line.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vq {

class OsService;

class ProblemReport {
 public:
  using Sink = std::function<void(std::string_view line)>;

  ProblemReport() = default;  // tells no one
  // Any callable taking a line: a test's collector, a front end's printer.
  template <typename F,
            typename = std::enable_if_t<std::is_invocable_v<F&, std::string_view> &&
                                        !std::is_same_v<std::decay_t<F>, ProblemReport>>>
  ProblemReport(F&& sink) : sink_(std::forward<F>(sink)) {}  // NOLINT: a sink is a report

  // Into the log of `os`, which must outlive the report.
  static ProblemReport to_log(OsService& os);
  // Appends each line to `lines`, which must outlive the report.
  static ProblemReport into(std::vector<std::string>& lines);

  void operator()(std::string_view line) const {
    if (sink_) sink_(line);
  }

 private:
  Sink sink_;
};

}  // namespace vq
