#include "npc/AttackRing.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

float AttackRing::Turn(float from, float to) {
    float d = std::fmod(to - from, 2.f * platform::math::kPi);
    if (d > platform::math::kPi) d -= 2.f * platform::math::kPi;
    if (d <= -platform::math::kPi) d += 2.f * platform::math::kPi;
    return d;
}

int AttackRing::PerRing(const Spread& spread) {
    const float width = std::max(2.f * spread.radius + spread.spacing, 0.01f);
    return std::max(1, int(2.f * platform::math::kPi * spread.centre / width));
}

int AttackRing::Claim(const void* who, int hint, double now, const platform::Vector3& from,
                      const Spread& spread) {
    auto held = [&](int i) { return places_[i].who && now - places_[i].last <= kHold; };
    const int perRing = PerRing(spread);
    if (hint >= 0 && hint < int(places_.size()) && places_[hint].who == who) {
        places_[hint].last = now;
        // One waiting behind moves up as soon as the first ring has room.
        if (hint < perRing) return hint;
        bool room = false;
        for (int i = 0; i < perRing && !room; ++i) room = i >= int(places_.size()) || !held(i);
        if (!room) return hint;
        places_[hint] = {};
    }
    bool empty = true;
    for (int i = 0; i < int(places_.size()); ++i) {
        if (places_[i].who == who) {
            places_[i].last = now;
            return i;
        }
        if (held(i)) empty = false;
    }
    const float bearing = BearingOf(from);
    if (empty) {
        places_.clear();
        heading_ = bearing;
    }
    // The free place of the first ring nearest to the newcomer's side; else the first free
    // place behind.
    int best = -1;
    float bestTurn = 0;
    for (int i = 0; i < perRing; ++i) {
        if (i < int(places_.size()) && held(i)) continue;
        const float turn = std::abs(Turn(bearing, Bearing(i, spread)));
        if (best < 0 || turn < bestTurn) {
            best = i;
            bestTurn = turn;
        }
    }
    for (int i = perRing; best < 0; ++i)
        if (i >= int(places_.size()) || !held(i)) best = i;
    if (best >= int(places_.size())) places_.resize(std::size_t(best) + 1);
    places_[best] = {who, now};
    return best;
}

float AttackRing::Bearing(int place, const Spread& spread) const {
    const int perRing = PerRing(spread);
    const int at = std::max(place, 0) % perRing;
    // 0, +1, -1, +2, -2, ... steps to either side of place 0.
    const int step = (at + 1) / 2 * (at % 2 ? 1 : -1);
    return heading_ + float(step) * 2.f * platform::math::kPi / float(perRing);
}

float AttackRing::BearingOf(const platform::Vector3& point) const {
    const platform::Vector3 away = point - GetTransform().Position();
    return std::atan2(away.x, away.z);
}

platform::Vector3 AttackRing::Offset(int place, const Spread& spread) const {
    const int ring = std::max(place, 0) / PerRing(spread);
    const float angle = Bearing(place, spread);
    const float distance = spread.centre + float(ring) * (2.f * spread.radius + spread.spacing);
    return platform::Vector3(std::sin(angle), 0, std::cos(angle)) * distance;
}
