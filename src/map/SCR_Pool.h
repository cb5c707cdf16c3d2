#pragma once
// Per-template object pool. Short-lived objects are never destroyed during a level: an object is
// in the pool exactly while its own active flag is off, so returning one is just deactivating it.
// The pool refers to its objects but owns none; they go with their scene.
#include "map/PoolEntry.h"

#include <deque>

class SCR_Pool {
public:
    SCR_Pool() = delete;

    // A deque, so an entry stays put while a clone's OnEnable asks for another template.
    static inline std::deque<PoolEntry> entries;

    // An inactive object made from `source`, activated, or a new active clone of it. A reused
    // object keeps its last parent, pose and settings: the caller places it.
    static engine::GameObject* GetFreeObject(engine::GameObject* source);
    static engine::GameObject* GetFreeObjectFromEntry(PoolEntry& entry, engine::GameObject* source);
    static const std::vector<engine::Ref<engine::GameObject>>& GetObjectList(engine::GameObject* source);
    // Detaches every pooled object from its parent and deactivates it.
    static void DeactivateAllObject();
    // Forgets every entry, once per scene load: the previous scene's objects must not be handed out.
    static void Flush();

private:
    static PoolEntry& EntryFor(engine::GameObject* source);
};
