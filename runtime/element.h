// Element kinds and their instances.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/platform_services.h"
#include "runtime/sprite.h"

namespace vq {

class Scene;
struct Instance;

// A kind's own fields live in a subclass of this, made per instance.
struct ElementFields {
  virtual ~ElementFields() = default;
};

using KindId = int;
inline constexpr KindId kNoKind = -1;

using Handler = std::function<void(Scene&, Instance&)>;
using NotifyHandler = std::function<void(Scene&, Instance&, const Notification&)>;
using FieldsFactory = std::function<std::unique_ptr<ElementFields>()>;
// Writes the kind's fields for the scenario dump as JSON object members
// ("\"a\":1,\"b\":2", no braces).
using DumpHandler = std::function<std::string(const Scene&, const Instance&)>;

struct ElementKind {
  std::string name;
  double depth = 0;                // default drawing depth
  const Sprite* sprite = nullptr;  // drawn, and the press area, when set
  int rank = 0;                    // per-frame order: lower ranks first, then creation order
  FieldsFactory fields;            // optional

  Handler on_create, on_step, on_draw, on_press, on_remove, on_room_end;
  NotifyHandler on_notify;

  // An instance of a persistent kind outlives room changes: its room-end
  // handler runs as every element's does, but it stays, and a room whose
  // layout places its kind while one is alive places no second one.
  bool persistent = false;

  // App-defined group bits, for removing whole groups of kinds at once.
  std::uint32_t groups = 0;

  // Inspection: the dump lists instances of kinds with a dump group in an
  // array of that name, each with the fields `dump` writes.
  std::string dump_group;
  DumpHandler dump;
};

using InstanceId = std::uint64_t;

struct Instance {
  InstanceId id = 0;  // creation order, never reused
  const ElementKind* kind = nullptr;
  KindId kind_id = kNoKind;
  double x = 0, y = 0;
  double depth = 0;
  double frame = 0;  // sprite frame shown when the kind has no draw handler
  double angle = 0;  // degrees, for the plain sprite drawing
  bool alive = true;
  std::uint64_t last_step_frame = ~std::uint64_t{0};
  std::unique_ptr<ElementFields> fields;

  template <class T>
  T& as() {
    return static_cast<T&>(*fields);
  }
  template <class T>
  const T& as() const {
    return static_cast<const T&>(*fields);
  }
};

}  // namespace vq
