// A string table as the game loads it, then every text formatted with placeholders.
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/World.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/services/Localization.h"
#include "toolkit/LocalizedExtension.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::QuietLog();
    const auto& root = fuzz_support::ScratchFolder();
    fuzz_support::WriteFile(root / "strings" / "xx.json", fuzz_support::Text(data, size));
    engine::AssetDatabase::SetContentRoot(root);
    engine::World world;
    engine::Localization& strings = engine::Localization::Current();
    strings.Load("xx");
    const std::vector<std::string> args = {"1", "{0}", "", "\x1b[2J"};
    // The text itself as a key and as a format: the table's texts are formats too.
    const std::string text(fuzz_support::Text(data, size));
    (void)engine::Localization::GetFormatted(text, args);
    (void)engine::Localization::Format(text, args);
    (void)LocalizedExtension::GetStringWithParameters(text, args);
    return 0;
}
