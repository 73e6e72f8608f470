#include "runtime/scene.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vq {

namespace {
// Guards against handlers that keep creating elements or changing rooms from
// their own creation: the frame goes on instead of hanging.
constexpr int kMaxStepPasses = 64;
constexpr int kMaxRoomChangesPerCall = 16;
}  // namespace

Scene::Scene(Services services, SpriteSet sprites)
    : services_(services), sprites_(std::move(sprites)) {}

// --- Registration and names ---------------------------------------------------

KindId Scene::add_kind(ElementKind kind) {
  const KindId id = kind_id(kind.name);
  *kinds_[id] = std::move(kind);
  kind_registered_[id] = 1;
  return id;
}

KindId Scene::kind_id(std::string_view name) {
  std::string key(name);
  if (auto it = kind_ids_.find(key); it != kind_ids_.end()) return it->second;
  const KindId id = static_cast<KindId>(kinds_.size());
  auto placeholder = std::make_unique<ElementKind>();
  placeholder->name = key;
  kinds_.push_back(std::move(placeholder));
  kind_registered_.push_back(0);
  kind_ids_.emplace(std::move(key), id);
  return id;
}

KindId Scene::find_kind(std::string_view name) const {
  auto it = kind_ids_.find(std::string(name));
  return it == kind_ids_.end() || !kind_registered_[it->second] ? kNoKind : it->second;
}

bool Scene::registered_kind(KindId id) const {
  return id >= 0 && id < kind_count() && kind_registered_[id];
}

void Scene::add_room(Room room) {
  const RoomId id = room_id(room.name);
  RoomSlot& slot = rooms_[id];
  slot.placed.clear();
  for (const Placement& placement : room.layout) slot.placed.push_back(kind_id(placement.kind));
  slot.room = std::move(room);
  slot.registered = true;
}

RoomId Scene::room_id(std::string_view name) {
  for (size_t i = 0; i < rooms_.size(); ++i) {
    if (rooms_[i].room.name == name) return static_cast<RoomId>(i);
  }
  rooms_.push_back({Room{std::string(name), {}}, {}, false});
  return static_cast<RoomId>(rooms_.size() - 1);
}

bool Scene::registered_room(RoomId id) const {
  return id >= 0 && static_cast<size_t>(id) < rooms_.size() && rooms_[id].registered;
}

bool Scene::has_room(std::string_view name) const {
  return std::any_of(rooms_.begin(), rooms_.end(),
                     [&](const RoomSlot& r) { return r.registered && r.room.name == name; });
}

std::vector<std::string> Scene::unresolved_names() const {
  std::vector<std::string> names;
  for (KindId id = 0; id < kind_count(); ++id) {
    if (!kind_registered_[id]) names.push_back("kind '" + kinds_[id]->name + "'");
  }
  for (const RoomSlot& slot : rooms_) {
    if (!slot.registered) names.push_back("room '" + slot.room.name + "'");
  }
  return names;
}

void Scene::check_names() const {
  const std::vector<std::string> names = unresolved_names();
  if (names.empty()) return;
  std::string message = "names used but never registered:";
  for (const std::string& name : names) message += " " + name;
  throw std::logic_error(message);
}

// --- Handlers and deferred room changes ---------------------------------------

void Scene::call(const Handler& handler, Instance& instance) {
  if (!handler || ended_) return;
  ++handler_depth_;
  handler(*this, instance);
  --handler_depth_;
  if (handler_depth_ == 0) after_handler();
}

void Scene::call_notify(Instance& instance, const Notification& notification) {
  const NotifyHandler& handler = instance.kind->on_notify;
  if (!handler || ended_) return;
  ++handler_depth_;
  handler(*this, instance, notification);
  --handler_depth_;
  if (handler_depth_ == 0) after_handler();
}

// The outermost handler has returned: a room change asked for meanwhile
// happens now. A room whose layout asks for another room change on creation
// is left after its layout is placed.
void Scene::after_handler() {
  if (changing_room_) return;
  for (int i = 0; i < kMaxRoomChangesPerCall && pending_room_ && !ended_; ++i) {
    const RoomId room = *pending_room_;
    pending_room_.reset();
    change_room_now(room);
  }
  pending_room_.reset();
}

void Scene::change_room_now(RoomId id) {
  changing_room_ = true;
  for (Instance* instance : instances()) {
    if (instance->alive) call(instance->kind->on_room_end, *instance);
  }
  // Removal handlers may create elements; those go with the room too.
  for (int pass = 0; pass < kMaxStepPasses; ++pass) {
    std::vector<Instance*> leaving = instances();
    std::erase_if(leaving, [](const Instance* i) { return i->kind->persistent; });
    if (leaving.empty()) break;
    for (Instance* instance : leaving) remove(*instance);
  }
  const RoomSlot& room = rooms_[id];
  room_ = room.room.name;
  for (size_t i = 0; i < room.placed.size() && !pending_room_ && !ended_; ++i) {
    const KindId kind = room.placed[i];
    if (registered_kind(kind) && kinds_[kind]->persistent && newest(kind)) continue;
    create(kind, room.room.layout[i].x, room.room.layout[i].y);
  }
  changing_room_ = false;
}

// --- Operations ---------------------------------------------------------------

void Scene::require_kind(KindId kind) const {
  if (registered_kind(kind)) return;
  throw std::logic_error("create: no registered kind " + (kind >= 0 && kind < kind_count()
                                                              ? "'" + kinds_[kind]->name + "'"
                                                              : std::to_string(kind)));
}

Instance& Scene::create(KindId kind, double x, double y) {
  require_kind(kind);
  return create(kind, x, y, kinds_[kind]->depth);
}

Instance& Scene::create(KindId kind, double x, double y, double depth) {
  require_kind(kind);
  auto instance = std::make_unique<Instance>();
  instance->id = next_id_++;
  instance->kind = kinds_[kind].get();
  instance->kind_id = kind;
  instance->x = x;
  instance->y = y;
  instance->depth = depth;
  if (instance->kind->fields) instance->fields = instance->kind->fields();
  Instance& created = *instance;
  instances_.push_back(std::move(instance));
  call(created.kind->on_create, created);
  return created;
}

void Scene::remove(Instance& instance) {
  if (!instance.alive) return;
  instance.alive = false;
  call(instance.kind->on_remove, instance);
}

void Scene::remove_groups(std::uint32_t mask) {
  for (Instance* instance : instances()) {
    if (instance->alive && (instance->kind->groups & mask) != 0) remove(*instance);
  }
}

void Scene::goto_room(RoomId room) {
  if (!registered_room(room)) {
    throw std::logic_error("goto_room: no registered room " +
                           (room >= 0 && static_cast<size_t>(room) < rooms_.size()
                                ? "'" + rooms_[room].room.name + "'"
                                : std::to_string(room)));
  }
  if (ended_) return;
  pending_room_ = room;
  if (handler_depth_ == 0) after_handler();
}

void Scene::goto_room(std::string_view name) {
  auto slot = std::find_if(rooms_.begin(), rooms_.end(),
                           [&](const RoomSlot& r) { return r.room.name == name; });
  if (slot == rooms_.end())
    throw std::logic_error("goto_room: no room '" + std::string(name) + "'");
  goto_room(static_cast<RoomId>(slot - rooms_.begin()));
}

void Scene::end_app() {
  if (ended_) return;
  // A platform that asks a grown-up first ends the app itself, if at all;
  // meanwhile the scene goes on.
  if (services_.os && !services_.os->exit_app()) return;
  ended_ = true;
  pending_room_.reset();
}

void Scene::stop_all_sound() {
  if (services_.audio) services_.audio->stop_all();
}

// --- The loop -------------------------------------------------------------------

void Scene::start(std::string_view room) {
  goto_room(room.empty() ? std::string_view(start_room_) : room);
}

void Scene::post_notification(Notification notification) {
  notifications_.push_back(std::move(notification));
}

void Scene::run_frame() {
  if (ended_) return;
  input_ = services_.input ? services_.input->sample() : InputState{};
  deliver_press();
  deliver_notifications();
  run_step_handlers();
  draw();
  sweep();
  if (ended_) return;
  if (services_.audio) services_.audio->frame_elapsed(1.0 / fps_);
  ++frame_;
}

void Scene::deliver_press() {
  if (!input_.pressed || ended_) return;
  Instance* target = nullptr;
  for (Instance* instance : instances()) {
    if (!instance->kind->on_press) continue;
    auto box = press_box(*instance);
    if (!box || !box->contains(input_.pointer_x, input_.pointer_y)) continue;
    // Frontmost: smaller depth; at equal depth the newer one is drawn on top.
    if (!target || instance->depth <= target->depth) target = instance;
  }
  if (target) call(target->kind->on_press, *target);
}

void Scene::deliver_notifications() {
  if (services_.ads) {
    for (Notification& n : services_.ads->take_notifications())
      notifications_.push_back(std::move(n));
  }
  while (!notifications_.empty() && !ended_) {
    Notification notification = std::move(notifications_.front());
    notifications_.pop_front();
    for (Instance* instance : instances()) {
      if (instance->alive) call_notify(*instance, notification);
    }
  }
}

void Scene::run_step_handlers() {
  for (int pass = 0; pass < kMaxStepPasses && !ended_; ++pass) {
    std::vector<Instance*> batch;
    for (const auto& instance : instances_) {
      if (instance->alive && instance->last_step_frame != frame_) batch.push_back(instance.get());
    }
    if (batch.empty()) return;
    std::stable_sort(batch.begin(), batch.end(), [](const Instance* a, const Instance* b) {
      return a->kind->rank < b->kind->rank;
    });
    for (Instance* instance : batch) {
      if (!instance->alive || ended_) continue;
      instance->last_step_frame = frame_;
      call(instance->kind->on_step, *instance);
    }
  }
}

void Scene::draw() {
  if (ended_ || !services_.drawing) return;
  DrawingService& drawing = *services_.drawing;
  drawing.begin_frame();
  std::vector<Instance*> order = instances();
  std::stable_sort(order.begin(), order.end(),
                   [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
  for (Instance* instance : order) {
    if (!instance->alive || ended_) continue;
    if (instance->kind->on_draw) {
      call(instance->kind->on_draw, *instance);
    } else if (const Sprite* sprite = instance->kind->sprite) {
      int frame = static_cast<int>(std::floor(instance->frame)) % sprite->frames;
      if (frame < 0) frame += sprite->frames;
      drawing.sprite(*sprite, frame, instance->x, instance->y, instance->angle);
    }
  }
  drawing.end_frame();
}

void Scene::sweep() {
  std::erase_if(instances_, [](const std::unique_ptr<Instance>& i) { return !i->alive; });
}

// --- Queries --------------------------------------------------------------------

DisplayMetrics Scene::display() const {
  return services_.display ? services_.display->metrics() : DisplayMetrics{};
}

std::vector<Instance*> Scene::instances() const {
  std::vector<Instance*> live;
  live.reserve(instances_.size());
  for (const auto& instance : instances_) {
    if (instance->alive) live.push_back(instance.get());
  }
  return live;
}

std::vector<Instance*> Scene::instances_of(KindId kind) const {
  std::vector<Instance*> found;
  for (const auto& instance : instances_) {
    if (instance->alive && instance->kind_id == kind) found.push_back(instance.get());
  }
  return found;
}

Instance* Scene::newest(KindId kind) const {
  for (auto it = instances_.rbegin(); it != instances_.rend(); ++it) {
    if ((*it)->alive && (*it)->kind_id == kind) return it->get();
  }
  return nullptr;
}

std::optional<Box> Scene::press_box(const Instance& instance) const {
  if (!instance.kind->sprite) return std::nullopt;
  return sprite_box(*instance.kind->sprite, instance.x, instance.y);
}

}  // namespace vq
