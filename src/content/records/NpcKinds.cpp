/*
 * Holds the constant table of NPC kinds and turns its rows into assets. Registration walks the
 * table once, copies a row's stats into a shared record, builds a template and an icon from the
 * look that suits the row's side, links both into the record and stores it under the kind's asset
 * name. The lookups at the end rebuild that name to fetch records, so they find something once
 * registration has run on the same assets. The table itself is never changed: its rows keep bare
 * stats, while the linked records live in the assets.
 */
#include "content/records/NpcKinds.h"

#include <array>

#include "content/art/NpcArt.h"
#include "content/sound/GameSounds.h"
#include "content/templates/NpcTemplates.h"
#include "platform/core/Assets.h"

namespace content::records {

using namespace platform;
using namespace templates;

namespace {

// Each row names only what the kind sets: its record's template and icon are filled in on
// registration, and a row keeps the default look of the body it does not have.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// Enemy soldiers: boxy figures in drab and hostile colours. Nextbots: fast, hard to kill, each
// with its own face and chase loop. Allies: rounded figures with a halo and a chevron.
const std::array<NpcKind, 11> kKinds{{
    {.name = "Trooper",
     .side = TitleNpc::enemy,
     .stateRagdoll = StateRagdoll::ragdoll,
     .record = {.id = 101, .health = 100, .attack = 10, .speed = 3.5f, .attack_rate = 1.f},
     .soldier = {.uniform = {0.36f, 0.42f, 0.2f},
                 .limbs = {0.26f, 0.3f, 0.16f},
                 .skin = {0.86f, 0.68f, 0.52f},
                 .gear = {0.2f, 0.22f, 0.14f},
                 .accent = {0.55f, 0.45f, 0.25f},
                 .head = HeadGear::Helmet,
                 .weapon = Weapon::Club}},
    {.name = "Brute",
     .side = TitleNpc::enemy,
     .stateRagdoll = StateRagdoll::ragdoll,
     .record = {.id = 102,
                .stateAds = StateAds::ads,
                .health = 260,
                .attack = 28,
                .speed = 2.4f,
                .attack_rate = 1.8f},
     .soldier = {.uniform = {0.55f, 0.13f, 0.12f},
                 .limbs = {0.3f, 0.1f, 0.1f},
                 .skin = {0.62f, 0.48f, 0.4f},
                 .gear = {0.16f, 0.12f, 0.12f},
                 .accent = {0.85f, 0.78f, 0.62f},
                 .scale = {1.22f, 1.14f, 1.22f},
                 .bulk = 1.25f,
                 .head = HeadGear::Horns,
                 .weapon = Weapon::Hammer,
                 .shoulderPads = true}},
    {.name = "Scout",
     .side = TitleNpc::enemy,
     .record = {.id = 103, .health = 60, .attack = 7, .speed = 5.2f, .attack_rate = 0.6f},
     .soldier = {.uniform = {0.32f, 0.22f, 0.45f},
                 .limbs = {0.18f, 0.16f, 0.24f},
                 .skin = {0.78f, 0.6f, 0.46f},
                 .gear = {0.12f, 0.12f, 0.16f},
                 .accent = {0.2f, 0.95f, 0.55f},
                 .scale = {0.86f, 1.04f, 0.86f},
                 .bulk = 0.85f,
                 .head = HeadGear::Visor,
                 .weapon = Weapon::Knife}},
    {.name = "Sapper",
     .side = TitleNpc::enemy,
     .record = {.id = 104, .health = 150, .attack = 16, .speed = 3.f, .attack_rate = 1.2f},
     .soldier = {.uniform = {0.9f, 0.45f, 0.1f},
                 .limbs = {0.18f, 0.17f, 0.17f},
                 .skin = {0.55f, 0.4f, 0.3f},
                 .gear = {0.1f, 0.1f, 0.1f},
                 .accent = {0.95f, 0.85f, 0.2f},
                 .scale = {1.05f, 0.96f, 1.05f},
                 .bulk = 1.1f,
                 .head = HeadGear::Hood,
                 .weapon = Weapon::Mace,
                 .backpack = true}},
    {.name = "Grinner",
     .side = TitleNpc::nextbox,
     .record = {.id = 201, .health = 200, .attack = 22, .speed = 7.5f, .attack_rate = 0.9f},
     .nextbot = {.face = FaceStyle::Grin,
                 .skin = {1.f, 0.84f, 0.2f},
                 .detail = {0.35f, 0.15f, 0.05f},
                 .glow = {1.f, 0.4f, 0.1f},
                 .size = 2.3f,
                 .chaseVariation = 1,
                 .chasePitch = 1.f}},
    {.name = "Howler",
     .side = TitleNpc::nextbox,
     .record = {.id = 202, .health = 160, .attack = 18, .speed = 8.5f, .attack_rate = 0.7f},
     .nextbot = {.face = FaceStyle::Scream,
                 .skin = {0.86f, 0.9f, 0.95f},
                 .detail = {0.2f, 0.25f, 0.4f},
                 .glow = {0.9f, 0.1f, 0.15f},
                 .size = 2.f,
                 .chaseVariation = 2,
                 .chasePitch = 1.15f}},
    {.name = "Oculus",
     .side = TitleNpc::nextbox,
     .record = {.id = 203,
                .stateAds = StateAds::ads,
                .health = 260,
                .attack = 26,
                .speed = 6.8f,
                .attack_rate = 1.1f},
     .nextbot = {.face = FaceStyle::Cyclops,
                 .skin = {0.62f, 0.3f, 0.85f},
                 .detail = {0.2f, 0.05f, 0.3f},
                 .glow = {0.2f, 1.f, 0.45f},
                 .size = 2.6f,
                 .chaseVariation = 3,
                 .chasePitch = 0.85f}},
    {.name = "Patchwork",
     .side = TitleNpc::nextbox,
     .record = {.id = 204, .health = 220, .attack = 20, .speed = 7.8f, .attack_rate = 1.f},
     .nextbot = {.face = FaceStyle::Stitched,
                 .skin = {0.55f, 0.75f, 0.45f},
                 .detail = {0.4f, 0.15f, 0.2f},
                 .glow = {0.95f, 0.3f, 0.6f},
                 .size = 2.2f,
                 .chaseVariation = 1,
                 .chasePitch = 0.72f}},
    {.name = "Guardian",
     .side = TitleNpc::alliance,
     .stateRagdoll = StateRagdoll::ragdoll,
     .record = {.id = 301, .health = 180, .attack = 20, .speed = 3.8f, .attack_rate = 1.f},
     .soldier = {.uniform = {0.16f, 0.36f, 0.85f},
                 .limbs = {0.88f, 0.9f, 0.94f},
                 .skin = {0.95f, 0.78f, 0.62f},
                 .gear = {0.75f, 0.78f, 0.85f},
                 .accent = {0.96f, 0.78f, 0.2f},
                 .scale = {1.05f, 1.02f, 1.05f},
                 .bulk = 1.05f,
                 .head = HeadGear::Crest,
                 .weapon = Weapon::Sword,
                 .shoulderPads = true}},
    {.name = "Ranger",
     .side = TitleNpc::alliance,
     .record = {.id = 302, .health = 120, .attack = 14, .speed = 4.6f, .attack_rate = 0.8f},
     .soldier = {.uniform = {0.1f, 0.62f, 0.6f},
                 .limbs = {0.85f, 0.82f, 0.7f},
                 .skin = {0.7f, 0.52f, 0.38f},
                 .gear = {0.06f, 0.38f, 0.36f},
                 .accent = {1.f, 0.95f, 0.8f},
                 .scale = {0.92f, 1.f, 0.92f},
                 .bulk = 0.92f,
                 .head = HeadGear::Beret,
                 .weapon = Weapon::Staff,
                 .backpack = true}},
    {.name = "Paladin",
     .side = TitleNpc::alliance,
     .stateRagdoll = StateRagdoll::ragdoll,
     .record = {.id = 303,
                .stateAds = StateAds::ads,
                .health = 240,
                .attack = 26,
                .speed = 3.2f,
                .attack_rate = 1.4f},
     .soldier = {.uniform = {0.95f, 0.95f, 0.97f},
                 .limbs = {0.55f, 0.6f, 0.95f},
                 .skin = {0.9f, 0.7f, 0.55f},
                 .gear = {0.98f, 0.82f, 0.3f},
                 .accent = {0.3f, 0.5f, 1.f},
                 .scale = {1.15f, 1.1f, 1.15f},
                 .bulk = 1.15f,
                 .head = HeadGear::Helmet,
                 .weapon = Weapon::Mace,
                 .shoulderPads = true}},
}};
#pragma GCC diagnostic pop

}  // namespace

// A view of the static table, so it stays valid for the whole run and nothing is copied. The
// records inside these rows have no template or icon, even after registration; use NpcRecord for
// the linked ones.
std::span<const NpcKind> NpcKinds() {
    return kKinds;
}

// Scans the table from the top and returns the first row whose name matches exactly, case
// included: "Brute" finds the second row, "brute" gives nullptr. The pointer refers into the
// static table, so the caller must not free it.
const NpcKind* FindNpcKind(std::string_view name) {
    for (const NpcKind& k : kKinds)
        if (k.name == name) return &k;
    return nullptr;
}

std::string NpcAssetName(std::string_view kind) {
    // The view is copied into a string first because the prefix can't be joined to a string_view
    // directly. The kind isn't checked against the table, so "Brute" gives "npc/Brute" and an
    // unknown name still gives a well-formed asset name.
    return "npc/" + std::string(kind);
}
std::string NpcIconName(std::string_view kind) {
    return "npc/icon/" + std::string(kind);
}

void RegisterNpcKinds(Assets& assets) {
    // The first row's record stands for the whole table, since one pass registers the rows
    // together. The check asks for Character_Data because the template goes by the same name. The
    // empty test comes first because front() must not be called on an empty array.
    if (!kKinds.empty() && assets.Has<Character_Data>(NpcAssetName(kKinds.front().name))) return;
    // Runs before the loop, so the sounds are registered by the time the builders below are made.
    RegisterGameSounds(assets);  // the nextbots' chase loops and the attack sounds
    // Position of the row in the whole table, counted across sides; it serves to spread the attack
    // sounds. Inserting or moving a row therefore shifts the sounds of the rows after it.
    int order = 0;
    for (const NpcKind& k : kKinds) {
        const std::string name(k.name);
        // A fresh copy, because the table is const and the record still has to receive its
        // template and icon.
        auto record = std::make_shared<Character_Data>(k.record);
        const bool ally = k.side == TitleNpc::alliance;
        // The tuning shares the record rather than copying it, so the template and icon set below
        // show up through it too. Allies alternate between sounds 1 and 2, the others cycle
        // through 1 to 3: Sapper at position 3 gets 1 + 3 % 3 = 1, Grinner at 4 gets 2, and
        // Guardian at 8 gets 1 + 8 % 2 = 1.
        const NpcTuning tuning{.stateRagdoll = k.stateRagdoll,
                               .record = record,
                               .attackSound = ally ? 1 + order % 2 : 1 + order % 3};
        ++order;
        // The side decides which look is read. A nextbot row uses its face; enemies and allies
        // share the soldier path, where the side and the ally flag tell them apart. A row with the
        // wrong look filled in would be built from defaults.
        if (k.side == TitleNpc::nextbox) {
            record->npc = assets.AddTemplate(NpcAssetName(name),
                                             NextbotBuilder(assets, name, k.nextbot, tuning));
            record->iconUi = art::NextbotIcon(assets, name, k.nextbot);
        } else {
            record->npc = assets.AddTemplate(
                NpcAssetName(name), SoldierBuilder(assets, name, k.soldier, k.side, tuning));
            record->iconUi = art::SoldierIcon(assets, name, k.soldier, ally);
        }
        // Stored last, once the template and icon are in place. The pointer is given up here, so
        // nothing after this line may use record.
        assets.Add<Character_Data>(NpcAssetName(name), std::move(record));
    }
}

std::shared_ptr<const Character_Data> NpcRecord(const Assets& assets, std::string_view kind) {
    return assets.Get<Character_Data>(NpcAssetName(kind));
}

// Filters the table by side and looks up the records by name, so the order comes from the table
// and not from the assets: the alliance side gives Guardian, Ranger, Paladin. Kinds without a
// registered record are left out, so the list holds no null pointers and may be shorter than the
// table's share for that side, or empty.
std::vector<std::shared_ptr<const Character_Data>> NpcRecords(const Assets& assets, TitleNpc side) {
    std::vector<std::shared_ptr<const Character_Data>> out;
    for (const NpcKind& k : kKinds)
        if (k.side == side)
            if (auto r = NpcRecord(assets, k.name)) out.push_back(std::move(r));
    return out;
}

}  // namespace content::records
