#pragma once
#include <string>
#include <string_view>

namespace platform {

/// A snapshot of one state playing on an animator layer.
struct AnimatorStateInfo {
    int nameHash = 0;           ///< Animator::StringToHash of the state's name; 0 when none
    int fullPathHash = 0;       ///< hash of "Layer Name.State Name"
    double normalizedTime = 0;  ///< 0 at the start, 1 at the end; keeps growing when looping
    float length = 0;           ///< seconds of one cycle at speed 1
    float speed = 1;            ///< the state's speed times its speed parameter, if any
    bool loop = false;          ///< the state wraps around at its end

    /// True when name is the state's name or its "Layer Name.State Name" path.
    bool IsName(std::string_view name) const;
};

/// One clip contributing to a layer's pose, with its blend weight.
struct AnimatorClipInfo {
    std::string clipName;  ///< the clip the state plays
    float clipLength = 0;  ///< seconds
    float weight = 0;      ///< 0..1; the weights of a layer's current and next clips add to 1
};

}  // namespace platform
