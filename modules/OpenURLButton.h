#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ptr.h"
#include "engine/ui/Button.h"
#include "toolkit/TransformComponent.h"

// Opens its web address when its button is clicked (while enabled).
class OpenURLButton : public TransformComponent {
public:
    std::string url;
    engine::Ptr<engine::Button> button;

    void OnButtonClicked();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ListenerId clickListener_ = 0;
};
