/*
 * Registers three small scene components and, on start, activates a list of ground objects,
 * skipping empty entries.
 */
#include "game/Gem.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(Gem) { type.Base<engine::Behaviour>().Field("index", &Gem::index); }
ISLE_TYPE(EnableGround) { type.Base<engine::Behaviour>().Field("_grounds", &EnableGround::_grounds); }
ISLE_TYPE(ColliderLevel) { type.Base<engine::Behaviour>(); }

void EnableGround::Start() {
    for (const auto& g : _grounds)
        if (g) g->SetActive(true);
}
