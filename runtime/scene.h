// The scene runtime: element kinds, rooms, instances and the frame loop.
//
// Decisions this runtime fixes (each has a test in tests/runtime_test.cpp):
// - A press goes to the frontmost element under the pointer that has a press
//   handler, and only to it. The candidates are the elements alive when the
//   press is delivered; elements created by the press's handler do not get it.
// - Per-frame handlers run in rank order, then creation order. Elements created
//   during a frame (by the press, a notification or another per-frame handler)
//   run their per-frame handler in that same frame, before drawing, so every
//   element steps before it is first drawn and a screen change never shows an
//   empty frame.
// - Draw order: larger depth first (smaller depth on top); equal depths in
//   creation order, so of two elements at one depth the newer is on top.
// - Creation and removal handlers run at once, inside the call.
// - A handler that removes its own element runs to its end. A room change
//   asked for inside a handler happens when the outermost handler returns:
//   room-end handlers of every element, then every element is removed (with
//   its removal handler), then the new room's layout is placed. Going to the
//   current room starts it afresh. No handler of the old room runs after that.
//   Elements of persistent kinds are the exception: they stay, and a layout
//   does not place a second one of a persistent kind.
// - Ending the app stops the loop when the current handler returns; no
//   room-end handler runs and later frames do nothing. When the OS service
//   defers the end (it asks a grown-up first), the scene goes on as if
//   nothing was asked, and the front end ends the app itself once answered.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/audio_service.h"
#include "runtime/drawing_service.h"
#include "runtime/element.h"
#include "runtime/platform_services.h"
#include "runtime/sprite.h"

namespace vq {

struct Services {
  AudioService* audio = nullptr;
  DrawingService* drawing = nullptr;
  InputService* input = nullptr;
  DisplayService* display = nullptr;
  OsService* os = nullptr;
  AdsService* ads = nullptr;
};

struct Placement {
  std::string kind;
  double x = 0, y = 0;
};

struct Room {
  std::string name;
  std::vector<Placement> layout;
};

using RoomId = int;
inline constexpr RoomId kNoRoom = -1;

// The room is a fixed field of room units; front ends scale it to fit the
// display (see platform/common/view_mapping.h).
inline constexpr double kRoomWidth = 480;
inline constexpr double kRoomHeight = 760;

class Scene {
 public:
  Scene(Services services, SpriteSet sprites);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // --- Registration ---------------------------------------------------------
  KindId add_kind(ElementKind kind);
  void add_room(Room room);
  void set_start_room(std::string_view name) { start_room_ = name; }

  // --- Names -----------------------------------------------------------------
  // kind_id and room_id give a name's id whether or not it is registered yet,
  // so installers may refer to each other's kinds and rooms in any order and
  // keep ids, not names. Every name asked for, and every kind a layout
  // places, must be registered by the time check_names runs at start-up.
  KindId kind_id(std::string_view name);
  RoomId room_id(std::string_view name);
  // "kind 'NAME'" / "room 'NAME'" for each name asked for and never registered.
  std::vector<std::string> unresolved_names() const;
  // Throws std::logic_error naming every unresolved name.
  void check_names() const;

  KindId find_kind(std::string_view name) const;  // kNoKind unless registered
  bool has_room(std::string_view name) const;     // registered
  const ElementKind& kind(KindId id) const { return *kinds_[id]; }
  int kind_count() const { return static_cast<int>(kinds_.size()); }
  const Sprite* sprite(std::string_view name) const { return sprites_.find(name); }
  const SpriteSet& sprites() const { return sprites_; }

  // --- Operations for handlers ----------------------------------------------
  // The creation handler runs inside the call. Returns the new instance (it
  // may already be removed again by its own creation handler). A kind that
  // is not registered is a programming error: std::logic_error.
  Instance& create(KindId kind, double x, double y);
  Instance& create(KindId kind, double x, double y, double depth);
  void remove(Instance& instance);
  // Removes every instance of the kinds in any of the groups `mask` names.
  void remove_groups(std::uint32_t mask);
  // A room that is not registered is a programming error: std::logic_error.
  void goto_room(RoomId room);
  void goto_room(std::string_view name);
  void end_app();
  void stop_all_sound();

  // --- The loop ---------------------------------------------------------------
  void set_fps(double fps) { fps_ = fps; }
  double fps() const { return fps_; }
  // Enters the start room (or `room` when given).
  void start(std::string_view room = {});
  // One frame: sample input, deliver the press, deliver notifications, run
  // per-frame handlers, draw, advance time.
  void run_frame();
  // Queued for the next frame's notification delivery.
  void post_notification(Notification notification);

  // --- Queries ----------------------------------------------------------------
  const InputState& input() const { return input_; }
  DisplayMetrics display() const;
  const Services& services() const { return services_; }
  AudioService& audio() const { return *services_.audio; }
  DrawingService& drawing() const { return *services_.drawing; }
  OsService& os() const { return *services_.os; }
  AdsService& ads() const { return *services_.ads; }

  const std::string& room() const { return room_; }
  bool ended() const { return ended_; }
  std::uint64_t frame_count() const { return frame_; }
  // Live instances in creation order.
  std::vector<Instance*> instances() const;
  std::vector<Instance*> instances_of(KindId kind) const;
  Instance* newest(KindId kind) const;
  // The press area: the kind's sprite placed by its origin; none without one.
  std::optional<Box> press_box(const Instance& instance) const;

 private:
  void call(const Handler& handler, Instance& instance);
  void call_notify(Instance& instance, const Notification& notification);
  void after_handler();
  void change_room_now(RoomId room);
  bool registered_kind(KindId id) const;
  void require_kind(KindId id) const;
  bool registered_room(RoomId id) const;
  void deliver_press();
  void deliver_notifications();
  void run_step_handlers();
  void draw();
  void sweep();

  Services services_;
  SpriteSet sprites_;
  // A name asked for before its registration holds a slot, unregistered.
  struct RoomSlot {
    Room room;
    std::vector<KindId> placed;  // the layout's kinds
    bool registered = false;
  };
  std::vector<std::unique_ptr<ElementKind>> kinds_;
  std::vector<char> kind_registered_;
  std::unordered_map<std::string, KindId> kind_ids_;
  std::vector<RoomSlot> rooms_;
  std::string start_room_;

  std::vector<std::unique_ptr<Instance>> instances_;
  InstanceId next_id_ = 1;
  std::string room_;
  std::optional<RoomId> pending_room_;
  bool changing_room_ = false;
  int handler_depth_ = 0;
  bool ended_ = false;
  InputState input_;
  std::deque<Notification> notifications_;
  std::uint64_t frame_ = 0;
  double fps_ = 60;
};

}  // namespace vq
