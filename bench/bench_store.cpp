// Cost of one committed write to the key-value store on disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"

namespace {

// Gives each benchmark a store in a folder of its own, opened on construction and deleted with its
// contents on destruction, so no keys carry over between benchmarks.
class TempStore {
public:
    TempStore() {
        // mkdtemp replaces the trailing X characters in place, so it needs a writable string and
        // not a temporary path's c_str().
        std::string pattern = (std::filesystem::temp_directory_path() / "isle-bench-store-XXXXXX").string();
        if (::mkdtemp(pattern.data())) folder_ = pattern;
        engine::PlayerPrefs::Open(folder_);
    }
    ~TempStore() {
        engine::PlayerPrefs::Close();
        std::error_code ec;
        // The error_code overload reports a failed delete without throwing, which matters inside a
        // destructor.
        std::filesystem::remove_all(folder_, ec);
    }

private:
    std::filesystem::path folder_;
};

void BM_StoreSetIntSameKey(benchmark::State& state) {
    const TempStore store;
    int i = 0;
    // The value changes on every pass, so no write repeats the one before.
    for (auto _ : state) engine::PlayerPrefs::SetInt("counter", ++i);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreSetIntSameKey);

void BM_StoreSetStringManyKeys(benchmark::State& state) {
    const TempStore store;
    std::string keys[256];
    // Keys are built ahead of the timed loop to keep string building out of the result.
    for (int k = 0; k < 256; ++k) keys[k] = "quest_" + std::to_string(k) + "_progress";
    const std::string value(64, 'v');
    unsigned i = 0;
    // Starts at key 1 and comes round to key 0 on the 256th pass. Unsigned wraparound keeps the
    // cycle intact, as 256 divides the range evenly.
    for (auto _ : state) engine::PlayerPrefs::SetString(keys[++i % 256], value);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreSetStringManyKeys);

void BM_StoreGetInt(benchmark::State& state) {
    const TempStore store;
    // Stored first so that the loop measures finding an existing key.
    engine::PlayerPrefs::SetInt("counter", 7);
    for (auto _ : state) benchmark::DoNotOptimize(engine::PlayerPrefs::GetInt("counter"));
}
BENCHMARK(BM_StoreGetInt);

}  // namespace
