#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ptr.h"
#include "modules/FrameEventsInstance.h"

namespace Utilities {

// The static hub of frame events. Its hidden component is made on the first subscription and kept
// across scene loads; removing a listener never makes one.
class FrameEvents {
public:
    // One of the hub component's events, reached through the static hub.
    template <class... A>
    class HubEvent {
    public:
        using Member = engine::Event<A...> FrameEventsInstance::*;
        explicit constexpr HubEvent(Member member) : member_(member) {}
        engine::ListenerId AddListener(std::function<void(A...)> fn) const {
            return (Instance()->*member_).AddListener(std::move(fn));
        }
        void RemoveListener(engine::ListenerId id) const {
            if (instance_) (instance_.get()->*member_).RemoveListener(id);
        }

    private:
        Member member_;
    };

    static inline const HubEvent<> Frame{&FrameEventsInstance::FrameEvent};
    static inline const HubEvent<> PhysicsStep{&FrameEventsInstance::PhysicsStepEvent};
    static inline const HubEvent<> AfterFrame{&FrameEventsInstance::AfterFrameEvent};
    static inline const HubEvent<bool> Pause{&FrameEventsInstance::PauseEvent};

    // The hub component, made when missing or gone.
    static FrameEventsInstance* Instance();
    static bool HasInstance() { return static_cast<bool>(instance_); }

private:
    static inline engine::Ptr<FrameEventsInstance> instance_;
};

}  // namespace Utilities
