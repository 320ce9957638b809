#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"

namespace engine {

// Developer panels described as controls, for code that must not depend on a drawing front. The
// desktop front draws them in its developer GUI next to its own panels; headless nothing draws them
// (tests press their controls through All()). A panel goes away with its owner object.
class DevMenu {
public:
    struct Control {
        enum class Kind { Button, Toggle, Choice, Slider };
        Kind kind = Kind::Button;
        std::string label;
        std::function<void()> press;                // Button
        std::function<bool()> isOn;                 // Toggle
        std::function<void(bool)> setOn;            // Toggle
        std::vector<std::string> options;           // Choice
        std::function<int()> chosen;                // Choice
        std::function<void(int)> choose;            // Choice
        float min = 0, max = 1;                     // Slider
        std::function<float()> value;               // Slider
        std::function<void(float)> setValue;        // Slider

        static Control Button(std::string label, std::function<void()> press);
        static Control Toggle(std::string label, std::function<bool()> isOn, std::function<void(bool)> setOn);
        static Control Choice(std::string label, std::vector<std::string> options, std::function<int()> chosen,
                              std::function<void(int)> choose);
        static Control Slider(std::string label, float min, float max, std::function<float()> value,
                              std::function<void(float)> setValue);
    };
    struct Panel {
        int id = 0;
        std::string title;
        Ptr<Object> owner;
        std::vector<Control> controls;
    };

    // Removes its panel when destroyed or given another.
    class Handle {
    public:
        Handle() = default;
        explicit Handle(int id) : id_(id) {}
        ~Handle() { Reset(); }
        Handle(Handle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
        Handle& operator=(Handle&& other) noexcept {
            if (this != &other) {
                Reset();
                id_ = std::exchange(other.id_, 0);
            }
            return *this;
        }
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        void Reset() {
            if (id_) Remove(std::exchange(id_, 0));
        }
        int id() const { return id_; }

    private:
        int id_ = 0;
    };

    // Returns the id to remove the panel with.
    static int Add(Object* owner, std::string title, std::vector<Control> controls);
    static Handle Register(Object* owner, std::string title, std::vector<Control> controls) {
        return Handle(Add(owner, std::move(title), std::move(controls)));
    }
    static void Remove(int id);
    // The panels whose owners live, in the order they were added (a copy: a control may add or
    // remove panels).
    static std::vector<Panel> All();
    // A copy of the control of that label in the first live panel of that title; none when absent.
    static std::optional<Control> Find(const std::string& title, const std::string& label);
    // Drops every panel (handles still alive remove nothing).
    static void Clear();
};

}  // namespace engine
