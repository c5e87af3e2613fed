#pragma once
// The small shared vocabulary of the game: every enumeration is a 32-bit integer with fixed
// values, because scenes and menus refer to them by number.
#include <cstdint>
#include <optional>

/// State of one NPC's state machine.
enum class StateNPC : std::int32_t {
    idle = 0,
    move = 1,
    attack = 2,
    drag = 3,
    die = 4,
    standup = 5
};

/// The side of an NPC: enemy soldier, ally of the player, nextbot.
enum class TitleNpc : std::int32_t { enemy = 0, alliance = 1, nextbox = 2 };

/// Whether an NPC template has a ragdoll body to switch to.
enum class StateRagdoll : std::int32_t { notragdoll = 0, ragdoll = 1 };

/// What a spawn-gun shot places; with toolGun it places nothing.
enum class StateSpawn : std::int32_t { npc = 0, nextbox = 1, ally = 2, objects = 3, toolGun = 4 };

/// Which of the three player guns is in hand.
enum class State_Gun : std::int32_t { spawnGun = 0, defaultGun = 1, toolGun = 2 };

/// What a shot or projectile carries, and the effect the tool gun applies to an NPC.
enum class State_Bullet : std::int32_t {
    bullet = 0,
    rocket = 1,
    tool_orbital = 2,
    tool_levitation = 3,
    tool_minusScale = 4,
    tool_plusScale = 5,
    tool_resurection = 6,
    tool_virus = 7,
    tool_removed = 8,
    tool_immortality = 9,
    tool_death = 10,
};

/// The tool selected on a tool-gun model.
enum class Tool_Title : std::int32_t {
    levitation = 0,
    minusScale = 1,
    plusScale = 2,
    reSurection = 3,
    virus = 4,
    removed = 5,
    immortality = 6,
    orbitalStrike = 7,
};

/// What a pickup gives.
enum class Title_Item : std::int32_t { health = 0, reload = 1 };

/// Whether a kind is offered behind a rewarded ad (ads) or without one (free).
enum class StateAds : std::int32_t { ads = 0, free = 1 };

/// Which body the alternate rig steers.
enum class ControlState : std::int32_t { PlayerControl = 0, DroneControl = 1 };

/// The integer value of an enumerator.
template <class E>
constexpr std::int32_t ToInt(E value) {
    return static_cast<std::int32_t>(value);
}

/// The value of each enumeration's last enumerator (every one runs from 0 without gaps).
template <class E>
inline constexpr std::int32_t kLastValue = -1;
template <>
inline constexpr std::int32_t kLastValue<StateNPC> = ToInt(StateNPC::standup);
template <>
inline constexpr std::int32_t kLastValue<TitleNpc> = ToInt(TitleNpc::nextbox);
template <>
inline constexpr std::int32_t kLastValue<StateRagdoll> = ToInt(StateRagdoll::ragdoll);
template <>
inline constexpr std::int32_t kLastValue<StateSpawn> = ToInt(StateSpawn::toolGun);
template <>
inline constexpr std::int32_t kLastValue<State_Gun> = ToInt(State_Gun::toolGun);
template <>
inline constexpr std::int32_t kLastValue<State_Bullet> = ToInt(State_Bullet::tool_death);
template <>
inline constexpr std::int32_t kLastValue<Tool_Title> = ToInt(Tool_Title::orbitalStrike);
template <>
inline constexpr std::int32_t kLastValue<Title_Item> = ToInt(Title_Item::reload);
template <>
inline constexpr std::int32_t kLastValue<StateAds> = ToInt(StateAds::free);
template <>
inline constexpr std::int32_t kLastValue<ControlState> = ToInt(ControlState::DroneControl);

/// The enumerator of value, or nothing when value is not one of the listed ones.
template <class E>
constexpr std::optional<E> FromInt(std::int32_t value) {
    if (value < 0 || value > kLastValue<E>) return std::nullopt;
    return static_cast<E>(value);
}
