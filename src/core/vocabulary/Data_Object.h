#pragma once
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/core/Texture.h"
#include "platform/core/Transform.h"

/// One spawnable physics object: the template to clone, its instances so far (only grows) and
/// its icon in the spawn menu.
struct Data_Object {
    std::shared_ptr<const platform::Template> _item;  ///< template to clone
    std::vector<platform::Ref<platform::Transform>> item_List;
    std::shared_ptr<const platform::Sprite> ui_sprite;
};
