#pragma once
// The spawn gun's drag tool. In spawn-gun mode it probes what the crosshair points at within
// maxdis: an NPC (through the collider's own controller or its parent's) or any other rigid
// body on the grabbable layers (a prop, a ragdoll's limb). The drag joystick shows while
// something is in reach; pressing it grabs that thing and releasing it lets go. While carried
// the thing is pulled towards the point of the aim ray at the grab distance at most `speed`
// metres per second, the view turns with the joystick, a curved line runs from the gun to it
// and the drag hum plays. A wall or the ground between the camera and the carry point, or an
// NPC's carry point less than half a metre above ground, holds it where it is.
//
// A release throws: the carried thing leaves with the velocity the carry gave it in its last
// frame. A carried NPC is in its drag state (body collider, gravity and agent off; a ragdoll
// template shows its jointed body, held by the hips so the limbs swing); let go, it idles, or
// goes back to the state it was grabbed in when it was striking, and falls under physics until
// its ground check finds ground again.
// A carried body is kinematic and swept by the physics; the limbs jointed to it swing, and
// let go it falls as a body.
#include "core/vocabulary/Enums.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Ray.h"
#include "platform/physics/LayerMask.h"

namespace platform {
class AudioSource;
class Camera;
class Entity;
class Joystick;
class Ragdoll;
class Rigidbody;
class Transform;
}  // namespace platform

class BezierCurveRender;
class NPC_Charater_Control;

class Drag_Object_Player : public platform::Component {
  public:
    /// The last drag tool created; never cleared, so test it before use.
    static platform::Ref<Drag_Object_Player> Ins;

    platform::Ref<platform::Joystick> joystick;    ///< its axes turn the view while carrying
    platform::Ref<NPC_Charater_Control> Drag_Npc;  ///< the NPC under the crosshair or carried
    platform::Ref<platform::Camera> _camera;       ///< origin and direction of the aim ray
    float maxdis = 10.f;                           ///< reach of the grab probe, metres
    platform::Ray ray;                             ///< the aim ray, rebuilt every frame
    platform::LayerMask layerNPC;                  ///< what can be grabbed
    platform::LayerMask layerGroud;                ///< what blocks carrying
    float speed = 10.f;                            ///< carry speed, metres per second
    float distance = 0;   ///< metres from the camera to the grab point, fixed for a drag
    bool isDrag = false;  ///< a drag is under way
    platform::Vector3 targetPoint{0};              ///< where the carried thing is being moved to
    platform::Ref<BezierCurveRender> curveRender;  ///< the drag line
    platform::Ref<platform::Transform> lineStart;  ///< where the line starts, on the gun
    platform::Ref<platform::Entity> dragjoyStick;  ///< shown while something is in reach or carried
    platform::Ref<platform::AudioSource> audioSource;  ///< the looping drag sound

    /// Beside NPCs: the rigid body under the crosshair or carried when it belongs to no NPC.
    platform::Ref<platform::Rigidbody> Drag_Body;
    /// Metres per second the carry moved the carried thing in its last frame; a release keeps
    /// it (zero while held still by a wall or the ground).
    platform::Vector3 carryVelocity{0};

    /// Grabs what the probe found; nothing (and nothing logged) without it.
    void OnDrag();
    /// Lets go and throws; nothing without a carried thing.
    void EndDrag();
    /// The grab probe: refreshes the target, the grab distance and the joystick's visibility;
    /// true when something grabbable is in reach.
    bool IsObjectDrag();
    /// The bit of obj's layer is set in mask.
    static bool IsInLayerMask(const platform::Entity& obj, platform::LayerMask mask);
    /// Where the carried thing is now (the NPC's pivot, the body's carried position); zero
    /// without one.
    platform::Vector3 CarriedPosition() const;

    void Awake() override;
    void Update() override;

  private:
    bool InSpawnGunMode() const;
    void ShowJoystick(bool shown);
    void Carry(float h, float v);
    void DrawLine();
    void PlayHum();
    /// The ragdoll shown while the NPC is carried, if its template has one.
    platform::Ragdoll* NpcRagdoll() const;
    void HoldRagdollHips(bool held);

    platform::Vector3 bodyAt_{0};  ///< where the carried body is being swept to
    bool bodyWasKinematic_ = false;
    StateNPC grabbedFrom_ = StateNPC::idle;  ///< the carried NPC's state when grabbed
};
