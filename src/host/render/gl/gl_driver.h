#pragma once
// Facts about the OpenGL driver that change how the renderer draws.

#include <string_view>

namespace host {

// True when the current context draws on the CPU (Mesa's llvmpipe or softpipe): there every
// pixel's cost is paid by a rasterizer thread, so some features that are free on a GPU are not.
bool IsSoftwareRasterizer();
// The same test on a renderer name as GL_RENDERER reports it.
bool IsSoftwareRendererName(std::string_view renderer);

// How many anisotropic taps a texture may take on this driver: the driver's own limit, or 1 on a
// software rasterizer. Mesa's llvmpipe samples anisotropically in a loop whose length it works
// out per pixel; at grazing angles over the ground some pixels take so many taps that one screen
// tile of a frame costs seconds to minutes on one thread while the others wait.
float UsableAnisotropy();

}  // namespace host
