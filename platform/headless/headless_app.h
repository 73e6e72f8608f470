// The whole app on headless services: the real kinds, rooms and mixer, with
// a clock that advances exactly one frame per frame. The scenario runner and
// the tests drive it.
#pragma once

#include <memory>
#include <string>

#include "assembly/app_assembly.h"
#include "platform/common/folder_assets.h"
#include "platform/common/recording_drawing.h"
#include "platform/common/recording_services.h"
#include "platform/headless/scripted_input.h"

namespace vq {

struct HeadlessOptions {
  std::string assets_dir;  // empty: the source tree's assets
  std::string sounds_dir;  // empty: assets_dir/sounds
  DisplayMetrics display{1080, 2340, 420};
  double fps = 60;
  std::string platform = "Linux";
};

// The source tree's assets folder, as configured at build time.
std::string default_assets_dir();

class HeadlessApp {
 public:
  explicit HeadlessApp(const HeadlessOptions& options = {});
  HeadlessApp(const HeadlessApp&) = delete;
  HeadlessApp& operator=(const HeadlessApp&) = delete;

  // Enters the start room, or `room` when given.
  void start(std::string_view room = {});
  void run_frames(int count);

  Scene& scene() { return *app_.scene; }
  ScriptedInput& input() { return input_; }
  RecordingDrawing& drawing() { return drawing_; }
  const RecordingDrawing& drawing() const { return drawing_; }
  RecordingOs& os() { return os_; }
  RecordingAds& ads() { return ads_; }
  const RecordingAds& ads() const { return ads_; }
  FixedDisplay& display() { return display_; }
  const FixedDisplay& display() const { return display_; }
  AudioService& audio() { return *app_.audio; }
  const ScreenKinds& screen_kinds() const { return *app_.screen_kinds; }
  const AssetReader& assets() const { return assets_; }

  // The scenario dump: one JSON object.
  std::string dump_json() const;

 private:
  FolderAssets assets_;
  ScriptedInput input_;
  RecordingDrawing drawing_;
  RecordingOs os_;
  RecordingAds ads_;
  FixedDisplay display_;
  App app_;
};

}  // namespace vq
