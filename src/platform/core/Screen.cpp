/*
 * Holds the size, density and full-screen flag of the drawable surface in one process-wide record
 * that the static accessors read and write.
 */
#include "platform/core/Screen.h"

#include <algorithm>

namespace platform {
namespace {
struct ScreenState {
    int width = 1280, height = 720;
    float dpi = 160.f;
    bool fullScreen = false;
};
ScreenState& State() {
    static ScreenState s;
    return s;
}
}  // namespace

int Screen::Width() {
    return State().width;
}
int Screen::Height() {
    return State().height;
}
float Screen::Dpi() {
    return State().dpi;
}
// Clamps so that callers can divide by these values: a size of 0 x 600 is kept as 1 x 600.
void Screen::SetSize(int width, int height, float dpi) {
    State().width = std::max(1, width);
    State().height = std::max(1, height);
    State().dpi = std::max(1.f, dpi);
}
bool Screen::FullScreen() {
    return State().fullScreen;
}
void Screen::SetFullScreen(bool f) {
    State().fullScreen = f;
}

}  // namespace platform
