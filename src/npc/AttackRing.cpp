#include "npc/AttackRing.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace {
constexpr float kSearchStep = 10.f * platform::math::kDeg2Rad;  // between two bearings tried
constexpr int kSearchSteps = 18;                                // to each side: half a turn

platform::Vector3 Along(float bearing, float distance) {
    return platform::Vector3(std::sin(bearing), 0, std::cos(bearing)) * distance;
}

float RingDistance(int ring, const AttackRing::Spread& spread) {
    return spread.centre + float(ring) * (2.f * spread.radius + spread.spacing);
}
}  // namespace

AttackRing::AttackRing() {
    holders_.reserve(kCrowd);
    rings_.resize(kRings);
    for (auto& ring : rings_) ring.reserve(kCrowd);
}

float AttackRing::Turn(float from, float to) {
    float d = std::fmod(to - from, 2.f * platform::math::kPi);
    if (d > platform::math::kPi) d -= 2.f * platform::math::kPi;
    if (d <= -platform::math::kPi) d += 2.f * platform::math::kPi;
    return d;
}

float AttackRing::BearingOf(const platform::Vector3& point) const {
    const platform::Vector3 away = point - GetTransform().Position();
    return std::atan2(away.x, away.z);
}

float AttackRing::Outermost(double now) {
    // Every chaser asks at every think: found once per moment.
    if (now != outermostAt_) {
        outermostAt_ = now;
        outermost_ = 0;
        for (const Holder& h : holders_)
            if (Live(h, now)) outermost_ = std::max(outermost_, h.distance);
    }
    return outermost_;
}

int AttackRing::RingOf(int hint) const {
    return hint >= 0 && hint < int(holders_.size()) && holders_[hint].who ? holders_[hint].ring
                                                                          : -1;
}

float AttackRing::Circled(int ring, double now) {
    if (ring <= 0) return 0;
    const double turn = 2.0 * double(platform::math::kPi);
    return float(std::fmod(double(kCircling) / ring * now, turn));
}

bool AttackRing::Fits(int ring, float bearing, float distance, float radius, double now,
                      int self) const {
    // Bodies of different sizes stand at different distances: the rings beside count too.
    const platform::Vector3 at = Along(bearing, distance);
    for (int r = std::max(ring - 1, 0); r <= ring + 1 && r < int(rings_.size()); ++r)
        for (int i : rings_[r]) {
            const Holder& h = holders_[i];
            if (i == self || !Live(h, now) || h.ring != r) continue;
            if (platform::math::Magnitude(Along(BearingAt(h, now), h.distance) - at) <
                h.radius + radius)
                return false;
        }
    return true;
}

bool AttackRing::Room(int ring, const Spread& spread, double now) const {
    if (ring >= int(rings_.size()) || rings_[ring].empty()) return true;
    const float width = std::max(2.f * spread.radius + spread.spacing, 0.01f);
    const int fit = int(2.f * platform::math::kPi * RingDistance(ring, spread) / width);
    int held = 0;
    for (int i : rings_[ring]) held += Live(holders_[i], now) && holders_[i].ring == ring;
    return held < fit;
}

void AttackRing::Leave(int index) {
    Holder& h = holders_[index];
    if (!h.who || h.ring >= int(rings_.size())) return;
    auto& old = rings_[h.ring];
    old.erase(std::remove(old.begin(), old.end(), index), old.end());
}

bool AttackRing::Seat(int index, int ring, float around, const Spread& spread, double now,
                      const Open& open, bool onward) {
    const float distance = RingDistance(ring, spread);
    const float clear = spread.radius + spread.spacing;  // Fits adds the other's radius
    // Onward: only ahead on the way round, up to half a turn.
    for (int k = 0; k <= kSearchSteps; ++k)
        for (float side : {1.f, -1.f}) {
            if ((k == 0 || onward) && side < 0) continue;
            const float bearing = around + side * float(k) * kSearchStep;
            if (!Fits(ring, bearing, distance, clear, now, index) ||
                !open(Along(bearing, distance)))
                continue;
            Holder& h = holders_[index];
            if (h.ring != ring || !h.who) {
                Leave(index);
                if (ring >= int(rings_.size())) rings_.resize(std::size_t(ring) + 1);
                rings_[ring].push_back(index);
            }
            h.ring = ring;
            h.bearing = bearing - Circled(ring, now);
            h.distance = distance;
            h.radius = spread.radius;
            return true;
        }
    return false;
}

bool AttackRing::SeatAnywhere(int index, float around, const Spread& spread, double now,
                              const Open& open) {
    for (int ring = 0; ring < kRings; ++ring)
        if (Room(ring, spread, now) && Seat(index, ring, around, spread, now, open)) return true;
    return false;
}

platform::Vector3 AttackRing::Claim(const void* who, int& hint, double now,
                                    const platform::Vector3& from, const Spread& spread,
                                    const Open& open) {
    if (hint < 0 || hint >= int(holders_.size()) || holders_[hint].who != who) {
        hint = -1;
        for (int i = 0; i < int(holders_.size()) && hint < 0; ++i)
            if (holders_[i].who == who) hint = i;
    }
    if (hint >= 0 && Live(holders_[hint], now)) {
        Holder& h = holders_[hint];
        h.last = now;
        // One waiting behind looks for room a ring further in now and then.
        if (h.ring > 0 && now - h.tried >= kHold) {
            h.tried = now;
            if (Room(h.ring - 1, spread, now))
                Seat(hint, h.ring - 1, BearingAt(h, now), spread, now, open);
        }
        // Its way round (or the opponent's move) took its place into a wall, or into the body
        // of one of another size who stands still in the ring beside: it takes the nearest
        // place it can stand on, and keeps this one when there is none. Looked at a few times
        // a second: the look ahead sees what comes before it is reached.
        if (now - holders_[hint].checked >= kRecheck) {
            const float clear = spread.radius + spread.spacing;
            auto free = [&](const Holder& h, double at) {
                const float bearing = BearingAt(h, at);
                return open(Along(bearing, h.distance)) &&
                       (h.ring == 0 || Fits(h.ring, bearing, h.distance, clear, now, hint));
            };
            // One going round goes on past what is in its way: put back before it, it would
            // stand there.
            const Holder& was = holders_[hint];
            if (!free(was, now) && !(was.ring > 0 && Seat(hint, was.ring, BearingAt(was, now),
                                                          spread, now, open, true)))
                SeatAnywhere(hint, BearingAt(holders_[hint], now), spread, now, open);
            // It is sent a little ahead on its way round, where it can stand there.
            Holder& checked = holders_[hint];
            checked.checked = now;
            checked.ahead = checked.ring > 0 && free(checked, now + kLead);
        }
        // Without room ahead it keeps to where it was last seen free.
        const Holder& held = holders_[hint];
        return Along(BearingAt(held, held.checked + (held.ahead ? kLead : 0.0)), held.distance);
    }
    // A newcomer (or one whose place lapsed): it takes an entry no one holds.
    if (hint < 0) {
        for (int i = 0; i < int(holders_.size()) && hint < 0; ++i)
            if (!Live(holders_[i], now)) hint = i;
        if (hint < 0) {
            hint = int(holders_.size());
            holders_.emplace_back();
        }
    }
    Leave(hint);
    holders_[hint] = {};
    const float bearing = BearingOf(from);
    if (!SeatAnywhere(hint, bearing, spread, now, open)) {
        // Every ring is full: it waits in the last one, on its own side.
        const int ring = kRings - 1;
        if (ring >= int(rings_.size())) rings_.resize(std::size_t(ring) + 1);
        rings_[ring].push_back(hint);
        Holder& h = holders_[hint];
        h.ring = ring;
        h.bearing = bearing - Circled(ring, now);
        h.distance = RingDistance(ring, spread);
        h.radius = spread.radius;
    }
    Holder& seated = holders_[hint];
    seated.who = who;
    seated.last = now;
    // A crowd seated in one think would look again all in one think, a few times a second,
    // and make that frame long: each entry looks at its own phase of the period instead.
    const double phase = double(hint % kPhases) / kPhases;
    seated.checked = now - kRecheck * phase;
    seated.tried = now - kHold * phase;
    return Along(BearingAt(seated, now), seated.distance);
}
