/*
 * Redraws the guide line each frame, from endPoint to a head point worked out from the player's
 * position. GuideLine scrolls it even while the player or endPoint is missing, and in mine mode
 * the path goes through mineEnterPoint when one is set.
 */
#include "game/LevelCompliteLineController.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/LineRenderer.h"
#include "game/GameController.h"
#include "game/GuideLine.h"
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
    GuideLine::Scroll(*line, counter, speedMaterial);
    PlayerController* player = PlayerController::Instance();
    if (!player || !endPoint) return;
    const engine::Vector3 h = GuideLine::Head(player->transform()->position());
    if (GameController::GameType() == ::GameType::Mine && mineEnterPoint) {
        line->SetPositions(GuideLine::ThroughEntrance(endPoint->position(), mineEnterPoint->position(), h));
    } else {
        // The middle point shares the head's y and z at x = 0: a head at (4, 1, 10) bends the line
        // at (0, 1, 10).
        line->SetPositions({endPoint->position(), {0, h.y, h.z}, h});
    }
}
