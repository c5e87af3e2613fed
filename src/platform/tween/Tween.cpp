/*
 * Builds tweens and the handles that control them. A factory fills a shared TweenState with two
 * closures, begin to record the start value and apply to write the value for an eased share, then
 * adds it to the current engine's TweenSystem and returns a Tween over the same state. Setters
 * chained on that handle therefore change a tween the system already has. Shakes choose their
 * random path when created but take their start in begin.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace platform {
namespace {

TweenSystem& System() {
    return Engine::Current().System<TweenSystem>();
}

Color LerpColor(const Color& a, const Color& b, float t) {
    // t is not clamped, so a share outside [0, 1] gives channels beyond a or b.
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                 a.a + (b.a - a.a) * t);
}
template <class T>
T LerpValue(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}
template <>
Color LerpValue<Color>(const Color& a, const Color& b, float t) {
    return LerpColor(a, b, t);
}

// A value tween from the getter's value at the start to end.
template <class T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T end,
                     float duration, const Object* link) {
    auto state = std::make_shared<TweenState>();
    // A negative or NaN duration becomes 0.
    state->duration = std::max(0.f, duration);
    // Shared by both closures: begin writes the start value here and apply reads it. Without a
    // getter it stays a value-initialised T.
    auto from = std::make_shared<T>();
    state->begin = [getter, from] {
        if (getter) *from = getter();
    };
    // Back eases overshoot: the value follows the ease outside [0, 1] on purpose.
    state->apply = [setter, from, end](float e, float) {
        if (setter) setter(e >= 1.f ? end : LerpValue(*from, end, e));
    };
    // The To overloads pass null because their closures name no object; a caller can still add one
    // with SetLink.
    if (link) {
        state->link = Ref<Object>(const_cast<Object*>(link));
        state->linked = true;
    }
    System().Add(state);
    return Tween(state);
}

// Offsets of a shake: `count` turning points, each pointing roughly away from the last
// (within `randomness` degrees), the last one back at zero.
std::vector<Vector3> ShakeOffsets(int count, Vector3 strength, float randomness, bool fadeOut) {
    RandomGenerator& rng = Random::Generator();
    // Entries 0 and count stay zero, since the loop fills only those between, so a shake leaves
    // from and returns to its start.
    std::vector<Vector3> offsets(static_cast<std::size_t>(count + 1), Vector3(0));
    Vector3 dir = rng.OnUnitSphere();
    for (int i = 1; i < count; ++i) {
        if (i > 1) {
            // An axis at right angles to dir makes the new direction lie exactly angle degrees off
            // the opposite one. The cross product vanishes when the random vector is parallel to
            // dir, hence the fixed second choice below.
            Vector3 axis = math::Normalized(math::Cross(dir, rng.OnUnitSphere()));
            if (math::SqrMagnitude(axis) < 1e-6f)
                axis = math::Normalized(math::Cross(dir, Vector3(0, 1, 0.5f)));
            const float angle = rng.Range(-randomness, randomness);
            dir = math::AngleAxis(angle, axis) * -dir;
        }
        // With count = 5 the turning points 1 to 4 get 0.8, 0.6, 0.4 and 0.2 of the strength.
        const float fade =
            fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.f;
        offsets[static_cast<std::size_t>(i)] = dir * strength * fade;
    }
    return offsets;
}

Vector3 OffsetAt(const std::vector<Vector3>& offsets, float t) {
    const int segments = static_cast<int>(offsets.size()) - 1;
    // Five offsets make four segments: t = 0.6 gives x = 2.4, which is 0.4 of the way from entry 2
    // to entry 3. At t = 1 the limit on k keeps k + 1 inside the vector. Needs at least two
    // offsets.
    const float x = math::Clamp01(t) * static_cast<float>(segments);
    const int k = std::min(static_cast<int>(x), segments - 1);
    return math::LerpUnclamped(offsets[static_cast<std::size_t>(k)],
                               offsets[static_cast<std::size_t>(k + 1)], x - static_cast<float>(k));
}

int ShakePoints(float duration, int vibrato) {
    // vibrato counts turning points per second: 10 over 0.5 seconds gives 5. The minimum of 2
    // leaves one displaced point between the zero ends, even for a zero vibrato or duration.
    return std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * duration)));
}

}  // namespace

Tween Tween::To(std::function<float()> g, std::function<void(float)> s, float end, float duration) {
    return MakeValueTween<float>(std::move(g), std::move(s), end, duration, nullptr);
}
Tween Tween::To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end,
                float duration) {
    return MakeValueTween<Vector2>(std::move(g), std::move(s), end, duration, nullptr);
}
Tween Tween::To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end,
                float duration) {
    return MakeValueTween<Vector3>(std::move(g), std::move(s), end, duration, nullptr);
}
Tween Tween::To(std::function<Color()> g, std::function<void(Color)> s, Color end, float duration) {
    return MakeValueTween<Color>(std::move(g), std::move(s), end, duration, nullptr);
}

Tween Tween::FillAmount(Image& image, float end, float duration) {
    // The closures hold a Ref rather than the reference and dereference it unchecked; the same
    // object is passed as the tween's link.
    Ref<Image> ref(image);
    return MakeValueTween<float>([ref] { return ref->FillAmount(); },
                                 [ref](float v) { ref->SetFillAmount(v); }, end, duration, &image);
}

Tween Tween::ColorTo(Graphic& graphic, Color end, float duration) {
    Ref<Graphic> ref(graphic);
    // Alpha is part of the colour, so the tween also moves it to end's alpha.
    return MakeValueTween<Color>([ref] { return ref->color; }, [ref](Color c) { ref->color = c; },
                                 end, duration, &graphic);
}

Tween Tween::Fade(CanvasGroup& group, float end, float duration) {
    Ref<CanvasGroup> ref(group);
    return MakeValueTween<float>([ref] { return ref->alpha; }, [ref](float a) { ref->alpha = a; },
                                 end, duration, &group);
}

Tween Tween::LocalMove(Transform& transform, Vector3 end, float duration) {
    Ref<Transform> ref(transform);
    return MakeValueTween<Vector3>([ref] { return ref->LocalPosition(); },
                                   [ref](Vector3 p) { ref->SetLocalPosition(p); }, end, duration,
                                   &transform);
}

// A linear tween of transform that takes its start with begin and then follows apply.
static Tween MakeShake(Transform& transform, float duration, std::function<void()> begin,
                       std::function<void(float, float)> apply) {
    auto state = std::make_shared<TweenState>();
    state->duration = std::max(0.f, duration);
    state->ease = Ease::Linear;
    state->begin = std::move(begin);
    state->apply = std::move(apply);
    state->link = Ref<Object>(transform);
    state->linked = true;
    System().Add(state);
    return Tween(state);
}

Tween Tween::ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato,
                           float randomness, bool snapping, bool fadeOut) {
    Ref<Transform> ref(transform);
    // Takes its draws from the Random generator now, so creating a shake advances that generator
    // and playing it does not.
    auto offsets = ShakeOffsets(ShakePoints(duration, vibrato), strength, randomness, fadeOut);
    auto start = std::make_shared<Vector3>();
    return MakeShake(
        transform, duration, [ref, start] { *start = ref->LocalPosition(); },
        [ref, start, offsets, snapping](float e, float) {
            // Positions are built from the recorded start, not the current one, so other moves of
            // the transform during the shake are overwritten.
            Vector3 p = *start + (e >= 1.f ? Vector3(0) : OffsetAt(offsets, e));
            // Rounds the sum, not the offset alone: 2.3 + 0.4 becomes 3.
            if (snapping) p = Vector3(std::round(p.x), std::round(p.y), std::round(p.z));
            ref->SetLocalPosition(p);
        });
}

Tween Tween::ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato,
                           float randomness, bool fadeOut) {
    Ref<Transform> ref(transform);
    auto offsets = ShakeOffsets(ShakePoints(duration, vibrato), strength, randomness, fadeOut);
    auto start = std::make_shared<Quaternion>();
    return MakeShake(
        transform, duration, [ref, start] { *start = ref->LocalRotation(); },
        [ref, start, offsets](float e, float) {
            // Multiplying on the right applies the offset about the start rotation's own axes; the
            // end restores the start exactly.
            ref->SetLocalRotation(e >= 1.f ? *start : *start * math::Euler(OffsetAt(offsets, e)));
        });
}

int Tween::KillAll(const Object& target, bool complete) {
    return System().KillAll(target, complete);
}

Tween& Tween::SetEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    // Ignored after the start: IsPlaying takes a delay above 0 as still waiting, so a late one
    // would make a running tween look idle.
    if (state_ && !state_->started) state_->delay = std::max(0.f, seconds);
    return *this;
}
Tween& Tween::SetUpdate(bool unscaled) {
    if (state_) state_->unscaled = unscaled;
    return *this;
}
Tween& Tween::SetLink(const Object& target) {
    if (state_) {
        // Replaces a link set by the factory; a tween has one link at a time.
        state_->link = Ref<Object>(const_cast<Object*>(&target));
        state_->linked = true;
    }
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    // One function is held, so a second call replaces the first; OnUpdate and OnKill work the same
    // way.
    if (state_) state_->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (state_) state_->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    if (state_) state_->onKill = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!state_ || state_->Ended()) return;
    // A handle can outlive the engine or its tween system, so both are looked up in a way that may
    // find nothing.
    if (Engine* e = Engine::CurrentOrNull()) {
        if (TweenSystem* s = e->FindSystem<TweenSystem>()) {
            s->Kill(*state_, complete);
            return;
        }
    }
    // With no system to do the work only the flag is set: no callback runs here and complete has
    // no effect.
    state_->killed = true;
}

void Tween::Pause() {
    if (state_) state_->paused = true;
}
void Tween::Play() {
    if (state_) state_->paused = false;
}
bool Tween::IsActive() const {
    return state_ && !state_->Ended();
}
bool Tween::IsComplete() const {
    return state_ && state_->complete;
}
bool Tween::IsPlaying() const {
    // False during the delay and while paused, though IsActive is true in both cases.
    return IsActive() && !state_->paused && state_->delay <= 0;
}
float Tween::Elapsed() const {
    return state_ ? static_cast<float>(state_->elapsed) : 0.f;
}
float Tween::Duration() const {
    return state_ ? state_->duration : 0.f;
}

Until Tween::WaitForCompletion() const {
    // The predicate holds the state itself, so the wait goes on after this handle is gone. It
    // tests Ended, as IsActive does, rather than complete, and an empty handle ends the wait at
    // once.
    auto s = state_;
    return Until{[s] { return !s || s->Ended(); }};
}

}  // namespace platform
