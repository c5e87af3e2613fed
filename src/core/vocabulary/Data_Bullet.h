#pragma once
#include <memory>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

/// One pooled shot kind: the template, its instances so far (only grows) and their parent.
struct Data_Bullet {
    std::shared_ptr<const platform::Template> _shotGun;  ///< template to clone
    std::vector<platform::Ref<platform::Entity>> shotGun_List;
    platform::Ref<platform::Transform> _parent_ShotGun;
};
