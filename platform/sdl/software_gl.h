// Whether a window's renderer draws through an OpenGL whose rasteriser is
// software (a virtual machine, a remote X display, a machine without a
// graphics driver). There GL only adds cost: every present rasterises the
// whole window on a pool of threads, where SDL's own software renderer
// copies the kept canvas to the window's memory and the windowing system
// takes it from there.
#pragma once

#include <string_view>

struct SDL_Renderer;

namespace vq {

// Whether `gl_renderer`, GL's GL_RENDERER string, names a software
// rasteriser (Mesa's llvmpipe, softpipe and swrast, SwiftShader, Apple's
// software renderer, Windows' GDI fallback).
bool names_software_rasteriser(std::string_view gl_renderer);

// The GL_RENDERER string of `renderer`'s context when it draws with OpenGL
// or OpenGL ES (its context is current); empty otherwise.
std::string_view gl_renderer_name(SDL_Renderer* renderer);

}  // namespace vq
