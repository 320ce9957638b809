// An animator controller file, loaded as the game loads it and then played on an object for a while
// with its parameters poked.
#include "FuzzSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/scene/AssetDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::QuietLog();
    const auto& root = fuzz_support::ScratchFolder();
    fuzz_support::WriteFile(root / "animators" / "fuzz.json", fuzz_support::Text(data, size));
    engine::AssetDatabase::SetContentRoot(root);
    {
        // The inner block ends the world, and the animator with it, before ClearAll drops the
        // assets it plays from.
        engine::World world;
        std::string error;
        auto* controller = dynamic_cast<engine::AnimatorController*>(engine::AssetDatabase::Load("animators/fuzz.json", error));
        // Null both when the load fails and when the file holds another kind of asset.
        if (controller) {
            auto* animator = engine::GameObject::Create("Fuzz")->AddComponent<engine::Animator>();
            animator->SetController(controller);
            // Each parameter gets all three setters whatever its declared type, so mismatched
            // types are exercised as well.
            for (const auto& p : controller->parameters) {
                animator->SetFloat(p.name, 1.0f);
                animator->SetBool(p.name, true);
                animator->SetTrigger(p.name);
            }
            for (int frame = 0; frame < 30; ++frame) world.Tick(1.0f / 30.0f);
        }
    }
    // Every run reuses the same asset path, so a cached controller would hide the next input.
    engine::AssetDatabase::ClearAll();
    return 0;
}
