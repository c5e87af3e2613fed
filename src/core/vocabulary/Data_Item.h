#pragma once
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"

/// One pooled pickup: the template, its instances so far (only grows) and their parent.
struct Data_Item {
    std::shared_ptr<const platform::Template> _item;  ///< template to clone
    std::vector<platform::Ref<platform::Transform>> item_List;
    platform::Ref<platform::Transform> _parent_item;
};
