/*
 * Draws one frame of an engine's world with OpenGL, camera by camera, and then its canvases over
 * the whole framebuffer. Initialize must succeed once before RenderFrame draws anything. For a
 * camera, visible meshes are uploaded on demand, sorted and drawn as instanced runs, opaque ones
 * first, then decals, then blended ones; sprites, lines and particles follow. Quads from sprites
 * and lines go through one shared batch. The steps also share the GL state, so depth writes,
 * blending and culling are set or put back at the borders between them, and their order matters.
 */
#include "app/gl/GlRenderer.h"

#include "app/gl/GlApi.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <unordered_map>

#include <glm/gtc/type_ptr.hpp>

#include "app/gl/GlCanvas.h"
#include "app/gl/GlDevice.h"
#include "app/gl/GlEffects.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Texture.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LightSelection.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/SpriteRenderer.h"

namespace app {

using namespace platform;

namespace {

// Must equal the size of the three light arrays in the fragment shader, since SetLights uploads
// this many entries to each.
constexpr int kMaxLights = 8;

// The attribute locations are repeated as plain numbers in Upload and BindInstances, so change
// them together. A mat4 takes four locations and a mat3 three. uUvTransform holds scale in xy and
// offset in zw: with scale 2 and offset 0.5, u = 0.25 becomes 1.0.
const char* kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;         // per instance, locations 3 to 6
layout(location = 7) in mat3 aNormalMatrix;  // per instance, locations 7 to 9
uniform mat4 uViewProj;
uniform vec4 uUvTransform;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 w = aModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = aNormalMatrix * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    gl_Position = uViewProj * w;
}
)";

// Light falloff is (1 - r²)² with r = distance / range, so it is 0.5625 at half range and reaches
// zero at the range without a hard edge. A spot cone fades in over the first fifth of the way from
// its edge cosine to 1: for an edge of 0.866, full strength starts near 0.893. Emission is added
// after lighting, so unlit surfaces get it too, and before fog, so fog covers it. A fog factor of
// 1 means no fog.
const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform bool uUnlit;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec4 uLightPos[8];     // xyz position or direction to the light, w = 0 directional
uniform vec4 uLightColor[8];   // rgb * intensity, w = range
uniform vec4 uLightSpot[8];    // xyz spot axis, w = cos of half angle (-2 for no cone)
uniform vec3 uCameraPos;
uniform int uFogMode;          // 0 off, 1 linear, 2 exp, 3 exp2
uniform vec4 uFog;             // rgb colour, a density
uniform vec2 uFogRange;        // start, end
out vec4 oColor;
void main() {
    vec4 base = texture(uTex, vUv) * uColor;
    vec3 lit = base.rgb;
    if (!uUnlit) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 light = uAmbient;
        for (int i = 0; i < uLightCount; ++i) {
            vec3 l;
            float atten = 1.0;
            if (uLightPos[i].w == 0.0) {
                l = uLightPos[i].xyz;
            } else {
                vec3 d = uLightPos[i].xyz - vWorld;
                float dist = length(d);
                l = d / max(dist, 1e-4);
                float r = clamp(dist / max(uLightColor[i].w, 1e-4), 0.0, 1.0);
                atten = (1.0 - r * r) * (1.0 - r * r);
                if (uLightSpot[i].w > -1.5) {
                    float c = dot(-l, uLightSpot[i].xyz);
                    atten *= smoothstep(uLightSpot[i].w, mix(uLightSpot[i].w, 1.0, 0.2), c);
                }
            }
            light += uLightColor[i].rgb * max(dot(n, l), 0.0) * atten;
        }
        lit = base.rgb * light;
    }
    lit += uEmission;
    if (uFogMode != 0) {
        float dist = length(vWorld - uCameraPos);
        float f = 1.0;
        if (uFogMode == 1) f = clamp((uFogRange.y - dist) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
        else if (uFogMode == 2) f = exp(-uFog.a * dist);
        else f = exp(-(uFog.a * dist) * (uFog.a * dist));
        lit = mix(uFog.rgb, lit, f);
    }
    oColor = vec4(lit, base.a);
}
)";

// GL copy of one Mesh. A zero vao means nothing is uploaded.
struct GpuMesh {
    // Weak, so the cache does not keep a mesh alive; expiry tells that the buffers can go.
    std::weak_ptr<const Mesh> owner;
    // The mesh's version at the last upload; a different one now means the buffers are stale.
    std::uint64_t version = 0;
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
};

// Six clip planes whose normals point inwards, used to skip meshes outside the view.
struct Frustum {
    Vector4 planes[6];
    // Gribb-Hartmann planes of clip = m * world.
    explicit Frustum(const Matrix4& m) {
        // GLM matrices are indexed by column, so after the transpose t[i] is row i of m.
        Matrix4 t = glm::transpose(m);
        planes[0] = t[3] + t[0];
        planes[1] = t[3] - t[0];
        planes[2] = t[3] + t[1];
        planes[3] = t[3] - t[1];
        planes[4] = t[3] + t[2];
        planes[5] = t[3] - t[2];
    }
    // Tests the box against one plane at a time, with r as the box's reach along the plane normal.
    // For normal (1,0,0), w = 5 and extents of 1, a centre at x = -5.5 gives 0.5 and stays, while
    // -6.5 gives -0.5 and is rejected. The planes need no normalising, because all three terms
    // scale alike. A box near a corner can pass although it is outside, which only costs a draw.
    bool Sees(const Bounds& b) const {
        for (const Vector4& p : planes) {
            Vector3 n(p);
            float r = glm::dot(glm::abs(n), b.extents);
            if (glm::dot(n, b.center) + p.w + r < 0.f) return false;
        }
        return true;
    }
};

}  // namespace

// Holds the GL objects and the scratch lists reused from frame to frame.
struct GlRenderer::Impl {
    bool ready = false;
    double lastCpuMs = 0;
    int drawCalls = 0;
    int frame = 0;

    GLuint litProgram = 0;
    struct {
        // Start fills these by position, so their order must match its initialiser list.
        GLint viewProj, uvTransform, tex, color, emission, unlit, ambient, lightCount, lightPos,
            lightColor, lightSpot, cameraPos, fogMode, fog, fogRange;
    } lit{};

    // Declared before canvas and effects, which are built with the cache and the batch: members
    // are destroyed in reverse order, so both drawers go first.
    gl::TextureCache textures;
    gl::Batch batch;
    gl::StreamBuffer instances;
    std::size_t instancesAt = 0;  // byte offset of this camera's instances in the buffer
    std::vector<float> instanceData;
    std::unique_ptr<gl::CanvasDrawer> canvas;
    std::unique_ptr<gl::EffectsDrawer> effects;
    // Keyed by address, which a later mesh can reuse; Upload checks the owner to tell them apart.
    std::unordered_map<const Mesh*, GpuMesh> meshes;

    ~Impl() {
        if (!gl::HasCurrentContext()) return;  // destroyed after its context: nothing to free
        for (auto& [k, m] : meshes) Free(m);
        if (litProgram) glDeleteProgram(litProgram);
    }

    // Zeroing the names makes Upload generate new ones if the entry is used again.
    static void Free(GpuMesh& m) {
        if (m.vao) glDeleteVertexArrays(1, &m.vao);
        if (m.vbo) glDeleteBuffers(1, &m.vbo);
        if (m.ebo) glDeleteBuffers(1, &m.ebo);
        m.vao = m.vbo = m.ebo = 0;
    }

    // On failure it returns before the drawers exist. Initialize then leaves ready false, which
    // keeps Render from using the null pointers.
    bool Start() {
        litProgram = gl::CompileProgram("lit", kLitVertex, kLitFragment);
        if (!litProgram || !batch.Initialize()) return false;
        instances.Initialize();
        auto loc = [this](const char* n) { return glGetUniformLocation(litProgram, n); };
        lit = {loc("uViewProj"), loc("uUvTransform"), loc("uTex"),       loc("uColor"),
               loc("uEmission"), loc("uUnlit"),       loc("uAmbient"),   loc("uLightCount"),
               loc("uLightPos"), loc("uLightColor"),  loc("uLightSpot"), loc("uCameraPos"),
               loc("uFogMode"),  loc("uFog"),         loc("uFogRange")};
        canvas = std::make_unique<gl::CanvasDrawer>(textures, batch);
        effects = std::make_unique<gl::EffectsDrawer>(textures, batch);
        return true;
    }

    // Returns the up-to-date GL copy of a mesh, or null when the mesh is invalid and no current
    // copy exists. The pointer stays good while other meshes are added, since unordered_map does
    // not move its elements when it grows; MeshItem relies on that.
    GpuMesh* Upload(const std::shared_ptr<const Mesh>& mesh) {
        // Creates an empty entry for a new mesh. If the mesh then proves invalid, the entry's
        // empty owner counts as expired and CollectMeshes removes it.
        GpuMesh& g = meshes[mesh.get()];
        // A new mesh can sit at the address of a dead one and even have the same version, so the
        // old buffers must go before the version is compared.
        if (g.vao && g.owner.expired()) Free(g);
        if (g.vao && g.version == mesh->Version()) return &g;
        if (!mesh->IsValid()) return nullptr;
        g.owner = mesh;
        g.version = mesh->Version();
        const auto& v = mesh->Vertices();
        const auto& n = mesh->Normals();
        const auto& uv = mesh->UV();
        // Interleaved, eight floats per vertex: position, normal, texture coordinate.
        std::vector<float> data;
        data.reserve(v.size() * 8);
        for (std::size_t i = 0; i < v.size(); ++i) {
            // Missing normals become straight up and missing coordinates zero. A list that is not
            // empty is read at each vertex index, so it must be as long as the vertex list.
            Vector3 nn = n.empty() ? math::kUp : n[i];
            Vector2 tt = uv.empty() ? Vector2(0) : uv[i];
            data.insert(data.end(), {v[i].x, v[i].y, v[i].z, nn.x, nn.y, nn.z, tt.x, tt.y});
        }
        // A changed mesh keeps its GL names; glBufferData below replaces the contents.
        if (!g.vao) {
            glGenVertexArrays(1, &g.vao);
            glGenBuffers(1, &g.vbo);
            glGenBuffers(1, &g.ebo);
        }
        // Bound before the rest because the vertex array records the element buffer and the
        // attribute pointers set while it is bound.
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     GLsizeiptr(mesh->Triangles().size() * sizeof(std::uint32_t)),
                     mesh->Triangles().data(), GL_STATIC_DRAW);
        // 32 bytes per vertex, with the normal at byte 12 and the texture coordinate at byte 24.
        const GLsizei stride = 8 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(6 * sizeof(float)));
        // Unbound so that a later element buffer binding does not end up in this mesh's vertex
        // array.
        glBindVertexArray(0);
        g.indexCount = GLsizei(mesh->Triangles().size());
        return &g;
    }

    // Frees the buffers of meshes that no longer exist. The opaque and blended lists may still
    // point at erased entries afterwards; DrawMeshes clears them before it uses them again.
    void CollectMeshes() {
        for (auto it = meshes.begin(); it != meshes.end();) {
            if (it->second.owner.expired()) {
                Free(it->second);
                it = meshes.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Needs the lit program in use, because glUniform calls write to the current program.
    void SetLights(const RenderWorld& world, const SceneRenderSettings& settings,
                   const Vector3& cameraPos) {
        Vector4 pos[kMaxLights], color[kMaxLights], spot[kMaxLights];
        const Light* picked[kMaxLights];
        const int count = SelectLights(world.Lights(), cameraPos, picked);
        for (int i = 0; i < count; ++i) {
            const Light& l = *picked[i];
            const Vector3 c = Vector3(l.color.r, l.color.g, l.color.b) * l.CurrentIntensity();
            if (l.type == Light::Type::Directional) {
                // The shader wants the direction towards the light, so the forward axis is
                // negated. The zero in w marks it as directional and skips falloff and cone.
                pos[i] = Vector4(-l.GetTransform().Forward(), 0);
                color[i] = Vector4(c, 0);
                spot[i] = Vector4(0, 0, 0, -2);
                continue;
            }
            pos[i] = Vector4(l.GetTransform().Position(), 1);
            color[i] = Vector4(c, std::max(l.range, 0.f));
            // A spot angle of 90 degrees gives cos 45° = 0.707. Other lights get -2, which no
            // cosine can be and which fails the shader's -1.5 test, so no cone is applied.
            const float cosHalf =
                l.type == Light::Type::Spot ? std::cos(l.spotAngle * 0.5f * math::kDeg2Rad) : -2.f;
            spot[i] = Vector4(l.GetTransform().Forward(), cosHalf);
        }
        glUniform1i(lit.lightCount, count);
        // The whole arrays go up, but the shader's loop stops at the light count and does not read
        // the entries beyond it.
        glUniform4fv(lit.lightPos, kMaxLights, glm::value_ptr(pos[0]));
        glUniform4fv(lit.lightColor, kMaxLights, glm::value_ptr(color[0]));
        glUniform4fv(lit.lightSpot, kMaxLights, glm::value_ptr(spot[0]));
        const Color& a = settings.ambientLight;
        glUniform3f(lit.ambient, a.r, a.g, a.b);
        glUniform3f(lit.cameraPos, cameraPos.x, cameraPos.y, cameraPos.z);
        int mode = 0;
        // Moves the enum up by one to leave 0 for no fog, so the enum's values must follow the
        // shader's order: linear, exp, exp2.
        if (settings.fog) mode = 1 + int(settings.fogMode);
        glUniform1i(lit.fogMode, mode);
        glUniform4f(lit.fog, settings.fogColor.r, settings.fogColor.g, settings.fogColor.b,
                    settings.fogDensity);
        glUniform2f(lit.fogRange, settings.fogStartDistance, settings.fogEndDistance);
    }

    // One visible mesh for one camera. It owns nothing, so its pointers must outlive the draw.
    struct MeshItem {
        const MeshRenderer* renderer;
        const Material* material;
        GpuMesh* gpu;
        float distance;
    };

    // Culls, uploads, sorts and draws the meshes of one camera, with the decals in between. It
    // leaves depth writes on and culling off.
    void DrawMeshes(const RenderWorld& world, const Camera& cam, const Matrix4& viewProj,
                    const Vector3& camPos, const SceneRenderSettings& settings) {
        Frustum frustum(viewProj);
        opaque.clear();
        blended.clear();
        // One static instance, so renderers without a material share an address and can be grouped
        // into the same run.
        static const Material kDefault("Default");
        for (const MeshRenderer* r : world.MeshRenderers()) {
            if (!r->mesh || !cam.SeesLayer(r->GetEntity().Layer())) continue;
            if (!frustum.Sees(r->WorldBounds())) continue;
            // Comes after the layer and frustum tests, so a mesh that is never in view is never
            // uploaded.
            GpuMesh* gpu = Upload(r->mesh);
            if (!gpu || gpu->indexCount == 0) continue;
            auto shared = r->SharedMaterial();
            const Material* m = shared ? shared.get() : &kDefault;
            // The distance is taken to the transform's position, not to the centre of the bounds.
            // Only the material's colour alpha decides the list: 254/255 is about 0.996, below
            // 0.999, and blends. Alpha in the texture has no say.
            MeshItem item{r, m, gpu, glm::distance(r->GetTransform().Position(), camPos)};
            (m->color.a < 0.999f ? blended : opaque).push_back(item);
        }
        // Opaque grouped by mesh and material into instanced runs; blended back to front.
        std::sort(opaque.begin(), opaque.end(), [](const MeshItem& a, const MeshItem& b) {
            // The pointer order has no meaning of its own; it only puts equal meshes and materials
            // side by side, which DrawItems needs to form runs.
            if (a.gpu != b.gpu) return a.gpu < b.gpu;
            return a.material < b.material;
        });
        std::sort(blended.begin(), blended.end(),
                  [](const MeshItem& a, const MeshItem& b) { return a.distance > b.distance; });

        // Decals are still due when no mesh is visible, for example on a camera that sees only
        // effects.
        if (opaque.empty() && blended.empty()) {
            DrawDecals(world, cam, viewProj);
            return;
        }
        // Must come before both DrawItems calls. The blended items are stored after the opaque
        // ones, hence the start at opaque.size() below.
        UploadInstances(opaque, blended);
        glUseProgram(litProgram);
        glUniformMatrix4fv(lit.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform1i(lit.tex, 0);
        glActiveTexture(GL_TEXTURE0);
        SetLights(world, settings, camPos);
        glEnable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        DrawItems(opaque, 0);
        DrawDecals(world, cam, viewProj);
        // The decals may have switched programs. The uniforms set above belong to the lit program
        // and survive that, so they are not sent again.
        glUseProgram(litProgram);
        glEnable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Blended surfaces are still tested against the opaque ones but do not hide each other.
        glDepthMask(GL_FALSE);
        DrawItems(blended, opaque.size());
        glDepthMask(GL_TRUE);
        glDisable(GL_CULL_FACE);
    }

    // Marks on the opaque surfaces just drawn, before anything blended goes over them.
    void DrawDecals(const RenderWorld& world, const Camera& cam, const Matrix4& viewProj) {
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        batch.Begin(viewProj);
        effects->DrawDecals(world, cam);
        // Turns depth writes back on whatever the drawer left, since later depth clears depend on
        // them.
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    std::vector<MeshItem> opaque, blended;  // kept between frames: no allocation

    // A 4x4 model matrix and a 3x3 normal matrix: 25 floats, or 100 bytes, per instance.
    static constexpr int kInstanceFloats = 16 + 9;

    // Per-instance model and normal matrices of every item, in drawing order, in one upload.
    void UploadInstances(const std::vector<MeshItem>& opaque,
                         const std::vector<MeshItem>& blended) {
        instanceData.clear();
        for (const auto* list : {&opaque, &blended})
            for (const MeshItem& it : *list) {
                const Matrix4 model = it.renderer->GetTransform().LocalToWorldMatrix();
                // The inverse transpose keeps normals perpendicular under uneven scale: a scale of
                // (2,1,1) gives normals (0.5,1,1). The result is not unit length; the fragment
                // shader normalises it.
                const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
                const float* m = glm::value_ptr(model);
                const float* n = glm::value_ptr(normal);
                instanceData.insert(instanceData.end(), m, m + 16);
                instanceData.insert(instanceData.end(), n, n + 9);
            }
        instancesAt = instances.Upload(instanceData.data(), instanceData.size() * sizeof(float),
                                       kInstanceFloats * sizeof(float));
    }

    // Points the instance attributes of the bound vertex array at instance number first.
    void BindInstances(std::size_t first) {
        // Must be bound first, because glVertexAttribPointer takes its source from the buffer
        // bound at that moment. The start instance is put into the pointers since OpenGL 3.3 has
        // no base instance draw. With instancesAt 0 and first 2, base is 200: the model columns
        // start at 200, 216, 232 and 248, the normal columns at 264, 276 and 288.
        glBindBuffer(GL_ARRAY_BUFFER, instances.Id());
        const GLsizei stride = kInstanceFloats * sizeof(float);
        const std::size_t base = instancesAt + first * kInstanceFloats * sizeof(float);
        for (int col = 0; col < 4; ++col) {
            const GLuint loc = GLuint(3 + col);
            glEnableVertexAttribArray(loc);
            glVertexAttribPointer(
                loc, 4, GL_FLOAT, GL_FALSE, stride,
                reinterpret_cast<void*>(base + std::size_t(col) * 4 * sizeof(float)));
            // Advances once per instance instead of once per vertex.
            glVertexAttribDivisor(loc, 1);
        }
        for (int col = 0; col < 3; ++col) {
            const GLuint loc = GLuint(7 + col);
            glEnableVertexAttribArray(loc);
            glVertexAttribPointer(
                loc, 3, GL_FLOAT, GL_FALSE, stride,
                reinterpret_cast<void*>(base + (16 + std::size_t(col) * 3) * sizeof(float)));
            glVertexAttribDivisor(loc, 1);
        }
    }

    // Draws items from instance number firstInstance on; runs of the same mesh and material
    // go out as one instanced call.
    void DrawItems(const std::vector<MeshItem>& items, std::size_t firstInstance) {
        // Starts with a value that forces the first bind. It is kept per call, because other
        // drawers may bind textures between calls.
        GLuint boundTex = ~0u;
        for (std::size_t i = 0; i < items.size();) {
            std::size_t j = i + 1;
            // Extends j past neighbours with the same mesh and material. Items A, A, B give one
            // call with two instances and then one with a single instance. Blended items are
            // sorted by distance, so they share a call only when they happen to be adjacent.
            while (j < items.size() && items[j].gpu == items[i].gpu &&
                   items[j].material == items[i].material)
                ++j;
            const MeshItem& it = items[i];
            glBindVertexArray(it.gpu->vao);
            BindInstances(firstInstance + i);
            const Material& m = *it.material;
            GLuint tex = textures.Get(m.mainTexture);
            if (tex != boundTex) {
                glBindTexture(GL_TEXTURE_2D, tex);
                boundTex = tex;
            }
            glUniform4f(lit.uvTransform, m.textureScale.x, m.textureScale.y, m.textureOffset.x,
                        m.textureOffset.y);
            glUniform4f(lit.color, m.color.r, m.color.g, m.color.b, m.color.a);
            glUniform3f(lit.emission, m.emissionColor.r, m.emissionColor.g, m.emissionColor.b);
            glUniform1i(lit.unlit, m.unlit ? 1 : 0);
            // The null pointer is offset zero in the element buffer recorded by the bound vertex
            // array.
            glDrawElementsInstanced(GL_TRIANGLES, it.gpu->indexCount, GL_UNSIGNED_INT, nullptr,
                                    GLsizei(j - i));
            ++drawCalls;
            i = j;
        }
        glBindVertexArray(0);
    }

    struct SpriteItem {
        const SpriteRenderer* renderer;
        float distance;
        std::size_t index;  // in the world's list: equal ones keep that order
    };

    std::vector<SpriteItem> items;  // kept between frames: no allocation

    void DrawSprites(const RenderWorld& world, const Camera& cam, const Vector3& camPos) {
        items.clear();
        for (const SpriteRenderer* s : world.SpriteRenderers())
            if (s->sprite && cam.SeesLayer(s->GetEntity().Layer()))
                items.push_back(
                    {s, glm::distance(s->GetTransform().Position(), camPos), items.size()});
        // Stable by the index, without the buffer std::stable_sort takes.
        std::sort(items.begin(), items.end(), [](const SpriteItem& a, const SpriteItem& b) {
            // Sorting order wins over distance: a sprite of order 1 is drawn over one of order 0
            // even when it is farther away. Within one order the farthest comes first.
            if (a.renderer->sortingOrder != b.renderer->sortingOrder)
                return a.renderer->sortingOrder < b.renderer->sortingOrder;
            if (a.distance != b.distance) return a.distance > b.distance;
            return a.index < b.index;
        });
        for (const SpriteItem& it : items) {
            const SpriteRenderer& s = *it.renderer;
            const Sprite& sp = *s.sprite;
            Vector2 lo, hi;
            s.LocalRect(lo, hi);
            Matrix4 m = s.GetTransform().LocalToWorldMatrix();
            // Corners run lower left, lower right, upper right, upper left; the uv array below
            // must keep that order.
            Vector3 c[4] = {
                Vector3(m * Vector4(lo.x, lo.y, 0, 1)), Vector3(m * Vector4(hi.x, lo.y, 0, 1)),
                Vector3(m * Vector4(hi.x, hi.y, 0, 1)), Vector3(m * Vector4(lo.x, hi.y, 0, 1))};
            // The sprite's rect is in texture pixels, as x, y, width, height. In a texture 256
            // wide, x = 64 and width 32 give u from 0.25 to 0.375. Without a texture the size of 1
            // only avoids a null access, and the full 0 to 1 range is set below.
            float tw = sp.texture ? float(sp.texture->Width()) : 1.f;
            float th = sp.texture ? float(sp.texture->Height()) : 1.f;
            float u0 = sp.rect.x / tw, v0 = sp.rect.y / th;
            float u1 = (sp.rect.x + sp.rect.z) / tw, v1 = (sp.rect.y + sp.rect.w) / th;
            if (!sp.texture) u0 = v0 = 0, u1 = v1 = 1;
            // Flipping swaps texture coordinates instead of corners, so the quad's place and
            // winding stay as they were.
            if (s.flipX) std::swap(u0, u1);
            if (s.flipY) std::swap(v0, v1);
            Vector2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
            batch.Quad(textures.Get(sp.texture), c, uv, s.color);
        }
        batch.Flush();
    }

    // A line's points, distances along it, half-width offsets and colours: kept between frames.
    std::vector<Vector3> pts, side;
    std::vector<float> along;
    std::vector<Color> col;

    // Builds a ribbon that faces the camera, one quad per segment. Neighbouring quads use the same
    // side offset at their common point, so bends leave no gaps.
    void DrawLines(const RenderWorld& world, const Camera& cam, const Vector3& camPos) {
        const Vector3 camForward = cam.GetTransform().Forward();
        const GLuint white = textures.White();
        const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (const LineRenderer* line : world.LineRenderers()) {
            if (!cam.SeesLayer(line->GetEntity().Layer())) continue;
            line->WorldPositions(pts);
            if (pts.size() < 2) continue;
            along.assign(pts.size(), 0.f);
            for (std::size_t i = 1; i < pts.size(); ++i)
                along[i] = along[i - 1] + glm::distance(pts[i - 1], pts[i]);
            // The floor avoids dividing by zero when all points coincide.
            const float total = std::max(along.back(), 1e-6f);
            side.resize(pts.size());
            col.resize(pts.size());
            for (std::size_t i = 0; i < pts.size(); ++i) {
                // Inner points use the direction from the previous to the next point, and the ends
                // use their only segment. For three points, index 1 gives pts[2] - pts[0] and
                // index 0 gives pts[1] - pts[0].
                Vector3 tangent = pts[std::min(i + 1, pts.size() - 1)] - pts[i > 0 ? i - 1 : 0];
                // An orthographic camera looks the same way everywhere; with perspective the
                // direction differs from point to point.
                Vector3 view = cam.Orthographic() ? -camForward : camPos - pts[i];
                Vector3 s = math::Normalized(glm::cross(tangent, view));
                float t = along[i] / total;
                // Half the width goes to each side: widths 0.2 and 0.4 give 0.3 at the middle of
                // the length, so an offset of 0.15.
                side[i] = s * (math::Lerp(line->startWidth, line->endWidth, t) * 0.5f);
                col[i] = math::Lerp(line->startColor, line->endColor, t);
            }
            for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
                Vector3 c[4] = {pts[i] - side[i], pts[i + 1] - side[i + 1],
                                pts[i + 1] + side[i + 1], pts[i] + side[i]};
                Color cc[4] = {col[i], col[i + 1], col[i + 1], col[i]};
                batch.Quad(white, c, uv, cc);
            }
        }
        batch.Flush();
    }

    // Draws the whole frame: a black clear, the cameras from lowest to highest depth, then the
    // canvases. Without a RenderWorld only the canvases are drawn.
    void Render(Engine& engine, int width, int height) {
        batch.NewFrame();
        instances.NewFrame();
        glViewport(0, 0, width, height);
        // glClear obeys the scissor box and the depth mask, so both are reset before it.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        gl::ClearDepth(1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        // Clockwise triangles count as front faces, so meshes wound the other way are culled.
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        // Alpha has its own factors so that it accumulates as coverage: 0.5 over an opaque 1 gives
        // 0.5 + 0.5 = 1, where the colour factors would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

        if (auto* world = engine.FindSystem<RenderWorld>()) {
            const SceneRenderSettings& settings = RenderSettings::Of(engine.ActiveScene());
            // By depth, keeping the order of equal ones; by insertion, since std::stable_sort
            // takes a buffer every frame and there are only ever a few cameras.
            cameras.assign(world->Cameras().begin(), world->Cameras().end());
            for (std::size_t i = 1; i < cameras.size(); ++i)
                for (std::size_t j = i; j > 0 && cameras[j]->Depth() < cameras[j - 1]->Depth(); --j)
                    std::swap(cameras[j], cameras[j - 1]);
            for (const Camera* cam : cameras)
                RenderCamera(engine, *world, *cam, settings, width, height);
        }

        // The last camera may have left a smaller viewport; canvases cover the whole framebuffer
        // and ignore depth.
        glViewport(0, 0, width, height);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        canvas->Draw(engine, width, height);
        glEnable(GL_DEPTH_TEST);
        // The batch counts its own calls. They are moved into the total and zeroed so the next
        // frame does not count them again.
        drawCalls += batch.drawCalls;
        batch.drawCalls = 0;

        // Sweeping the caches only every 120 frames keeps the cost low; GL memory of dead meshes
        // may stay until then.
        if (++frame % 120 == 0) {
            textures.Collect();
            CollectMeshes();
        }
    }

    std::vector<const Camera*> cameras;  // kept between frames: no allocation

    // Draws one camera into its part of the framebuffer. Rect holds fractions of the size: at
    // width 1280, x = 0.5 and width 0.5 give pixels 640 to 1280.
    void RenderCamera(Engine& engine, const RenderWorld& world, const Camera& cam,
                      const SceneRenderSettings& settings, int width, int height) {
        const Vector4 r = cam.Rect();
        const int x = int(std::lround(r.x * float(width))),
                  y = int(std::lround(r.y * float(height)));
        // At least one pixel, so the aspect ratio below never divides by zero.
        const int w = std::max(int(std::lround(r.z * float(width))), 1);
        const int h = std::max(int(std::lround(r.w * float(height))), 1);
        // Needed because the minimum above would turn an empty rect into a one-pixel view.
        if (r.z <= 0.f || r.w <= 0.f) return;
        glViewport(x, y, w, h);
        // The viewport does not limit glClear; the scissor box keeps this camera from wiping the
        // others' areas.
        glScissor(x, y, w, h);
        glEnable(GL_SCISSOR_TEST);
        // With other flags nothing is cleared, so the camera draws over what is already there,
        // depth included.
        if (cam.GetClearFlags() == Camera::ClearFlags::SolidColor) {
            const Color& c = cam.BackgroundColor();
            glClearColor(c.r, c.g, c.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else if (cam.GetClearFlags() == Camera::ClearFlags::Depth) {
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);

        const Matrix4 viewProj = cam.ProjectionMatrix(float(w) / float(h)) * cam.ViewMatrix();
        const Vector3 camPos = cam.GetTransform().Position();
        glEnable(GL_DEPTH_TEST);
        DrawMeshes(world, cam, viewProj, camPos, settings);

        // Transparent kinds: depth tested, not written.
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        batch.Begin(viewProj);
        DrawSprites(world, cam, camPos);
        DrawLines(world, cam, camPos);
        effects->DrawParticles(world, cam);
        canvas->DrawWorld(engine, cam, viewProj);
        // Without this the next camera's depth clear would have no effect.
        glDepthMask(GL_TRUE);
    }
};

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
GlRenderer::~GlRenderer() = default;

// Repeated calls after a success return at once without building anything again.
bool GlRenderer::Initialize() {
    if (impl_->ready) return true;
    // Major times ten plus minor, so 33 is printed as 3.3.
    const int version = gl::ContextVersion();
    if (version < gl::kNeededContextVersion) {
        Log::Error(std::string("GlRenderer: an ") +
                   (gl::kNeededContextVersion == 30 ? "OpenGL ES 3.0" : "OpenGL 3.3 core") +
                   " context is needed, the current one is " + std::to_string(version / 10) + "." +
                   std::to_string(version % 10));
        return false;
    }
    if (!impl_->Start()) {
        Log::Error("GlRenderer: could not build its shaders");
        return false;
    }
    impl_->ready = true;
    return true;
}

// When not ready or given an empty size it draws nothing, yet still resets the draw count and the
// time. The time covers issuing the commands; the GPU may still be working on them afterwards.
void GlRenderer::RenderFrame(Engine& engine, int width, int height) {
    const auto t0 = std::chrono::steady_clock::now();
    impl_->drawCalls = 0;
    if (impl_->ready && width > 0 && height > 0) impl_->Render(engine, width, height);
    impl_->lastCpuMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

double GlRenderer::LastFrameCpuMs() const {
    return impl_->lastCpuMs;
}
int GlRenderer::LastFrameDrawCalls() const {
    return impl_->drawCalls;
}

}  // namespace app
