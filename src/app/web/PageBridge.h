#pragma once
// What the browser build tells its page: the scene on screen, once per frame, and where a UI
// element is, for the page's tools and tests (window.spawnfield in page.js).
namespace platform {
class Engine;
}

namespace app::web {

/// (The page also calls spawnfield_page_visible, spawnfield_element_rect,
/// spawnfield_camera_pose and spawnfield_clock, exported by the same file.)
/// Passes the frame's state to the page: calls Module.spawnfieldScene(name) when the active
/// scene has changed (and on the first frame).
void ReportFrame(platform::Engine& engine);

}  // namespace app::web
