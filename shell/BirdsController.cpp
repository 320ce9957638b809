/*
 * Fills a pool with inactive birds at start and keeps the lists of free perch and ground points.
 * usedPoint pairs a bird with the point it holds, and SetTargetToBird puts that point back in the
 * list of its kind.
 */
#include "shell/BirdsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "shell/Bird.h"

ISLE_TYPE(BirdOnLevel) { type.Field("Perch", &BirdOnLevel::Perch).Field("Ground", &BirdOnLevel::Ground); }
ISLE_TYPE(BirdsController) {
    type.Base<engine::Behaviour>()
        .Field("prefabBird", &BirdsController::prefabBird)
        .Field("startCount", &BirdsController::startCount);
}

void BirdsController::Start() {
    // A count of 0 without a template is a valid setup and logs nothing.
    if (startCount > 0 && !prefabBird) {
        engine::Log::Warning("BirdsController " + gameObject()->name() + ": no bird template; no pool birds");
        return;
    }
    for (int i = 0; i < startCount; ++i) {
        Bird* bird = engine::Instantiate(prefabBird.get(), engine::Vector3::zero(), engine::Quaternion::identity());
        if (!bird) continue;
        myBirds.emplace_back(bird);
        bird->transform()->SetParent(transform(), true);
        bird->gameObject()->SetActive(false);
    }
}

void BirdsController::SetPoints(const BirdOnLevel& points) {
    birdPerchTargets = points.Perch;
    birdGroundTargets = points.Ground;
}

void BirdsController::SetTargetToBird(Bird* bird) {
    for (auto it = usedPoint.begin(); it != usedPoint.end(); ++it) {
        if (it->first.get() != bird) continue;
        BirdPointHelper* point = it->second.get();
        // The pair stores only the base type, so the cast picks the list. A null point matches
        // neither, and just the pair is dropped.
        if (auto* perch = dynamic_cast<BirdPerchPoint*>(point)) birdPerchTargets.emplace_back(perch);
        else if (auto* ground = dynamic_cast<BirdGroundPoint*>(point)) birdGroundTargets.emplace_back(ground);
        // Erasing invalidates the iterator, hence the return straight after it.
        usedPoint.erase(it);
        return;
    }
}
