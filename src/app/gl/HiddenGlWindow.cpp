/*
 * Takes the SDL video subsystem, a window and a context in that order and gives them back in
 * reverse. Close copes with any stage reached, so Open can call it both to start afresh and to
 * undo a half-finished attempt.
 */
#include "app/gl/HiddenGlWindow.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

namespace app {

HiddenGlWindow::~HiddenGlWindow() {
    Close();
}

bool HiddenGlWindow::Open(int width, int height) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("no display: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    // The attributes apply to windows and contexts created later, so they must come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* w = SDL_CreateWindow("Spawnfield", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                     width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!w) {
        error_ = std::string("no window: ") + SDL_GetError();
        Close();
        return false;
    }
    window_ = w;
    SDL_GLContext c = SDL_GL_CreateContext(w);
    if (!c) {
        error_ = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        Close();
        return false;
    }
    context_ = c;
    SDL_GL_MakeCurrent(w, c);
    // Swaps do not wait for the display's refresh, which would distort timings.
    SDL_GL_SetSwapInterval(0);
    // The drawable size can differ from the requested one, and ReadPixels relies on the real one.
    SDL_GL_GetDrawableSize(w, &width_, &height_);
    return true;
}

void HiddenGlWindow::Close() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    // SDL counts subsystem starts, so the flag ensures one quit per successful start.
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    context_ = window_ = nullptr;
    sdlStarted_ = false;
}

void HiddenGlWindow::Swap() {
    if (window_) SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
}

void HiddenGlWindow::Finish() {
    if (context_) glFinish();
}

std::vector<std::uint8_t> HiddenGlWindow::ReadPixels() const {
    // Without a context the result is all zeros, at the last known size.
    std::vector<std::uint8_t> px(std::size_t(width_) * std::size_t(height_) * 4);
    if (!context_) return px;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    return px;
}

}  // namespace app
