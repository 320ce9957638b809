/*
 * Overwrites the local scale of a transform's direct children, so running it again redraws the
 * heights instead of compounding them.
 */
#include "shell/ChildrenRandomize.h"

#include "engine/math/Random.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(ChildrenRandomize) {
    type.Base<engine::Behaviour>()
        .Field("defaultYSize", &ChildrenRandomize::defaultYSize)
        .Field("multiplySize", &ChildrenRandomize::multiplySize)
        .Method("RandomizeYScale", &ChildrenRandomize::RandomizeYScale);
}

void ChildrenRandomize::RandomizeYScale() {
    engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        // With defaultYSize 2 and multiplySize 0.25, heights fall between 1.5 and 2.5.
        const float r = engine::Random::Range(1 - multiplySize, 1 + multiplySize);
        t->GetChild(i)->SetLocalScale({defaultYSize, defaultYSize * r, defaultYSize});
    }
}
