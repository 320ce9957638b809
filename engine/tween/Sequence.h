#pragma once
#include <functional>

#include "engine/tween/TweenHandle.h"

namespace engine {

// Handle of a sequence: tweens and callbacks on one time line (see Tween::NewSequence). Items can be
// added until the sequence starts (its first update); a tween added must be fresh (not started, not
// in another sequence) and is then driven by the sequence alone. A sequence that loops Incremental
// restarts like Restart.
class Sequence : public TweenSettings<Sequence> {
public:
    using TweenSettings::TweenSettings;
    operator TweenHandle() const { return TweenHandle(core_); }

    // At the end of the sequence.
    Sequence Append(const TweenHandle& tween) const;
    // At the start of the item added last (0 on an empty sequence).
    Sequence Join(const TweenHandle& tween) const;
    // At `seconds` from the start.
    Sequence Insert(float seconds, const TweenHandle& tween) const;
    // At the start, pushing everything else later by the tween's length.
    Sequence Prepend(const TweenHandle& tween) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float seconds, std::function<void()> callback) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
};

}  // namespace engine
