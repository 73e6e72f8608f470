// Runs a parsed scenario script against a headless app.
#pragma once

#include <functional>
#include <iosfwd>
#include <vector>

#include "platform/headless/headless_app.h"
#include "tools/sim/script.h"

namespace vq::sim {

// Called after each dump is printed (the PNG writer hooks in here).
using DumpHook = std::function<void(const HeadlessApp& app, int dump_index)>;

// Returns the exit status: 0 when the script ran, 2 when a line could not be
// carried out (the reason, "line N: ...", goes to `errors`).
int run_script(HeadlessApp& app, const std::vector<Command>& commands, std::ostream& out,
               std::ostream& errors, const DumpHook& on_dump = {});

}  // namespace vq::sim
