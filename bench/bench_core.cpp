// Frame dispatch, finds and JSON records of the engine core.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/JsonRecord.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

// Update does next to nothing, so the measured time is mostly the cost of reaching it.
class BenchTicker : public engine::Behaviour {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

class BenchTarget : public engine::Behaviour {};

struct BenchEntry {
    int index = 0;
    double oil = 0;
    bool open = false;
    std::string name;
};
struct BenchRecord {
    std::vector<BenchEntry> entries;
};

// The registry learns of these members through the Field calls; a new member of either struct
// needs its own call here.
ISLE_TYPE(BenchEntry) {
    type.Field("index", &BenchEntry::index)
        .Field("oil", &BenchEntry::oil)
        .Field("open", &BenchEntry::open)
        .Field("name", &BenchEntry::name);
}
ISLE_TYPE(BenchRecord) { type.Field("entries", &BenchRecord::entries); }

void BM_UpdateDispatch(benchmark::State& state) {
    engine::World world;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) engine::GameObject::Create("ticker")->AddComponent<BenchTicker>();
    // An untimed frame of zero length takes the start-up work of the new components out of the
    // measured loop.
    world.Tick(0.0f);
    for (auto _ : state) world.Tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * n);
    // An inverted rate is elapsed time divided by the count. If a frame over 10,000 components
    // takes 50 microseconds, the counter holds 5e-9 seconds, which is 5 ns for each.
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations() * n), benchmark::Counter::kIsRate |
                                                                            benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FindObjectOfType(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("filler")->AddComponent<BenchTicker>();
    // Created last, so a plain search in creation order would have to pass all 10,000 fillers
    // first.
    engine::GameObject::Create("target")->AddComponent<BenchTarget>();
    for (auto _ : state) benchmark::DoNotOptimize(world.FindObjectOfType<BenchTarget>());
}
BENCHMARK(BM_FindObjectOfType);

// Destroying a whole world of N root objects, each with a behaviour (the type index of the finds built).
void BM_WorldTeardown(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Building the world is kept off the clock; only world.reset() below is timed.
        state.PauseTiming();
        auto world = std::make_unique<engine::World>();
        for (int i = 0; i < n; ++i) engine::GameObject::Create("ticker")->AddComponent<BenchTicker>();
        world->Tick(1.0f / 60.0f);
        // No BenchTarget exists in this world, so there is nothing to find; the call is made for
        // the index it builds.
        benchmark::DoNotOptimize(world->FindObjectOfType<BenchTarget>());
        state.ResumeTiming();
        world.reset();
    }
}
BENCHMARK(BM_WorldTeardown)->Arg(1000)->Arg(16000)->Arg(32000)->Unit(benchmark::kMillisecond);

BenchRecord MakeRecord() {
    BenchRecord r;
    r.entries.resize(5000);
    // Entry 3, for example, becomes {3, 1.11, false, "shard"}, so the numbers and flags vary while
    // the name stays the same.
    for (int i = 0; i < 5000; ++i) r.entries[static_cast<size_t>(i)] = {i, i * 0.37, i % 2 == 0, "shard"};
    return r;
}

// Times writing and reading together, including the release of the text and the rebuilt record at
// the end of each pass. The source record is made once, outside the loop.
void BM_JsonRecordRoundTrip(benchmark::State& state) {
    const BenchRecord record = MakeRecord();
    for (auto _ : state) {
        const std::string text = engine::JsonRecord::ToJson(record);
        auto back = engine::JsonRecord::FromJson<BenchRecord>(text);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_JsonRecordRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace
