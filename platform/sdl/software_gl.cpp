#include "platform/sdl/software_gl.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace vq {

namespace {
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, in GL and GL ES alike
#if defined(_WIN32) && !defined(_WIN64)
#define VQ_GL_CALL __stdcall
#else
#define VQ_GL_CALL
#endif
using GetString = const unsigned char*(VQ_GL_CALL*)(unsigned);
}  // namespace

bool names_software_rasteriser(std::string_view gl_renderer) {
  std::string lower(gl_renderer);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  constexpr std::array<std::string_view, 7> kSoftware = {
      "llvmpipe",    "softpipe", "software rasterizer", "apple software renderer", "swiftshader",
      "gdi generic", "swrast"};
  return std::any_of(kSoftware.begin(), kSoftware.end(),
                     [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

std::string_view gl_renderer_name(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
  const std::string_view name = info.name;
  if (name != "opengl" && name != "opengles2" && name != "opengles") return {};
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!get_string) return {};
  const unsigned char* s = get_string(kGlRenderer);
  return s ? std::string_view(reinterpret_cast<const char*>(s)) : std::string_view();
}

}  // namespace vq
