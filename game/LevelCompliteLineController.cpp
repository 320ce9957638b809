#include "game/LevelCompliteLineController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "game/GameController.h"
#include "game/PlayerController.h"

ISLE_TYPE(LevelCompliteLineController) {
    type.Base<engine::Behaviour>()
        .Field("endPoint", &LevelCompliteLineController::endPoint)
        .Field("mineEnterPoint", &LevelCompliteLineController::mineEnterPoint)
        .Field("speedMaterial", &LevelCompliteLineController::speedMaterial);
}

void LevelCompliteLineController::Update() {
    auto* line = GetComponent<engine::LineRenderer>();
    if (!line) return;
    counter += engine::Time::deltaTime() * speedMaterial;
    if (counter > 1) counter -= 1;
    if (engine::Material* m = line->material()) m->SetMainTextureOffset({counter, 0});
    PlayerController* player = PlayerController::Instance();
    if (!player || !endPoint) return;
    const engine::Vector3 h = player->transform()->position() + engine::Vector3::up();
    if (GameController::GameType() == ::GameType::Mine && mineEnterPoint) {
        const engine::Vector3 m = mineEnterPoint->position();
        line->SetPositions({endPoint->position(), m, {m.x, h.y, m.z}, h});
    } else {
        line->SetPositions({endPoint->position(), {0, h.y, h.z}, h});
    }
}
