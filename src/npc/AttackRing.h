#pragma once
// The places around one body (an NPC or the player) where those who fight it stand: a first
// ring at each attacker's striking distance, and rings behind it, each a body's width further
// out. Every attacker holds a place while it keeps asking at least every kHold seconds of game
// time; a place not asked for since then is free again, so an attacker that dies, goes back to
// its pool or turns to another opponent gives its place up without telling anyone. A newcomer
// takes the free place of the innermost ring with room that lies nearest the side it comes
// from (the first of a fresh ring: its own side), where its body keeps clear of every other
// body in that ring; one waiting behind moves a ring in when there is room there. Those waiting
// behind go round the body on their rings, all of them together, so that none stands idle
// while it waits and each comes by the places that free in front of it. A place its holder
// cannot stand on (in a wall, over an edge: the caller tells) is never given, and a holder
// whose place turns into one, or whose way round runs into a larger body standing in the ring
// beside, takes the nearest free place it can stand on (looked at a few times a second, a
// moment ahead of where it goes). While the body is off
// the mesh its chasers also share here the point under it they head for.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class AttackRing : public platform::Component {
  public:
    /// Game seconds a place is kept without being asked for.
    static constexpr double kHold = 0.5;
    /// Rings at most: further attackers wait in the last one, where they may overlap.
    static constexpr int kRings = 16;
    /// Radians per second those of the second ring go round (those further out more slowly,
    /// so that they walk at about the same pace).
    static constexpr float kCircling = 0.4f;
    /// Seconds ahead along its ring where one waiting behind is sent, so that it keeps walking.
    static constexpr double kLead = 0.5;
    /// Game seconds between two looks at whether a holder can still stand at its place.
    static constexpr double kRecheck = 0.25;
    /// Phases those looks (and the tries a ring further in) are spread over, one per think of
    /// the period, so that a crowd seated together does not look again all at once.
    static constexpr int kPhases = 3;
    /// Attackers the ring keeps room for from the start, so that a gathering crowd of up to
    /// this many claims places without growing a list.
    static constexpr int kCrowd = 64;

    AttackRing();

    /// How the places lie for one attacker: centre metres from this body's centre to the
    /// attacker's in the first ring, for an attacker of radius metres, spacing metres kept
    /// between two bodies of one ring.
    struct Spread {
        float centre = 1;
        float radius = 0.5f;
        float spacing = 0.1f;
    };

    /// Whether an attacker can stand at a place (an offset from this body's centre); every
    /// place is open without a test.
    struct Open {
        bool (*test)(const void* context, const platform::Vector3& offset);
        const void* context;
        bool operator()(const platform::Vector3& offset) const {
            return !test || test(context, offset);
        }
    };

    /// The place of who (an identity, never read) asking at now from from, as an offset from
    /// this body's centre along the floor (for one waiting behind: where it is a moment
    /// ahead on its way round). hint is the attacker's own note of where it is held (-1 at
    /// first); Claim keeps it up to date.
    platform::Vector3 Claim(const void* who, int& hint, double now, const platform::Vector3& from,
                            const Spread& spread, const Open& open = {});
    /// Metres from this body's centre to the furthest place held at now (0 for none).
    float Outermost(double now);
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
        double last = 0;     ///< game time it last asked
        double tried = 0;    ///< game time it last looked for room a ring further in
        double checked = 0;  ///< game time its place was last looked at
        bool ahead = false;  ///< it is sent ahead on its way round (see Claim)
        int ring = 0;
        float bearing = 0;   ///< radians about y (in a ring behind: at game time 0)
        float distance = 0;  ///< metres from the centre
        float radius = 0;
    };
    bool Live(const Holder& h, double now) const { return h.who && now - h.last <= kHold; }
    static float Circled(int ring, double now);
    static float BearingAt(const Holder& h, double now) { return h.bearing + Circled(h.ring, now); }
    bool Fits(int ring, float bearing, float distance, float clear, double now, int self) const;
    bool Seat(int index, int ring, float around, const Spread& spread, double now, const Open& open,
              bool onward = false);
    void Leave(int index);
    bool SeatAnywhere(int index, float around, const Spread& spread, double now, const Open& open);
    bool Room(int ring, const Spread& spread, double now) const;
    std::vector<Holder> holders_;
    double outermostAt_ = -1;  ///< game time outermost_ was found at
    float outermost_ = 0;
    std::vector<std::vector<int>> rings_;  ///< holders' indices, by ring
};
