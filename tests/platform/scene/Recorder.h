/*
 * Turns component callbacks into text that tests can compare. Each Recorder override passes its
 * name to Note, which adds "label.Name" to a Journal owned by the test, and several recorders can
 * share one journal so that their relative order shows. Only then filters the lines by callback
 * name.
 */
#pragma once
// A component that writes every lifecycle call into a shared journal.
#include "platform/scene/World.h"

#include <string>
#include <vector>

struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& who, const std::string& what) { lines.push_back(who + "." + what); }
    void Clear() { lines.clear(); }
};

class Recorder : public engine::Cloneable<Recorder> {
public:
    explicit Recorder(Journal* journal = nullptr, std::string label = "R") : journal_(journal), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        // Runs after the line is noted, so whatever the callback causes is journalled behind this
        // component's own Update.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

    void Ping() { Note("Ping"); }

    std::function<void()> onUpdate;
    engine::Ref<engine::Transform> link;
    std::vector<engine::Ref<engine::GameObject>> links;

private:
    void Note(const char* what) {
        if (journal_) journal_->Add(label_, what);
    }
    Journal* journal_;
    std::string label_;
};

// Keeps only the journal lines of one kind, e.g. Only(j, "Update").
inline std::vector<std::string> Only(const Journal& j, const std::string& what) {
    std::vector<std::string> out;
    for (auto& l : j.lines) {
        // The dot check keeps names that merely end alike apart: "a.LateUpdate" ends in "Update",
        // but the character before it is 'e', so Only(j, "Update") drops it. The size test comes
        // first because the unsigned subtractions would wrap on a shorter line.
        if (l.size() > what.size() && l.compare(l.size() - what.size(), what.size(), what) == 0 &&
            l[l.size() - what.size() - 1] == '.')
            out.push_back(l);
    }
    return out;
}
