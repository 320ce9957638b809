// N movers, each a behaviour that adds the frame time to t and sets its local x to sin(t); one
// iteration is one whole frame of the world at a fixed 1/120 s.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {

constexpr float kStep = 1.0f / 120.0f;

class PeerMover : public engine::Behaviour {
public:
    void Update() override {
        t += engine::Time::deltaTime();
        engine::Vector3 p = transform()->localPosition();
        p.x = std::sin(t);
        transform()->SetLocalPosition(p);
    }
    float t = 0;
};

void BM_PeerMovers(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const auto n = static_cast<int>(state.range(0));
    engine::World world;
    for (int i = 0; i < n; ++i) engine::GameObject::Create("mover")->AddComponent<PeerMover>();
    world.Tick(kStep);  // Awake and Start
    for (auto _ : state) world.Tick(kStep);
    state.counters["ns_per_object"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PeerMovers)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
