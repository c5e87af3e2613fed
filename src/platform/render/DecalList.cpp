/*
 * Keeps decals in a fixed ring of slots: Place writes at next_ and moves it on, Step retires
 * decals by age, and live_ counts the live slots. Changes to a slot's live flag must keep live_ in
 * step, since Step returns early when it is zero.
 */
#include "platform/render/DecalList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Texture.h"

namespace platform {

Color DecalList::Decal::CurrentColor() const {
    Color c = style.color;
    // With lifetime 10 and fadeTime 2, age 9 leaves 1 second, so alpha is halved.
    const float left = style.lifetime - age;
    if (style.fadeTime > 0.f && left < style.fadeTime)
        c.a *= std::clamp(left / style.fadeTime, 0.f, 1.f);
    return c;
}

void DecalList::SetCapacity(int capacity) {
    decals_.assign(std::size_t(std::max(capacity, 1)), Decal{});
    next_ = 0;
    live_ = 0;
}

void DecalList::Clear() {
    for (Decal& d : decals_) {
        d.live = false;
        // Drops the slot's share of the texture, which would otherwise last until the slot is
        // reused.
        d.style.texture.reset();
    }
    next_ = 0;
    live_ = 0;
}

DecalList::Decal& DecalList::Place(const Vector3& point, const Vector3& normal, const Style& style,
                                   float spinDegrees) {
    // Slots are taken in turn, so the slot after the newest is a free one or the oldest.
    Decal& d = decals_[std::size_t(next_)];
    next_ = (next_ + 1) % int(decals_.size());
    // Overwriting a live decal replaces one with another, so the count stays the same.
    if (!d.live) ++live_;
    const Vector3 n = math::Normalized(normal);
    // Any direction along the surface, then turned by the spin.
    const Vector3 helper = std::abs(n.y) < 0.99f ? math::kUp : math::kRight;
    const Vector3 right = math::Normalized(glm::cross(helper, n));
    const Vector3 up = glm::cross(n, right);
    const float a = spinDegrees * math::kDeg2Rad;
    d.position = point;
    d.normal = n;
    d.tangent = right * std::cos(a) + up * std::sin(a);
    d.style = style;
    d.age = 0.f;
    d.live = true;
    return d;
}

void DecalList::Step(float dt) {
    dt = std::max(dt, 0.f);
    if (live_ == 0) return;
    for (Decal& d : decals_) {
        if (!d.live) continue;
        d.age += dt;
        if (d.age >= d.style.lifetime) {
            d.live = false;
            --live_;
        }
    }
}

}  // namespace platform
