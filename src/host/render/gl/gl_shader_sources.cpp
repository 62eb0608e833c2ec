#include "host/render/gl/gl_shader_sources.h"

namespace host::shaders {

// Shared by every lit surface: meshes (instanced) and terrain tiles (one instance each).
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec4 uFog;            // mode, density, start, end
out vec3 vToEye;
out vec3 vNormal;
out vec2 vUv;
out float vFog;

// Fraction of the surface's own colour left after fog; per vertex, since fog changes slowly
// over a triangle and a software rasteriser pays for every per-pixel exp.
float FogFactor(float distance) {
  if (uFog.x < 0.5) return 1.0;
  if (uFog.x < 1.5) return clamp((uFog.w - distance) / max(uFog.w - uFog.z, 0.001), 0.0, 1.0);
  float d = uFog.y * distance;
  return uFog.x < 2.5 ? exp(-d) : exp(-d * d);
}

void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  // Inverse-transpose of a scaled rotation: divide by the squared axis scales.
  vec3 inverseScale2 = vec3(1.0 / dot(aModel0.xyz, aModel0.xyz), 1.0 / dot(aModel1.xyz, aModel1.xyz),
                            1.0 / dot(aModel2.xyz, aModel2.xyz));
  vNormal = mat3(model) * (aNormal * inverseScale2);
  vToEye = uCameraPosition - world.xyz;
  vFog = FogFactor(length(vToEye));
  vUv = aUv;
  gl_Position = uViewProjection * world;
}
)";

const char* const kLitFragment = R"(
in vec3 vToEye;
in vec3 vNormal;
in vec2 vUv;
in float vFog;
uniform vec4 uColor;          // linear
uniform float uSpecular;
uniform float uUnlit;
uniform vec3 uTowardsSun;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uFogColor;
#ifdef TEXTURED
uniform sampler2D uTexture;
uniform float uTextureScale;
#endif
layout(location = 0) out vec4 fragColor;

void main() {
  vec3 albedo = uColor.rgb;
#ifdef TEXTURED
  albedo *= texture(uTexture, vUv * uTextureScale).r * 1.4;
#endif
  vec3 lit = albedo;
  if (uUnlit < 0.5) {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, uTowardsSun), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    lit = albedo * (ambient + uSunColor * diffuse);
    if (uSpecular > 0.0) {
      vec3 halfway = normalize(uTowardsSun + normalize(vToEye));
      lit += uSunColor * (uSpecular * pow(max(dot(n, halfway), 0.0), 48.0) * sign(diffuse));
    }
  }
  vec3 color = mix(uFogColor, lit, vFog);
  fragColor = vec4(sqrt(max(color, vec3(0.0))), uColor.a);
}
)";

// A triangle over the whole viewport at the far plane, drawn after the opaque surfaces so only
// the uncovered pixels run the gradient. The view ray is affine across the screen for a
// perspective camera, so the vertices work it out and the pixels only normalise it.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
out vec3 vRay;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vec2 ndc = corner * 2.0 - 1.0;
  vec4 farPoint = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
  vRay = farPoint.xyz / farPoint.w - uEye;
  gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

// The square root makes the gradient change fastest near the horizon: up = 0.25 is already halfway
// to the zenith colour. Below the horizon the ground colour is reached in full at up = -0.25.
// Clamping s at 0 is needed because the even powers would otherwise put a second halo opposite the
// sun. The halo is s to the eighth power times 0.25, and the disc fades in between about 2.1 and
// 1.4 degrees from the sun's direction; at its centre they add 0.85 of the tint. The inputs are
// already display encoded, hence no square root on output.
const char* const kSkyFragment = R"(
in vec3 vRay;
uniform vec3 uZenith;     // sRGB
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uTowardsSun;
uniform vec3 uSunTint;    // sRGB
layout(location = 0) out vec4 fragColor;
void main() {
  vec3 direction = normalize(vRay);
  float up = direction.y;
  vec3 color = up >= 0.0 ? mix(uHorizon, uZenith, sqrt(up)) : mix(uHorizon, uGround, min(-up * 4.0, 1.0));
  float s = max(dot(direction, uTowardsSun), 0.0);
  float s2 = s * s;
  float s4 = s2 * s2;
  float glow = s4 * s4 * 0.25;                       // a wide halo
  float disc = smoothstep(0.9993, 0.9997, s) * 0.6;  // the sun itself
  color += uSunTint * (glow + disc);
  fragColor = vec4(min(color, vec3(1.0)), 1.0);
}
)";

// Instanced billboards: an octagon per particle, its corners from the vertex index. The octagon
// holds the puff's circle (radius half the size) and cuts off the square's empty corners, a
// sixth of its pixels.
const char* const kParticleVertex = R"(
layout(location = 0) in vec4 aCentreSize;   // world position, size
layout(location = 1) in vec4 aColor;        // linear, straight alpha
layout(location = 2) in float aReach;       // of the radius, where the puff still changes a pixel
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform float uFaceCameraPosition;
uniform vec4 uFog;
uniform vec3 uFogColor;
out vec2 vUv;
flat out vec4 vColor;   // fogged and written as the frame stores it; straight alpha; one per puff
// The octagon's corners around the unit circle (1 / cos 22.5 deg out), in triangle-strip order:
// zigzagging from the right across to the left.
const vec2 kOutline[8] = vec2[8](vec2(1.0, 0.4142), vec2(0.4142, 1.0), vec2(1.0, -0.4142), vec2(-0.4142, 1.0),
                                 vec2(0.4142, -1.0), vec2(-1.0, 0.4142), vec2(-0.4142, -1.0), vec2(-1.0, -0.4142));
void main() {
  // -1..1 over the puff's circle, a little beyond it, drawn only out to where it still shows;
  // vUv stays the whole puff's, so every pixel drawn is shaded as before.
  vec2 corner = kOutline[gl_VertexID] * aReach;
  vec3 centre = aCentreSize.xyz;
  vec3 right = uCameraRight;
  vec3 up = uCameraUp;
  if (uFaceCameraPosition > 0.5) {
    vec3 forward = normalize(centre - uCameraPosition);
    right = normalize(cross(vec3(0.0, 1.0, 0.0), forward));
    up = cross(forward, right);
  }
  vec2 offset = corner * (0.5 * aCentreSize.w);
  vec3 world = centre + right * offset.x + up * offset.y;
  vUv = corner;
  // Fog and colour once per puff, at its centre, and not interpolated: a billboard is small
  // against the fog's scale, so its pixels only shape the puff, and a software rasteriser spends
  // nothing per pixel on a flat value.
  float distance = length(centre - uCameraPosition);
  float d = uFog.y * distance;
  float fog = uFog.x < 0.5 ? 1.0
            : uFog.x < 1.5 ? clamp((uFog.w - distance) / max(uFog.w - uFog.z, 0.001), 0.0, 1.0)
            : (uFog.x < 2.5 ? exp(-d) : exp(-d * d));
  vColor = vec4(sqrt(mix(uFogColor, aColor.rgb, fog)), aColor.a);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const kParticleFragment = R"(
in vec2 vUv;
flat in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
  // A round puff with a soft edge, worked out here: cheaper than a texture on a software
  // rasteriser, and sharp at any size. Nothing shows outside the circle.
  float edge = max(1.0 - dot(vUv, vUv), 0.0);
  fragColor = vec4(vColor.rgb, edge * edge * vColor.a);
}
)";

// The interface: shapes are rounded rectangles measured by a distance field (anti-aliased
// edges, circles as fully rounded squares), glyphs read the atlas.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;   // pixels, origin bottom-left
layout(location = 1) in vec2 aUv;         // glyph: atlas; shape: offset from the centre in pixels
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;      // half width, half height, corner radius, kind (0 shape, 1 glyph)
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
void main() {
  vUv = aUv;
  vColor = aColor;
  vShape = aShape;
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
uniform sampler2D uAtlas;
layout(location = 0) out vec4 fragColor;
// Built twice: with GLYPHS for text, read from the atlas, and without for shapes. One program
// with a branch would read the atlas on every shape pixel too on a software rasteriser.
void main() {
#ifdef GLYPHS
  float coverage = texture(uAtlas, vUv).r;
#else
  float radius = vShape.z;
  vec2 q = abs(vUv) - vShape.xy + radius;
  float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
  float coverage = clamp(0.5 - distance, 0.0, 1.0);
#endif
  fragColor = vec4(vColor.rgb, vColor.a * coverage);
}
)";

}  // namespace host::shaders
