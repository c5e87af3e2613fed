#pragma once
// Shared pieces of the GL renderer: shader programs, the texture cache and the batcher of
// textured, coloured triangles. Private to spawnfield_gl; GL types are kept out of this header.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"

namespace platform {
class Texture;
}

namespace app::gl {

/// True when the calling thread has a current GLX or EGL context (checked without GL calls, so
/// it is safe after the context was destroyed).
bool HasCurrentContext();

/// Links a program from vertex and fragment sources; 0 with an error logged on failure.
unsigned CompileProgram(const char* name, const char* vertexSource, const char* fragmentSource);

/// GL textures of platform::Texture objects, uploaded on first use and again when the
/// texture's Version() changes; freed when the texture is gone.
class TextureCache {
  public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();
    /// The GL name for texture (the white texture for null).
    unsigned Get(const std::shared_ptr<platform::Texture>& texture);
    /// A 1 x 1 opaque white texture.
    unsigned White();
    /// Frees textures whose owners are gone.
    void Collect();
    int Uploads() const { return uploads_; }

  private:
    struct Entry {
        std::weak_ptr<platform::Texture> owner;
        unsigned id = 0;
        std::uint64_t version = 0;
    };
    std::unordered_map<const platform::Texture*, Entry> entries_;
    unsigned white_ = 0;
    int uploads_ = 0;
};

/// An array buffer that the frame's vertices stream into: each upload goes after the last one of
/// the frame, so nothing the GPU may still read is overwritten; when a frame needs more room the
/// store is made twice as large (the old one is left to draws still pending), and once the
/// largest frame fits it is never made again.
class StreamBuffer {
  public:
    StreamBuffer() = default;
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;
    ~StreamBuffer();
    /// Makes the GL buffer.
    void Initialize();
    /// The GL name, for vertex array setup.
    unsigned Id() const { return id_; }
    /// Starts a frame: uploads begin again at the front of the store.
    void NewFrame() { cursor_ = 0; }
    /// Copies bytes into the buffer, aligned to align bytes, and returns their offset. Leaves
    /// the buffer bound to GL_ARRAY_BUFFER.
    std::size_t Upload(const void* data, std::size_t bytes, std::size_t align);
    /// Bytes of the current store, and how often a store was made (for tests and benchmarks).
    std::size_t Capacity() const { return capacity_; }
    int Stores() const { return stores_; }

  private:
    unsigned id_ = 0;
    std::size_t capacity_ = 0, cursor_ = 0;
    int stores_ = 0;
};

/// One vertex of the batcher: position, texture coordinate, colour.
struct BatchVertex {
    float x, y, z, u, v;
    std::uint8_t r, g, b, a;
};

/// Collects triangles that share a texture and draws them in one call; a texture change or
/// Flush draws what is pending. Blending is on; depth state is the caller's.
class Batch {
  public:
    Batch() = default;
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();
    /// Makes the program and buffers; false when the program did not build.
    bool Initialize();
    /// Starts a run of drawing with this view-projection matrix.
    void Begin(const platform::Matrix4& viewProj);
    /// A quad of corners in order bottom-left, bottom-right, top-right, top-left.
    void Quad(unsigned texture, const platform::Vector3 corners[4], const platform::Vector2 uv[4],
              const platform::Color& color);
    /// Same with one colour per corner.
    void Quad(unsigned texture, const platform::Vector3 corners[4], const platform::Vector2 uv[4],
              const platform::Color colors[4]);
    /// One triangle of three corners with uv and one colour.
    void Triangle(unsigned texture, const platform::Vector3 corners[3],
                  const platform::Vector2 uv[3], const platform::Color& color);
    /// Draws what is pending.
    void Flush();
    /// Starts a frame (after the previous one was drawn).
    void NewFrame() { buffer_.NewFrame(); }
    /// The vertex store (for tests and benchmarks).
    const StreamBuffer& Buffer() const { return buffer_; }
    /// Draw calls since the counter was last reset.
    int drawCalls = 0;

  private:
    void Use(unsigned texture);
    unsigned program_ = 0, vao_ = 0;
    int viewProjLoc_ = -1, textureLoc_ = -1;
    StreamBuffer buffer_;
    unsigned texture_ = 0;
    std::vector<BatchVertex> vertices_;
};

/// Byte of a colour channel.
inline std::uint8_t ToByte(float v) {
    v = v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
    return std::uint8_t(v * 255.f + 0.5f);
}

}  // namespace app::gl
