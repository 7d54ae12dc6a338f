/*
 * GLSL chunks that are joined into the mesh, quad and UI programs. The mesh and quad vertex stages
 * call FogFactor, so kFogFn has to come ahead of them. The defines TEXTURED, TEXT, SHAPE and FILL
 * pick what a program contains, and both stages of a mesh program need the same TEXTURED setting
 * or their varyings no longer match.
 */
#pragma once
// GLSL ES 3.00 sources (they also compile in a desktop 3.3 core context).
namespace rt::gl::shaders {

// Returns the share of the surface's own colour that survives: 1 is clear, 0 is all fog. Linear
// fog from 10 to 50 at distance 20 gives (50 - 20) / 40 = 0.75; the 1e-4 floor avoids dividing by
// zero when start equals end.
inline constexpr const char* kFogFn = R"(
uniform vec4 uFog;  // on, mode (0 linear, 1 exp), start or density, end
float FogFactor(float d) {
    if (uFog.x < 0.5) return 1.0;
    if (uFog.y < 0.5) return clamp((uFog.w - d) / max(uFog.w - uFog.z, 1e-4), 0.0, 1.0);
    return exp(-uFog.z * d);
}
)";

// Light is worked out per vertex; the max leaves faces turned from the light at the ambient level.
// Locations 4 to 11 take one Backend::Instance (16 + 9 + 4 floats), so that struct and this layout
// must change together. The view looks along -z, hence the minus in the fog distance.
inline constexpr const char* kMeshVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
// Per instance: model matrix, normal matrix and colour.
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec3 iNormal0;
layout(location = 9) in vec3 iNormal1;
layout(location = 10) in vec3 iNormal2;
layout(location = 11) in vec4 iColor;
uniform mat4 uViewProj;
uniform mat4 uView;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uLit;
uniform vec3 uFogColor;
out vec4 vColor;
#ifdef TEXTURED
out vec2 vUV;
out float vFog;
#endif
void main() {
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPos, 1.0);
    gl_Position = uViewProj * world;
    vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
    vec3 light = uAmbient + uLightColor * max(dot(n, -uLightDir), 0.0);
    vec4 base = iColor * aColor;
    vColor = vec4(mix(base.rgb, base.rgb * light, uLit), base.a);
    float fog = FogFactor(-(uView * world).z);
#ifdef TEXTURED
    vUV = aUV;
    vFog = fog;
#else
    // Without a texture the fog can be applied per vertex: one varying less per pixel.
    vColor.rgb = mix(uFogColor, vColor.rgb, fog);
#endif
}
)";

// A uniform declared in both stages needs one precision or the program does not link, so uFogColor
// is highp here to match the vertex stage's default.
inline constexpr const char* kMeshFs = R"(
precision mediump float;
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUV;
in float vFog;
uniform sampler2D uTex;
uniform highp vec3 uFogColor;  // shared with the vertex stage
#endif
out vec4 oColor;
void main() {
#ifdef TEXTURED
    vec4 c = vColor * texture(uTex, vUV);
    oColor = vec4(mix(uFogColor, c.rgb, vFog), c.a);
#else
    oColor = vColor;
#endif
}
)";

inline constexpr const char* kQuadVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aMode;
uniform mat4 uViewProj;
uniform mat4 uView;
out vec4 vColor;
out vec2 vUV;
out vec2 vMode;
out float vFog;
void main() {
    gl_Position = uViewProj * vec4(aPos, 1.0);
    vColor = aColor;
    vUV = aUV;
    vMode = aMode;
    vFog = FogFactor(-(uView * vec4(aPos, 1.0)).z);
}
)";

inline constexpr const char* kQuadFs = R"(
precision mediump float;
in vec4 vColor;
in vec2 vUV;
in vec2 vMode;
in float vFog;
uniform sampler2D uTex;
uniform vec3 uFogColor;
out vec4 oColor;
void main() {
#ifdef TEXT
    float s = texture(uTex, vUV).r;
    float w = max(fwidth(s) * 0.7, 1e-3);
    vec4 c = vec4(vColor.rgb, vColor.a * smoothstep(vMode.y - w, vMode.y + w, s));
#else
    vec4 c = vColor * texture(uTex, vUV);
#endif
    if (c.a < 0.004) discard;
    oColor = vec4(mix(uFogColor, c.rgb, vFog), c.a);
}
)";

// Maps pixels to clip space without flipping y: on an 800 x 600 screen (0, 0) becomes (-1, -1) and
// (400, 300) becomes (0, 0).
inline constexpr const char* kUiVs = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec2 aMode;
layout(location = 5) in vec4 aFill;
layout(location = 6) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUV;
out vec2 vLocal;
// The same on all four corners of a quad: flat, so a software rasteriser does not
// interpolate them per pixel.
flat out vec4 vShape;
flat out vec2 vMode;
flat out vec4 vFill;
flat out vec4 vColor;
void main() {
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vUV = aUV;
    vLocal = aLocal;
    vShape = aShape;
    vMode = aMode;
    vFill = aFill;
    vColor = aColor;
}
)";

// Shapes use a signed distance d, negative inside. A border of width 4 turns d = -2 into -2 (kept)
// and d = -6 into 2 (cut), leaving a band inside the edge. FillMask keeps what lies within the
// fill amount along x, along y or round the centre: amount 0.25 clockwise from origin 2 shows the
// quarter between top and right.
inline constexpr const char* kUiFs = R"(
precision highp float;
in vec2 vUV;
in vec2 vLocal;
flat in vec4 vShape;
flat in vec2 vMode;
flat in vec4 vFill;
flat in vec4 vColor;
uniform sampler2D uTex;
out vec4 oColor;
const float kTau = 6.2831853;

#ifdef FILL
float FillMask() {
    int m = int(vFill.x + 0.5);
    if (m == 0) return 1.0;
    vec2 n = vLocal / max(vShape.xy, vec2(1e-4)) * 0.5 + 0.5;
    float amount = vFill.y;
    int origin = int(vFill.z + 0.5);
    if (m == 1) return step(origin == 1 ? 1.0 - n.x : n.x, amount);
    if (m == 2) return step(origin == 1 ? 1.0 - n.y : n.y, amount);
    vec2 d = origin == 0 ? vec2(0.0, -1.0) : origin == 1 ? vec2(1.0, 0.0)
           : origin == 2 ? vec2(0.0, 1.0) : vec2(-1.0, 0.0);
    vec2 p = vLocal / max(vShape.xy, vec2(1e-4));
    float ccw = atan(d.x * p.y - d.y * p.x, dot(d, p));
    float a = vFill.w > 0.5 ? -ccw : ccw;
    if (a < 0.0) a += kTau;
    return step(a / kTau, amount);
}
#endif

void main() {
#if defined(TEXT)
    float s = texture(uTex, vUV).r;
    float w = max(fwidth(s) * 0.7, 1e-3);
    vec4 c = vec4(vColor.rgb, vColor.a * smoothstep(vMode.y - w, vMode.y + w, s));
#elif defined(SHAPE)
    vec2 b = vShape.xy;
    float d;
    if (vMode.x > 2.5) {  // ellipse
        float k = min(b.x, b.y);
        d = (length(vLocal / max(b, vec2(1e-4))) - 1.0) * k;
    } else {  // rounded box
        float r = min(vShape.z, min(b.x, b.y));
        vec2 q = abs(vLocal) - b + r;
        d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    }
    if (vShape.w > 0.0) d = abs(d + vShape.w * 0.5) - vShape.w * 0.5;
    float aa = max(fwidth(d), 1e-4);
    vec4 c = vec4(vColor.rgb, vColor.a * clamp(0.5 - d / aa, 0.0, 1.0));
#else
    vec4 c = vColor * texture(uTex, vUV);
#endif
#ifdef FILL
    c.a *= FillMask();
#endif
    if (c.a < 0.002) discard;
    oColor = c;
}
)";

}  // namespace rt::gl::shaders
