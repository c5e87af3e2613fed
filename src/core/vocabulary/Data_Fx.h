#pragma once
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"

/// One pooled effect: the template, its instances so far (only grows) and their parent.
struct Data_Fx {
    std::shared_ptr<const platform::Template> _fx;  ///< template to clone
    std::vector<platform::Ref<platform::Transform>> fx_List;
    platform::Ref<platform::Transform> _parent_fx;
};
