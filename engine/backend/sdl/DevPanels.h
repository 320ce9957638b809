#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Developer-tool panels shown in the desktop front's immediate-mode GUI (toggled with the back-quote
// key). A panel is a function drawing one window's contents with the GUI's calls. Header-only, so code
// outside the desktop front may register panels without linking it; headless nothing draws them.
class DevPanels {
public:
    struct Panel {
        int id = 0;
        std::string title;
        std::function<void()> draw;
    };

    // Returns the id to remove the panel with.
    static int Add(std::string title, std::function<void()> draw) {
        auto& s = State();
        s.panels.push_back({++s.nextId, std::move(title), std::move(draw)});
        return s.nextId;
    }
    static void Remove(int id) {
        auto& p = State().panels;
        p.erase(std::remove_if(p.begin(), p.end(), [id](const Panel& x) { return x.id == id; }), p.end());
    }
    static void Clear() { State().panels.clear(); }
    // A copy: a panel may add or remove panels while drawing.
    static std::vector<Panel> All() { return State().panels; }

private:
    struct Registry {
        std::vector<Panel> panels;
        int nextId = 0;
    };
    static Registry& State() {
        static Registry registry;
        return registry;
    }
};

}  // namespace engine
