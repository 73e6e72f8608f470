#include "platform/common/scenario_dump.h"

#include <algorithm>
#include <utility>

#include "runtime/json.h"

namespace vq {

namespace {
std::string string_array(const std::vector<std::string>& items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + json::quote(items[i]);
  return out + "]";
}

std::string elements_json(const Scene& scene) {
  std::string out = "[";
  bool first = true;
  for (const Instance* instance : scene.instances()) {
    json::Object o;
    o.add("kind", instance->kind->name).add("x", instance->x).add("y", instance->y);
    o.add("depth", instance->depth);
    if (auto box = scene.press_box(*instance)) {
      o.add_raw("box", "[" + json::number(box->left) + "," + json::number(box->top) + "," +
                           json::number(box->right) + "," + json::number(box->bottom) + "]");
    } else {
      o.add_raw("box", "null");
    }
    out += (first ? "" : ",") + o.text();
    first = false;
  }
  return out + "]";
}

std::string playbacks_json(const AudioService& audio) {
  std::string out = "[";
  bool first = true;
  for (const PlaybackInfo& p : audio.playbacks()) {
    json::Object o;
    o.add("handle", static_cast<double>(p.handle)).add("sound", audio.sound_name(p.sound));
    o.add("priority", p.priority).add("loop", p.loop).add("paused", p.paused);
    o.add("position", p.position);
    out += (first ? "" : ",") + o.text();
    first = false;
  }
  return out + "]";
}

std::string start_positions_json(const AudioService& audio) {
  json::Object o;
  for (const auto& [sound, seconds] : audio.start_positions())
    o.add(audio.sound_name(sound), seconds);
  return o.text();
}

// Instances of kinds with a dump group, gathered into one array per group;
// every group a registered kind names is present, empty when none exists.
void add_dump_groups(const Scene& scene, json::Object& dump) {
  std::vector<std::pair<std::string, std::string>> groups;
  auto group_of = [&](const std::string& name) -> std::string& {
    auto group =
        std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == name; });
    if (group != groups.end()) return group->second;
    return groups.emplace_back(name, std::string()).second;
  };
  for (int id = 0; id < scene.kind_count(); ++id) {
    if (!scene.kind(id).dump_group.empty()) group_of(scene.kind(id).dump_group);
  }
  for (const Instance* instance : scene.instances()) {
    const ElementKind& kind = *instance->kind;
    if (kind.dump_group.empty() || !kind.dump) continue;
    json::Object o;
    o.add("kind", kind.name);
    const std::string fields = kind.dump(scene, *instance);
    std::string& entries = group_of(kind.dump_group);
    if (!entries.empty()) entries += ",";
    entries += "{" + o.members() + (fields.empty() ? "" : "," + fields) + "}";
  }
  for (const auto& [name, entries] : groups) dump.add_raw(name, "[" + entries + "]");
}
}  // namespace

std::string scenario_dump(const DumpSources& in) {
  const Scene& scene = in.scene;
  json::Object dump;
  dump.add("frame", static_cast<double>(scene.frame_count())).add("room", scene.room());
  dump.add("ended", scene.ended());
  dump.add_raw("elements", elements_json(scene));
  dump.add_raw("playbacks", playbacks_json(in.audio));
  dump.add_raw("start_positions", start_positions_json(in.audio));
  add_dump_groups(scene, dump);
  std::string draws = "[";
  for (size_t i = 0; i < in.draws.size(); ++i) {
    draws += (i ? "," : "") + draw_op_json(in.draws[i]);
  }
  dump.add_raw("draws", draws + "]");
  dump.add_raw("urls", string_array(in.urls));
  dump.add_raw("shares", string_array(in.shares));
  dump.add_raw("log", string_array(in.log));
  dump.add_raw("ads", string_array(in.ads));
  return dump.text();
}

}  // namespace vq
