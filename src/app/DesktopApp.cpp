/*
 * Runs the game in an SDL window with an OpenGL context, on the desktop or in a browser page.
 * RunDesktop builds a DesktopApp, whose Run opens the start scene, then the window, input and
 * audio, and hands over to the loop. A normal turn handles events, applies full screen and pointer
 * state, steps the engine, draws, swaps and paces. The game states its wishes through Screen,
 * Application and Input, and the Apply methods compare them with what SDL was last given and pass
 * on the differences.
 */
#include "app/DesktopApp.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include "app/web/PageBridge.h"
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/AppSettings.h"
#include "app/AudioDevice.h"
#include "app/FramePacer.h"
#include "app/GameSession.h"
#include "app/InputBindings.h"
#include "app/InputMapper.h"
#include "app/PngWriter.h"
#include "app/SdlInput.h"
#include "app/UrlOpener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Settings.h"
#include "platform/input/Input.h"

#ifdef SPAWNFIELD_HAS_GL_RENDERER
#include "app/gl/GlRenderer.h"
#endif

namespace app {
namespace {

// Bounds the sizes read from settings.json; the command line limits --width and --height to the
// same range.
constexpr int kMaxWindowSide = 16384;
constexpr int kFallbackRefreshRate = 60;  ///< when the display does not say
constexpr int kMaxFrameCap = 1000;

// The few GL entry points the app itself needs (clearing without a renderer, screenshots),
// fetched through SDL so the app does not link a GL loader of its own.
struct GlBasics {
    void(APIENTRY* viewport)(GLint, GLint, GLsizei, GLsizei) = nullptr;
    void(APIENTRY* clearColor)(GLfloat, GLfloat, GLfloat, GLfloat) = nullptr;
    void(APIENTRY* clear)(GLbitfield) = nullptr;
    void(APIENTRY* pixelStorei)(GLenum, GLint) = nullptr;
    void(APIENTRY* readPixels)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*) = nullptr;
    void(APIENTRY* finish)() = nullptr;
    void(APIENTRY* bindFramebuffer)(GLenum, GLuint) = nullptr;

    // F is deduced from the member passed in, so the untyped address is cast to that member's own
    // signature.
    template <class F>
    static void Get(F& f, const char* name) {
        f = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
    }
    // Call it with the context current: on some platforms the addresses belong to a context. A
    // single missing function makes it fail, so later code calls the pointers without testing
    // them.
    bool Load() {
        Get(viewport, "glViewport");
        Get(clearColor, "glClearColor");
        Get(clear, "glClear");
        Get(pixelStorei, "glPixelStorei");
        Get(readPixels, "glReadPixels");
        Get(finish, "glFinish");
        Get(bindFramebuffer, "glBindFramebuffer");
        return viewport && clearColor && clear && pixelStorei && readPixels && finish &&
               bindFramebuffer;
    }
};

// The default argument is evaluated at each call, so it picks up SDL's latest error; make no other
// SDL call between the failure and this one.
void NoDisplay(const char* what, const char* detail = SDL_GetError()) {
    std::fprintf(stderr,
                 "spawnfield: cannot open a window: %s (%s).\n"
                 "Is there a display? Run with --headless to play without a window.\n",
                 what, detail);
}

// SDL falls back to drivers that show nothing when no display answers; a player would get an
// invisible game. They count as a display only when asked for by name.
bool InvisibleDriverNotAsked() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return true;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy" && name != "evdev") return false;
    // With SDL_VIDEODRIVER=offscreen and the offscreen driver running, this returns false and the
    // run goes on. The same driver with the variable unset, or set to another name, returns true.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return !asked || name != asked;
}

// Owns the whole windowed run, from game session to SDL shutdown. Setup may stop at any step; the
// destructor then releases whatever had been created by that point.
class DesktopApp {
  public:
    explicit DesktopApp(const AppOptions& options)
        : session_(options),
          options_(options),
          settings_(session_.GetEngine().System<platform::Settings>()) {}

    ~DesktopApp() {
        // Audio goes first: its callback pulls from the mixer inside session_, and the device must
        // be closed before SDL_Quit. Left to the member's own destructor, that would happen after
        // SDL_Quit.
        audio_.Close();
        platform::Application::SetOpenURLHandler({});
#ifdef SPAWNFIELD_HAS_GL_RENDERER
        renderer_.reset();  // needs the context still current
#endif
        input_.reset();
        // The context is deleted before the window it was created for, and SDL shuts down after
        // both.
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        if (sdlStarted_) SDL_Quit();
    }

    int Run() {
        // The scene is opened before the window, so a scene that fails to open ends the run
        // without a window appearing.
        if (!session_.OpenStartScene()) return kExitUsage;
        if (int status = OpenWindow(); status != kExitOk) return status;
        SetUpInput();
        platform::Application::SetOpenURLHandler(
            [](const std::string& url) { OpenWithDesktop(url); });
        // The result is ignored on purpose of play: without a device the game simply runs silent.
        if (!Counted() && settings_.GetBool("audio.enabled", true))
            audio_.Open(session_.GetEngine().System<platform::AudioSystem>());
#ifdef __EMSCRIPTEN__
        // The browser calls each frame; the app lives on after main returns (RunDesktop).
        BeginLoop();
        // A rate of 0 lets the browser's animation frames drive the loop, and the last 0 makes
        // this call return at once. kExitOk therefore means "running" here, not "finished".
        emscripten_set_main_loop_arg(&DesktopApp::BrowserFrame, this, 0, 0);
        return kExitOk;
#else
        const int status = Loop();
        if (!Counted()) RememberWindow();
        return status;
#endif
    }

  private:
    // Counted runs (--frames, --screenshot) step fixed frames, open no audio device, ignore
    // focus and leave the window settings alone, so automation gives the same frames each time.
    // --seconds in a window is real time.
    bool Counted() const {
        return options_.frames.has_value();
    }

    // Returns early on the first failure and cleans up nothing itself; the destructor does that
    // from the members set so far.
    int OpenWindow() {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            NoDisplay("the video system did not start");
            return kExitFailure;
        }
        sdlStarted_ = true;
        if (InvisibleDriverNotAsked()) {
            NoDisplay("no display answered", SDL_GetCurrentVideoDriver()
                                                 ? SDL_GetCurrentVideoDriver()
                                                 : "no video driver");
            return kExitFailure;
        }
#ifdef __EMSCRIPTEN__
        // WebGL 2.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
        // SDL reads these attributes when it creates the window and the context, so they must be
        // set before both.
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

        // The command line wins over settings.json, which wins over the built-in default: --width
        // 800 with window.width at 1920 opens 800 wide, and without the option 1920.
        const int width = std::clamp(options_.width.value_or(settings_.GetInt(
                                         "window.width", kDefaultWindowWidth, 1, kMaxWindowSide)),
                                     1, kMaxWindowSide);
        const int height =
            std::clamp(options_.height.value_or(settings_.GetInt(
                           "window.height", kDefaultWindowHeight, 1, kMaxWindowSide)),
                       1, kMaxWindowSide);
        const bool fullscreen =
            options_.fullscreen.value_or(settings_.GetBool("window.fullscreen", false));
        // High DPI lets the drawable have more pixels than the window has units, for example 2560
        // for a width of 1280, so the two sizes are kept apart from here on.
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
            NoDisplay("no OpenGL 3.3 core (or ES 3.0) context");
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
            // A renderer that fails to start does not end the run: Draw sees the null pointer and
            // clears the window through gl_ instead.
            renderer_.reset();
        }
#endif
        frameCapSetting_ = settings_.GetInt("window.frameCap", 0, 0, kMaxFrameCap);
        // Screen holds the wanted state and windowFullscreen_ the window's real one. Starting them
        // equal keeps ApplyFullScreen from switching in the first frame and from recording the
        // start state as a toggle by the player.
        platform::Screen::SetFullScreen(fullscreen);
        windowFullscreen_ = fullscreen;
        UpdateScreenSize();
        const char* driver = SDL_GetCurrentVideoDriver();
        platform::Log::Info("window open: " + std::to_string(drawableWidth_) + " x " +
                            std::to_string(drawableHeight_) + " pixels, video driver " +
                            (driver ? driver : "unknown"));
        return kExitOk;
    }

    void SetUpInput() {
        input_ = std::make_unique<SdlInput>();
        const InputBindings bindings = InputBindings::Load(settings_);
        bindings.Apply(platform::Input::Actions());
        mapper_.SetToggleLookKeys(bindings.toggleLookKeys);
        mapper_.SetLookSensitivity(settings_.GetFloat("input.mouseSensitivity", 1.f, 0.01f, 100.f));
        mapper_.SetPadDeadZone(settings_.GetFloat("input.gamepadDeadZone", 0.15f, 0.f, 0.9f));
    }

    void UpdateScreenSize() {
        int windowW = 0, windowH = 0;
        SDL_GetWindowSize(window_, &windowW, &windowH);
        SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
        float dpi = 96.f;
        const int display = SDL_GetWindowDisplayIndex(window_);
        float ddpi = 0;
        // Some displays report no density or zero; the 96 set above then stays.
        if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
            dpi = ddpi;
        platform::Screen::SetSize(drawableWidth_, drawableHeight_, dpi);
        // The mapper gets both sizes because SDL gives mouse positions in window units while the
        // screen is measured in pixels.
        mapper_.SetViewport(windowW, windowH, drawableWidth_, drawableHeight_);
        UpdateRefreshRate();
    }

    // Only what the player changed in this run is kept: a resize by hand, a full-screen toggle.
    void RememberWindow() {
        if (resizedWindowed_) {
            settings_.SetInt("window.width", windowedWidth_);
            settings_.SetInt("window.height", windowedHeight_);
        }
        // Starting with --fullscreen does not set the flag, so the option holds for one run. After
        // a switch during the run, the state the window ended in is saved, whichever way it was
        // toggled.
        if (fullscreenToggled_) settings_.SetBool("window.fullscreen", windowFullscreen_);
        if (settings_.Changed()) settings_.Save();
    }

    // The game (Screen::SetFullScreen) and F11 switch full screen; the window follows.
    void ApplyFullScreen() {
        const bool wanted = platform::Screen::FullScreen();
        if (wanted == windowFullscreen_) return;
        if (SDL_SetWindowFullscreen(window_, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            platform::Log::Warning(std::string("full screen not switched: ") + SDL_GetError());
            // Puts the wish back to the real state; otherwise the failed switch would be tried,
            // and the warning logged, again on every frame.
            platform::Screen::SetFullScreen(windowFullscreen_);
            return;
        }
        windowFullscreen_ = wanted;
        fullscreenToggled_ = true;
        UpdateScreenSize();
    }

    void HandleWindowEvent(const SDL_WindowEvent& e) {
        switch (e.event) {
            // SDL sends this for every size change, the program's own included, and RESIZED in
            // addition when the change came from outside. The drawing size therefore follows this
            // event and the remembered size the other.
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                UpdateScreenSize();
                break;
            case SDL_WINDOWEVENT_RESIZED:
                // A full-screen size must not replace the remembered windowed size.
                if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN)) {
                    windowedWidth_ = e.data1;
                    windowedHeight_ = e.data2;
                    resizedWindowed_ = true;
                }
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                minimised_ = true;
                SetPaused(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                minimised_ = false;
                // The game runs only while the window is both focused and not minimised. Each
                // event changes one of the two flags and then looks at the other, so a window
                // restored without focus stays paused.
                SetPaused(!focused_);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                focused_ = false;
                mapper_.OnFocusLost();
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
        // The engine is told only of real changes: losing focus and then being minimised pauses it
        // once, not twice.
        if (engine.ApplicationPaused() != paused) engine.SetApplicationPaused(paused);
    }

    // Drains the whole queue, so events that arrived together all reach the input before the next
    // engine step.
    void PollEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT)
                quit_ = true;
            else if (e.type == SDL_WINDOWEVENT)
                HandleWindowEvent(e.window);
            else {
                // Repeats are skipped, so holding F11 switches once. Only the wish is flipped
                // here; ApplyFullScreen carries it out later in the same turn. The key still goes
                // on to the input code.
                if (e.type == SDL_KEYDOWN && !e.key.repeat &&
                    e.key.keysym.scancode == SDL_SCANCODE_F11)
                    platform::Screen::SetFullScreen(!platform::Screen::FullScreen());
                input_->Handle(e, mapper_);
            }
        }
    }

    // The game asks for pointer states through Application and Input; the window applies them.
    void ApplyPointerState() {
        using platform::Application;
        using platform::CursorLockMode;
        mapper_.FollowGame();
        // Relative mode is dropped when focus is lost, so the mouse is not held while another
        // window is in use.
        const bool relative = mapper_.LookMode() && focused_;
        // This method runs twice a frame, so each of the three states is compared with the last
        // one applied and SDL is called only on a change.
        if (relative != relativeMouse_) {
            SDL_SetRelativeMouseMode(relative ? SDL_TRUE : SDL_FALSE);
            relativeMouse_ = relative;
        }
        // The cursor shows only if Application and Input both allow it and the mouse is not in
        // relative mode.
        const bool visible =
            !relative && Application::CursorVisible() && platform::Input::CursorVisible();
        if (visible != cursorShown_) {
            SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
            cursorShown_ = visible;
        }
        const bool confine = Application::GetCursorLockMode() == CursorLockMode::Confined;
        if (confine != confined_) {
            SDL_SetWindowGrab(window_, confine ? SDL_TRUE : SDL_FALSE);
            confined_ = confine;
        }
    }

    void ApplySwapInterval() {
        // A larger VSyncCount, such as 2, is cut to an interval of 1.
        const int wanted = Counted() ? 0 : std::min(platform::Application::VSyncCount(), 1);
        // Compares with the last request, not with what the driver granted, so a refused interval
        // is not tried again every frame. The starting value of -2 differs from the usual requests
        // and lets the first one through.
        if (wanted == requestedSwapInterval_) return;
        requestedSwapInterval_ = wanted;
        if (SDL_GL_SetSwapInterval(wanted) != 0)
            platform::Log::Info(std::string("vertical sync setting not applied: ") +
                                SDL_GetError());
        // Reads back the interval really in effect; UpdatePacing chooses its limit by it.
        swapInterval_ = SDL_GL_GetSwapInterval();
    }

    // The frame cap of settings.json; 0 or missing means the display's refresh rate.
    int FrameCap() const {
        return frameCapSetting_ > 0 ? frameCapSetting_ : refreshRate_;
    }

    // The refresh rate of the window's display, when it says.
    void UpdateRefreshRate() {
        // SDL reports a rate of 0 when the display gives none, so that falls back as a failed
        // query does.
        SDL_DisplayMode mode{};
        const int display = SDL_GetWindowDisplayIndex(window_);
        refreshRate_ =
            display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                ? mode.refresh_rate
                : kFallbackRefreshRate;
    }

    // Where vertical sync is off or could not be set, frames are held to the game's target
    // frame rate or else the frame cap. With vertical sync in effect the cap is twice the
    // display's rate: it never delays a synced frame and still stops a driver that claims sync
    // without keeping it from spinning. Counted runs go as fast as they can.
    void UpdatePacing() {
        if (Counted()) {
            pacer_.SetRate(0);
            return;
        }
        const int target = platform::Application::TargetFrameRate();
        // On a 60 Hz display with no cap and no target, this holds 60 frames a second without sync
        // and 120 with it. A frameCap of 144 gives 144 in both cases, except that without sync a
        // positive target comes first.
        if (swapInterval_ == 0)
            pacer_.SetRate(target > 0 ? target : FrameCap());
        else
            pacer_.SetRate(frameCapSetting_ > 0 ? frameCapSetting_ : 2.0 * refreshRate_);
    }

    void Draw() {
#ifdef SPAWNFIELD_HAS_GL_RENDERER
        if (renderer_) {
            renderer_->RenderFrame(session_.GetEngine(), drawableWidth_, drawableHeight_);
            return;
        }
#endif
        // Framebuffer 0 is the window itself.
        gl_.bindFramebuffer(GL_FRAMEBUFFER, 0);
        gl_.viewport(0, 0, drawableWidth_, drawableHeight_);
        gl_.clearColor(0.18f, 0.22f, 0.28f, 1.f);
        gl_.clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    int WriteScreenshot() {
        // The cast makes the product a size_t: a drawable of 32768 x 16384 needs 2147483648 bytes,
        // one more than a 32-bit int can hold.
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(drawableWidth_) *
                                         drawableHeight_ * 4);
        gl_.bindFramebuffer(GL_FRAMEBUFFER, 0);
        gl_.finish();
        // Rows must be packed without padding to match the buffer. With an alignment of 8, rows 3
        // pixels wide would take 16 bytes instead of 12.
        gl_.pixelStorei(GL_PACK_ALIGNMENT, 1);
        // OpenGL returns the bottom row first, which is the order WritePngBottomUp is given.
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

    // Starts the clock after setup, so loading time counts neither toward --seconds nor in the
    // first frame's time step.
    void BeginLoop() {
        frequency_ = SDL_GetPerformanceFrequency();
        start_ = SDL_GetPerformanceCounter();
        last_ = start_;
    }

    // One turn of the loop; false when the run is over, with its exit status in status_.
    bool Frame() {
        platform::Engine& engine = session_.GetEngine();
        // A negative budget or seconds means no limit. With --frames 3 the turns at frame_ 0, 1
        // and 2 run and the next one ends the loop; --seconds 0 ends it before any frame.
        const long long budget = Counted() ? *options_.frames : -1;
        const double seconds = options_.seconds.value_or(-1);
        const bool timeUp =
            seconds >= 0 &&
            double(SDL_GetPerformanceCounter() - start_) / double(frequency_) >= seconds;
        if (quit_ || engine.QuitRequested() || (budget >= 0 && frame_ >= budget) || timeUp)
            return false;
        PollEvents();
        // A quit found while polling ends the run before another step is simulated.
        if (quit_) return false;
        if (minimised_ && !Counted()) {
#ifndef __EMSCRIPTEN__
            // Sleeps until an event comes or 100 ms pass, instead of spinning. The null pointer
            // leaves the event in the queue for the next PollEvents.
            SDL_WaitEventTimeout(nullptr, 100);
#endif
            // Keeps the clock moving while minimised; otherwise the first step after restoring
            // would cover the whole time away.
            last_ = SDL_GetPerformanceCounter();
            return true;
        }
        ApplyFullScreen();
        ApplyPointerState();
#ifndef __EMSCRIPTEN__
        ApplySwapInterval();  // a browser's animation frames always follow the display
#endif
        const Uint64 now = SDL_GetPerformanceCounter();
        // Counted runs take the same step however long a frame really took, so their simulation
        // does not depend on the machine's speed.
        const float dt = Counted() ? kFixedFrameSeconds
                                   : static_cast<float>(double(now - last_) / double(frequency_));
        last_ = now;
        engine.Step(dt);
        ++frame_;
        // A popup opened in this frame frees the pointer before the next click is read.
        ApplyPointerState();
        // The measured time covers drawing alone; the swap comes later, so waiting for vertical
        // sync is not counted.
        const Uint64 drawStart = SDL_GetPerformanceCounter();
        Draw();
        // The statistics overlay shows it with the next frame (F3).
        engine.SetDrawMilliseconds(double(SDL_GetPerformanceCounter() - drawStart) * 1e3 /
                                   double(frequency_));
        // The picture is read before the swap, because the back buffer's content is undefined
        // afterwards. Parse gives each screenshot run a frame count, so frame_ does reach budget.
        if (!options_.screenshot.empty() && frame_ == budget) {
            status_ = WriteScreenshot();
            return false;
        }
        SDL_GL_SwapWindow(window_);
#ifndef __EMSCRIPTEN__
        // The browser paces its animation frames itself.
        UpdatePacing();
        pacer_.Wait();
#endif
        return true;
    }

    int Loop() {
        BeginLoop();
        while (Frame()) {
        }
        return EndLoop();
    }

    int EndLoop() {
        if (status_ == kExitOk)
            platform::Log::Info("window run ended after " + std::to_string(frame_) + " frames");
        return status_;
    }

#ifdef __EMSCRIPTEN__
    static void BrowserFrame(void* self) {
        auto* app = static_cast<DesktopApp*>(self);
        // The result is kept in a local because the object may be deleted below; ReportFrame needs
        // the engine and so comes before that.
        const bool more = app->Frame();
        web::ReportFrame(app->session_.GetEngine());
        if (more) return;
        // The loop is cancelled before the delete, so the browser cannot call back with a freed
        // pointer. Nothing may touch app after the delete.
        emscripten_cancel_main_loop();
        app->EndLoop();
        delete app;
    }
#endif

    // Declared first, so it is built before settings_, which refers into its engine, and destroyed
    // after the other members.
    GameSession session_;
    AppOptions options_;
    platform::Settings& settings_;
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    GlBasics gl_;
#ifdef SPAWNFIELD_HAS_GL_RENDERER
    std::unique_ptr<GlRenderer> renderer_;
#endif
    std::unique_ptr<SdlInput> input_;
    InputMapper mapper_;
    AudioDevice audio_;
    FramePacer pacer_;
    int frameCapSetting_ = 0;                 ///< window.frameCap; 0: the refresh rate
    int refreshRate_ = kFallbackRefreshRate;  ///< of the window's display
    int drawableWidth_ = kDefaultWindowWidth;
    int drawableHeight_ = kDefaultWindowHeight;
    int requestedSwapInterval_ = -2;  ///< what the game asked for last
    int swapInterval_ = 0;            ///< what the context does
    bool windowFullscreen_ = false;
    bool fullscreenToggled_ = false;
    bool resizedWindowed_ = false;
    // Meaningful only once resizedWindowed_ is true.
    int windowedWidth_ = 0, windowedHeight_ = 0;
    bool quit_ = false;
    bool minimised_ = false;
    // Taken as focused until SDL reports a loss.
    bool focused_ = true;
    bool relativeMouse_ = false;
    bool cursorShown_ = true;
    bool confined_ = false;
    // Performance counter values: frequency_ is ticks per second, start_ the loop's beginning and
    // last_ the previous frame. BeginLoop sets them before Frame divides by frequency_.
    Uint64 frequency_ = 1, start_ = 0, last_ = 0;
    long long frame_ = 0;
    int status_ = kExitOk;
};

}  // namespace

int RunDesktop(const AppOptions& options) {
#ifdef __EMSCRIPTEN__
    // Frames come from the browser after main has returned: the app must outlive this call.
    // It deletes itself when the game quits.
    auto* app = new DesktopApp(options);
    const int status = app->Run();
    // Every failure in Run returns before the browser loop is registered, so no frame callback
    // holds the pointer yet. After kExitOk, BrowserFrame owns the object.
    if (status != kExitOk) delete app;
    return status;
#else
    // The temporary lives until Run has returned, then its destructor closes everything before the
    // status reaches the caller.
    return DesktopApp(options).Run();
#endif
}

}  // namespace app
