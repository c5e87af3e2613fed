#pragma once
// The places around one body (an NPC or the player) where those who fight it stand: a first
// ring at each attacker's striking distance, and rings behind it, each a body's width further
// out. Every attacker holds a place while it keeps asking at least every kHold seconds of game
// time; a place not asked for since then is free again, so an attacker that dies, goes back to
// its pool or turns to another opponent gives its place up without telling anyone. A newcomer
// takes the free place of the innermost ring with room that lies nearest the side it comes
// from (the first of a fresh ring: its own side), where its body keeps clear of every other
// body in that ring; one waiting behind moves a ring in when there is room there. While the
// body is off the mesh its chasers also share here the point under it they head for.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class AttackRing : public platform::Component {
  public:
    /// Game seconds a place is kept without being asked for.
    static constexpr double kHold = 0.5;
    /// Rings at most: further attackers wait in the last one, where they may overlap.
    static constexpr int kRings = 16;

    /// How the places lie for one attacker: centre metres from this body's centre to the
    /// attacker's in the first ring, for an attacker of radius metres, spacing metres kept
    /// between two bodies of one ring.
    struct Spread {
        float centre = 1;
        float radius = 0.5f;
        float spacing = 0.1f;
    };

    /// The place of who (an identity, never read) asking at now from from, as an offset from
    /// this body's centre along the floor. hint is the attacker's own note of where it is
    /// held (-1 at first); Claim keeps it up to date.
    platform::Vector3 Claim(const void* who, int& hint, double now, const platform::Vector3& from,
                            const Spread& spread);
    /// The ring held by the holder noted in hint (-1 when it holds none).
    int RingOf(int hint) const;
    /// Radians about y of point, seen from this body (0 along +z).
    float BearingOf(const platform::Vector3& point) const;
    /// The turn from one bearing to another, radians in (-pi, pi].
    static float Turn(float from, float to);

    /// The reachable point under this body that its chasers last found, and where the body
    /// was then.
    struct Below {
        bool asked = false;
        bool found = false;
        platform::Vector3 of{0};
        platform::Vector3 point{0};
    };
    Below below;

  private:
    struct Holder {
        const void* who = nullptr;
        double last = 0;   ///< game time it last asked
        double tried = 0;  ///< game time it last looked for room a ring further in
        int ring = 0;
        float bearing = 0;   ///< radians about y
        float distance = 0;  ///< metres from the centre
        float radius = 0;
    };
    bool Live(const Holder& h, double now) const { return h.who && now - h.last <= kHold; }
    bool Fits(int ring, float bearing, float distance, float clear, double now, int self) const;
    bool Seat(int index, int ring, float around, const Spread& spread, double now);
    bool Room(int ring, const Spread& spread, double now) const;
    std::vector<Holder> holders_;
    std::vector<std::vector<int>> rings_;  ///< holders' indices, by ring
};
