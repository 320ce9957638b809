#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"

namespace engine {

// Id of one added listener, for removal.
using ListenerId = uint64_t;

// Multicast event. Listeners run in the order added, over a snapshot (adding or removing during an
// invocation affects the next one, except that a listener removed meanwhile is not called). Duplicates are allowed. A listener added with an owner is skipped
// and dropped once the owner is destroyed.
template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    ListenerId AddListener(Fn fn) { return Add(std::move(fn), nullptr); }
    ListenerId AddListener(const Object* owner, Fn fn) { return Add(std::move(fn), owner); }
    template <class T>
    ListenerId AddListener(const Ptr<T>& owner, Fn fn) {
        return Add(std::move(fn), dynamic_cast<const Object*>(owner.get()));
    }

    void RemoveListener(ListenerId id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->id == id) {
                listeners_.erase(it);
                return;
            }
    }
    // Removes every listener owned by `owner`.
    void RemoveListeners(const Object* owner) {
        std::erase_if(listeners_, [&](const Listener& l) {
            auto life = l.owner.lock();
            return l.owned && life && life->object == owner;
        });
    }
    void Clear() { listeners_.clear(); }
    size_t Count() const { return listeners_.size(); }
    bool Empty() const { return listeners_.empty(); }

    void Invoke(Args... args) {
        if (listeners_.empty()) return;
        const auto snapshot = listeners_;
        bool sawDead = false;
        for (const auto& l : snapshot) {
            if (l.owned) {
                auto life = l.owner.lock();
                if (!life || !life->object) {
                    sawDead = true;
                    continue;
                }
            }
            if (!IsStillListed(l.id)) continue;
            l.fn(args...);
        }
        if (sawDead)
            std::erase_if(listeners_, [](const Listener& l) {
                if (!l.owned) return false;
                auto life = l.owner.lock();
                return !life || !life->object;
            });
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Listener {
        ListenerId id;
        Fn fn;
        std::weak_ptr<ObjectLife> owner;
        bool owned = false;
    };

    ListenerId Add(Fn fn, const Object* owner) {
        Listener l{++nextId_, std::move(fn), {}, false};
        if (owner) {
            l.owner = owner->Life();
            l.owned = true;
        }
        listeners_.push_back(std::move(l));
        return nextId_;
    }
    // A listener removed during this invocation is not called afterwards.
    bool IsStillListed(ListenerId id) const {
        for (const auto& l : listeners_)
            if (l.id == id) return true;
        return false;
    }

    std::vector<Listener> listeners_;
    ListenerId nextId_ = 0;
};

}  // namespace engine
