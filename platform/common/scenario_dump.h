// The scenario dump: the app's state after a frame as one JSON object. The
// scenario runner prints it; the web page returns the same from its hook.
#pragma once

#include <string>
#include <vector>

#include "platform/common/recording_drawing.h"
#include "runtime/audio_service.h"
#include "runtime/scene.h"

namespace vq {

struct DumpSources {
  const Scene& scene;
  const AudioService& audio;
  const std::vector<DrawOp>& draws;  // what the last frame drew
  const std::vector<std::string>& urls;
  const std::vector<std::string>& shares;
  const std::vector<std::string>& log;
  const std::vector<std::string>& ads;  // the ads service's calls
};

std::string scenario_dump(const DumpSources& sources);

}  // namespace vq
