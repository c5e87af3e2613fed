/*
 * Builds shader programs, mirrors engine textures as GL textures, and gathers textured triangles
 * on the CPU until they can go out in one draw. Batch::Quad and Batch::Triangle append vertices
 * under one current texture name; when that name changes, or Begin or Flush is called, the pending
 * vertices are copied through StreamBuffer::Upload and drawn. Batch::Initialize has to succeed
 * before any drawing, and Begin has to set the matrix before the first triangles go out. The
 * destructors check HasCurrentContext before they touch GL, as they may run after the context is
 * gone.
 */
#include "app/gl/GlDevice.h"

#include "app/gl/GlApi.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#else
#include <dlfcn.h>
#endif

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Log.h"
#include "platform/core/Texture.h"

namespace app::gl {

namespace {

// The preamble and the stage source go to GL as two strings, joined in that order; the null length
// array means each ends at its terminator. Returns 0 after logging at most 1023 characters of the
// compiler's message.
unsigned CompileStage(const char* name, GLenum stage, const char* source) {
    GLuint s = glCreateShader(stage);
    const char* parts[] = {kShaderPreamble, source};
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetShaderInfoLog(s, sizeof info, nullptr, info);
        platform::Log::Error(std::string("GlRenderer: shader ") + name +
                             " did not compile: " + info);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

const char* kBatchVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// The cutoff is about half of one 8-bit alpha step (1 / 255 is roughly 0.0039). A discarded
// fragment writes no depth either, so clear parts of a picture hide nothing when the caller has
// depth writes on.
const char* kBatchFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 oColor;
void main() {
    oColor = texture(uTex, vUv) * vColor;
    if (oColor.a <= 0.002) discard;
}
)";

}  // namespace

#ifdef __EMSCRIPTEN__
bool HasCurrentContext() {
    return emscripten_webgl_get_current_context() != 0;
}

// Follows the scale of epoxy_gl_version in the other build, ten times the major version plus the
// minor, so 3.0 is 30. Gives 0 when no context is current or its attributes can't be read.
int ContextVersion() {
    // WebGL 2 is OpenGL ES 3.0; a WebGL 1 context has no vertex arrays or instancing.
    EmscriptenWebGLContextAttributes attributes;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_get_current_context();
    if (!context ||
        emscripten_webgl_get_context_attributes(context, &attributes) != EMSCRIPTEN_RESULT_SUCCESS)
        return 0;
    return attributes.majorVersion >= 2 ? 30 : 20;
}
#else
int ContextVersion() {
    return epoxy_gl_version();
}

bool HasCurrentContext() {
    using GetCurrent = void* (*)();
    const std::pair<const char*, const char*> probes[] = {{"libGLX.so.0", "glXGetCurrentContext"},
                                                          {"libGL.so.1", "glXGetCurrentContext"},
                                                          {"libEGL.so.1", "eglGetCurrentContext"}};
    for (const auto& [lib, fn] : probes) {
        // Only libraries the process already loaded: a context can live in no other.
        void* handle = dlopen(lib, RTLD_LAZY | RTLD_NOLOAD);
        if (!handle) continue;
        auto get = reinterpret_cast<GetCurrent>(dlsym(handle, fn));
        const bool current = get && get() != nullptr;
        // A successful dlopen takes a reference even with RTLD_NOLOAD, so it is given back before
        // the result is acted on.
        dlclose(handle);
        if (current) return true;
    }
    return false;
}
#endif

// Both stages are compiled before either result is checked, so one run logs the errors of both.
// The caller owns the returned program.
unsigned CompileProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
    GLuint vs = CompileStage(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = CompileStage(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetProgramInfoLog(p, sizeof info, nullptr, info);
        platform::Log::Error(std::string("GlRenderer: program ") + name + " did not link: " + info);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

TextureCache::~TextureCache() {
    if (!HasCurrentContext()) return;  // the context and its objects are already gone
    for (auto& [key, e] : entries_) glDeleteTextures(1, &e.id);
    if (white_) glDeleteTextures(1, &white_);
}

unsigned TextureCache::White() {
    if (!white_) {
        const std::uint8_t px[4] = {255, 255, 255, 255};
        glGenTextures(1, &white_);
        glBindTexture(GL_TEXTURE_2D, white_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
        // GL's default minifying filter reads mipmaps, and only level 0 exists, so without this
        // the texture would be incomplete and not sample as white.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return white_;
}

unsigned TextureCache::Get(const std::shared_ptr<platform::Texture>& texture) {
    if (!texture) return White();
    Entry& e = entries_[texture.get()];
    if (e.id && e.owner.expired()) {
        // Another texture now lives at the address of a freed one.
        glDeleteTextures(1, &e.id);
        e = Entry{};
    }
    // A hit returns with no GL call, before the pixels or the filter are looked at. The owner
    // check has to come first, since a new texture at an old address may carry the same version
    // number.
    if (e.id && e.version == texture->Version()) return e.id;
    if (!e.id) glGenTextures(1, &e.id);
    e.owner = texture;
    e.version = texture->Version();
    const int w = texture->Width(), h = texture->Height();
    const auto& px = texture->Pixels();
    // Texture rows run from the top; GL's first row is the bottom (v = 0).
    std::vector<std::uint8_t> flipped(px.size());
    // Four bytes per pixel. With h = 4, source row 0 lands in row 3 and source row 3 in row 0.
    const std::size_t row = std::size_t(w) * 4;
    for (int y = 0; y < h; ++y)
        std::copy_n(px.begin() + std::ptrdiff_t(std::size_t(y) * row), row,
                    flipped.begin() + std::ptrdiff_t(std::size_t(h - 1 - y) * row));
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    const GLint filter =
        texture->filter == platform::Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    ++uploads_;
    return e.id;
}

// Batch remembers a texture by its bare GL name, so triangles pending with a dead texture have to
// be flushed before this deletes it.
void TextureCache::Collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

StreamBuffer::~StreamBuffer() {
    if (id_ && HasCurrentContext()) glDeleteBuffers(1, &id_);
}

void StreamBuffer::Initialize() {
    if (!id_) glGenBuffers(1, &id_);
}

std::size_t StreamBuffer::Upload(const void* data, std::size_t bytes, std::size_t align) {
    glBindBuffer(GL_ARRAY_BUFFER, id_);
    // Rounds up to a multiple of align, which must not be 0 but need not be a power of two: cursor
    // 100 with align 24 gives 123 / 24 * 24 = 120.
    std::size_t at = (cursor_ + align - 1) / align * align;
    if (at + bytes > capacity_) {
        constexpr std::size_t kFirstStore = 256 * 1024;
        // With a store of 262144 bytes, 48000 bytes at offset 240000 would end at 288000, so the
        // store becomes 524288. The offset stays 240000, and the buffer keeps its name, so the
        // attribute pointers recorded in Batch's vertex array stay valid.
        std::size_t grown = std::max(capacity_ * 2, kFirstStore);
        while (grown < at + bytes) grown *= 2;
        capacity_ = grown;
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_), nullptr, GL_STREAM_DRAW);
        ++stores_;
    }
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(at), GLsizeiptr(bytes), data);
    cursor_ = at + bytes;
    return at;
}

Batch::~Batch() {
    if (!HasCurrentContext()) return;
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (program_) glDeleteProgram(program_);
}

bool Batch::Initialize() {
    program_ = CompileProgram("batch", kBatchVertex, kBatchFragment);
    if (!program_) return false;
    viewProjLoc_ = glGetUniformLocation(program_, "uViewProj");
    textureLoc_ = glGetUniformLocation(program_, "uTex");
    glGenVertexArrays(1, &vao_);
    buffer_.Initialize();
    glBindVertexArray(vao_);
    // glVertexAttribPointer records the buffer bound at the time of the call, so this has to
    // precede the three attribute setups.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Id());
    const GLsizei stride = sizeof(BatchVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(BatchVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(BatchVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(BatchVertex, r)));
    glBindVertexArray(0);
    vertices_.reserve(6 * 4096);
    return true;
}

void Batch::Begin(const platform::Matrix4& viewProj) {
    // Pending vertices belong to the previous matrix and must be drawn before the uniform changes.
    Flush();
    glUseProgram(program_);
    glUniformMatrix4fv(viewProjLoc_, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform1i(textureLoc_, 0);
}

void Batch::Use(unsigned texture) {
    // Flush binds texture_, so the new name is stored only after the old triangles are out.
    if (texture != texture_ && !vertices_.empty()) Flush();
    texture_ = texture;
}

void Batch::Quad(unsigned texture, const platform::Vector3 corners[4],
                 const platform::Vector2 uv[4], const platform::Color& color) {
    const platform::Color colors[4] = {color, color, color, color};
    Quad(texture, corners, uv, colors);
}

void Batch::Quad(unsigned texture, const platform::Vector3 corners[4],
                 const platform::Vector2 uv[4], const platform::Color colors[4]) {
    Use(texture);
    // Triangles 0-1-2 and 0-2-3 share the diagonal from corner 0 to corner 2 and keep the same
    // winding.
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    for (int i : kOrder) {
        const auto& c = colors[i];
        vertices_.push_back({corners[i].x, corners[i].y, corners[i].z, uv[i].x, uv[i].y,
                             ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)});
    }
}

void Batch::Triangle(unsigned texture, const platform::Vector3 corners[3],
                     const platform::Vector2 uv[3], const platform::Color& c) {
    Use(texture);
    for (int i = 0; i < 3; ++i)
        vertices_.push_back({corners[i].x, corners[i].y, corners[i].z, uv[i].x, uv[i].y,
                             ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)});
}

void Batch::Flush() {
    if (vertices_.empty()) return;
    glUseProgram(program_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    const std::size_t at = buffer_.Upload(vertices_.data(), vertices_.size() * sizeof(BatchVertex),
                                          sizeof(BatchVertex));
    // Upload aligned the offset to the vertex size, so the division is exact: with 24-byte
    // vertices, offset 1200 gives first vertex 50.
    glDrawArrays(GL_TRIANGLES, GLint(at / sizeof(BatchVertex)), GLsizei(vertices_.size()));
    glBindVertexArray(0);
    vertices_.clear();
    ++drawCalls;
}

}  // namespace app::gl
