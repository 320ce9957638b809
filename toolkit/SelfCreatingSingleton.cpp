/*
 * Turns type names into readable text and keeps one list of pointers to the singletons' quitting
 * flags. RememberQuitting fills the list; ResetQuitting lowers each flag and then empties it, so a
 * flag must live as long as its entry.
 */
#include "toolkit/SelfCreatingSingleton.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace Utilities::Patterns {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // The demangled text is allocated with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

namespace {
std::vector<bool*>& QuittingFlags() {
    static std::vector<bool*> flags;
    return flags;
}
}  // namespace

void RememberQuitting(bool& flag) {
    auto& flags = QuittingFlags();
    // Instances of one type share a flag, so its address is stored once.
    if (std::find(flags.begin(), flags.end(), &flag) == flags.end()) flags.push_back(&flag);
}

void ResetQuitting() {
    for (bool* flag : QuittingFlags()) *flag = false;
    QuittingFlags().clear();
}

}  // namespace Utilities::Patterns
