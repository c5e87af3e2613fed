#include "tools/Drag_Object_Player.h"

#include "audio/SFXManager.h"
#include "frontline/Character.h"
#include "modes/Game_Tutorial_Manager.h"
#include "npc/NPC_Attack.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/joystick/Joystick.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/sdk/Analytics.h"
#include "tools/BezierCurveRender.h"
#include "tools/Player_Gun_Controller.h"

platform::Ref<Drag_Object_Player> Drag_Object_Player::Ins;

namespace {
constexpr float kTurnFactor = 3.f;          // joystick pull to look input while carrying
constexpr float kLineLift = 1.f;            // metres above the carried pivot the line ends
constexpr float kControlShare = 2.f / 3.f;  // the line bends through this share of the reach
constexpr float kTutorialStepDelay = 1.f;   // seconds from a release to the tutorial's next step
constexpr auto kSolidsOnly = platform::QueryTriggerInteraction::Ignore;
const platform::Vector3 kUp(0, 1, 0);
}  // namespace

void Drag_Object_Player::Awake() {
    Ins = this;
}

bool Drag_Object_Player::IsInLayerMask(const platform::Entity& obj, platform::LayerMask mask) {
    return mask.Contains(obj.Layer());
}

bool Drag_Object_Player::InSpawnGunMode() const {
    // The gun modes sit beside the tool, or wherever the scene put the live ones; a player
    // without gun modes carries only the spawn gun.
    const Player_Gun_Controller* guns = GetComponent<Player_Gun_Controller>();
    if (!guns) guns = Player_Gun_Controller::ins.Get();
    return !guns || guns->state_Gun == State_Gun::spawnGun;
}

void Drag_Object_Player::ShowJoystick(bool shown) {
    if (dragjoyStick && dragjoyStick->ActiveSelf() != shown) dragjoyStick->SetActive(shown);
}

void Drag_Object_Player::Update() {
    const float h = joystick ? joystick->Horizontal() : 0.f;
    const float v = joystick ? joystick->Vertical() : 0.f;
    if (_camera) {
        const platform::Transform& eye = _camera->GetTransform();
        ray = platform::Ray(eye.Position(), eye.Forward());
    }
    if (!InSpawnGunMode()) {
        ShowJoystick(false);
        return;
    }
    // What was carried is gone (destroyed with its scene or its pool): the drag is over.
    if (isDrag && !Drag_Npc && !Drag_Body) isDrag = false;
    if (!isDrag) {
        IsObjectDrag();
        if (curveRender) curveRender->OfflineRender();
        if (audioSource && audioSource->IsPlaying()) audioSource->Pause();
        return;
    }
    Carry(h, v);
}

bool Drag_Object_Player::IsObjectDrag() {
    Drag_Npc = {};
    Drag_Body = {};
    const auto hit = platform::Physics::Raycast(ray, maxdis);
    if (!hit || !hit->collider || !IsInLayerMask(hit->collider->GetEntity(), layerNPC)) {
        ShowJoystick(false);
        return false;
    }
    platform::Entity& e = hit->collider->GetEntity();
    auto* npc = e.GetComponent<NPC_Charater_Control>();
    if (!npc)
        if (platform::Transform* parent = e.GetTransform().Parent())
            npc = parent->GetEntity().GetComponent<NPC_Charater_Control>();
    if (npc)
        Drag_Npc = npc;
    else if (hit->rigidbody)
        Drag_Body = hit->rigidbody;
    else {
        // Static geometry on a grabbable layer: nothing to carry.
        ShowJoystick(false);
        return false;
    }
    distance = platform::math::Distance(ray.origin, hit->point);
    ShowJoystick(true);
    return true;
}

void Drag_Object_Player::OnDrag() {
    if (!Drag_Npc && !Drag_Body) return;
    platform::sdk::Analytics::LogEvent("SPAWNGUN_DRAG");
    isDrag = true;
    carryVelocity = platform::Vector3(0);
    if (NPC_Charater_Control* npc = Drag_Npc.Get()) {
        grabbedFrom_ = npc->stateNPC;
        npc->SetStateNPC(StateNPC::drag);
        HoldRagdollHips(true);
        return;
    }
    platform::Rigidbody& body = *Drag_Body;
    bodyWasKinematic_ = body.IsKinematic();
    body.SetIsKinematic(true);
    bodyAt_ = body.Position();
}

void Drag_Object_Player::EndDrag() {
    if (!Drag_Npc && !Drag_Body) return;
    if (Game_Tutorial_Manager::ins) Game_Tutorial_Manager::ins->Next_Step(kTutorialStepDelay);
    isDrag = false;
    if (NPC_Charater_Control* npc = Drag_Npc.Get()) {
        // A striker goes back to the fight it was grabbed from: left in the drag state it would
        // float with its body collider off and never take up a chase again.
        const bool striking = npc->npc_Attack && npc->npc_Attack->isAttack;
        npc->SetStateNPC(striking && grabbedFrom_ != StateNPC::drag ? grabbedFrom_
                                                                    : StateNPC::idle);
        HoldRagdollHips(false);
        if (platform::Rigidbody* body = npc->rigidbody.Get()) {
            body->SetIsKinematic(false);
            body->SetVelocity(carryVelocity);
        }
    } else if (platform::Rigidbody* body = Drag_Body.Get()) {
        body->SetIsKinematic(bodyWasKinematic_);
        if (!bodyWasKinematic_) body->SetVelocity(carryVelocity);
    }
    Drag_Npc = {};
    Drag_Body = {};
}

platform::Vector3 Drag_Object_Player::CarriedPosition() const {
    if (Drag_Npc) return Drag_Npc->GetTransform().Position();
    if (Drag_Body) return isDrag ? bodyAt_ : Drag_Body->Position();
    return platform::Vector3(0);
}

void Drag_Object_Player::Carry(float h, float v) {
    PlayHum();
    ShowJoystick(true);
    DrawLine();
    if (Solvane::Frontline::Character::ins)
        Solvane::Frontline::Character::ins->AxisLookCamera(
            platform::Vector2(h * kTurnFactor, v * kTurnFactor));

    carryVelocity = platform::Vector3(0);
    // Only what blocks carrying is asked for: nothing else, the carried thing least of all,
    // may hide a wall behind it.
    if (platform::Physics::Raycast(ray, distance, layerGroud, kSolidsOnly)) return;
    targetPoint = ray.GetPoint(distance);
    if (Drag_Npc && Drag_Npc->MoveDrag(speed, targetPoint)) return;

    const float dt = platform::Time::DeltaTime();
    const platform::Vector3 from = CarriedPosition();
    const platform::Vector3 to = platform::math::MoveTowards(from, targetPoint, speed * dt);
    if (dt > 0) carryVelocity = (to - from) / dt;
    if (Drag_Npc) {
        Drag_Npc->GetTransform().SetPosition(to);
    } else {
        bodyAt_ = to;
        Drag_Body->MovePosition(to);
    }
}

void Drag_Object_Player::DrawLine() {
    if (!curveRender) return;
    const platform::Vector3 start = lineStart ? lineStart->Position() : ray.origin;
    curveRender->OnlineRender(start, CarriedPosition() + kUp * kLineLift,
                              ray.GetPoint(distance * kControlShare) + kUp * kLineLift);
}

void Drag_Object_Player::PlayHum() {
    if (!audioSource) return;
    const bool music = !SFXManager::ins || SFXManager::ins->isMusic;
    if (!music) {
        if (audioSource->IsPlaying()) audioSource->Pause();
        return;
    }
    if (!audioSource->IsPlaying()) audioSource->Play();
}

platform::Ragdoll* Drag_Object_Player::NpcRagdoll() const {
    const NPC_Charater_Control* npc = Drag_Npc.Get();
    if (!npc || npc->stateRagdoll != StateRagdoll::ragdoll || !npc->ragdollObj) return nullptr;
    return npc->ragdollObj->GetComponent<platform::Ragdoll>();
}

void Drag_Object_Player::HoldRagdollHips(bool held) {
    // Held by the hips the jointed body rides with the NPC and its limbs swing; let go, every
    // bone is a falling body again.
    if (platform::Ragdoll* ragdoll = NpcRagdoll())
        if (platform::Rigidbody* hips = ragdoll->GetBone(platform::HumanBone::Hips).body.Get())
            hips->SetIsKinematic(held);
}
