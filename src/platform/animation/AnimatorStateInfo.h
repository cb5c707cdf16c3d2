#pragma once
// A snapshot of an animator's current state.
#include <string>
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
    std::string name;           // empty when the animator has no state
    float normalizedTime = 0;   // grows past 1: on a loop the integer part counts the loops done
    float length = 0;           // seconds at speed 1
    float speed = 1;            // the state's own speed
    bool loop = false;

    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

}  // namespace engine
