// Which GL renderer strings name a software rasteriser: the desktop window
// draws with SDL's software renderer on those, and through GL on the rest.
#include "platform/sdl/software_gl.h"

#include <gtest/gtest.h>

#include <string_view>

namespace vq {
namespace {

TEST(SoftwareGl, NamesTheSoftwareRasterisersAndNoGraphicsChip) {
  struct Case {
    std::string_view gl_renderer;
    bool software;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa X11 swrast", true},
      {"Google SwiftShader", true},
      {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader driver)", true},
      {"GDI Generic", true},
      {"Apple Software Renderer", true},
      {"LLVMPIPE (LLVM 11.0.1, 128 bits)", true},
      // Chips, among them an AMD one whose driver also compiles with LLVM.
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
      {"NVIDIA GeForce GTX 1080/PCIe/SSE2", false},
      {"Adreno (TM) 640", false},
      {"Mali-G78", false},
      {"Apple M1", false},
      {"virgl (Intel(R) UHD Graphics 620 (KBL GT2))", false},
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(names_software_rasteriser(c.gl_renderer), c.software) << c.gl_renderer;
  }
}

TEST(SoftwareGl, NoRendererHasNoGlName) {
  EXPECT_EQ(gl_renderer_name(nullptr), "");
}

}  // namespace
}  // namespace vq
