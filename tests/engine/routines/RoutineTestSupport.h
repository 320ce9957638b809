#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace routine_tests {

// A fresh world per test; error lines are captured, and any the test did not take fails it.
class WorldFixture : public ::testing::Test {
protected:
    WorldFixture() {
        engine::Log::SetEcho(false);
        previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors_.emplace_back(line);
        });
    }
    ~WorldFixture() override {
        engine::Log::SetSink(std::move(previousSink_));
        engine::Log::SetEcho(true);
    }
    void TearDown() override {
        for (const auto& line : errors_) ADD_FAILURE() << "unexpected error: " << line;
    }

    template <class T>
    T* Spawn(const std::string& name, engine::Scene* scene = nullptr) {
        return engine::GameObject::Create(name, scene)->AddComponent<T>();
    }
    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) world.Tick(dt);
    }
    // Error lines logged so far (and forgets them).
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

private:
    std::vector<std::string> errors_;
    engine::Log::Sink previousSink_;

protected:
    // Scratch state routines write to; declared before the world, so it outlives every routine frame.
    std::vector<std::string> trace;
    int released = 0;
    engine::World world;
};

}  // namespace routine_tests
