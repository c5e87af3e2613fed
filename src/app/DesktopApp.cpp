#include "app/DesktopApp.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/PngWriter.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"

#ifdef SPAWNFIELD_HAS_GL_RENDERER
#include "app/gl/GlRenderer.h"
#endif

namespace app {
namespace {

constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;

// The few GL entry points the app itself needs (clearing without a renderer, screenshots),
// fetched through SDL so the app does not link a GL loader of its own.
struct GlBasics {
    void(APIENTRY* viewport)(GLint, GLint, GLsizei, GLsizei) = nullptr;
    void(APIENTRY* clearColor)(GLfloat, GLfloat, GLfloat, GLfloat) = nullptr;
    void(APIENTRY* clear)(GLbitfield) = nullptr;
    void(APIENTRY* pixelStorei)(GLenum, GLint) = nullptr;
    void(APIENTRY* readPixels)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*) = nullptr;
    void(APIENTRY* finish)() = nullptr;

    bool Load() {
        viewport = reinterpret_cast<decltype(viewport)>(SDL_GL_GetProcAddress("glViewport"));
        clearColor = reinterpret_cast<decltype(clearColor)>(SDL_GL_GetProcAddress("glClearColor"));
        clear = reinterpret_cast<decltype(clear)>(SDL_GL_GetProcAddress("glClear"));
        pixelStorei =
            reinterpret_cast<decltype(pixelStorei)>(SDL_GL_GetProcAddress("glPixelStorei"));
        readPixels = reinterpret_cast<decltype(readPixels)>(SDL_GL_GetProcAddress("glReadPixels"));
        finish = reinterpret_cast<decltype(finish)>(SDL_GL_GetProcAddress("glFinish"));
        return viewport && clearColor && clear && pixelStorei && readPixels && finish;
    }
};

void NoDisplay(const char* what) {
    std::fprintf(stderr,
                 "spawnfield: cannot open a window: %s (%s).\n"
                 "Is there a display? Run with --headless to play without a window.\n",
                 what, SDL_GetError());
}

class DesktopApp {
  public:
    explicit DesktopApp(const AppOptions& options) : session_(options), options_(options) {}
    ~DesktopApp() {
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        if (sdlStarted_) SDL_Quit();
    }

    int Run() {
        if (!session_.OpenStartScene()) return kExitUsage;
        if (int status = OpenWindow(); status != kExitOk) return status;
        return Loop();
    }

  private:
    int OpenWindow() {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            NoDisplay("the video system did not start");
            return kExitFailure;
        }
        sdlStarted_ = true;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

        const int width = options_.width.value_or(kDefaultWidth);
        const int height = options_.height.value_or(kDefaultHeight);
        const bool fullscreen = options_.fullscreen.value_or(false);
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow("Spawnfield", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, flags);
        if (!window_) {
            NoDisplay("the window could not be created");
            return kExitFailure;
        }
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) {
            NoDisplay("no OpenGL 3.3 core context");
            return kExitFailure;
        }
        SDL_GL_MakeCurrent(window_, context_);
        if (!gl_.Load()) {
            NoDisplay("OpenGL functions are missing");
            return kExitFailure;
        }
#ifdef SPAWNFIELD_HAS_GL_RENDERER
        renderer_ = std::make_unique<GlRenderer>();
        if (!renderer_->Initialize()) {
            platform::Log::Warning("the renderer did not start; drawing only a clear colour");
            renderer_.reset();
        }
#endif
        platform::Screen::SetFullScreen(fullscreen);
        UpdateScreenSize();
        return kExitOk;
    }

    void UpdateScreenSize() {
        SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
        float dpi = 96.f;
        const int display = SDL_GetWindowDisplayIndex(window_);
        float ddpi = 0;
        if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
            dpi = ddpi;
        platform::Screen::SetSize(drawableWidth_, drawableHeight_, dpi);
    }

    // Counted runs (--frames, --screenshot) step fixed frames and ignore focus, so automation
    // under a bare X server gives the same frames every time.
    bool Counted() const {
        return session_.FrameBudget() >= 0;
    }

    void HandleWindowEvent(const SDL_WindowEvent& e) {
        switch (e.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                UpdateScreenSize();
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                minimised_ = true;
                SetPaused(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                minimised_ = false;
                SetPaused(!focused_);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                focused_ = false;
                SetPaused(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                focused_ = true;
                SetPaused(minimised_);
                break;
            default:
                break;
        }
    }

    void SetPaused(bool paused) {
        if (Counted()) return;
        platform::Engine& engine = session_.GetEngine();
        if (engine.ApplicationPaused() != paused) engine.SetApplicationPaused(paused);
    }

    void PollEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT)
                quit_ = true;
            else if (e.type == SDL_WINDOWEVENT)
                HandleWindowEvent(e.window);
        }
    }

    void Draw() {
        platform::Engine& engine = session_.GetEngine();
#ifdef SPAWNFIELD_HAS_GL_RENDERER
        if (renderer_) {
            renderer_->RenderFrame(engine, drawableWidth_, drawableHeight_);
            return;
        }
#endif
        (void)engine;
        gl_.viewport(0, 0, drawableWidth_, drawableHeight_);
        gl_.clearColor(0.18f, 0.22f, 0.28f, 1.f);
        gl_.clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    int WriteScreenshot() {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(drawableWidth_) *
                                         drawableHeight_ * 4);
        gl_.finish();
        gl_.pixelStorei(GL_PACK_ALIGNMENT, 1);
        gl_.readPixels(0, 0, drawableWidth_, drawableHeight_, GL_RGBA, GL_UNSIGNED_BYTE,
                       pixels.data());
        // The default framebuffer may carry any alpha; a screenshot is opaque.
        for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
        const std::string failure =
            WritePngBottomUp(options_.screenshot, drawableWidth_, drawableHeight_, pixels);
        if (!failure.empty()) {
            std::fprintf(stderr, "spawnfield: cannot write the screenshot %s: %s\n",
                         options_.screenshot.c_str(), failure.c_str());
            return kExitFailure;
        }
        platform::Log::Info("screenshot written to " + options_.screenshot);
        return kExitOk;
    }

    int Loop() {
        platform::Engine& engine = session_.GetEngine();
        const long long budget = session_.FrameBudget();
        const Uint64 frequency = SDL_GetPerformanceFrequency();
        if (Counted())
            SDL_GL_SetSwapInterval(0);
        else
            SDL_GL_SetSwapInterval(1);
        Uint64 last = SDL_GetPerformanceCounter();
        long long frame = 0;
        while (!quit_ && !engine.QuitRequested() && (budget < 0 || frame < budget)) {
            PollEvents();
            if (quit_) break;
            if (minimised_ && !Counted()) {
                SDL_WaitEventTimeout(nullptr, 100);
                last = SDL_GetPerformanceCounter();
                continue;
            }
            const Uint64 now = SDL_GetPerformanceCounter();
            const float dt = Counted() ? kFixedFrameSeconds
                                       : static_cast<float>(double(now - last) / double(frequency));
            last = now;
            engine.Step(dt);
            ++frame;
            Draw();
            if (!options_.screenshot.empty() && frame == budget) return WriteScreenshot();
            SDL_GL_SwapWindow(window_);
        }
        return kExitOk;
    }

    GameSession session_;
    AppOptions options_;
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    GlBasics gl_;
#ifdef SPAWNFIELD_HAS_GL_RENDERER
    std::unique_ptr<GlRenderer> renderer_;
#endif
    int drawableWidth_ = kDefaultWidth;
    int drawableHeight_ = kDefaultHeight;
    bool quit_ = false;
    bool minimised_ = false;
    bool focused_ = true;
};

}  // namespace

int RunDesktop(const AppOptions& options) {
    return DesktopApp(options).Run();
}

}  // namespace app
