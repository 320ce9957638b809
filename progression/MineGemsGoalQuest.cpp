/*
 * Derives a goal from the shards that carry a gem index, and counts towards it in place of the
 * config's goal.
 */
#include "progression/MineGemsGoalQuest.h"

#include "engine/math/Random.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ShardOfGround.h"
#include "progression/DailyQuest.h"

ISLE_TYPE(MineGemsGoalQuest) {
    type.Base<HeavyGoalQuest>()
        .Field("_maxCountGems", &MineGemsGoalQuest::_maxCountGems)
        .Field("_minCountGems", &MineGemsGoalQuest::_minCountGems);
}

void MineGemsGoalQuest::UpdateMaxGoal() {
    int shards = 0;
    for (const auto* shard : engine::FindObjectsOfType<ShardOfGround>())
        if (shard->IndexGem >= 0) ++shards;
    // With the default limits, 80 shards give a goal of 80, while 81 give a random one. It is
    // drawn anew at each call, so the goal can change from one update to the next.
    _maxGoal = shards > _maxCountGems ? engine::Random::Range(_minCountGems, _maxCountGems) : shards;
}

void MineGemsGoalQuest::NextGoal(float amount) {
    if (_maxGoal > _currentGoal) _currentGoal = Add(_currentGoal, amount);
    CompleteGoal();
}

void MineGemsGoalQuest::CompleteGoal() {
    if (_maxGoal > _currentGoal) return;
    if (auto* quest = Quest()) quest->Complete();
    _currentGoal = Truncate(_maxGoal);
}
