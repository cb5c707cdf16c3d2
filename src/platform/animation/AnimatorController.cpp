/*
 * Looks up states and parameters by name with a linear search and words parameter types for log
 * lines.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>

namespace engine {

namespace {

// Takes any item type with a name member. If names repeat, the first match wins; an empty list
// gives -1.
template <typename T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    auto it = std::find_if(items.begin(), items.end(), [name](const T& item) { return item.name == name; });
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

}  // namespace

int AnimatorController::FindState(std::string_view name) const { return IndexByName(states_, name); }
int AnimatorController::FindParameter(std::string_view name) const { return IndexByName(parameters_, name); }

const char* Describe(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Trigger: return "a trigger";
        case AnimatorParameterType::Int: return "an int";
        case AnimatorParameterType::Bool: return "a bool";
        case AnimatorParameterType::Float: return "a float";
    }
    // Reached only by a value outside the enum.
    return "?";
}

}  // namespace engine
