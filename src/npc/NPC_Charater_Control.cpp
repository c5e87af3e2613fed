#include "npc/NPC_Charater_Control.h"

#include <algorithm>
#include <cmath>

#include "audio/ModSfxGame.h"
#include "audio/SFXManager.h"
#include "core/flow/Player_Hp.h"
#include "core/vocabulary/Constant.h"
#include "core/vocabulary/Layers.h"
#include "frontline/Character.h"
#include "modes/ManagerHunt.h"
#include "modes/ManagerSurvival.h"
#include "modes/RunningMode.h"
#include "npc/AttackRing.h"
#include "npc/Health_Bar_Npc.h"
#include "npc/NPC_Attack.h"
#include "npc/Npc_Tool_Control.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "spawn/PoolingManager.h"
#include "spawn/Pooling_Item.h"

namespace {
constexpr float kThinkEvery = 0.1f;           // game seconds between two thinks
constexpr float kNoOpponentBeyond = 1000.f;   // metres: nobody this far or further is chosen
constexpr float kSurvivalExtraDamage = 0.8f;  // survival hits take 1.8 times their damage
constexpr float kReturnDelay = 2.f;           // seconds a corpse lies before going back
constexpr float kSurvivalReturnDelay = 1.f;
constexpr float kPickupScatter = 2.f;    // metres a survival pickup lands from the corpse, x and z
constexpr float kPickupLift = 0.5f;      // metres above the corpse's feet it is dropped
constexpr float kStandupHealth = 100.f;  // health while getting up
constexpr float kStandupSeconds = 2.25f;
constexpr float kGroundCheckEvery = 0.5f;  // game seconds between two ground checks
constexpr float kDragGroundRay = 0.5f;     // metres under a dragged NPC that count as ground
constexpr float kGroundRaySkin = 0.05f;    // metres above the pivot where the ground ray starts
// The ground check sweeps a small sphere down from inside the body, so that it also finds a
// floor the feet stand a little in (the mesh lies a few centimetres off the true surface). A
// ray would do on a small piece, but against a long slab or wall a ray that starts near the
// surface comes back tens of centimetres off or not at all; the sweep is exact.
constexpr float kGroundProbeLift = 0.5f;    // metres above the feet where the sweep starts
constexpr float kGroundProbeRadius = 0.2f;  // metres; thinner than every body
constexpr float kHuntSightRange = 20.f;     // metres an enemy sees the hunting player
constexpr float kHuntReach = 2.f;           // metres from its hunt goal that count as reached
constexpr float kSurvivalHearingFactor = 2.f;
constexpr float kStrikeGap = 0.25f;   // metres between two bodies' surfaces when one strikes
constexpr float kReachSlack = 0.5f;   // metres inside its reach where the player's attacker stops
constexpr float kPressed = 0.2f;      // metres closer than that the crowd may press it
constexpr float kOnMesh = 0.3f;       // metres from the mesh a pressed striker may be moved to
constexpr float kRingSpacing = 0.6f;  // metres between neighbours around one opponent
constexpr float kOnPlace = 0.1f;      // metres from its place that count as standing on it
constexpr float kClaimFrom = 3.f;     // metres beyond its place where an attacker takes or keeps it
constexpr float kRingApproach = 1.f;  // metres beyond its place where an attacker keeps round
constexpr float kRingStep = 0.7f;     // radians it goes round the opponent per step
// A chaser that has not moved kWayMade metres for kNoWaySeconds with a body in its way steps
// aside: to a free point beside itself, across its way, and back to the chase once there or
// after kAsideSeconds.
constexpr float kWayMade = 0.5f;
constexpr float kNoWaySeconds = 1.5f;
constexpr float kAsideSeconds = 1.5f;
constexpr float kTouching = 0.3f;   // metres between two surfaces that count as touching
constexpr float kTurnRate = 540.f;  // degrees per second an NPC without agent turns
// An opponent off the mesh (on a roof, in the air) is chased to the nearest reachable point
// under it: the mesh is searched ever deeper and wider below it, up to kBelowDeepest metres.
constexpr float kBelowFirst = 2.f;
constexpr float kBelowDeepest = 32.f;
constexpr float kBelowMoved = 0.5f;  // metres the opponent moves before the search is redone

// The controller of entry i of a side list: the one kept beside the list, unless that entry
// is stale, then looked up on the entity.
NPC_Charater_Control* ControlAt(const PoolingManager::ControlList& controls, std::size_t i,
                                platform::Entity& entity) {
    if (i < controls.size() && controls[i] && &controls[i].Raw()->GetEntity() == &entity)
        return controls[i].Raw();
    return entity.GetComponent<NPC_Charater_Control>();
}

bool IsActive(const platform::Ref<platform::Transform>& t) {
    return t && t->GetEntity().ActiveInHierarchy();
}
}  // namespace

// --- lifecycle -------------------------------------------------------------------------------

void NPC_Charater_Control::OnEnable() {
    if (Mode::Hunt()) {
        huntTaget = ManagerHunt::ins->Pos_TagetNpc(int(titleNpc));
        stateNPC = StateNPC::move;
    }
    // A reused NPC gets its ground check back: deactivation stopped it, and an NPC that is
    // never checked again would hang wherever the pool put it.
    if (started_) StartGroundCheck();
}

void NPC_Charater_Control::Start() {
    started_ = true;
    // Each NPC thinks at its own phase within the think period, drawn once: NPCs placed in one
    // frame (a crowd, a pool filled at once) would otherwise all think in the same frame, every
    // time. The first think comes within one period (never in a frame where time stands still);
    // later ones keep the phase.
    nextUpdate =
        std::min(platform::Random::Range(0.f, kThinkEvery), std::nextafter(kThinkEvery, 0.f));
    // The path the brain asks with is made ready here, at its spawn, not at its first chase.
    platform::NavMesh::Current().ReservePath(path_);
    Init();
    StartGroundCheck();
    if (Mode::Survival() && audioSource)
        audioSource->SetMaxDistance(audioSource->MaxDistance() * kSurvivalHearingFactor);
    _control_tool = GetComponent<Npc_Tool_Control>();
}

void NPC_Charater_Control::Init() {
    player = Solvane::Frontline::Character::ins
                 ? platform::Ref<platform::Transform>(
                       &Solvane::Frontline::Character::ins->GetTransform())
                 : platform::Ref<platform::Transform>();
    if (character_Data) {
        health = character_Data->health;
        attack = character_Data->attack;
        speed = character_Data->speed;
    }
    if (navMesh) navMesh->speed = speed;
    waitsForPlayer_ = false;
    Note(StateNPC::idle, "initialised");
    if (health_bar) health_bar->IsHealth();
    if (reviveCollider) reviveCollider->SetEnabled(false);
    isAttack = false;
    if (audioSource && audioSource->IsActiveAndEnabled()) audioSource->Play();
    if (Mode::Hunt()) Note(StateNPC::move, "initialised in the hunt");
    if (_control_tool) _control_tool->Init();
}

void NPC_Charater_Control::LateUpdate() {
    // After the agents have moved this frame.
    if (stateNPC == StateNPC::attack) HoldOpponent(platform::Time::DeltaTime());
}

void NPC_Charater_Control::Update() {
    nextUpdate += platform::Time::DeltaTime();
    if (nextUpdate < kThinkEvery) return;
    nextUpdate = 0;  // the remainder is dropped on purpose
    Think();
}

void NPC_Charater_Control::Think() {
    if (stateNPC != seenState_) Note(stateNPC, "set from outside");
    if (isAttack) TargetingStep();
    StateStep();
}

// --- choosing and chasing an opponent --------------------------------------------------------

void NPC_Charater_Control::TargetingStep() {
    const bool ally = titleNpc == TitleNpc::alliance;
    if (!Mode::Hunt()) {
        if (!IsActive(attackTartget)) IsTargetAttack();
        if (target_Control && attackTartget == &target_Control->GetTransform() &&
            target_Control->stateNPC == StateNPC::die)
            IsTargetAttack();
        // A player whose character is hidden (seated in the ship) is out of reach: no chase,
        // no strike, the fight held until it steps out.
        waitsForPlayer_ = !ally && player && attackTartget == player && !IsActive(player);
        if (waitsForPlayer_) {
            if (stateNPC == StateNPC::move || stateNPC == StateNPC::attack)
                Note(StateNPC::idle, "the player is out of reach");
            return;
        }
        if (attackTartget) ChaseOpponent();
        if (ally && player && attackTartget == player) IsTargetAttack();
        // Enemies and nextbots prefer allies to the player.
        if (player && attackTartget == player && PoolingManager::ins &&
            PoolingManager::ins->IsActiveAlly())
            IsTargetAttack();
    }
    // In the hunt an ally's opponent is its hunt goal: one that has gone is replaced by the
    // hunt steering of the move state, not struck where it was.
    if (!attackTartget || (Mode::Hunt() && OpponentGone())) return;
    if (player && GetEntity().ActiveInHierarchy() &&
        IsPathValid(GetTransform().Position(), player->Position()) && SFXManager::ins)
        SFXManager::ins->PlayBgm();
    // Only a standing NPC takes up the chase: a dragged, dying or rising one keeps its state.
    if (stateNPC != StateNPC::idle && stateNPC != StateNPC::move && stateNPC != StateNPC::attack)
        return;
    if (DisAttack())
        Note(StateNPC::attack, "opponent in range");
    else
        Note(StateNPC::move, "opponent out of range");
}

void NPC_Charater_Control::IsTargetAttack() {
    if (auto found = EmemyTarget()) {
        attackTartget = found;
        return;
    }
    if (titleNpc == TitleNpc::alliance) {
        isAttack = false;
        Note(StateNPC::idle, "no opponent left");
    } else {
        attackTartget = player;
    }
}

platform::Ref<platform::Transform> NPC_Charater_Control::EmemyTarget() {
    if (!PoolingManager::ins) return {};
    PoolingManager& pools = *PoolingManager::ins.Raw();
    const bool ally = titleNpc == TitleNpc::alliance;
    static const PoolingManager::EntityList none;
    const PoolingManager::EntityList& first = ally ? pools.npcpool : pools.allypool;
    const PoolingManager::EntityList& second = ally ? pools.nextboxpool : none;

    const platform::Vector3 from = GetTransform().Position();
    float best = kNoOpponentBeyond;
    NPC_Charater_Control* bestControl = nullptr;
    // A candidate qualifies when it is active, has a living controller and the mesh joins the
    // two; the tests only read, so the cheap distance test goes first and the others are asked
    // only of a candidate that would be the nearest so far.
    auto scan = [&](const PoolingManager::EntityList& list) {
        const PoolingManager::ControlList& controls = pools.SideControls(list);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const platform::Ref<platform::Entity>& candidate = list[i];
            if (!candidate) continue;
            platform::Entity& entity = *candidate.Raw();
            const platform::Vector3 at = entity.GetTransform().Position();
            const float distance = platform::math::Distance(from, at);
            // Strictly nearer only: of two at the same distance the earlier one stays.
            if (!(distance < best) || !entity.ActiveInHierarchy()) continue;
            NPC_Charater_Control* control = ControlAt(controls, i, entity);
            if (!control || control->stateNPC == StateNPC::die || !IsPathValid(from, at)) continue;
            best = distance;
            bestControl = control;
        }
    };
    scan(first);
    scan(second);
    if (!bestControl) return {};
    target_Control = bestControl;
    return &bestControl->GetTransform();
}

bool NPC_Charater_Control::IsPathValid(const platform::Vector3& startPoint,
                                       const platform::Vector3& endPoint) const {
    return platform::NavMesh::IsReachable(startPoint, endPoint, platform::NavMesh::AllAreas);
}

bool NPC_Charater_Control::CanSetDestination(const platform::Vector3& destination) {
    if (!navMesh || !navMesh->IsActiveAndEnabled() || !navMesh->IsOnNavMesh()) return false;
    return navMesh->CalculatePath(destination, path_) &&
           path_.Status() == platform::NavMeshPathStatus::PathComplete;
}

float NPC_Charater_Control::BodyRadius(const platform::Entity& body) {
    if (const auto* npc = body.GetComponent<NPC_Charater_Control>(); npc && npc->navMesh)
        return npc->navMesh->radius;
    if (const auto* controller = body.GetComponent<platform::CharacterController>())
        return controller->ScaledRadius();
    return 0;
}

void NPC_Charater_Control::MeetOpponent() {
    if (met_ == attackTartget) return;
    met_ = attackTartget;
    slot_ = -1;
    placeOut_ = 0;
    ring_ = {};
    metRadius_ = 0;
    if (!attackTartget) return;
    platform::Entity& body = attackTartget->GetEntity();
    metRadius_ = BodyRadius(body);
    AttackRing* ring = body.GetComponent<AttackRing>();
    ring_ = ring ? ring : &body.AddComponent<AttackRing>();
}

float NPC_Charater_Control::StrikeDistance() const {
    if (!attackTartget) return 0;
    const float own = navMesh ? navMesh->radius : 0;
    const float other = met_ == attackTartget ? metRadius_ : BodyRadius(attackTartget->GetEntity());
    const float bodies = own + other + kStrikeGap;
    // The player is struck by distance: its attackers keep to the far end of their reach, so
    // that the player sees the whole of what strikes it.
    if (player && attackTartget == player) return std::max(bodies, maxAttackDis - kReachSlack);
    return bodies;
}

void NPC_Charater_Control::ChaseOpponent() {
    // The place to head for: the opponent itself when the mesh leads to it, else the nearest
    // reachable point under it; then this NPC's own place around it, when that is reachable,
    // so that several attackers of one opponent stand around it rather than in one another.
    MeetOpponent();
    const platform::Vector3 at = attackTartget->Position();
    platform::Vector3 goal = at;
    if (!IsPathValid(GetTransform().Position(), at) && !ReachableBelow(at, goal)) return;
    if (StepAside(goal)) return;
    const float strike = StrikeDistance();
    const platform::Vector3 self = GetTransform().Position();
    platform::Vector3 flat = self - at;
    flat.y = 0;
    const float away = platform::math::Magnitude(flat);
    // A place is taken on arrival, so that the first to come stand nearest and those after
    // them do not have to pass through them; it is kept while the NPC stays near it.
    // The crowd already there counts too: one that comes up behind the outermost ring takes
    // its place from there rather than push on into their backs.
    const double now = platform::Time::GameTimeAsDouble();
    const float held = std::max({strike, placeOut_, ring_ ? ring_->Outermost(now) : 0.f});
    placeOut_ = away < held + kClaimFrom ? placeOut_ : 0;
    if (ring_ && navMesh && away < held + kClaimFrom) {
        const AttackRing::Spread spread{strike, navMesh->radius, kRingSpacing};
        // A place counts where this NPC can stand, in the open round its opponent: on the
        // parts of the mesh it keeps to (not in a wall, over an edge, or where a wide body
        // does not fit), in a straight line from the opponent (not behind a wall or round a
        // corner), and joined to where this NPC is.
        const struct {
            const platform::NavMeshAgent& agent;
            platform::Vector3 centre, self;
        } seeker{*navMesh, goal, self};
        const AttackRing::Open open{
            [](const void* context, const platform::Vector3& offset) {
                const auto& s = *static_cast<const decltype(seeker)*>(context);
                const auto on = s.agent.SamplePosition(s.centre + offset, kOnMesh);
                return on && s.agent.Straight(s.centre, on->position) &&
                       platform::NavMesh::IsReachable(s.self, on->position,
                                                      platform::NavMesh::AllAreas);
            },
            &seeker};
        const platform::Vector3 offset = ring_->Claim(this, slot_, now, self, spread, open);
        platform::Vector3 place = goal + offset;
        // Close by, a place round the other side is reached along its ring, not through the
        // opponent's body.
        const float out = platform::math::Magnitude(offset);
        placeOut_ = out;
        const float from = ring_->BearingOf(self);
        const float turn = AttackRing::Turn(from, std::atan2(offset.x, offset.z));
        if (std::abs(turn) > kRingStep && away < out + kRingApproach) {
            const float bearing = from + (turn > 0 ? kRingStep : -kRingStep);
            place = goal + platform::Vector3(std::sin(bearing), 0, std::cos(bearing)) * out;
        }
        if (CanSetDestination(place)) {
            navMesh->stoppingDistance = kOnPlace;
            navMesh->SetDestination(place);
            return;
        }
    }
    if (!CanSetDestination(goal)) return;
    navMesh->stoppingDistance = strike;
    navMesh->SetDestination(goal);
}

NPC_Charater_Control* NPC_Charater_Control::BodyInTheWay(const platform::Vector3& towards) const {
    if (!PoolingManager::ins || !navMesh) return nullptr;
    PoolingManager& pools = *PoolingManager::ins.Raw();
    const platform::Vector3 self = GetTransform().Position();
    NPC_Charater_Control* nearest = nullptr;
    float best = 1e30f;
    for (const PoolingManager::EntityList* list :
         {&pools.npcpool, &pools.nextboxpool, &pools.allypool}) {
        const PoolingManager::ControlList& controls = pools.SideControls(*list);
        for (std::size_t i = 0; i < list->size(); ++i) {
            const platform::Ref<platform::Entity>& candidate = (*list)[i];
            if (!candidate || candidate.Raw() == &GetEntity()) continue;
            platform::Entity& entity = *candidate.Raw();
            const platform::Vector3 d = entity.GetTransform().Position() - self;
            const float apart = std::hypot(d.x, d.z);
            // The cheap tests first: most of the crowd is nowhere near.
            if (std::abs(d.y) >= 1.f || apart >= best ||
                d.x * (towards.x - self.x) + d.z * (towards.z - self.z) <= 0 ||
                !entity.ActiveInHierarchy())
                continue;
            NPC_Charater_Control* other = ControlAt(controls, i, entity);
            if (!other || other->stateNPC == StateNPC::die || !other->navMesh) continue;
            if (apart < navMesh->radius + other->navMesh->radius + kTouching) {
                best = apart;
                nearest = other;
            }
        }
    }
    return nearest;
}

void NPC_Charater_Control::MakeWayFrom(const platform::Vector3& self) {
    aside_ = false;
    wayFrom_ = self;
    noWayFor_ = 0;
}

bool NPC_Charater_Control::GoAside(const platform::Vector3& point, float stopping) {
    aside_ = true;
    asideFor_ = 0;
    asidePoint_ = point;
    navMesh->stoppingDistance = stopping;
    navMesh->SetDestination(point);
    return true;
}

bool NPC_Charater_Control::StepAside(const platform::Vector3& towards) {
    const platform::Vector3 self = GetTransform().Position();
    if (stateNPC != StateNPC::move || !navMesh || !navMesh->IsOnNavMesh()) {
        MakeWayFrom(self);
        return false;
    }
    if (aside_) {
        asideFor_ += kThinkEvery;
        platform::Vector3 left = asidePoint_ - self;
        left.y = 0;
        if (platform::math::Magnitude(left) > kOnPlace + kTouching && asideFor_ < kAsideSeconds)
            return true;
        MakeWayFrom(self);
        return false;
    }
    if (platform::math::Distance(self, wayFrom_) > kWayMade) {
        MakeWayFrom(self);
        return false;
    }
    if ((noWayFor_ += kThinkEvery) < kNoWaySeconds) return false;
    // Its way: towards the first turn of its path, which need not point at what it chases.
    platform::Vector3 next = towards;
    if (navMesh->CalculatePath(towards, path_))
        for (const platform::Vector3& corner : path_.Corners())
            if (std::hypot(corner.x - self.x, corner.z - self.z) > kOnPlace) {
                next = corner;
                break;
            }
    NPC_Charater_Control* body = BodyInTheWay(next);
    if (!body) {
        // Nothing in its way, yet it stands: held at a place round the opponent that does not
        // come nearer, it goes straight for the opponent for a while.
        return CanSetDestination(towards) && GoAside(towards, StrikeDistance());
    }
    platform::Vector3 way = next - self;
    way.y = 0;
    const float length = platform::math::Magnitude(way);
    if (length < 1e-3f) return false;
    way = way / length;
    // Two chasers meeting head-on: the earlier one gives way, the other keeps on.
    // One already making way is let go by.
    if (body->aside_) return false;
    if (body->stateNPC == StateNPC::move && body->order_ < order_ && body->navMesh->HasPath()) {
        const platform::Vector3 its =
            body->navMesh->Destination() - body->GetTransform().Position();
        if (its.x * way.x + its.z * way.z < 0) return false;
    }
    // Beside the body, across its way, where this one touches it: first on the side the body
    // has more room on, then the other; else beside itself, as far across its way.
    const platform::Vector3 across(way.z, 0, -way.x);
    const platform::Vector3 there = body->GetTransform().Position();
    const platform::Vector3 d = there - self;
    const float first = d.x * across.x + d.z * across.z > 0 ? -1.f : 1.f;
    const float step = navMesh->radius + body->navMesh->radius + kTouching;
    // Where neither has room (a passage one body wide), it backs away along its way.
    for (int k = 0; k < 5; ++k) {
        const float side = k % 2 == 0 ? first : -first;
        const platform::Vector3 to = k == 4  ? self - way * (2 * step)
                                     : k < 2 ? there + across * (side * step)
                                             : self + across * (side * step);
        const auto on = navMesh->SamplePosition(to, kOnMesh);
        if (!on || !navMesh->Straight(self, on->position) || !CanSetDestination(on->position))
            continue;
        // A point the mesh pulls back into the line of the body is not beside it.
        const platform::Vector3 off = on->position - there;
        if (k < 4 && std::abs(off.x * across.x + off.z * across.z) < step * 0.5f) continue;
        return GoAside(on->position, kOnPlace);
    }
    return false;
}

bool NPC_Charater_Control::ReachableBelow(const platform::Vector3& at, platform::Vector3& below) {
    // One search serves every chaser of the opponent until it moves; a chaser that cannot
    // reach what another found (it stands in another part of the mesh) searches again.
    if (!ring_) return false;
    AttackRing::Below& shared = ring_->below;
    const platform::Vector3 from = GetTransform().Position();
    if (shared.asked && platform::math::Distance(at, shared.of) < kBelowMoved &&
        (!shared.found || IsPathValid(from, shared.point))) {
        below = shared.point;
        return shared.found;
    }
    // Only an NPC on the mesh may tell the others that nothing is to be found.
    shared = {.asked = navMesh && navMesh->IsOnNavMesh(), .found = false, .of = at};
    for (float depth = kBelowFirst; depth <= kBelowDeepest; depth *= 2.f) {
        const auto hit = platform::NavMesh::SamplePosition(at - platform::Vector3(0, depth, 0),
                                                           depth, platform::NavMesh::AllAreas);
        if (!hit) continue;
        // The mesh under it may be out of reach (a roof, a ledge, a pocket inside a solid):
        // the path towards it then ends at the point nearest to it that this NPC can reach.
        if (IsPathValid(from, hit->position)) {
            shared.found = true;
            shared.point = hit->position;
        } else if (platform::NavMesh::CalculatePath(from, hit->position,
                                                    platform::NavMesh::AllAreas, path_) &&
                   path_.Status() == platform::NavMeshPathStatus::PathPartial &&
                   !path_.Corners().empty()) {
            shared.found = true;
            shared.point = path_.Corners().back();
        }
        break;
    }
    if (shared.found) shared.asked = true;
    below = shared.point;
    return shared.found;
}

void NPC_Charater_Control::HoldOpponent(float dt) {
    if (!attackTartget || dt <= 0) return;
    platform::Transform& t = GetTransform();
    platform::Vector3 to = attackTartget->Position() - t.Position();
    to.y = 0;
    const float apart = platform::math::Magnitude(to);
    if (apart < 1e-3f) return;
    const float rate = navMesh ? navMesh->angularSpeed : kTurnRate;
    t.SetRotation(
        platform::math::RotateTowards(t.Rotation(), platform::math::LookRotation(to), rate * dt));
    // However the crowd pushes, never inside the opponent's body, nor closer to the player
    // than a little inside its place: the agent follows.
    MeetOpponent();
    float keep = (navMesh ? navMesh->radius : 0) + metRadius_;
    if (player && attackTartget == player) keep = std::max(keep, StrikeDistance() - kPressed);
    if (apart >= keep) return;
    // Not off the mesh, though: over an edge the agent would lose its footing.
    const platform::Vector3 out = t.Position() - to * ((keep - apart) / apart);
    if (platform::NavMesh::SamplePosition(out, kOnMesh, platform::NavMesh::AllAreas))
        t.SetPosition(out);
}

bool NPC_Charater_Control::DisAttack() const {
    return attackTartget && platform::math::Distance(GetTransform().Position(),
                                                     attackTartget->Position()) < maxAttackDis;
}

void NPC_Charater_Control::HitAttackTarget(float dame) {
    if (!attackTartget) return;
    if (auto* playerHp = attackTartget->GetEntity().GetComponent<Player_Hp>()) {
        playerHp->ChangeHp(dame);
        return;
    }
    if (auto* other = attackTartget->GetEntity().GetComponent<NPC_Charater_Control>())
        other->HitHealth(dame, false);
}

// --- the state step --------------------------------------------------------------------------

void NPC_Charater_Control::StateStep() {
    if (health <= 0 && stateNPC != StateNPC::die && stateNPC != StateNPC::standup) {
        Note(StateNPC::die, "out of health");
        ActionDie();
        return;
    }
    switch (stateNPC) {
        case StateNPC::idle:
            ActionIdle();
            break;
        case StateNPC::move:
            ActionMove();
            break;
        case StateNPC::attack:
            ActionAttack();
            break;
        case StateNPC::drag:
            ActionDrag();
            break;
        case StateNPC::die:
            ActionDie();
            break;
        case StateNPC::standup:
            break;
    }
    seenState_ = stateNPC;
}

bool NPC_Charater_Control::OpponentGone() const {
    if (!IsActive(attackTartget)) return true;
    return target_Control && attackTartget == &target_Control->GetTransform() &&
           target_Control->stateNPC == StateNPC::die;
}

void NPC_Charater_Control::ActionIdle() {
    SetAgentEnabled(false);
    SetGravity(true);
    if (colliderNpc) colliderNpc->SetEnabled(true);
    if (reviveCollider) reviveCollider->SetEnabled(false);
    if (npc_Attack) npc_Attack->isAttack = false;
    EnableAnimatorForRagdoll(true);
    Play(Constant::idle);
    ShowBody(false);
    isAttack = isAttack && waitsForPlayer_;
}

void NPC_Charater_Control::ActionMove() {
    if (Mode::Hunt()) {
        HuntMove();
    } else if (OpponentGone()) {
        Note(StateNPC::idle, "opponent gone");
    } else if (titleNpc == TitleNpc::alliance && player && attackTartget == player) {
        Note(StateNPC::idle, "an ally never chases the player");
    }
    SetAgentEnabled(true);
    if (navMesh) navMesh->updateRotation = true;  // a runner looks where it goes
    SetGravity(true);
    if (colliderNpc) colliderNpc->SetEnabled(true);
    EnableAnimatorForRagdoll(true);
    Play(Constant::run);
}

void NPC_Charater_Control::HuntMove() {
    // Enemies wander between the hunt's points, nextbots and allies run down a random enemy.
    // With nothing to head for (a hunt without points or enemies) the NPC stays where it is.
    ManagerHunt& hunt = *ManagerHunt::ins;
    const bool ally = titleNpc == TitleNpc::alliance;
    if (!IsActive(huntTaget)) huntTaget = hunt.Pos_TagetNpc(int(titleNpc));
    if (!huntTaget) {
        if (ally) attackTartget = {};
        return;
    }
    if (navMesh && navMesh->IsOnNavMesh() && !StepAside(huntTaget->Position()))
        navMesh->SetDestination(huntTaget->Position());
    const bool reached =
        platform::math::Distance(GetTransform().Position(), huntTaget->Position()) <= kHuntReach;
    // An enemy that sees the hunting player turns to another point.
    if (reached || HuntMoveCheck()) {
        huntTaget = hunt.Pos_TagetNpc(int(titleNpc));
        if (ally) {
            // The opponent is still the enemy just reached: strike it, and a new enemy comes.
            if (attackTartget) HitAttackTarget(attack);
            hunt.InitNpc();
        }
    }
    if (ally) attackTartget = huntTaget;
}

void NPC_Charater_Control::ActionAttack() {
    // In the hunt every NPC is on its way somewhere: it heads for a new goal.
    if (OpponentGone())
        Note(Mode::Hunt() ? StateNPC::move : StateNPC::idle,
             Mode::Hunt() ? "hunt goal gone" : "opponent gone");
    // A striker turns to its opponent itself (every frame), however the crowd pushes it.
    if (navMesh) navMesh->updateRotation = false;
    SetGravity(true);
    if (colliderNpc) colliderNpc->SetEnabled(true);
    if (npc_Attack) npc_Attack->isAttack = true;
    EnableAnimatorForRagdoll(true);
    Play(Constant::attack);
    ShowBody(false);
}

void NPC_Charater_Control::ActionDrag() {
    SetAgentEnabled(false);
    SetGravity(false);
    if (colliderNpc) colliderNpc->SetEnabled(false);
    EnableAnimatorForRagdoll(false);
    ShowBody(true);
}

void NPC_Charater_Control::ActionDie() {
    SetAgentEnabled(false);
    SetGravity(true);
    if (colliderNpc) colliderNpc->SetEnabled(false);
    if (reviveCollider) reviveCollider->SetEnabled(true);
    if (npc_Attack) npc_Attack->isAttack = false;
    EnableAnimatorForRagdoll(true);
    Play(Constant::death);
    ShowBody(false);
    if (audioSource && audioSource->IsPlaying()) audioSource->Pause();
    if (_control_tool && _control_tool->fx_Electricity)
        _control_tool->fx_Electricity->SetActive(false);
}

void NPC_Charater_Control::ActionStandup() {
    Play(Constant::standup);
    Note(StateNPC::standup, "raised");
    health = kStandupHealth;
    isAttack = false;
    // The raised NPC lives again: a return still pending from its death must not take it.
    ++life_;
    if (!GetEntity().ActiveInHierarchy()) return;
    // A second raise while getting up starts the wait again.
    StopRoutine(standup_);
    standup_ = StartRoutine(StandupDelay());
}

platform::Routine NPC_Charater_Control::StandupDelay() {
    const std::uint32_t life = life_;
    co_await platform::Seconds{kStandupSeconds};
    // Killed while getting up, it stays dead.
    if (life_ == life && stateNPC != StateNPC::die) Init();
}

void NPC_Charater_Control::SetAgentEnabled(bool enabled) {
    if (navMesh) navMesh->SetEnabled(enabled);
}

void NPC_Charater_Control::SetGravity(bool on) {
    if (rigidbody) rigidbody->SetUseGravity(on);
}

void NPC_Charater_Control::Play(std::string_view state) {
    if (animator && animator->IsActiveAndEnabled()) animator->Play(state);
}

void NPC_Charater_Control::EnableAnimatorForRagdoll(bool enabled) {
    if (stateRagdoll == StateRagdoll::ragdoll && animator) animator->SetEnabled(enabled);
}

void NPC_Charater_Control::ShowBody(bool ragdoll) {
    if (stateRagdoll != StateRagdoll::ragdoll || !ragdollObj) return;
    ragdollObj->SetActive(ragdoll);
    if (defaultObj) defaultObj->SetActive(!ragdoll);
}

void NPC_Charater_Control::Note(StateNPC to, const char* why) {
    const StateNPC from = seenState_;
    stateNPC = to;
    seenState_ = to;
    if (from == to) return;
    history_[historyCount_ % kHistory] = {platform::Time::GameTimeAsDouble(), from, to, why};
    ++historyCount_;
}

const NPC_Charater_Control::Transition& NPC_Charater_Control::History(std::size_t i) const {
    const std::size_t oldest = historyCount_ > kHistory ? historyCount_ - kHistory : 0;
    return history_[(oldest + i) % kHistory];
}

// --- damage, death and the pool --------------------------------------------------------------

void NPC_Charater_Control::HitHealth(float _dame, bool isHunt) {
    if (isImmortality || stateNPC == StateNPC::die) return;
    health -= _dame;
    if (Mode::Survival()) health -= kSurvivalExtraDamage * _dame;
    if (!Mode::Hunt() && PoolingManager::ins) PoolingManager::ins->InitNPCAttack(false);
    if (health_bar) health_bar->IsHealth();
    if (health > 0) return;

    Note(StateNPC::die, "killed");
    isAttack = false;
    if (SFXManager::ins) SFXManager::ins->PLaySound("nextbot_kill");
    if (isHunt && ModSfxGame::ins) ModSfxGame::ins->Check_kill();

    float returnDelay = kReturnDelay;
    if (Mode::Survival()) {
        // The kill drops a reload pickup (item 1) or a health pickup (item 0) at dropAt.
        const int item = platform::Random::Range(0, 2);
        const float x = platform::Random::Range(-kPickupScatter, kPickupScatter);
        const float z = platform::Random::Range(-kPickupScatter, kPickupScatter);
        const platform::Vector3 dropAt =
            GetTransform().Position() + platform::Vector3(x, kPickupLift, z);
        if (Pooling_Item::ins) {
            if (item == 1)
                Pooling_Item::ins->GetItemReload(dropAt);
            else
                Pooling_Item::ins->GetItemHp(dropAt);
        }
        LeaveRound(titleNpc);
        returnDelay = kSurvivalReturnDelay;
    }
    SetReturnNPC(returnDelay);
}

void NPC_Charater_Control::SetReturnNPC(float _delayEnemy) {
    if (!PoolingManager::ins) return;
    if (titleNpc == TitleNpc::nextbox) {
        PoolingManager::ins->ReturnPoolNPC(GetEntity(), 0);
        return;
    }
    // In the sandboxes an enemy or ally corpse stays where it fell.
    if (Mode::Survival() || Mode::Hunt() || Mode::Tutorial())
        PoolingManager::ins->ReturnPoolNPC(GetEntity(), _delayEnemy);
}

void NPC_Charater_Control::BeginPooledLife() {
    ++life_;
    leftRound_ = false;
    stoodOnGround_ = false;
    // What the tool gun did to the last life is not carried over: an immortal enemy handed to a
    // survival round could never be killed, and a guard from the last life would swallow the
    // first toggle of this one.
    isImmortality = false;
    if (_control_tool) _control_tool->timedelay = 0;
}

void NPC_Charater_Control::LeaveRound(TitleNpc side) {
    if (!Mode::Survival() || leftRound_) return;
    leftRound_ = true;
    ManagerSurvival::ins->IsNextRound(static_cast<int>(side));
}

// --- ground, drag, sight and contacts --------------------------------------------------------

void NPC_Charater_Control::StartGroundCheck() {
    if (!ground_.Running()) ground_ = StartRoutine(GroundCheck());
}

platform::Routine NPC_Charater_Control::GroundCheck() {
    // Each NPC checks every kGroundCheckEvery seconds at its own phase, drawn as its routine
    // starts: NPCs placed in one frame (a crowd, a pool filled at once) would otherwise all
    // check in the same frame, every time. The first check comes within one period.
    co_await platform::Seconds{platform::Random::Range(0.f, kGroundCheckEvery)};
    for (;;) {
        CheckGround();
        co_await platform::Seconds{kGroundCheckEvery};
    }
}

void NPC_Charater_Control::CheckGround() {
    if (!rigidbody) return;
    const platform::Vector3 at = GetTransform().Position();
    if (StandsOnGround(at)) {
        lastGround_ = at;
        stoodOnGround_ = true;
        rigidbody->SetIsKinematic(true);
        // Down again after a fall or a throw: the agent walks it again.
        if (navMesh && navMesh->IsActiveAndEnabled() && !navMesh->IsOnNavMesh()) navMesh->Warp(at);
        return;
    }
    if (BelowTheWorld(at)) {
        BackIntoTheWorld();
        return;
    }
    rigidbody->SetIsKinematic(false);
}

void NPC_Charater_Control::BackIntoTheWorld() {
    if (!stoodOnGround_) {
        // Nowhere it stood to go back to: it leaves play as a removed NPC does.
        LeaveRound(titleNpc);
        if (PoolingManager::ins) PoolingManager::ins->ReturnPoolNPC(GetEntity(), 0);
        return;
    }
    rigidbody->SetVelocity(platform::Vector3(0));
    rigidbody->SetIsKinematic(true);
    GetTransform().SetPosition(lastGround_);
    if (navMesh && navMesh->IsActiveAndEnabled()) navMesh->Warp(lastGround_);
}

namespace {
const platform::Vector3 kDown(0, -1, 0);
constexpr auto kSolidsOnly = platform::QueryTriggerInteraction::Ignore;  // no trigger is ground

bool IsOwn(const platform::Transform& self, const platform::Collider& c) {
    const platform::Transform& t = c.GetTransform();
    return &t == &self || t.IsChildOf(self);
}
}  // namespace

bool NPC_Charater_Control::GroundBelow(const platform::Vector3& pos, float reach) const {
    const platform::Transform& self = GetTransform();
    const platform::Vector3 from = pos + platform::Vector3(0, kGroundProbeLift, 0);
    const float sweep = kGroundProbeLift - kGroundProbeRadius + reach;
    const auto hit = platform::Physics::SphereCast(from, kGroundProbeRadius, kDown, sweep,
                                                   layerGround, kSolidsOnly);
    if (!hit || !IsOwn(self, *hit->collider)) return hit.has_value();
    // Only a template whose ground layers hold its own body pays for the full list.
    for (const platform::RaycastHit& h : platform::Physics::RaycastAll(
             from, kDown, sweep + kGroundProbeRadius, layerGround, kSolidsOnly))
        if (!IsOwn(self, *h.collider)) return true;
    return false;
}

bool NPC_Charater_Control::StandsOnGround(const platform::Vector3& pos) const {
    if (GroundBelow(pos, maxdis)) return true;
    // The sweep does not see what it starts in: a body sunk that deep into a solid stands in
    // it. Asked only when the sweep found nothing, as the list costs more.
    const platform::Vector3 from = pos + platform::Vector3(0, kGroundProbeLift, 0);
    for (const platform::Collider* c :
         platform::Physics::OverlapSphere(from, kGroundProbeRadius, layerGround, kSolidsOnly))
        if (!IsOwn(GetTransform(), *c)) return true;
    return false;
}

bool NPC_Charater_Control::BelowTheWorld(const platform::Vector3& pos) const {
    return !GroundBelow(pos, platform::Physics::kInfinity);
}

bool NPC_Charater_Control::IsCheckGround(float dis, const platform::Vector3& pos) const {
    // The ray starts a hair above pos: an NPC standing on the floor has its pivot on the
    // surface, and a ray that starts inside the floor finds nothing.
    const platform::Vector3 from = pos + platform::Vector3(0, kGroundRaySkin, 0);
    return platform::Physics::Raycast(from, platform::Vector3(0, -1, 0), dis + kGroundRaySkin,
                                      layerGround)
        .has_value();
}

bool NPC_Charater_Control::MoveDrag(float, const platform::Vector3& pos) const {
    return IsCheckGround(kDragGroundRay, pos);
}

bool NPC_Charater_Control::IsInLayerMask(const platform::Entity& obj, platform::LayerMask mask) {
    return mask.Contains(obj.Layer());
}

bool NPC_Charater_Control::HuntMoveCheck() const {
    if (titleNpc == TitleNpc::alliance || !player) return false;
    const platform::Vector3 from = GetTransform().Position();
    const auto hit = platform::Physics::Raycast(from, player->Position() - from, kHuntSightRange);
    return hit && hit->collider && hit->collider->GetEntity().Layer() == GameLayer::player;
}

void NPC_Charater_Control::OnCollisionEnter(const platform::Collision& collision) {
    if (!collision.entity || !IsInLayerMask(*collision.entity, layerBullet) || !rigidbody) return;
    rigidbody->SetVelocity(platform::Vector3(0));
    rigidbody->SetIsKinematic(true);
}
