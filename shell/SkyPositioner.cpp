/*
 * Moves the sky object to one of two anchors according to the game type, or leaves it in place
 * with a warning when that anchor is not set.
 */
#include "shell/SkyPositioner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(SkyPositioner) {
    type.Base<engine::Behaviour>().Field("_basePos", &SkyPositioner::_basePos).Field("_minePos", &SkyPositioner::_minePos);
}

void SkyPositioner::ChangePos(GameType gameType) {
    // A type other than Base uses the mine anchor.
    const engine::Ptr<engine::Transform>& anchor = gameType == GameType::Base ? _basePos : _minePos;
    if (!anchor) {
        engine::Log::Warning("SkyPositioner " + gameObject()->name() + ": no anchor for this game type; the sky stays");
        return;
    }
    transform()->SetPosition(anchor->position());
}
