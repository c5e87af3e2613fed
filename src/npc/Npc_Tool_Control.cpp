#include "npc/Npc_Tool_Control.h"

#include <array>

#include "core/vocabulary/Layers.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/anim/Animator.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "spawn/PoolingManager.h"
#include "spawn/Pooling_FX.h"

namespace {
constexpr float kToggleGuard = 0.5f;  // game seconds a levitation or immortality toggle blocks both
constexpr float kLevitationLift = 1.f;  // metres a levitating NPC rises
constexpr float kSpinMin = 5.f;         // per-axis spin draw; times 10 gives degrees per second
constexpr float kSpinMax = 10.f;
constexpr float kSpinFactor = 10.f;
constexpr float kShrinkStep = 0.8f;
constexpr float kGrowStep = 1.2f;
constexpr float kSmallestFactor = 0.5f;  // of the first size: a shrink reaching it is refused
constexpr float kLargestFactor = 1.5f;   // of the first size: a grow reaching it is refused
constexpr float kDeathDamage = 1000.f;

// The side an infected ally returns to, by its first side: an enemy or a spawned ally goes to
// the enemy side, a nextbot stays one.
constexpr std::array<TitleNpc, 3> kUninfected = {TitleNpc::enemy, TitleNpc::enemy,
                                                 TitleNpc::nextbox};

const platform::Vector3 kUp(0, 1, 0);
}  // namespace

void Npc_Tool_Control::Start() {
    control = GetComponent<NPC_Charater_Control>();
    if (control) {
        animator = control->animator;
        default_Title = control->titleNpc;
    }
    rigidbody = GetComponent<platform::Rigidbody>();
    scaleDefault = GetTransform().LocalScale().x;
    if (fx_Electricity) fx_Electricity->SetActive(false);
    started_ = true;
}

void Npc_Tool_Control::Update() {
    if (!islevitation) return;
    const float r1 = platform::Random::Range(kSpinMin, kSpinMax);
    const float r2 = platform::Random::Range(kSpinMin, kSpinMax);
    const float r3 = platform::Random::Range(kSpinMin, kSpinMax);
    GetTransform().Rotate(platform::Vector3(r1, r2, r3) * platform::Time::DeltaTime() *
                          kSpinFactor);
}

void Npc_Tool_Control::Set_Tool(int state) {
    switch (static_cast<State_Bullet>(state)) {
        case State_Bullet::tool_levitation:
            Levitation();
            break;
        case State_Bullet::tool_minusScale:
            MinusScale();
            break;
        case State_Bullet::tool_plusScale:
            PlusScale();
            break;
        case State_Bullet::tool_resurection:
            ReSurection();
            break;
        case State_Bullet::tool_virus:
            Virus();
            break;
        case State_Bullet::tool_removed:
            Removed();
            break;
        case State_Bullet::tool_immortality:
            Immortality();
            break;
        case State_Bullet::tool_death:
            Death();
            break;
        default:  // bullets, rockets and the orbital strike's grenade are not tools here
            break;
    }
}

bool Npc_Tool_Control::PassGuard() {
    const float now = platform::Time::GameTime();
    if (now < timedelay) return false;
    timedelay = now + kToggleGuard;
    return true;
}

void Npc_Tool_Control::Levitation() {
    if (!PassGuard()) return;
    islevitation = !islevitation;
    const bool grounded = !islevitation;
    if (control) control->SetEnabled(grounded);
    if (animator) animator->SetEnabled(grounded);
    if (rigidbody) rigidbody->SetUseGravity(grounded);
    platform::Transform& t = GetTransform();
    t.SetPosition(t.Position() + kUp * (islevitation ? kLevitationLift : -kLevitationLift));
}

void Npc_Tool_Control::MinusScale() {
    const float s = GetTransform().LocalScale().x * kShrinkStep;
    if (s <= scaleDefault * kSmallestFactor) return;
    GetTransform().SetLocalScale(platform::Vector3(s));
}

void Npc_Tool_Control::PlusScale() {
    const float s = GetTransform().LocalScale().x * kGrowStep;
    if (s >= scaleDefault * kLargestFactor) return;
    GetTransform().SetLocalScale(platform::Vector3(s));
}

void Npc_Tool_Control::Virus() {
    if (!control) return;
    platform::Entity& self = GetEntity();
    PoolingManager* pools = PoolingManager::ins.Get();
    switch (control->titleNpc) {
        case TitleNpc::alliance: {
            const auto first = static_cast<std::size_t>(default_Title);
            if (first < kUninfected.size()) {
                control->titleNpc = kUninfected[first];
                SetLayerRecursively(self, GameLayer::enemyBody);
            }
            if (pools) pools->Init_Title(self, /*isAlly=*/true);
            break;
        }
        case TitleNpc::enemy:
            // Turned to the player's side, it is out of the survival round as if killed.
            control->LeaveRound(TitleNpc::enemy);
            control->titleNpc = TitleNpc::alliance;
            SetLayerRecursively(self, GameLayer::convertedAlly);
            if (pools) pools->Init_Title(self, /*isAlly=*/false);
            break;
        case TitleNpc::nextbox:  // nextbots are immune
            break;
    }
    if (fx_Electricity) fx_Electricity->SetActive(control->titleNpc != default_Title);
}

void Npc_Tool_Control::Removed() {
    // Removed alive, it is out of the survival round as if killed.
    if (control) control->LeaveRound(control->titleNpc);
    if (PoolingManager* pools = PoolingManager::ins.Get())
        pools->StartRoutine(pools->CouroutineReturnPoolFx(&GetEntity(), 0));
    if (Pooling_FX::ins) Pooling_FX::ins->GetFxRemove(GetTransform().Position());
}

void Npc_Tool_Control::Immortality() {
    if (!PassGuard()) return;
    if (control) control->isImmortality = !control->isImmortality;
}

void Npc_Tool_Control::Death() {
    if (control) control->HitHealth(kDeathDamage, false);
}

void Npc_Tool_Control::ReSurection() {
    if (control) control->ActionStandup();
}

void Npc_Tool_Control::Init() {
    // Before the first frame there is no first side to go back to.
    if (!started_ || !control || control->titleNpc == default_Title) return;
    Virus();
    islevitation = false;  // only the spin stops; brain, animator and gravity stay as they are
    GetTransform().SetLocalScale(platform::Vector3(scaleDefault));
}

void Npc_Tool_Control::SetLayerRecursively(platform::Entity& entity, int layer) {
    entity.SetLayer(layer);
    for (platform::Transform* child : entity.GetTransform().Children())
        SetLayerRecursively(child->GetEntity(), layer);
}
