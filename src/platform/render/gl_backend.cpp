/*
 * Draws meshes, world quads and the batched interface with OpenGL ES 3, and copies meshes, images
 * and the glyph atlas to the GPU when their version has changed. Init must succeed first; in a
 * frame, BeginFrame leads and SetScene comes before DrawMesh or DrawQuads, which reuse the
 * uniforms and fog it stored. Draw2d turns depth testing off, and SetScene turns it on again. A
 * backend's id is stamped on mesh buffers, so names from another context are not reused. Released
 * meshes wait in a queue that BeginFrame or the destructor empties.
 */
#include "platform/render/gl_backend.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <string>

#include "platform/render/draw2d_batch.h"
#include "platform/render/font.h"
#include "platform/render/gl_shaders.h"
#include "platform/services/log.h"

namespace rt::gl {

namespace {

uint32_t g_liveBackend = 0;  // id of the backend whose context is current
// 0 is kept free to mean no backend, both in g_liveBackend and in a mesh's context.
uint32_t g_nextId = 1;
std::vector<Mesh::Gpu> g_deadMeshes;

// extra goes between the version line and the body, since #version must come first in the source
// and the defines must precede the code that tests them. Returns 0 on failure, after logging the
// driver's message.
GLuint Compile(GLenum type, const char* body, const char* extra) {
    std::string src = "#version 300 es\n";
    if (extra) src += extra;
    src += body;
    GLuint s = glCreateShader(type);
    const char* p = src.c_str();
    glShaderSource(s, 1, &p, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetShaderInfoLog(s, sizeof info, nullptr, info);
        log::Error(std::string("render: shader does not compile: ") + info);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

GLuint Program(const char* vs, const char* fs, const char* vsExtra, const char* fsExtra) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs, vsExtra);
    GLuint f = Compile(GL_FRAGMENT_SHADER, fs, fsExtra);
    if (!v || !f) return 0;
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetProgramInfoLog(p, sizeof info, nullptr, info);
        log::Error(std::string("render: shaders do not link: ") + info);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

// The pointer call records the buffer now bound to GL_ARRAY_BUFFER into the bound vertex array, so
// both must be bound before this. offset is in bytes from the start of that buffer.
void Attrib(GLuint loc, int n, GLenum type, bool norm, size_t stride, size_t offset) {
    glEnableVertexAttribArray(loc);
    glVertexAttribPointer(loc, n, type, norm ? GL_TRUE : GL_FALSE, GLsizei(stride),
                          reinterpret_cast<const void*>(offset));
}

// A fresh store each time (orphaning) so the driver never waits on the previous draw.
void UploadDynamic(GLuint vbo, size_t& capacity, const void* data, size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), data, GL_STREAM_DRAW);
    capacity = bytes;
}

// Normals need the inverse transpose to stay perpendicular to a surface under uneven scaling: a
// scale of (2, 1, 1) gives (0.5, 1, 1). Their length is not restored here.
void NormalMatrix(const Mat4& m, float out[9]) {
    Mat4 inv = m.Inverse();
    // Inverse transpose of the upper 3x3, column-major.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[c * 3 + r] = inv.at(c, r);
}

}  // namespace

void ReleaseMesh(Mesh::Gpu& g) {
    // Names from another context must not be deleted in this one, where the same number may be a
    // different object; they are just dropped.
    if (g.context && g.context == g_liveBackend) g_deadMeshes.push_back(g);
    g = Mesh::Gpu{};
}

Backend::~Backend() {
    if (!ok_) return;
    for (auto& g : g_deadMeshes) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ibo);
    }
    g_deadMeshes.clear();
    // The texture records belong to draw2d and outlive the backend. Clearing the names and
    // uploadedVersion keeps a later backend from binding deleted textures.
    for (auto& t : draw2d::batch::AllTextures()) {
        if (t.gl) glDeleteTextures(1, &t.gl);
        if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
        t.gl = 0;
        t.fbo = 0;
        t.uploadedVersion = 0;
    }
    for (auto& d : targetDepth_) glDeleteRenderbuffers(1, &d.rb);
    targetDepth_.clear();
    GLuint bufs[4] = {quadVbo_, uiVbo_, quadIbo_, instanceVbo_};
    glDeleteBuffers(4, bufs);
    GLuint vaos[2] = {quadVao_, uiVao_};
    glDeleteVertexArrays(2, vaos);
    GLuint texs[2] = {whiteTex_, atlasTex_};
    glDeleteTextures(2, texs);
    for (GLuint p : meshProg_) glDeleteProgram(p);
    for (GLuint p : quadProg_) glDeleteProgram(p);
    for (GLuint p : uiProg_) glDeleteProgram(p);
    // Meshes still holding buffers of this context will upload again in the next one.
    if (g_liveBackend == id_) g_liveBackend = 0;
}

bool Backend::Init() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version) {
        log::Error("render: no GL context");
        return false;
    }
    auto U = [](GLuint p, const char* n) { return glGetUniformLocation(p, n); };
    static const char* kMeshDefs[2] = {"", "#define TEXTURED 1\n"};
    for (int v = 0; v < 2; ++v) {
        const std::string vsDefs = std::string(kMeshDefs[v]) + shaders::kFogFn;
        GLuint p = meshProg_[v] =
            Program(shaders::kMeshVs, shaders::kMeshFs, vsDefs.c_str(), kMeshDefs[v]);
        if (!p) return false;
        // The order must match the members of the location struct. A uniform the linker removed
        // gets -1, which glUniform ignores, so the variants need no special case later.
        ml_[v] = {U(p, "uViewProj"),   U(p, "uView"),     U(p, "uLightDir"),
                  U(p, "uLightColor"), U(p, "uAmbient"),  U(p, "uLit"),
                  U(p, "uFog"),        U(p, "uFogColor"), U(p, "uTex")};
    }
    static const char* kQuadDefs[2] = {"", "#define TEXT 1\n"};
    for (int v = 0; v < 2; ++v) {
        GLuint p = quadProg_[v] =
            Program(shaders::kQuadVs, shaders::kQuadFs, shaders::kFogFn, kQuadDefs[v]);
        if (!p) return false;
        ql_[v] = {U(p, "uViewProj"), U(p, "uView"), U(p, "uFog"), U(p, "uFogColor"), U(p, "uTex")};
    }
    static const char* kUiKinds[3] = {"", "#define SHAPE 1\n", "#define TEXT 1\n"};
    for (int v = 0; v < kUiVariants; ++v) {
        // The program number is the kind, plus 3 for a fill: v = 4 gives SHAPE with FILL. Batches
        // index uiProg_ with the same number, so the order here must agree with draw2d.
        std::string defs = std::string(kUiKinds[v % 3]) + (v >= 3 ? "#define FILL 1\n" : "");
        GLuint p = uiProg_[v] = Program(shaders::kUiVs, shaders::kUiFs, nullptr, defs.c_str());
        if (!p) return false;
        ul_[v] = {U(p, "uScreen"), U(p, "uTex")};
    }

    glGenTextures(1, &whiteTex_);
    glBindTexture(GL_TEXTURE_2D, whiteTex_);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenBuffers(1, &quadIbo_);
    glGenBuffers(1, &instanceVbo_);
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    // The index buffer binding is stored in the vertex array. Both quad layouts point at quadIbo_,
    // so growing it under the same name serves both without binding it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
    constexpr size_t qs = sizeof(QuadVertex);
    Attrib(0, 3, GL_FLOAT, false, qs, offsetof(QuadVertex, x));
    Attrib(1, 2, GL_FLOAT, false, qs, offsetof(QuadVertex, u));
    Attrib(2, 4, GL_UNSIGNED_BYTE, true, qs, offsetof(QuadVertex, rgba));
    Attrib(3, 2, GL_FLOAT, false, qs, offsetof(QuadVertex, mode));

    using V = draw2d::batch::Vertex;
    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiVbo_);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
    Attrib(0, 2, GL_FLOAT, false, sizeof(V), offsetof(V, x));
    Attrib(1, 2, GL_FLOAT, false, sizeof(V), offsetof(V, u));
    Attrib(2, 2, GL_FLOAT, false, sizeof(V), offsetof(V, lx));
    Attrib(3, 4, GL_FLOAT, false, sizeof(V), offsetof(V, hw));
    Attrib(4, 2, GL_FLOAT, false, sizeof(V), offsetof(V, mode));
    Attrib(5, 4, GL_FLOAT, false, sizeof(V), offsetof(V, fill));
    Attrib(6, 4, GL_UNSIGNED_BYTE, true, sizeof(V), offsetof(V, rgba));
    glBindVertexArray(0);
    EnsureQuadIndices(1024);

    id_ = g_nextId++;
    g_liveBackend = id_;
    ok_ = glGetError() == GL_NO_ERROR;
    if (!ok_)
        log::Error("render: GL set-up failed");
    else
        log::Info(std::string("render: GL ") + version);
    return ok_;
}

// Makes the shared index buffer cover this many quads, at least doubling so that growth stays
// rare: with room for 1024, a request for 1500 makes 2048. Quad 2 gets 8, 9, 10, 8, 10, 11, so its
// four vertices must go round the outline. Growing leaves no vertex array bound, so callers bind
// theirs afterwards.
void Backend::EnsureQuadIndices(size_t quads) {
    if (quads <= quadIndexCount_ / 6) return;
    size_t n = std::max(quads, quadIndexCount_ / 6 * 2);
    std::vector<uint32_t> idx(n * 6);
    for (size_t q = 0; q < n; ++q) {
        uint32_t b = uint32_t(q * 4);
        const uint32_t k[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
        std::copy(k, k + 6, idx.begin() + ptrdiff_t(q * 6));
    }
    // Without this, the bind below would replace the index buffer of whichever vertex array is
    // bound, such as a mesh's.
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * 4), idx.data(), GL_STATIC_DRAW);
    quadIndexCount_ = idx.size();
}

// Deletes the queued meshes as well as textures no longer live, so this backend's context must be
// current. The texture records stay in the list; just their GL names are cleared.
void Backend::DropDeadTextures() {
    for (auto& g : g_deadMeshes) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ibo);
    }
    g_deadMeshes.clear();
    for (auto& t : draw2d::batch::AllTextures())
        if (!t.live && t.gl) {
            glDeleteTextures(1, &t.gl);
            if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
            t.gl = 0;
            t.fbo = 0;
            t.uploadedVersion = 0;
        }
}

// Starts drawing into a square tile of a target texture and clears just that tile. Calls may
// follow each other without EndTarget; the framebuffer to return to is saved on the first one.
// False means there is nothing to draw into: the id is unknown, not a target, or its framebuffer
// is incomplete.
bool Backend::BeginTarget(draw2d::TextureId id, int x, int y, int side) {
    draw2d::batch::Texture* t = draw2d::batch::GetTexture(id);
    if (!t || !t->renderTarget) return false;
    // The frame's own framebuffer, to go back to (not always 0 under every window system).
    if (!inTarget_) {
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        screenFbo_ = bound;
        inTarget_ = true;
    }
    // Gives the texture its storage first, because a framebuffer is complete only when the
    // attached image has a size.
    const GLuint tex = ImageTexture(id);
    t = draw2d::batch::GetTexture(id);
    // Every target of one size shares one depth buffer: they are drawn one after another.
    GLuint depth = 0;
    for (auto& d : targetDepth_)
        if (d.w == t->w && d.h == t->h) depth = d.rb;
    if (!depth) {
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, t->w, t->h);
        targetDepth_.push_back({t->w, t->h, depth});
    }
    if (!t->fbo) {
        glGenFramebuffers(1, &t->fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            log::Error("gl: a render target is not usable");
            glBindFramebuffer(GL_FRAMEBUFFER, GLuint(screenFbo_));
            return false;
        }
    }
    // One framebuffer switch per atlas: the tiles of one target follow each other.
    if (boundTarget_ != t->fbo) {
        glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
        boundTarget_ = t->fbo;
    }
    glViewport(x, y, side, side);
    // glClear ignores the viewport but obeys the scissor, so this keeps the neighbouring tiles of
    // the atlas.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, side, side);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClearDepthf(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFrontFace(GL_CCW);
    return true;
}

// Does nothing without a BeginTarget before it. Clearing boundTarget_ matters: the screen is bound
// again, so the next BeginTarget must not skip its bind.
void Backend::EndTarget(int width, int height) {
    if (!inTarget_) return;
    inTarget_ = false;
    boundTarget_ = 0;
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(screenFbo_));
    glFrontFace(GL_CW);
    glViewport(0, 0, width, height);
}

void Backend::BeginFrame(int width, int height) {
    g_liveBackend = id_;
    DropDeadTextures();
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

void Backend::Clear(bool color, Color c, bool depth) {
    GLbitfield bits = 0;
    if (color) {
        glClearColor(c.r, c.g, c.b, 1);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        glDepthMask(GL_TRUE);
        glClearDepthf(1);
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (bits) glClear(bits);
}

// Uniforms belong to a program, so the values go to both variants of the mesh and quad programs
// here, once per scene. p is kept because the draws set fog again from it for their own material.
void Backend::SetScene(const SceneParams& p) {
    scene_ = p;
    const float fog[4] = {p.fog ? 1.0f : 0.0f, float(p.fogMode), p.fogA, p.fogB};
    for (int v = 0; v < 2; ++v) {
        const MeshLoc& l = ml_[v];
        glUseProgram(meshProg_[v]);
        glUniformMatrix4fv(l.viewProj, 1, GL_FALSE, p.viewProj.m);
        glUniformMatrix4fv(l.view, 1, GL_FALSE, p.view.m);
        glUniform3f(l.lightDir, p.lightDir.x, p.lightDir.y, p.lightDir.z);
        glUniform3f(l.lightColor, p.lightColor.r, p.lightColor.g, p.lightColor.b);
        glUniform3f(l.ambient, p.ambient.r, p.ambient.g, p.ambient.b);
        glUniform4fv(l.fog, 1, fog);
        glUniform1i(l.tex, 0);
        const QuadLoc& q = ql_[v];
        glUseProgram(quadProg_[v]);
        glUniformMatrix4fv(q.viewProj, 1, GL_FALSE, p.viewProj.m);
        glUniformMatrix4fv(q.view, 1, GL_FALSE, p.view.m);
        glUniform4fv(q.fog, 1, fog);
        glUniform1i(q.tex, 0);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Generators wind outward faces so that, after the view's handedness flip, they run
    // clockwise on screen (counter-clockwise in a render target, which is drawn upside down).
    glFrontFace(inTarget_ ? GL_CCW : GL_CW);
    glCullFace(GL_BACK);
}

// Blended draws are still hidden by nearer opaque things but write no depth, so they do not hide
// what is drawn after them. Opaque things should therefore be drawn first.
void Backend::SetBlend(BlendMode b) {
    if (b == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        return;
    }
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    // Additive leaves the target's alpha as it was. The other mode adds up coverage: 0.5 over 0
    // gives 0.5, and 0.5 over that gives 0.75, which a transparent render target needs.
    if (b == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Refreshes the mesh's GPU copy, returning early when context and version both match. Names from
// another context are forgotten, not deleted. The early return does not bind the vertex array, so
// DrawMesh binds it itself.
void Backend::Upload(const Mesh& m) {
    m.Build();
    Mesh::Gpu& g = m.gpu;
    if (g.context != id_) g = Mesh::Gpu{};
    if (g.vao && g.version == m.version()) return;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m.vertices.size() * sizeof(MeshVertex)),
                 m.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    // Two bytes per index, matching GL_UNSIGNED_SHORT in DrawMesh, so a mesh can address at most
    // 65536 vertices.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.indices.size() * 2), m.indices.data(),
                 GL_STATIC_DRAW);
    constexpr size_t s = sizeof(MeshVertex);
    Attrib(0, 3, GL_FLOAT, false, s, offsetof(MeshVertex, position));
    Attrib(1, 3, GL_FLOAT, false, s, offsetof(MeshVertex, normal));
    Attrib(2, 2, GL_FLOAT, false, s, offsetof(MeshVertex, uv));
    Attrib(3, 4, GL_FLOAT, false, s, offsetof(MeshVertex, color));
    // Instance attributes come from the shared instance buffer, refilled for each draw.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    constexpr size_t is = sizeof(Instance);
    // An attribute holds at most four floats, so the matrix takes locations 4 to 7, one column
    // each at byte offsets 0, 16, 32 and 48. The normal matrix takes 8 to 10 in steps of 12 bytes,
    // and the colour takes 11.
    for (int c = 0; c < 4; ++c)
        Attrib(4 + c, 4, GL_FLOAT, false, is, offsetof(Instance, model) + 16 * c);
    for (int c = 0; c < 3; ++c)
        Attrib(8 + c, 3, GL_FLOAT, false, is, offsetof(Instance, normal) + 12 * c);
    Attrib(11, 4, GL_FLOAT, false, is, offsetof(Instance, color));
    // Divisor 1 moves these on once per instance; without it each vertex would read the next
    // instance.
    for (int a = 4; a < 12; ++a) glVertexAttribDivisor(GLuint(a), 1);
    g.version = m.version();
    g.context = id_;
}

// Falls back to the white texel for an unknown id. A changed version uploads the whole image,
// which binds it to the active unit, so callers bind what they need after this call.
uint32_t Backend::ImageTexture(draw2d::TextureId id) {
    draw2d::batch::Texture* t = draw2d::batch::GetTexture(id);
    if (!t) return whiteTex_;
    if (!t->gl) glGenTextures(1, &t->gl);
    if (t->uploadedVersion != t->version) {
        glBindTexture(GL_TEXTURE_2D, t->gl);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->w, t->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t->rgba.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        t->uploadedVersion = t->version;
    }
    return t->gl;
}

// Uploads everything when the texture is new or the atlas was reset, otherwise just the rows baked
// since last time. A reset empties the dirty range, so without the version test old glyphs would
// stay on the GPU.
uint32_t Backend::AtlasTexture() {
    const int n = fonts::kAtlasSize;
    if (!atlasTex_ || atlasVersion_ != fonts::AtlasVersion()) {
        if (!atlasTex_) glGenTextures(1, &atlasTex_);
        glBindTexture(GL_TEXTURE_2D, atlasTex_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, n, n, 0, GL_RED, GL_UNSIGNED_BYTE,
                     fonts::AtlasPixels());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        atlasVersion_ = fonts::AtlasVersion();
        fonts::ClearDirty();
        return atlasTex_;
    }
    int b, e;
    fonts::DirtyRows(b, e);
    if (e > b) {
        glBindTexture(GL_TEXTURE_2D, atlasTex_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, b, n, e - b, GL_RED, GL_UNSIGNED_BYTE,
                        fonts::AtlasPixels() + size_t(b) * n);
        fonts::ClearDirty();
    }
    return atlasTex_;
}

void Backend::MakeInstance(const Mat4& model, Color c, Instance& out) {
    std::copy(model.m, model.m + 16, out.model);
    NormalMatrix(model, out.normal);
    out.color[0] = c.r;
    out.color[1] = c.g;
    out.color[2] = c.b;
    out.color[3] = c.a;
}

void Backend::DrawMesh(const Mesh& m, const Instance* inst, size_t n, const Material& mat) {
    m.Build();
    if (m.indices.empty() || n == 0) return;
    Upload(m);
    const int v = mat.texture && draw2d::batch::GetTexture(mat.texture) ? 1 : 0;
    const MeshLoc& ml = ml_[v];
    glUseProgram(meshProg_[v]);
    glUniform1f(ml.lit, mat.lit ? 1.0f : 0.0f);
    // A material may stretch the fog's distances (far scenery keeps its shape longer).
    const float fs = mat.fogScale > 0 ? mat.fogScale : 1.0f;
    const bool linear = scene_.fogMode == 0;
    // In mode 0 both numbers are distances and grow with the scale: 10 and 50 at scale 2 become 20
    // and 100. In other modes fogA is divided instead, so 0.02 becomes 0.01.
    const float fog[4] = {scene_.fog && mat.fog ? 1.0f : 0.0f, float(scene_.fogMode),
                          linear ? scene_.fogA * fs : scene_.fogA / fs, scene_.fogB * fs};
    glUniform4fv(ml.fog, 1, fog);
    // Additive glows fade to nothing in fog rather than to the fog colour.
    Color fc = mat.blend == BlendMode::Additive ? Color::Black() : scene_.fogColor;
    glUniform3f(ml.fogColor, fc.r, fc.g, fc.b);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, v ? ImageTexture(mat.texture) : whiteTex_);
    SetBlend(mat.blend);
    if (mat.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    glBindVertexArray(m.gpu.vao);
    // The mesh's vertex array refers to instanceVbo_ by name, so the new contents are picked up
    // without setting the attributes again.
    UploadDynamic(instanceVbo_, instanceBytes_, inst, n * sizeof(Instance));
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(m.indices.size()), GL_UNSIGNED_SHORT, nullptr,
                            GLsizei(n));
}

void Backend::DrawQuads(const QuadVertex* v, size_t quads, QuadTex tex, draw2d::TextureId image,
                        BlendMode blend, bool fog) {
    if (!quads) return;
    EnsureQuadIndices(quads);
    GLuint t = tex == QuadTex::Atlas   ? AtlasTexture()
               : tex == QuadTex::Image ? ImageTexture(image)
                                       : whiteTex_;
    const int variant = tex == QuadTex::Atlas ? 1 : 0;
    const QuadLoc& ql = ql_[variant];
    glUseProgram(quadProg_[variant]);
    const float f[4] = {scene_.fog && fog ? 1.0f : 0.0f, float(scene_.fogMode), scene_.fogA,
                        scene_.fogB};
    glUniform4fv(ql.fog, 1, f);
    Color fc = blend == BlendMode::Additive ? Color::Black() : scene_.fogColor;
    glUniform3f(ql.fogColor, fc.r, fc.g, fc.b);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, t);
    SetBlend(blend);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(quadVao_);
    UploadDynamic(quadVbo_, quadVboBytes_, v, quads * 4 * sizeof(QuadVertex));
    glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_INT, nullptr);
}

// Draws the interface over what is already there, in batch order; depth is off, so order alone
// decides what is on top. One vertex upload serves the whole call, and batches pick their range
// from it.
void Backend::Draw2d(int width, int height) {
    const auto& verts = draw2d::batch::Vertices();
    const auto& batches = draw2d::batch::Batches();
    if (verts.empty()) return;
    EnsureQuadIndices(verts.size() / 4);
    // Bind the atlas first: text added this frame may have grown it.
    GLuint atlas = AtlasTexture();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    int current = -1;
    glBindVertexArray(uiVao_);
    UploadDynamic(uiVbo_, uiVboBytes_, verts.data(), verts.size() * sizeof(verts[0]));
    glActiveTexture(GL_TEXTURE0);
    for (const auto& b : batches) {
        if (!b.quadCount) continue;
        using draw2d::batch::TexKind;
        GLuint t = b.kind == TexKind::Atlas   ? atlas
                   : b.kind == TexKind::Image ? ImageTexture(b.image)
                                              : whiteTex_;
        if (b.program != current) {
            current = b.program;
            glUseProgram(uiProg_[current]);
            glUniform2f(ul_[current].screen, float(width), float(height));
            glUniform1i(ul_[current].tex, 0);
        }
        glBindTexture(GL_TEXTURE_2D, t);
        if (b.clip) {
            glEnable(GL_SCISSOR_TEST);
            // Negative sizes are raised to 0 because glScissor rejects them and would keep the
            // previous rectangle. With 0 nothing of the batch is drawn.
            glScissor(b.clipRect[0], b.clipRect[1], std::max(0, b.clipRect[2]),
                      std::max(0, b.clipRect[3]));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // The offset is in bytes, six four-byte indices per quad: firstQuad 10 starts at 240.
        glDrawElements(GL_TRIANGLES, GLsizei(b.quadCount * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(size_t(b.firstQuad) * 6 * 4));
    }
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

// Copies the bound framebuffer as opaque RGBA with the top row first. It must run before the
// buffers are swapped, as the back buffer's contents are undefined after that. rgba is left as it
// was on failure.
bool Backend::ReadPixels(int w, int h, std::vector<uint8_t>& rgba) {
    if (!ok_ || w <= 0 || h <= 0) return false;
    std::vector<uint8_t> raw(size_t(w) * size_t(h) * 4);
    // Reads out errors left by the frame, so that the check after glReadPixels reports on the read
    // alone.
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError())
        log::Warning("render: GL error " + std::to_string(e) + " during the frame");
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    if (GLenum e = glGetError(); e != GL_NO_ERROR) {
        log::Error("render: cannot read the frame back (GL error " + std::to_string(e) + ")");
        return false;
    }
    rgba.resize(raw.size());
    const size_t row = size_t(w) * 4;
    for (int y = 0; y < h; ++y) {
        // GL puts row 0 at the bottom: with h = 600, output row 0 comes from row 599.
        const uint8_t* src = raw.data() + size_t(h - 1 - y) * row;
        uint8_t* dst = rgba.data() + size_t(y) * row;
        std::copy(src, src + row, dst);
        // Interface blending leaves alpha below 1; a picture should be opaque.
        for (size_t x = 3; x < row; x += 4) dst[x] = 255;
    }
    return true;
}

}  // namespace rt::gl
