/*
 * Interns shader property names, giving each new name the next integer and mapping it back on
 * request.
 */
#include "engine/render/Shader.h"

#include <unordered_map>
#include <vector>

namespace engine {

namespace {
struct PropertyNames {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};
PropertyNames& Names() {
    static PropertyNames names;
    return names;
}
}  // namespace

int Shader::PropertyToID(std::string_view name) {
    auto& n = Names();
    const std::string key(name);
    if (auto it = n.ids.find(key); it != n.ids.end()) return it->second;
    // The id is the name's index in the list: the first name gets 0, the second 1. Ids therefore
    // depend on request order and shouldn't be saved between runs.
    const int id = static_cast<int>(n.names.size());
    n.names.push_back(key);
    n.ids.emplace(key, id);
    return id;
}

std::string Shader::NameOfID(int id) {
    const auto& n = Names();
    return id >= 0 && id < static_cast<int>(n.names.size()) ? n.names[static_cast<std::size_t>(id)] : std::string();
}

}  // namespace engine
