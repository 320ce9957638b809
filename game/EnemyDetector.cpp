/*
 * Moves the pick's trigger volume each frame through GroundDetector::FollowPick, with
 * followTransform as the guide.
 */
#include "game/EnemyDetector.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/MinerGround.h"

ISLE_TYPE(EnemyDetector) { type.Base<engine::Behaviour>(); }

void EnemyDetector::Update() { GroundDetector::FollowPick(transform(), followTransform.get()); }
