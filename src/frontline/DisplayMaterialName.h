#pragma once
// A debugging label: the name of a renderer's shared material, written on the first frame.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class MeshRenderer;
class Text;
struct Material;
}  // namespace platform

namespace Solvane::Frontline {

class DisplayMaterialName : public platform::Component {
  public:
    platform::Ref<platform::MeshRenderer> mesh;        ///< whose material is named
    platform::Ref<platform::Text> materialText;        ///< the label written
    std::shared_ptr<platform::Material> meshMaterial;  ///< the material found

    void Start() override;
};

}  // namespace Solvane::Frontline
