// Where the app is put together. Every front end (the headless runner, the
// desktop window, the web page) supplies its services and calls make_app,
// which builds the mixer and the scene and installs every kind and room.
#pragma once

#include <functional>
#include <memory>

#include "runtime/audio_service.h"
#include "runtime/drawing_service.h"
#include "runtime/platform_services.h"
#include "runtime/scene.h"
#include "screens/screen_kinds.h"

namespace vq {

// The services a front end supplies. The assets must outlive the app; the
// others must outlive its scene.
struct FrontEndServices {
  const AssetReader* assets = nullptr;
  DrawingService* drawing = nullptr;
  InputService* input = nullptr;
  DisplayService* display = nullptr;
  OsService* os = nullptr;
  AdsService* ads = nullptr;
};

// Who moves the mixer's time forward.
enum class AudioClock {
  frame,   // each frame mixes exactly its own share of time (headless runs)
  device,  // the frame loop pulls the mix through App::render, decoding as it mixes
  // A sound device's own thread pulls the mix through App::render; the
  // mixer decodes ahead on a thread of its own, so the device never waits
  // on storage.
  device_thread,
};

// Fills `frames` interleaved stereo frames at 44.1 kHz.
using AudioRender = std::function<void(float* stereo, int frames)>;

struct App {
  std::unique_ptr<AudioService> audio;
  // With AudioClock::device or device_thread, what pulls the mix; it
  // mixes `audio`, so the device must stop before the app is destroyed.
  AudioRender render;
  // What the screens create and enter, by id.
  ScreenKindsRef screen_kinds;
  std::unique_ptr<Scene> scene;  // declared last: goes before the audio
};

// Puts a front end's own service around the mixer (the web page's, which
// also queues the mix for its audio node); the scene uses what it returns.
using AudioWrapper =
    std::function<std::unique_ptr<AudioService>(std::unique_ptr<AudioService>, AudioRender)>;

App make_app(const FrontEndServices& services, AudioClock clock, double fps,
             const AudioWrapper& wrap = {});

}  // namespace vq
