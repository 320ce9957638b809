#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "toolkit/Singleton.h"

// The two panels that describe the first pet when a chest releases it.
class DescriptionPet : public Singleton<DescriptionPet> {
public:
    engine::Ptr<engine::GameObject> _descriptionWithText;
    engine::Ptr<engine::GameObject> _descriptionWithDragonVideo;

    engine::GameObject* DescriptionWithText() const { return _descriptionWithText.get(); }
    engine::GameObject* DescriptionWithDragonVideo() const { return _descriptionWithDragonVideo.get(); }
};
