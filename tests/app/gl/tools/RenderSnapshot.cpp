// gl_snapshot: opens a scene in a hidden window, steps it a number of frames with the GL renderer
// and writes the last frame to a PNG. Takes the same options as the game's screenshot run:
//   gl_snapshot --scene demo/render --frames 30 --width 640 --height 360 --screenshot out.png
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/gl/GlRenderer.h"
#include "app/gl/HiddenGlWindow.h"
#include "content/demo/DemoScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

int main(int argc, char** argv) {
    std::string scene = "demo/render", out, dataDir;
    int frames = 1, width = 640, height = 360;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i], value = argv[i + 1];
        if (key == "--scene")
            scene = value;
        else if (key == "--frames")
            frames = std::atoi(value.c_str());
        else if (key == "--width")
            width = std::atoi(value.c_str());
        else if (key == "--height")
            height = std::atoi(value.c_str());
        else if (key == "--screenshot")
            out = value;
        else if (key == "--data-dir")
            dataDir = value;
        else {
            std::fprintf(stderr, "gl_snapshot: unknown option %s\n", key.c_str());
            return 2;
        }
    }
    if (out.empty() || frames < 1 || width < 1 || height < 1) {
        std::fprintf(stderr,
                     "gl_snapshot: needs --screenshot FILE, --frames >= 1 and a positive size\n");
        return 2;
    }

    app::HiddenGlWindow window;
    if (!window.Open(width, height)) {
        std::fprintf(stderr, "gl_snapshot: %s\n", window.Error().c_str());
        return 1;
    }
    platform::EngineOptions options;
    options.dataDir = options.configDir = options.stateDir = dataDir;
    platform::Engine engine(options);
    content::RegisterRenderDemo(engine);
    platform::Screen::SetSize(window.Width(), window.Height());
    if (!engine.LoadSceneNow(scene)) return 2;

    app::GlRenderer renderer;
    if (!renderer.Initialize()) return 1;
    for (int f = 0; f < frames; ++f) {
        engine.Step(1.f / 60.f);
        renderer.RenderFrame(engine, window.Width(), window.Height());
        if (f + 1 < frames) window.Swap();
    }
    auto pixels = window.ReadPixels();
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(out.c_str(), window.Width(), window.Height(), 4, pixels.data(),
                        window.Width() * 4)) {
        std::fprintf(stderr, "gl_snapshot: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("gl_snapshot: %d frames of %s written to %s (%dx%d)\n", frames, scene.c_str(),
                out.c_str(), window.Width(), window.Height());
    return 0;
}
