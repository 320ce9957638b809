#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

// Tweens and callbacks laid out on one time line. Children render at the sequence's time minus their
// place; a sequence eases its own time (linear unless told).
class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    // Each returns false (nothing changed) when the item cannot be added.
    bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
    bool Append(const std::shared_ptr<TweenCore>& tween) { return Insert(Length(), tween); }
    bool Join(const std::shared_ptr<TweenCore>& tween) { return Insert(lastPlace_, tween); }
    bool Prepend(const std::shared_ptr<TweenCore>& tween);
    bool InsertCallback(double at, std::function<void()> callback);
    bool AppendCallback(std::function<void()> callback) { return InsertCallback(Length(), std::move(callback)); }
    bool AppendInterval(double seconds);
    bool PrependInterval(double seconds);

    // End of the last item or interval.
    double Length() const;
    // Whether `tween` may join: alive, not started, not nested, not this sequence or one holding it.
    bool CanAdopt(const TweenCore& tween) const;

protected:
    void Startup() override;
    void RenderLoop(int loop, double loopTime, bool fire) override;
    void OnKilled() override;

private:
    struct Item {
        double at = 0.0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool fired = false;
    };
    bool Editable() const;
    void Shift(double seconds);
    void UpdateDuration() { duration = static_cast<float>(Length()); }
    bool Holds(const TweenCore& tween) const;

    std::vector<Item> items_;
    double cursor_ = 0.0;  // end of appended intervals
    double lastPlace_ = 0.0;
    int lastLoop_ = -1;
    double lastTime_ = 0.0;
};

}  // namespace engine::detail
