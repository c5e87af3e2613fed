#include "app/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <chrono>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace app {

struct GlRenderer::Impl {
    bool ready = false;
    double lastCpuMs = 0;
    int drawCalls = 0;
};

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}
GlRenderer::~GlRenderer() = default;

bool GlRenderer::Initialize() {
    if (epoxy_gl_version() < 33) {
        platform::Log::Error("GlRenderer: OpenGL 3.3 core context needed");
        return false;
    }
    impl_->ready = true;
    return true;
}

void GlRenderer::RenderFrame(platform::Engine&, int width, int height) {
    auto t0 = std::chrono::steady_clock::now();
    impl_->drawCalls = 0;
    if (impl_->ready) {
        glViewport(0, 0, width, height);
        glClearColor(0.19f, 0.3f, 0.47f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    impl_->lastCpuMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

double GlRenderer::LastFrameCpuMs() const { return impl_->lastCpuMs; }
int GlRenderer::LastFrameDrawCalls() const { return impl_->drawCalls; }

}  // namespace app
