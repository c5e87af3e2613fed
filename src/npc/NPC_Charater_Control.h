#pragma once
// The brain of one enemy soldier, nextbot or ally. It thinks every 0.1 s of game time, at a phase
// of its own drawn at its start: while told to fight it picks the nearest opponent it can reach
// over the navigation mesh (allies for enemies and nextbots, falling back to the player; enemies
// and nextbots for allies), heads for it and strikes within range; then it runs the actions of its
// state. It dies when its health runs out and goes back to its pool: a nextbot at once, an enemy or
// ally after its return delay in the mode maps, never in the sandboxes (the corpse stays until
// reused or raised). A stand-up ends 2.25 s after it starts, with a fresh initialisation.
//
// The ground check runs every 0.5 s while the NPC is active, one routine per NPC: standing on
// ground the body is kinematic and walked by its agent, in the air it falls under physics, and
// one that falls below the world is put back where it last stood (or, if it never stood
// anywhere, handed back to its pool).
//
// Every instance counts its lives (`Life`): a delayed call made in one life, such as a return
// to the pool or the end of a stand-up, does nothing once the pool has handed the instance out
// again, taken it back or cleared it, or the NPC has been raised.
#include <array>
#include <cstdint>
#include <memory>

#include "core/vocabulary/Character_Data.h"
#include "core/vocabulary/Enums.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/nav/NavMeshPath.h"
#include "platform/physics/LayerMask.h"

namespace platform {
class Animator;
class AudioSource;
class Collider;
class Entity;
class NavMeshAgent;
class Rigidbody;
class Transform;
}  // namespace platform

class AttackRing;
class Health_Bar_Npc;
class NPC_Attack;
class Npc_Tool_Control;

class NPC_Charater_Control : public platform::Component {
  public:
    platform::Ref<platform::NavMeshAgent> navMesh;  ///< moves the NPC; speed set from `speed`
    platform::Ref<platform::Transform> player;      ///< the player, taken at every Init
    platform::Ref<platform::Rigidbody> rigidbody;   ///< gravity and kinematic switched by state
    TitleNpc titleNpc = TitleNpc::enemy;            ///< side (the tool gun may change it)
    StateNPC stateNPC = StateNPC::idle;             ///< current state
    StateRagdoll stateRagdoll = StateRagdoll::notragdoll;  ///< the template has a ragdoll body
    std::shared_ptr<const Character_Data> character_Data;  ///< the kind's record
    platform::Ref<NPC_Attack> npc_Attack;                  ///< the melee hit on the same template
    platform::Ref<Health_Bar_Npc> health_bar;              ///< the bar over the head, optional
    float health = 0;                                      ///< current health
    float attack = 0;                 ///< damage of one hit, copied from the record
    float speed = 0;                  ///< agent speed, metres per second, copied from the record
    float maxdis = 1.f;               ///< length of the downward ground ray, metres
    float maxAttackDis = 2.f;         ///< attack range, metres
    platform::LayerMask layerGround;  ///< what the ground ray accepts
    platform::LayerMask layerBullet;  ///< colliding with these freezes the body
    platform::Ref<platform::Animator> animator;  ///< plays the `Constant` states
    /// The NPC has been told to fight; only while set does it choose targets and chase them.
    bool isAttack = false;
    platform::Ref<platform::Collider> colliderNpc;     ///< the body collider
    platform::Ref<platform::Collider> reviveCollider;  ///< optional; only on a corpse
    platform::Ref<platform::AudioSource> audioSource;  ///< own loop and attack sounds
    platform::Ref<platform::Entity> defaultObj;        ///< the animated body
    platform::Ref<platform::Entity> ragdollObj;        ///< optional ragdoll body, shown dragged
    float nextUpdate = 0;        ///< seconds accumulated towards the next think
    bool isImmortality = false;  ///< hits do nothing while set
    /// Tool-gun effects on this NPC, optional; looked up on the first frame.
    platform::Ref<Npc_Tool_Control> _control_tool;

    /// (Re)initialises: player, health, attack and speed from the record, idle (move in the
    /// hunt map), revive collider off, fight flag cleared, own sound started; then the tool
    /// effects undo a side switch.
    void Init();
    /// Applies _dame; isHunt marks a kill that counts for the hunt's streak.
    void HitHealth(float _dame, bool isHunt);
    /// Hits the current opponent: the player's health, or the other NPC's HitHealth.
    void HitAttackTarget(float dame);
    /// The opponent is closer than maxAttackDis (false without one).
    bool DisAttack() const;
    /// Chooses a new opponent: the nearest reachable one; else an ally stops fighting and
    /// idles, an enemy or nextbot takes the player.
    void IsTargetAttack();
    /// The nearest reachable living opponent closer than 1000 m, or nothing. Remembers its
    /// controller as the last chosen one.
    platform::Ref<platform::Transform> EmemyTarget();
    /// A complete path joins the two points over every area.
    bool IsPathValid(const platform::Vector3& startPoint, const platform::Vector3& endPoint) const;
    /// The agent is active, enabled, on the mesh, and its path to destination is complete.
    bool CanSetDestination(const platform::Vector3& destination);
    /// A downward ray of length dis from pos hits layerGround.
    bool IsCheckGround(float dis, const platform::Vector3& pos) const;
    /// For the drag tool: ground within 0.5 m under pos.
    bool MoveDrag(float speed, const platform::Vector3& pos) const;
    /// The bit of obj's layer is set in mask.
    static bool IsInLayerMask(const platform::Entity& obj, platform::LayerMask mask);
    /// Hunt sight test: a non-ally sees the player within 20 m.
    bool HuntMoveCheck() const;
    /// Hands a dead NPC back to its pool (see the class comment).
    void SetReturnNPC(float _delayEnemy);

    /// Which life of this instance is current (see the class comment).
    std::uint32_t Life() const { return life_; }
    /// The pool hands this instance out again: a new life that starts mortal, with a fresh
    /// tool guard, not yet counted by a survival round and not yet on any ground.
    void BeginPooledLife();
    /// The pool takes this instance out of play (returned or cleared): its life ends.
    void EndLife() { ++life_; }
    /// In the survival map, counts this NPC out of the round as a death of side, at most once
    /// per life from the pool: at its death, or when it leaves the round alive (removed by the
    /// tool gun, or turned to the player's side). A later death of the same life is not counted
    /// again. Elsewhere it does nothing.
    void LeaveRound(TitleNpc side);
    void SetStateNPC(StateNPC state) { stateNPC = state; }

    // The state actions; each is safe to repeat every tick.
    void ActionIdle();
    void ActionMove();
    void ActionAttack();
    void ActionDrag();
    void ActionDie();
    /// Plays "Standup", sets standup with 100 health and no fight flag; Init 2.25 s later.
    void ActionStandup();

    /// The current opponent (an NPC's transform or the player), for tests and overlays.
    const platform::Ref<platform::Transform>& AttackTarget() const { return attackTartget; }
    /// Metres between this NPC's centre and its opponent's where the chase stops: both bodies'
    /// radii and a short gap for the strike; from the player, nearly its whole reach (0
    /// without an opponent).
    float StrikeDistance() const;
    /// The radius of body's capsule: an NPC's agent, or the player's character controller
    /// (0 for anything else).
    static float BodyRadius(const platform::Entity& body);

    /// One state change noticed by the think, with the reason it was made.
    struct Transition {
        double time = 0;  ///< game time of the think that noticed it
        StateNPC from = StateNPC::idle;
        StateNPC to = StateNPC::idle;
        const char* why = "";
    };
    /// The last few state changes, oldest first (at most kHistory).
    static constexpr std::size_t kHistory = 8;
    std::size_t HistoryCount() const { return historyCount_ < kHistory ? historyCount_ : kHistory; }
    const Transition& History(std::size_t i) const;

    /// Starts the ground check if it is not running (re-enabling the component keeps the one
    /// it has); in the hunt map also the goal (see the class comment).
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnCollisionEnter(const platform::Collision& collision) override;

  private:
    void Think();
    void TargetingStep();
    void StateStep();
    void HuntMove();
    void ShowBody(bool ragdoll);
    void EnableAnimatorForRagdoll(bool enabled);
    void Play(std::string_view state);
    void SetAgentEnabled(bool enabled);
    void SetGravity(bool on);
    bool OpponentGone() const;
    void ChaseOpponent();
    /// A chaser that has made no way for a while with a body in its way steps aside of it to a
    /// free point it can stand on, and takes up the chase from there; true while it does.
    bool StepAside(const platform::Vector3& towards);
    /// The nearest living NPC touching this one on the side of towards, if any.
    NPC_Charater_Control* BodyInTheWay(const platform::Vector3& towards) const;
    /// Starts the way from self afresh: no step aside, no time without way made.
    void MakeWayFrom(const platform::Vector3& self);
    /// Steps aside to point, stopping stopping metres short of it; always true.
    bool GoAside(const platform::Vector3& point, float stopping);
    /// While striking, every frame: turns to the opponent and stays out of its body.
    void HoldOpponent(float dt);
    void MeetOpponent();
    bool ReachableBelow(const platform::Vector3& at, platform::Vector3& below);
    void Note(StateNPC to, const char* why);
    platform::Routine GroundCheck();
    platform::Routine StandupDelay();
    void StartGroundCheck();
    /// One ground check: kinematic on ground, falling in the air, back in the world when it
    /// has fallen out of it.
    void CheckGround();
    /// Something on layerGround under the feet at pos, down to reach below them, for a sphere
    /// swept down from inside the body. Triggers and the NPC's own colliders are not ground.
    bool GroundBelow(const platform::Vector3& pos, float reach) const;
    /// Ground within maxdis under the feet at pos, or the body's lower part inside a solid.
    bool StandsOnGround(const platform::Vector3& pos) const;
    /// Nothing at all on the ground layers below pos.
    bool BelowTheWorld(const platform::Vector3& pos) const;
    void BackIntoTheWorld();

    platform::Ref<platform::Transform> huntTaget;
    platform::Ref<platform::Transform> attackTartget;
    platform::Ref<NPC_Charater_Control> target_Control;

    platform::NavMeshPath path_;  ///< reused by CanSetDestination
    // The opponent last met, its body's radius and the place this NPC holds around it.
    platform::Ref<platform::Transform> met_;
    platform::Ref<AttackRing> ring_;
    float metRadius_ = 0;
    int slot_ = -1;
    float placeOut_ = 0;  ///< metres from the opponent to the place held, 0 for none
    // Making way: where the chase last made progress, the seconds since, and the point beside
    // the body in its way it steps to (for at most kAsideSeconds).
    platform::Vector3 wayFrom_{0};
    float noWayFor_ = 0;
    bool aside_ = false;
    float asideFor_ = 0;
    platform::Vector3 asidePoint_{0};
    /// Order of creation: of two chasers that meet head-on, the earlier one gives way.
    std::uint32_t order_ = NextOrder();
    static std::uint32_t NextOrder() {
        static std::uint32_t made = 0;
        return ++made;
    }
    platform::RoutineHandle standup_;
    platform::RoutineHandle ground_;
    std::uint32_t life_ = 0;
    bool leftRound_ = false;      ///< this life from the pool has been counted out of the round
    bool stoodOnGround_ = false;  ///< lastGround_ holds a place of this life
    platform::Vector3 lastGround_{0};  ///< where the last ground check found ground
    bool started_ = false;
    StateNPC seenState_ = StateNPC::idle;  ///< the state at the end of the last think
    /// The opponent is the player, out of reach in the ship's seat: the NPC stands, still in
    /// the fight, and comes again when the player steps out.
    bool waitsForPlayer_ = false;
    std::array<Transition, kHistory> history_{};
    std::size_t historyCount_ = 0;
};
