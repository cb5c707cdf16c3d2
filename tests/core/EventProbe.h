#pragma once
// A listener that notes every event it hears in a shared list: "label" for an event without a
// parameter, "label:N" for an int parameter N, "label.Ping" for its parameterless handler.
#include "core/EventDispatcher.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

class EventProbe : public engine::Cloneable<EventProbe> {
public:
    explicit EventProbe(std::vector<std::string>* heard = nullptr, std::string label = "probe")
        : heard_(heard), label_(std::move(label)) {}

    void Hear(const std::any* param) {
        std::string line = label_;
        if (param) {
            const int* value = std::any_cast<int>(param);
            line += ":" + (value ? std::to_string(*value) : std::string("?"));
        }
        heard_->push_back(line);
        if (onHear) onHear();
    }
    void Ping() { heard_->push_back(label_ + ".Ping"); }

    EventCallback HearCallback() { return EventCallback(this, &EventProbe::Hear); }

    std::function<void()> onHear;

private:
    std::vector<std::string>* heard_;
    std::string label_;
};
