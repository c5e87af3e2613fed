/*
 * Turns its entity towards the main camera at each update, using the camera transform found once
 * in Start.
 */
#include "frontline/FaceCamera.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace Solvane::Frontline {

void FaceCamera::Start() {
    if (platform::Camera* main = platform::Camera::Main()) cameraTransform = &main->GetTransform();
}

void FaceCamera::Update() {
    if (cameraTransform) GetTransform().LookAt(*cameraTransform, platform::Vector3(0, 1, 0));
}

}  // namespace Solvane::Frontline
