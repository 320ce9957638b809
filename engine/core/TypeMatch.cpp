#include "engine/core/TypeMatch.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {
namespace {
std::unordered_map<std::type_index, int>& Ids() {
    static std::unordered_map<std::type_index, int> ids;
    return ids;
}
}  // namespace

int TypeMatch::IdOf(const std::type_info& type) {
    auto& ids = Ids();
    return ids.try_emplace(std::type_index(type), static_cast<int>(ids.size())).first->second;
}

int TypeMatch::NextSlot() {
    static int next = 0;
    return next++;
}

std::ptrdiff_t& TypeMatch::Grow(int id, int slot) {
    auto& table = Table();
    if (table.size() <= static_cast<size_t>(id)) table.resize(static_cast<size_t>(id) + 1);
    auto& row = table[static_cast<size_t>(id)];
    if (row.size() <= static_cast<size_t>(slot)) row.resize(static_cast<size_t>(slot) + 1, kUnknown);
    return row[static_cast<size_t>(slot)];
}

void TypeMatch::Reset() {
    for (auto& row : Table()) row.assign(row.size(), kUnknown);
}

}  // namespace engine
