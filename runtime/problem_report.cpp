#include "runtime/problem_report.h"

#include "runtime/platform_services.h"

namespace vq {

ProblemReport ProblemReport::to_log(OsService& os) {
  return ProblemReport([&os](std::string_view line) { os.log(line); });
}

ProblemReport ProblemReport::into(std::vector<std::string>& lines) {
  return ProblemReport([&lines](std::string_view line) { lines.emplace_back(line); });
}

}  // namespace vq
