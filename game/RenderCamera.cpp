/*
 * On F9, late in the frame, the camera's target texture is read back and written as a PNG under
 * the first free number.
 */
#include "game/RenderCamera.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"

ISLE_TYPE(RenderCamera) {
    type.Base<engine::Behaviour>().Field("FileCounter", &RenderCamera::FileCounter);
}

void RenderCamera::LateUpdate() {
    if (engine::Input::GetKeyDown(engine::KeyCode::F9)) Capture();
}

bool RenderCamera::Capture() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera || !camera->targetTexture) {
        engine::Log::Warning("RenderCamera '" + gameObject()->name() + "': no camera with a target texture to capture");
        return false;
    }
    // The active render texture is shared state, so the previous one is put back right after the
    // read.
    engine::RenderTexture* const previous = engine::RenderTexture::active();
    engine::RenderTexture::SetActive(camera->targetTexture.get());
    const auto image = engine::ScreenCapture::ReadRenderTexture(*camera->targetTexture);
    engine::RenderTexture::SetActive(previous);
    // Earlier captures are kept: the counter moves past files already there.
    const std::filesystem::path folder = engine::Application::persistentDataPath();
    // The error code keeps exists from throwing; on an error it returns false and the search
    // stops. With 0.png and 1.png present, a counter of 0 moves to 2.
    std::error_code ec;
    while (std::filesystem::exists(folder / (std::to_string(FileCounter) + ".png"), ec)) ++FileCounter;
    const std::string file = (folder / (std::to_string(FileCounter) + ".png")).string();
    if (!engine::ScreenCapture::WritePng(*image, file)) return false;
    engine::Log::Info("RenderCamera: " + file);
    // Advanced only after a successful write, so a failed one leaves its number free.
    ++FileCounter;
    return true;
}
