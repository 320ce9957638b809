// The records the game stores: "game", "levelData", the list files ("Quests", "Pets"), the skin
// record and the quest records. The first byte picks the record; every one read is written again
// and must read back.
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/reflect/JsonRecord.h"
#include "game/LevelData.h"
#include "game/SaveData.h"
#include "progression/QuestData.h"
#include "progression/SkinCharacterDTO.h"
#include "toolkit/JsonHelper.h"

namespace {

template <class T>
void Record(std::string_view text) {
    T record{};
    if (!engine::JsonRecord::FromJsonOverwrite(text, record)) return;
    const std::string written = engine::JsonRecord::ToJson(record);
    T again{};
    if (!engine::JsonRecord::FromJsonOverwrite(written, again)) std::abort();
    if (engine::JsonRecord::ToJson(again) != written) std::abort();
}

template <class T>
void List(std::string_view text) {
    const auto items = JsonHelper::FromJson<T>(text);
    const std::string written = JsonHelper::ToJson(items);
    if (JsonHelper::FromJson<T>(written).size() != items.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::QuietLog();
    if (size == 0) return 0;
    const auto text = fuzz_support::Text(data + 1, size - 1);
    switch (data[0] % 5) {
        case 0: Record<SaveData>(text); break;
        case 1: Record<LevelData>(text); break;
        case 2: Record<SkinCharacterDTO>(text); break;
        case 3: List<QuestData>(text); break;
        default: Record<QuestData>(text); break;
    }
    return 0;
}
