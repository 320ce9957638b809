/*
 * Forwards each chained call to the core behind the handle, provided that core is alive and really
 * is a sequence; otherwise the call does nothing. The core's true or false answer is dropped and
 * the same handle comes back either way, so a refused item does not break the chain.
 */
#include "engine/tween/Sequence.h"

#include <cmath>
#include <memory>

#include "engine/tween/SequenceCore.h"

namespace engine {

namespace {

template <class F>
void Edit(const std::shared_ptr<detail::TweenCore>& core, F&& f) {
    // Handles share one core type, so the cast confirms that this is a sequence; it also gives
    // null for an empty handle.
    auto* seq = dynamic_cast<detail::SequenceCore*>(core.get());
    if (seq && !seq->killed) f(*seq);
}

// NaN or infinity would spoil the sums and the sort of places in the core. Negative values pass
// through and are clamped there.
double Seconds(float s) { return std::isfinite(s) ? s : 0.0; }

}  // namespace

Sequence Sequence::Append(const TweenHandle& tween) const {
    Edit(core(), [&](detail::SequenceCore& s) { s.Append(tween.core()); });
    return *this;
}

Sequence Sequence::Join(const TweenHandle& tween) const {
    Edit(core(), [&](detail::SequenceCore& s) { s.Join(tween.core()); });
    return *this;
}

Sequence Sequence::Insert(float seconds, const TweenHandle& tween) const {
    Edit(core(), [&](detail::SequenceCore& s) { s.Insert(Seconds(seconds), tween.core()); });
    return *this;
}

Sequence Sequence::Prepend(const TweenHandle& tween) const {
    Edit(core(), [&](detail::SequenceCore& s) { s.Prepend(tween.core()); });
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    Edit(core(), [&](detail::SequenceCore& s) { s.AppendCallback(std::move(callback)); });
    return *this;
}

Sequence Sequence::InsertCallback(float seconds, std::function<void()> callback) const {
    Edit(core(), [&](detail::SequenceCore& s) { s.InsertCallback(Seconds(seconds), std::move(callback)); });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    Edit(core(), [&](detail::SequenceCore& s) { s.AppendInterval(Seconds(seconds)); });
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    Edit(core(), [&](detail::SequenceCore& s) { s.PrependInterval(Seconds(seconds)); });
    return *this;
}

}  // namespace engine
