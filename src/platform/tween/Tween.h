#pragma once
// Value tweens: a value moves from where it is when the tween starts to an end value over a
// duration, shaped by an ease. Tweens are run by the TweenSystem once a frame after the frame's
// routines (PostUpdate), on scaled time unless SetUpdate(true). A tween tied to an object (the
// image, canvas group or transform it animates, or SetLink) is killed, without completing,
// once that object is destroyed.
//
//   Tween::FillAmount(image, 1, 8.5f).SetEase(Ease::Linear).OnComplete([op] { ... });
//
// On the frame a tween's time reaches its duration the value is set exactly to the end value
// and OnComplete runs, in that order.

#include <functional>
#include <memory>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/tween/Ease.h"

namespace platform {

class Image;
class Graphic;
class CanvasGroup;
class Transform;
struct TweenState;

/// Handle of one tween; copies refer to the same tween. An empty handle ignores every call.
class Tween {
  public:
    /// An empty handle.
    Tween() = default;
    /// A handle of a tween the system runs.
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    // ---- Making tweens (on the current engine) ------------------------------------------
    /// A float read by getter and written by setter, to end over duration seconds.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration);
    /// The same for 2D and 3D vectors and colours.
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                    Vector2 end, float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                    Vector3 end, float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                    float duration);
    /// An image's fill amount (clamped to [0, 1] by the image).
    static Tween FillAmount(Image& image, float end, float duration);
    /// A graphic's colour (image or text label).
    static Tween ColorTo(Graphic& graphic, Color end, float duration);
    /// A canvas group's alpha.
    static Tween Fade(CanvasGroup& group, float end, float duration);
    /// The local position to end.
    static Tween LocalMove(Transform& transform, Vector3 end, float duration);
    /// Shakes the local position around where it is at the start and puts it back at the end.
    /// strength: largest offset per axis; vibrato: direction changes per second; randomness:
    /// degrees (0 shakes back and forth along one line, 180 in any direction); snapping rounds
    /// to whole units; fadeOut shrinks the offsets towards the end. Random draws come from the
    /// engine's Random when the tween is made.
    static Tween ShakePosition(Transform& transform, float duration, Vector3 strength,
                               int vibrato = 10, float randomness = 90, bool snapping = false,
                               bool fadeOut = true);
    /// The same for the local rotation; strength in degrees per Euler axis.
    static Tween ShakeRotation(Transform& transform, float duration, Vector3 strength,
                               int vibrato = 10, float randomness = 90, bool fadeOut = true);
    /// Kills every tween linked to target; with complete they jump to their end first.
    /// Returns the number killed.
    static int KillAll(const Object& target, bool complete = false);

    // ---- Settings (before or while it runs) ---------------------------------------------
    /// The ease; OutQuad unless set. Shakes default to Linear.
    Tween& SetEase(Ease ease);
    /// Seconds to wait before starting (the start value is taken when the wait is over).
    Tween& SetDelay(float seconds);
    /// true: runs on unscaled (real) time, ignoring the time scale; false: scaled time.
    Tween& SetUpdate(bool unscaled);
    /// Kills the tween, without completing, once target is destroyed.
    Tween& SetLink(const Object& target);
    /// Called once on the frame the tween completes, after the end value is set.
    Tween& OnComplete(std::function<void()> fn);
    /// Called after every value update.
    Tween& OnUpdate(std::function<void()> fn);
    /// Called once when the tween ends without completing (Kill(false) or a destroyed link).
    Tween& OnKill(std::function<void()> fn);

    // ---- Control and state --------------------------------------------------------------
    /// Stops the tween. With complete, the value jumps to the end and OnComplete runs.
    /// Nothing happens to a tween that has already ended.
    void Kill(bool complete = false);
    /// Holds the tween where it is.
    void Pause();
    /// Lets a paused tween go on.
    void Play();
    /// Not yet completed or killed.
    bool IsActive() const;
    /// Reached its end (by time or Kill(true)).
    bool IsComplete() const;
    /// Active, not paused and past its delay.
    bool IsPlaying() const;
    /// Seconds run so far (after the delay) and the duration.
    float Elapsed() const;
    /// The duration in seconds.
    float Duration() const;
    /// For routines: `co_await tween.WaitForCompletion();` resumes once it has ended
    /// (completed or killed); checked once a frame.
    Until WaitForCompletion() const;

    /// True for a handle of a tween (ended or not).
    explicit operator bool() const { return state_ != nullptr; }
    /// The shared state, for the system and tests.
    const std::shared_ptr<TweenState>& State() const { return state_; }

  private:
    std::shared_ptr<TweenState> state_;
};

}  // namespace platform
