/*
 * Hashes each animator parameter name once and keeps the result as a constant, so that code can
 * pass an integer instead of hashing a string at every call. The constants hold no animator state
 * and are the same for every character. A name must match the animator's parameter exactly,
 * including capitals and spaces, since a different spelling gives a different hash.
 */
#pragma once
// Animator parameter ids shared by the character, movement, weapons and motions: each the
// animator's hash of the parameter's name.
#include "platform/anim/Animator.h"

namespace Solvane::Frontline {

// The members are inline, so every source file that includes this header shares one definition.
// They are const but not constexpr, so they may be computed at program start; another file's
// static initialiser should not depend on them.
class AHashes {
  public:
    static inline const int Leaning = platform::Animator::StringToHash("Leaning");
    // Separate from AimingAlpha, whose parameter is "Aiming"; the two are not interchangeable.
    static inline const int Aim = platform::Animator::StringToHash("Aim");
    static inline const int Crouching = platform::Animator::StringToHash("Crouching");
    // A different parameter from "Leaning", despite the shared word.
    static inline const int LeaningInput = platform::Animator::StringToHash("Leaning Input");
    static inline const int Stop = platform::Animator::StringToHash("Stop");
    static inline const int Reloading = platform::Animator::StringToHash("Reloading");
    static inline const int Inspecting = platform::Animator::StringToHash("Inspecting");
    static inline const int Meleeing = platform::Animator::StringToHash("Meleeing");
    static inline const int Grenading = platform::Animator::StringToHash("Grenading");
    // The member name is shorter than the parameter, which is "Bolt Action".
    static inline const int Bolt = platform::Animator::StringToHash("Bolt Action");
    static inline const int Holstering = platform::Animator::StringToHash("Holstering");
    static inline const int Holstered = platform::Animator::StringToHash("Holstered");
    static inline const int Running = platform::Animator::StringToHash("Running");
    static inline const int Lowered = platform::Animator::StringToHash("Lowered");
    static inline const int AlphaActionOffset =
        platform::Animator::StringToHash("Alpha Action Offset");
    static inline const int AlphaIKHandLeft =
        platform::Animator::StringToHash("Alpha IK Hand Left");
    static inline const int AlphaIKHandRight =
        platform::Animator::StringToHash("Alpha IK Hand Right");
    static inline const int AimingAlpha = platform::Animator::StringToHash("Aiming");
    static inline const int Movement = platform::Animator::StringToHash("Movement");
    static inline const int LeaningForward = platform::Animator::StringToHash("Leaning Forward");
    static inline const int AimingSpeedMultiplier =
        platform::Animator::StringToHash("Aiming Speed Multiplier");
    static inline const int Turning = platform::Animator::StringToHash("Turning");
    static inline const int Horizontal = platform::Animator::StringToHash("Horizontal");
    static inline const int Vertical = platform::Animator::StringToHash("Vertical");
    // Forward, sideways and backwards each have their own play rate parameter.
    static inline const int PlayRateLocomotionForward =
        platform::Animator::StringToHash("Play Rate Locomotion Forward");
    static inline const int PlayRateLocomotionSideways =
        platform::Animator::StringToHash("Play Rate Locomotion Sideways");
    static inline const int PlayRateLocomotionBackwards =
        platform::Animator::StringToHash("Play Rate Locomotion Backwards");
};

}  // namespace Solvane::Frontline
