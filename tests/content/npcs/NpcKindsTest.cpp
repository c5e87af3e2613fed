// The NPC kinds as authored: sane records and icons, templates that build quietly with the body
// pieces the controller drives on the right layer, the five states with clips whose tracks find
// their joints and move them (a death lays the body down, a stand-up raises it), the allies'
// team mark, the nextbots' own chase loops, and a colour set of its own for every kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "content/records/NpcAnimators.h"
#include "content/records/NpcKinds.h"
#include "content/templates/NpcTemplates.h"
#include "content/worlds/Worlds.h"
#include "core/vocabulary/Constant.h"
#include "core/vocabulary/Layers.h"
#include "npc/Ally_Attack.h"
#include "npc/Health_Bar_Npc.h"
#include "npc/NPC_Attack.h"
#include "npc/NPC_Charater_Control.h"
#include "npc/Npc_Tool_Control.h"
#include "npc/ReSurection.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Texture.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

using namespace platform;
using content::records::NpcKind;
using content::records::NpcKinds;

namespace {

const std::string_view kStates[] = {Constant::idle, Constant::run, Constant::attack,
                                    Constant::death, Constant::standup};

class NpcKindsTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        content::records::RegisterNpcKinds(engine().GetAssets());
        log_->Clear();  // only what the templates say counts
        engine().RegisterScene("test/npcs", [this](Scene& s) {
            Entity& cam = s.CreateEntity("Main Camera");
            cam.SetTag("MainCamera");
            cam.AddComponent<Camera>();
            cam.GetTransform().SetPosition({0, 2, -12});
            if (thinking_) {
                // A floor for the ground check and for falling bodies.
                Entity& floor = s.CreateEntity("Floor");
                floor.SetLayer(content::worlds::kGroundLayer);
                floor.GetTransform().SetPosition({20, -0.5f, 0});
                floor.AddComponent<BoxCollider>().SetSize({100, 1, 100});
            }
            float x = 0;
            for (const NpcKind& k : NpcKinds()) {
                auto record = content::records::NpcRecord(engine().GetAssets(), k.name);
                ASSERT_TRUE(record && record->npc);
                Entity& npc = Instantiate(*record->npc, {x, 0, 0}, math::Identity());
                // The animation tests pick the states themselves.
                if (!thinking_) npc.GetComponent<NPC_Charater_Control>()->SetEnabled(false);
                npcs_[std::string(k.name)] = &npc;
                x += 4;
            }
        });
        ASSERT_TRUE(engine().LoadSceneNow("test/npcs"));
        Frames(2);
    }

    Entity& Npc(const NpcKind& k) { return *npcs_.at(std::string(k.name)); }

    // Height of the figure's top: the neck of a humanoid, the picture's upper edge of a nextbot.
    float TopHeight(const NpcKind& k) {
        Transform& root = Npc(k).GetTransform();
        if (k.side != TitleNpc::nextbox) return root.Find("Body/Hips/Spine/Head")->Position().y;
        Transform* face = root.Find(content::templates::kNpcFace);
        Vector2 lo, hi;
        face->GetEntity().GetComponent<SpriteRenderer>()->LocalRect(lo, hi);
        float top = -1e9f;
        for (float x : {lo.x, hi.x})
            for (float y : {lo.y, hi.y}) top = std::max(top, face->TransformPoint({x, y, 0}).y);
        return top;
    }

    // Local poses of every transform the controller's clips move, in a flat list.
    std::vector<float> Pose(const NpcKind& k) {
        std::vector<float> out;
        Transform& root = Npc(k).GetTransform();
        const auto& state = Npc(k).GetComponent<Animator>()->Controller()->Layers()[0].states[0];
        for (const TransformTrack& t : state.motion->Tracks()) {
            Transform* joint = root.Find(t.path);
            const Vector3 p = joint->LocalPosition(), s = joint->LocalScale();
            const Quaternion q = joint->LocalRotation();
            out.insert(out.end(), {p.x, p.y, p.z, s.x, s.y, s.z, q.x, q.y, q.z, q.w});
        }
        return out;
    }

    std::map<std::string, Entity*> npcs_;
    bool thinking_ = false;
};

// The same kinds with their brains running.
class NpcKindsThinking : public NpcKindsTest {
  protected:
    void SetUp() override {
        thinking_ = true;
        NpcKindsTest::SetUp();
    }
};

TEST_F(NpcKindsTest, EveryKindHasASaneRecordAndItsOwnIcon) {
    std::set<std::int32_t> ids;
    for (const NpcKind& k : NpcKinds()) {
        SCOPED_TRACE(std::string(k.name));
        auto r = content::records::NpcRecord(engine().GetAssets(), k.name);
        ASSERT_TRUE(r);
        EXPECT_GT(r->health, 0);
        EXPECT_GT(r->attack, 0);
        EXPECT_GT(r->speed, 0);
        EXPECT_GT(r->attack_rate, 0);
        EXPECT_TRUE(ids.insert(r->id).second) << "id shared";
        ASSERT_TRUE(r->iconUi && r->iconUi->texture);
        EXPECT_EQ(r->iconUi->name, content::records::NpcIconName(k.name));
        EXPECT_EQ(r->npc->Name(), content::records::NpcAssetName(k.name));
    }
}

TEST_F(NpcKindsTest, EachSideHasSeveralKindsThatDifferInStrengthAndNextbotsOutrunSoldiers) {
    float fastestSoldier = 0, slowestNextbot = 1e9f;
    for (TitleNpc side : {TitleNpc::enemy, TitleNpc::nextbox, TitleNpc::alliance}) {
        auto records = content::records::NpcRecords(engine().GetAssets(), side);
        EXPECT_GE(records.size(), 3u) << int(side);
        std::set<std::tuple<float, float, float, float>> stats;
        for (const auto& r : records) {
            stats.insert({r->health, r->attack, r->speed, r->attack_rate});
            if (side == TitleNpc::nextbox)
                slowestNextbot = std::min(slowestNextbot, r->speed);
            else
                fastestSoldier = std::max(fastestSoldier, r->speed);
        }
        EXPECT_EQ(stats.size(), records.size()) << "two kinds of side " << int(side) << " alike";
    }
    EXPECT_GT(slowestNextbot, fastestSoldier);
}

TEST_F(NpcKindsTest, EveryTemplateBuildsAndRunsWithoutAWarning) {
    Frames(30);
    EXPECT_EQ(log_->Count(LogLevel::Warning), 0);
    for (const auto& m : log_->Messages(LogLevel::Warning)) ADD_FAILURE() << m;
}

TEST_F(NpcKindsTest, TheBodyPiecesTheControllerDrivesAreOnTheRootAndTheSidesLayer) {
    for (const NpcKind& k : NpcKinds()) {
        SCOPED_TRACE(std::string(k.name));
        Entity& npc = Npc(k);
        const int layer =
            k.side == TitleNpc::alliance ? GameLayer::convertedAlly : GameLayer::enemyBody;
        for (Collider* c : npc.GetComponentsInChildren<Collider>(true))
            EXPECT_EQ(c->GetEntity().Layer(), layer) << c->GetEntity().Name();
        EXPECT_EQ(npc.Layer(), layer);

        auto* agent = npc.GetComponent<NavMeshAgent>();
        ASSERT_TRUE(agent);
        EXPECT_FALSE(agent->Enabled()) << "an idle NPC's agent is off";
        auto* body = npc.GetComponent<Rigidbody>();
        ASSERT_TRUE(body);
        EXPECT_TRUE(body->IsKinematic());
        auto* capsule = npc.GetComponent<CapsuleCollider>();
        ASSERT_TRUE(capsule);
        EXPECT_TRUE(capsule->Enabled());
        EXPECT_FALSE(capsule->IsTrigger());
        EXPECT_NEAR(capsule->Center().y, capsule->Height() / 2, 1e-4f) << "stands on its feet";
        auto* revive = npc.GetComponent<BoxCollider>();
        ASSERT_TRUE(revive);
        EXPECT_FALSE(revive->Enabled()) << "the revive collider waits for a corpse";
        EXPECT_TRUE(npc.GetComponent<AudioSource>());
        EXPECT_TRUE(npc.GetTransform().Find(content::templates::kNpcBody));

        Transform* bar = npc.GetTransform().Find(content::templates::kNpcHealthBar);
        Transform* fill = npc.GetTransform().Find(content::templates::kNpcHealthFill);
        ASSERT_TRUE(bar && fill);
        EXPECT_GT(bar->Position().y, capsule->Height()) << "the bar floats over the head";
        EXPECT_FALSE(bar->GetEntity().GetComponent<SpriteRenderer>()->Enabled());
        EXPECT_FALSE(fill->GetEntity().GetComponent<SpriteRenderer>()->Enabled());
        EXPECT_FLOAT_EQ(fill->GetEntity().GetComponent<SpriteRenderer>()->sprite->pivot.x, 0)
            << "the fill empties towards its left end";
    }
}

TEST_F(NpcKindsThinking, TheBrainIsWiredToTheClonesOwnPartsAndStandsIdleAtFullHealth) {
    RunFor(0.5f);
    for (const NpcKind& k : NpcKinds()) {
        SCOPED_TRACE(std::string(k.name));
        Entity& npc = Npc(k);
        auto* control = npc.GetComponent<NPC_Charater_Control>();
        const bool ally = k.side == TitleNpc::alliance;
        auto* hit = npc.GetComponent<NPC_Attack>();
        auto* swing = npc.GetComponent<Ally_Attack>();
        ASSERT_TRUE(control);
        ASSERT_EQ(hit != nullptr, !ally) << "enemies and nextbots strike by distance";
        ASSERT_EQ(swing != nullptr, ally) << "allies strike with the hand's trigger";
        EXPECT_EQ(control->titleNpc, k.side);
        EXPECT_EQ(control->character_Data,
                  content::records::NpcRecord(engine().GetAssets(), k.name));
        EXPECT_EQ(control->navMesh.Get(), npc.GetComponent<NavMeshAgent>());
        EXPECT_EQ(control->rigidbody.Get(), npc.GetComponent<Rigidbody>());
        EXPECT_EQ(control->colliderNpc.Get(), npc.GetComponent<CapsuleCollider>());
        EXPECT_EQ(control->reviveCollider.Get(), npc.GetComponent<BoxCollider>());
        EXPECT_EQ(control->animator.Get(), npc.GetComponent<Animator>());
        EXPECT_EQ(control->audioSource.Get(), npc.GetComponent<AudioSource>());
        EXPECT_EQ(control->defaultObj.Get(),
                  &npc.GetTransform().Find(content::templates::kNpcBody)->GetEntity());
        EXPECT_EQ(control->npc_Attack.Get(), hit);
        auto* bar = npc.GetTransform().Find(content::templates::kNpcHealthBar);
        ASSERT_TRUE(bar);
        EXPECT_EQ(control->health_bar.Get(), bar->GetEntity().GetComponent<Health_Bar_Npc>());
        EXPECT_EQ(control->health_bar->control.Get(), control);
        EXPECT_EQ(control->health_bar->sprite.Get(), npc.GetTransform()
                                                         .Find(content::templates::kNpcHealthFill)
                                                         ->GetEntity()
                                                         .GetComponent<SpriteRenderer>());
        if (ally) {
            EXPECT_EQ(swing->control.Get(), control);
            EXPECT_TRUE(swing->attackSfx);
            EXPECT_EQ(swing->collider.Get(), npc.GetTransform()
                                                 .Find(content::templates::kNpcMelee)
                                                 ->GetEntity()
                                                 .GetComponent<BoxCollider>());
            EXPECT_FLOAT_EQ(swing->dame, control->character_Data->attack);
        } else {
            EXPECT_EQ(hit->control.Get(), control);
            EXPECT_TRUE(hit->attackSfx);
            EXPECT_FLOAT_EQ(hit->dame, control->character_Data->attack);
        }
        EXPECT_GT(control->maxAttackDis, control->colliderNpc->Bounds().Size().x / 2)
            << "reaches past its own body";

        EXPECT_EQ(control->stateNPC, StateNPC::idle);
        EXPECT_FLOAT_EQ(control->health, control->character_Data->health);
        EXPECT_EQ(npc.GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Idle"),
                  true);
    }
}

TEST_F(NpcKindsThinking, AnAllysAttackAnimationOpensAndClosesItsHandsTrigger) {
    Frames(2);
    for (const NpcKind& k : NpcKinds()) {
        if (k.side != TitleNpc::alliance) continue;
        SCOPED_TRACE(std::string(k.name));
        Entity& npc = Npc(k);
        npc.GetComponent<NPC_Charater_Control>()->SetEnabled(false);  // no think plays Idle
        auto* swing = npc.GetComponent<Ally_Attack>();
        ASSERT_TRUE(swing && swing->collider);
        npc.GetComponent<Animator>()->Play(Constant::attack);
        bool opened = false, closedAfter = false;
        for (int i = 0; i < 120; ++i) {
            Frames(1);
            if (swing->collider->Enabled()) opened = true;
            if (opened && !swing->isAttack && !swing->collider->Enabled()) closedAfter = true;
        }
        EXPECT_TRUE(opened) << "the swing's start event switches the hand on";
        EXPECT_TRUE(closedAfter) << "its end event switches it off";
    }
}

TEST_F(NpcKindsThinking, EveryKindTakesToolShotsAndCracklesWithElectricityOnlyWhileInfected) {
    for (const NpcKind& k : NpcKinds()) {
        SCOPED_TRACE(std::string(k.name));
        Entity& npc = Npc(k);
        auto* control = npc.GetComponent<NPC_Charater_Control>();
        auto* tools = npc.GetComponent<Npc_Tool_Control>();
        ASSERT_TRUE(tools);
        EXPECT_EQ(control->_control_tool.Get(), tools);
        auto* hook = npc.GetComponent<ReSurection>();
        ASSERT_TRUE(hook);
        EXPECT_EQ(hook->_Control.Get(), tools);
        ASSERT_TRUE(tools->fx_Electricity);
        Entity& fx = *tools->fx_Electricity;
        EXPECT_TRUE(fx.GetTransform().IsChildOf(npc.GetTransform()));
        EXPECT_FALSE(fx.ActiveSelf()) << "no sparks before an infection";

        // A nextbot cannot be infected; its visual is shown by hand to look at it all the same.
        if (k.side == TitleNpc::nextbox)
            fx.SetActive(true);
        else
            tools->Virus();
        ASSERT_TRUE(fx.ActiveInHierarchy());
        auto* capsule = npc.GetComponent<CapsuleCollider>();
        auto lit = [&] {
            std::vector<std::vector<Vector3>> paths;
            for (LineRenderer* line : fx.GetComponentsInChildren<LineRenderer>())
                if (line->startWidth > 0) paths.push_back(line->WorldPositions());
            return paths;
        };
        int shown = 0;
        std::vector<std::vector<Vector3>> last;
        bool changes = false;
        for (int frame = 0; frame < 12; ++frame) {
            Frames(1);
            auto paths = lit();
            shown = std::max(shown, int(paths.size()));
            if (!last.empty() && paths != last) changes = true;
            last = paths;
            for (const auto& path : paths)
                for (const Vector3& p : path) {
                    const Vector3 local = npc.GetTransform().InverseTransformPoint(p);
                    const float off = std::hypot(local.x, local.z);
                    EXPECT_GT(off, capsule->Radius()) << "the arcs play outside the body";
                    EXPECT_LT(off, capsule->Radius() + 0.4f) << "and close to it";
                    EXPECT_GT(local.y, 0.f);
                    EXPECT_LT(local.y, capsule->Height() * 1.1f);
                }
        }
        EXPECT_GE(shown, 3) << "several arcs at once";
        EXPECT_TRUE(changes) << "the arcs flicker";

        control->HitHealth(1e6f, false);
        Frames(8);
        EXPECT_FALSE(fx.ActiveSelf()) << "a corpse shows no sparks";
    }
}

TEST_F(NpcKindsThinking, ADraggedRagdollKindSwapsToItsJointedBodyWhichFallsOnTheFloor) {
    const NpcKind& trooper = *content::records::FindNpcKind("Trooper");
    ASSERT_EQ(trooper.stateRagdoll, StateRagdoll::ragdoll);
    RunFor(0.6f);  // a ground check has found the floor
    auto* control = Npc(trooper).GetComponent<NPC_Charater_Control>();
    ASSERT_TRUE(control->rigidbody->IsKinematic());
    control->stateNPC = StateNPC::drag;
    RunFor(2.f);
    Entity& ragdoll = *control->ragdollObj;
    EXPECT_TRUE(ragdoll.ActiveSelf());
    EXPECT_FALSE(control->defaultObj->ActiveSelf());
    const Ragdoll& body = *ragdoll.GetComponent<Ragdoll>();
    const float hips = body.GetBone(HumanBone::Hips).entity->GetTransform().Position().y;
    const float head = body.GetBone(HumanBone::Head).entity->GetTransform().Position().y;
    EXPECT_LT(head, 0.6f) << "the limp body went down";
    EXPECT_GT(hips, -0.05f) << "and lies on the floor, not through it";
    EXPECT_LT(body.MaxJointGap(), 0.05f);

    control->stateNPC = StateNPC::idle;
    RunFor(0.2f);
    EXPECT_FALSE(ragdoll.ActiveSelf());
    EXPECT_TRUE(control->defaultObj->ActiveSelf());
}

TEST_F(NpcKindsTest, RagdollKindsHaveAHiddenJointedBodyTheOthersNone) {
    int ragdolls = 0;
    for (const NpcKind& k : NpcKinds()) {
        SCOPED_TRACE(std::string(k.name));
        auto* control = Npc(k).GetComponent<NPC_Charater_Control>();
        Transform* holder = Npc(k).GetTransform().Find(content::templates::kNpcRagdoll);
        EXPECT_EQ(control->stateRagdoll, k.stateRagdoll);
        if (k.stateRagdoll != StateRagdoll::ragdoll) {
            EXPECT_FALSE(holder);
            EXPECT_FALSE(control->ragdollObj);
            continue;
        }
        ++ragdolls;
        ASSERT_TRUE(holder);
        EXPECT_EQ(control->ragdollObj.Get(), &holder->GetEntity());
        EXPECT_FALSE(holder->GetEntity().ActiveSelf()) << "shown only while dragged";
        auto* ragdoll = holder->GetEntity().GetComponent<Ragdoll>();
        ASSERT_TRUE(ragdoll);
        for (const Ragdoll::Bone& bone : ragdoll->Bones()) {
            ASSERT_TRUE(bone.entity);
            EXPECT_TRUE(bone.entity->GetComponentInChildren<MeshRenderer>(true))
                << bone.entity->Name() << " is invisible";
        }
    }
    EXPECT_GE(ragdolls, 2);
}

TEST_F(NpcKindsTest, AlliesCarryTheTeamMarkAndASwingTriggerAndEnemiesNeither) {
    for (const NpcKind& k : NpcKinds()) {
        SCOPED_TRACE(std::string(k.name));
        const bool ally = k.side == TitleNpc::alliance;
        Transform* mark = Npc(k).GetTransform().Find(content::templates::kNpcTeamMark);
        Transform* melee = Npc(k).GetTransform().Find(content::templates::kNpcMelee);
        EXPECT_EQ(mark != nullptr, ally);
        EXPECT_EQ(melee != nullptr, ally);
        if (!ally) continue;
        auto* badge = mark->GetEntity().GetComponentInChildren<SpriteRenderer>();
        ASSERT_TRUE(badge && badge->sprite);
        EXPECT_EQ(badge->sprite->name, "npc/mark/ally");
        EXPECT_GT(mark->Position().y, TopHeight(k) + 0.3f) << "the mark floats over the head";
        auto* trigger = melee->GetEntity().GetComponent<BoxCollider>();
        ASSERT_TRUE(trigger);
        EXPECT_TRUE(trigger->IsTrigger());
        EXPECT_FALSE(trigger->Enabled()) << "on only during a swing";
        const AnimatorController& c = *Npc(k).GetComponent<Animator>()->Controller();
        const int attack = c.FindState(0, Animator::StringToHash(Constant::attack));
        std::vector<std::string> events;
        for (const auto& e : c.Layers()[0].states[std::size_t(attack)].events)
            events.push_back(e.functionName);
        EXPECT_EQ(events, (std::vector<std::string>{"Attack", "EndAttack"}));
    }
}

TEST_F(NpcKindsTest, NextbotsLoopTheirOwnChaseSoundLouderNearby) {
    std::set<std::pair<std::string, float>> voices;
    for (const NpcKind& k : NpcKinds()) {
        if (k.side != TitleNpc::nextbox) continue;
        SCOPED_TRACE(std::string(k.name));
        auto* voice = Npc(k).GetComponent<AudioSource>();
        ASSERT_TRUE(voice && voice->Clip());
        EXPECT_EQ(voice->Clip()->Name().rfind("nextbot_chase_", 0), 0u) << voice->Clip()->Name();
        EXPECT_TRUE(voice->Loop());
        EXPECT_TRUE(voice->IsPlaying());
        EXPECT_FLOAT_EQ(voice->SpatialBlend(), 1.f);
        EXPECT_LT(voice->MinDistance(), voice->MaxDistance());
        EXPECT_TRUE(voices.insert({voice->Clip()->Name(), voice->Pitch()}).second)
            << "sounds like another nextbot";
    }
    EXPECT_GE(voices.size(), 3u);
}

TEST_F(NpcKindsTest, EveryStateHasAClipWhoseTracksFindTheirJoints) {
    for (const NpcKind& k : NpcKinds()) {
        SCOPED_TRACE(std::string(k.name));
        const AnimatorController& c = *Npc(k).GetComponent<Animator>()->Controller();
        ASSERT_FALSE(c.Layers().empty());
        for (std::string_view name : kStates) {
            const int s = c.FindState(0, Animator::StringToHash(name));
            ASSERT_GE(s, 0) << name;
            const AnimatorState& state = c.Layers()[0].states[std::size_t(s)];
            ASSERT_TRUE(state.motion) << name;
            for (const TransformTrack& t : state.motion->Tracks())
                EXPECT_TRUE(Npc(k).GetTransform().Find(t.path)) << name << ": " << t.path;
        }
        EXPECT_FLOAT_EQ(c.Layers()[0]
                            .states[std::size_t(c.FindState(0, Animator::StringToHash("Standup")))]
                            .length,
                        content::records::kStandupSeconds);
    }
}

TEST_F(NpcKindsTest, LoopingStatesKeepTheLimbsMoving) {
    for (std::string_view name : {Constant::idle, Constant::run, Constant::attack}) {
        for (const NpcKind& k : NpcKinds()) Npc(k).GetComponent<Animator>()->Play(name, 0, 0);
        RunFor(0.2f);
        std::map<std::string, std::vector<float>> before;
        for (const NpcKind& k : NpcKinds()) before[std::string(k.name)] = Pose(k);
        RunFor(0.15f);
        for (const NpcKind& k : NpcKinds()) {
            const auto a = before[std::string(k.name)], b = Pose(k);
            float moved = 0;
            for (std::size_t i = 0; i < a.size(); ++i)
                moved = std::max(moved, std::abs(a[i] - b[i]));
            EXPECT_GT(moved, 0.005f) << k.name << " stands still in " << name;
        }
    }
}

TEST_F(NpcKindsTest, DeathLaysTheBodyOnTheGroundAndStandupRaisesIt) {
    std::map<std::string, float> standing;
    for (const NpcKind& k : NpcKinds()) standing[std::string(k.name)] = TopHeight(k);
    for (const NpcKind& k : NpcKinds())
        Npc(k).GetComponent<Animator>()->Play(Constant::death, 0, 0);
    RunFor(1.5f);
    for (const NpcKind& k : NpcKinds()) {
        const float top = TopHeight(k), up = standing[std::string(k.name)];
        EXPECT_LT(top, 0.35f * up) << k.name << " did not go down";
        EXPECT_GT(top, 0.f) << k.name << " sank into the floor";
    }
    for (const NpcKind& k : NpcKinds())
        Npc(k).GetComponent<Animator>()->Play(Constant::standup, 0, 0);
    RunFor(content::records::kStandupSeconds + 0.1f);
    for (const NpcKind& k : NpcKinds())
        EXPECT_NEAR(TopHeight(k), standing[std::string(k.name)],
                    0.05f * standing[std::string(k.name)])
            << k.name << " is not back on its feet";
}

TEST_F(NpcKindsTest, NoTwoKindsShareAColourSet) {
    using Key = std::vector<float>;
    std::map<Key, std::string> seen;
    auto add = [](Key& key, Color c) { key.insert(key.end(), {c.r, c.g, c.b}); };
    for (const NpcKind& k : NpcKinds()) {
        Key key;
        if (k.side == TitleNpc::nextbox) {
            for (Color c : {k.nextbot.skin, k.nextbot.detail, k.nextbot.glow}) add(key, c);
        } else {
            for (Color c : {k.soldier.uniform, k.soldier.limbs, k.soldier.gear, k.soldier.accent})
                add(key, c);
            // The main colour alone must tell kinds of a side apart as well.
            for (const NpcKind& other : NpcKinds()) {
                if (&other == &k || other.side != k.side) continue;
                EXPECT_FALSE(other.soldier.uniform.r == k.soldier.uniform.r &&
                             other.soldier.uniform.g == k.soldier.uniform.g &&
                             other.soldier.uniform.b == k.soldier.uniform.b)
                    << k.name << " and " << other.name;
            }
        }
        auto [it, fresh] = seen.emplace(key, std::string(k.name));
        EXPECT_TRUE(fresh) << k.name << " wears the colours of " << it->second;
    }
}

}  // namespace
