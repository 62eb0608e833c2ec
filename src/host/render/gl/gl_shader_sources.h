#pragma once
// GLSL sources of the renderer, without their version line (see ShaderPreamble). Everything
// stays within GLSL ES 3.00: explicit attribute locations, no uniform blocks, no geometry stages.

namespace host::shaders {

extern const char* const kLitVertex;
extern const char* const kLitFragment;    // TEXTURED selects the detail-texture variant
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
constexpr int kParticleOutlineVertices = 8;  // a billboard's octagon, as one triangle strip
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace host::shaders
