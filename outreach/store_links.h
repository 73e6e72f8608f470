// The store-link buttons and the share button. Only these fixed links are
// ever opened or shared.
#pragma once

#include <string>
#include <string_view>

namespace vq {

class Scene;

// The store's page of an app: scheme and host, "/store/apps/details", "id".
std::string store_link(std::string_view package);
// "Valquen at " and this app's own store link.
std::string share_text();

void register_link_buttons(Scene& scene);

}  // namespace vq
