/*
 * Turns the shards under a ground block into x slices, hides gems among them, and switches slices
 * on or off around the player. Author runs first on each path that draws, loads or initializes: it
 * fills allShards, cuts the slices, then computes centres. Randomize draws gems from the shards
 * still standing and paints the rest with the ground material; LoadDataShard removes the missing
 * shards before drawing again. A shard's position in allShards is its saved index, so that order
 * must stay the same between saving and loading.
 */
#include "game/RandomizeGemsSpawn.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ABSettings.h"
#include "game/GameController.h"
#include "game/GameSettings.h"
#include "game/GroundCluster.h"
#include "game/PlayerController.h"
#include "game/SaveDataManager.h"

ISLE_TYPE(GemGroundUtils) { type.Field("Index", &GemGroundUtils::Index).Field("Procent", &GemGroundUtils::Procent); }
ISLE_TYPE(RandomizeGemsSpawn) {
    type.Base<engine::Behaviour>()
        .Field("gemsOnGround", &RandomizeGemsSpawn::gemsOnGround)
        .Field("floorNumber", &RandomizeGemsSpawn::floorNumber)
        .Field("IndexMaterial", &RandomizeGemsSpawn::IndexMaterial)
        .Field("_nearShards", &RandomizeGemsSpawn::_nearShards);
}

namespace {

using ShardList = std::vector<engine::Ptr<ShardOfGround>>;

// Axis 0 sorts by x, any other value by z. Entries are dereferenced unchecked, so the list must
// hold no null.
void SortBy(ShardList& list, int axis) {
    std::stable_sort(list.begin(), list.end(), [axis](const auto& a, const auto& b) {
        const engine::Vector3 pa = a->transform()->position(), pb = b->transform()->position();
        return axis == 0 ? pa.x < pb.x : pa.z < pb.z;
    });
}

engine::Vector3 Mean(const ShardList& list) {
    engine::Vector3 sum;
    for (const auto& s : list) sum = sum + s->transform()->position();
    // An empty list returns the untouched sum, which avoids dividing by zero.
    return list.empty() ? sum : sum / static_cast<float>(list.size());
}

// Null entries go along with the given shard, so one call can shrink the list by more than one.
void Erase(ShardList& list, const ShardOfGround* shard) {
    std::erase_if(list, [shard](const auto& s) { return !s || s.get() == shard; });
}

// Clamped at zero so that the cost multiplier built from it, index plus one, is at least 1.
int IslandIndex() { return std::max(0, SaveDataManager::GetSaveGameData().indexLevel); }

}  // namespace

GroundCluster* RandomizeGemsSpawn::Cluster() const { return GetComponent<GroundCluster>(); }

void RandomizeGemsSpawn::Initialize(LevelController&) { Author(); }

void RandomizeGemsSpawn::Author() {
    // A failed cluster build returns before authored is set, so the next caller tries again.
    if (authored) return;
    // The cluster's authoring makes the shards; run it first whatever the component order.
    if (GroundCluster* cluster = Cluster(); cluster && !cluster->Build()) return;
    allShards.clear();
    for (auto* s : GetComponentsInChildren<ShardOfGround>(false))
        if (s->gameObject() != gameObject()) allShards.emplace_back(s);
    BuildSlices();
    CalculateCenterPosition();
    authored = true;
}

// Slices are about 1.5 units wide: a width of 10 gives 6 slices of roughly 1.67. A block narrower
// than 1.5 gets none, so LateUpdate has nothing to switch there.
void RandomizeGemsSpawn::BuildSlices() {
    shards.clear();
    ShardList sorted = allShards;
    if (sorted.empty()) return;
    SortBy(sorted, 0);
    const float left = sorted.front()->transform()->position().x;
    const float right = sorted.back()->transform()->position().x;
    const float width = std::fabs(left - right);
    const int count = static_cast<int>(width / 1.5f);
    // This cursor runs on across slices; because sorted is ordered by x, each shard lands in
    // exactly one slice.
    size_t next = 0;
    for (int j = 0; j < count; ++j) {
        ShardChunk& chunk = shards.emplace_back();
        // The last slice takes the rest, so float rounding never leaves the rightmost shard out.
        const float boundary = std::min(left, right) + (width / static_cast<float>(count)) * static_cast<float>(j + 1) + 1e-4f;
        while (next < sorted.size() && (j == count - 1 || sorted[next]->transform()->position().x <= boundary))
            chunk.Shards.push_back(sorted[next++]);
        // Work on a copy, because the loop below erases from chunk.Shards while walking this list.
        ShardList byZ = chunk.Shards;
        if (byZ.empty()) continue;
        SortBy(byZ, 2);
        const float a = byZ.front()->transform()->position().z, b = byZ.back()->transform()->position().z;
        const float c = std::fabs(a - b) * 0.6f;
        for (const auto& s : byZ) {
            const engine::Vector3 p = s->transform()->position();
            // Hides shards deep inside the block. If a slice spans z 0 to 5, c is 3: a shard is
            // hidden when its z is above 3 and it lies more than 3 from both the left and right
            // ends.
            if (std::fabs(p.x - left) > c && std::fabs(p.x - right) > c && p.z > a + c) {
                if (s->Mesh) s->Mesh->SetEnabled(false);
                Erase(chunk.Shards, s.get());
                // Moved out of Shards, so EnableChank no longer touches it, yet it can still hold
                // a gem or be cleared for a chest.
                chunk.DisableShards.push_back(s);
            }
        }
    }
}

void RandomizeGemsSpawn::CalculateCenterPosition() {
    for (auto& chunk : shards) {
        // Mean dereferences each entry, so nulls have to go first.
        std::erase_if(chunk.Shards, [](const auto& s) { return !s; });
        if (!chunk.Shards.empty()) chunk.CenterChank = Mean(chunk.Shards);
    }
    // Dropping an entry here shifts the saved indexes of those after it.
    std::erase_if(allShards, [](const auto& s) { return !s; });
    CenterPosition = Mean(allShards);
}

// Draws once; later calls return at once until LoadDataShard clears isRandomize.
void RandomizeGemsSpawn::Randomize() {
    if (isRandomize) return;
    Author();
    isRandomize = true;
    // Gems go on standing shards only: a restored block never hides gems in shards that are gone.
    ShardList all, near;
    for (const auto& s : allShards)
        if (s && !s->isInactive) all.push_back(s);
    for (const auto& s : _nearShards)
        if (s && !s->isInactive) near.push_back(s);
    childrenCount = static_cast<int>(allShards.size());
    const auto* gemKinds = GameSettings::GemsUtil();
    const bool nearFace = ABSettings::IsNewVisualForGems();
    for (const auto& e : gemsOnGround) {
        // The share is taken from the full block, removed shards included, and rounded down: 10
        // percent of 57 shards gives 5 gems.
        const int n = static_cast<int>(e.Procent / 100.0f * static_cast<float>(childrenCount));
        if (engine::Log::DebugOn()) {
            engine::Log::Debug("Количество гемов " + std::to_string(n));
            engine::Log::Debug("Количество допустимых гемов " + std::to_string(near.size()));
        }
        for (int i = 0; i < n; ++i) {
            ShardList& from = nearFace ? near : all;
            if (from.empty()) {
                engine::Log::Warning("RandomizeGemsSpawn " + gameObject()->name() + ": more gems than shards to hold them; the rest skipped");
                break;
            }
            const int pick = engine::Random::Range(0, static_cast<int>(from.size()));
            const engine::Ptr<ShardOfGround> shard = from[static_cast<size_t>(pick)];
            // Drawing without replacement keeps two gems from landing on one shard.
            from.erase(from.begin() + pick);
            // The near list is separate, so the shard must also leave all, or the ground material
            // pass below would paint over its gem.
            if (nearFace) Erase(all, shard.get());
            if (gemKinds && e.Index >= 0 && e.Index < static_cast<int>(gemKinds->size()) && (*gemKinds)[e.Index].Material && shard->Mesh)
                shard->Mesh->SetSharedMaterial((*gemKinds)[e.Index].Material);
            // Set even when no material was found for the kind, since the cost count reads this
            // index.
            shard->IndexGem = e.Index;
        }
    }
    for (auto& chunk : shards) {
        chunk.gems.clear();
        for (const ShardList* list : {&chunk.Shards, &chunk.DisableShards})
            for (const auto& s : *list)
                if (s)
                    if (auto* gem = s->GetComponent<::Gem>()) chunk.gems[s.get()] = gem;
    }
    const int materials = GameSettings::CountGroundMaterial();
    if (materials <= 0) {
        engine::Log::Warning("RandomizeGemsSpawn " + gameObject()->name() + ": no ground materials; ground look skipped");
    } else {
        // A negative index means not chosen yet. With level index 2, floor 5 and 3 materials the
        // result is 7 % 3 = 1; it is then kept, so the look stays the same on later draws.
        if (IndexMaterial < 0) IndexMaterial = (IslandIndex() + floorNumber) % materials;
        // By now all holds only shards that received no gem.
        if (engine::Material* material = GameSettings::GroundShardLevel(IndexMaterial))
            for (const auto& s : all)
                if (s && s->Mesh) s->Mesh->SetSharedMaterial(material);
    }
    if (GroundCluster* cluster = Cluster()) cluster->SetHealth(GameController::GetHealthShardOnAFloor(floorNumber));
}

// The indexes name the shards that still stand: with 5 shards and {0, 2, 4}, shards 1 and 3 are
// removed. An empty list removes every shard.
void RandomizeGemsSpawn::LoadDataShard(const std::vector<int>& indexes, int materialIndex) {
    Author();
    std::vector<ShardOfGround*> removed;
    for (size_t i = 0; i < allShards.size(); ++i) {
        if (std::find(indexes.begin(), indexes.end(), static_cast<int>(i)) != indexes.end()) continue;
        if (!allShards[i]) continue;
        allShards[i]->MarkRemoved();
        // Leaves allShards alone, so the indexes stay valid while this loop runs.
        ForgetShard(allShards[i].get());
        removed.push_back(allShards[i].get());
    }
    if (GroundCluster* cluster = Cluster()) cluster->RecalculateShards(removed);
    IndexMaterial = materialIndex;
    // Cleared so that the draw runs again, now with the removals and the loaded material in place.
    isRandomize = false;
    Randomize();
}

GroundShardIndexes RandomizeGemsSpawn::GetCountEnableShard() const {
    // Every block reports its standing shards, sliced or not, so dug ground stays dug.
    GroundShardIndexes out;
    for (size_t i = 0; i < allShards.size(); ++i)
        if (allShards[i] && !allShards[i]->isInactive) out.IndexShard.push_back(static_cast<int>(i));
    return out;
}

void RandomizeGemsSpawn::ForgetShard(const ShardOfGround* shard) {
    for (auto& chunk : shards) {
        Erase(chunk.Shards, shard);
        Erase(chunk.DisableShards, shard);
        chunk.gems.erase(shard);
    }
}

void RandomizeGemsSpawn::EnableChank(ShardChunk& chunk, bool value) {
    // Acts only on a change, so shards aren't switched again every frame.
    if (chunk.lastEnabled == value) return;
    chunk.lastEnabled = value;
    for (const auto& s : chunk.Shards)
        if (s) s->SetActive(value);
}

void RandomizeGemsSpawn::Update() {
    // LateUpdate reads this position in the same frame; without a player the last known one stays
    // in use.
    if (PlayerController* player = PlayerController::Instance()) _playerPos = player->transform()->position();
}

void RandomizeGemsSpawn::LateUpdate() {
    // The height test covers the whole block, the x test each slice. With the player at x 10, y 0,
    // slices centred between 6 and 14 stay on while the block's centre is within -8 to 9.
    const bool far = CenterPosition.y < _playerPos.y - 8.0f || CenterPosition.y > _playerPos.y + 9.0f;
    for (auto& chunk : shards) {
        const bool near = !far && chunk.CenterChank.x > _playerPos.x - 4.0f && chunk.CenterChank.x < _playerPos.x + 4.0f;
        EnableChank(chunk, near);
    }
}

void RandomizeGemsSpawn::SpawnChestPoint(engine::Vector3 position, float radius) {
    // Collected first and removed afterwards, because ForgetShard edits the very lists being
    // walked here.
    std::vector<ShardOfGround*> removed;
    for (auto& chunk : shards)
        for (const ShardList* list : {&chunk.Shards, &chunk.DisableShards})
            for (const auto& s : *list)
                if (s && engine::Vector3::Distance(s->transform()->position(), position) < radius) removed.push_back(s.get());
    for (ShardOfGround* s : removed) {
        s->MarkRemoved();
        ForgetShard(s);
    }
    if (GroundCluster* cluster = Cluster()) cluster->RecalculateShards(removed);
}

int RandomizeGemsSpawn::GetCostGemsFromGround() {
    // Designer gems and drawn gems alike, on the shards still standing.
    const auto* kinds = GameSettings::GemsUtil();
    if (!kinds) return 0;
    const int island = IslandIndex() + 1;
    int total = 0;
    for (const auto& s : allShards) {
        if (!s || s->isInactive) continue;
        int kind = s->IndexGem;
        // A shard without a drawn gem may carry a Gem component, whose index is used instead.
        if (kind < 0)
            if (const auto* gem = s->GetComponent<::Gem>()) kind = gem->index;
        // Each gem is worth its cost times the level index plus one: cost 5 at index 2 adds 15.
        // Unknown kinds add nothing.
        if (kind >= 0 && kind < static_cast<int>(kinds->size())) total += (*kinds)[kind].Cost * island;
    }
    return total;
}

// An expected value from the percentages, needing no draw. Fractions are kept: 10 percent of 57
// children at cost 5 on the first level gives 28.5, where 5 drawn gems are worth 25.
double RandomizeGemsSpawn::GetCostAllGemsFromGround() const {
    const auto* kinds = GameSettings::GemsUtil();
    if (!kinds) return 0;
    const double children = transform()->childCount();
    const double island = IslandIndex() + 1;
    double total = 0;
    for (const auto& e : gemsOnGround)
        if (e.Index >= 0 && e.Index < static_cast<int>(kinds->size()))
            total += e.Procent * (children * island) / 100.0 * (*kinds)[e.Index].Cost;
    return total;
}
