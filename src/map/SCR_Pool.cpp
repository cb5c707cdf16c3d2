/*
 * Hands out reusable objects by template. A request finds or adds the template's entry, then takes
 * the first inactive object in its list or clones a new one. There is no separate free list:
 * callers return an object by deactivating it, and the shared static entries are scanned on each
 * request.
 */
#include "map/SCR_Pool.h"

#include "platform/log/Log.h"

#include <algorithm>

// Templates are matched by address, so two identical-looking templates have separate entries.
PoolEntry& SCR_Pool::EntryFor(engine::GameObject* source) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [source](const PoolEntry& entry) { return entry.source.get() == source; });
    if (found != entries.end()) return *found;
    return entries.emplace_back(PoolEntry{source, {}});
}

engine::GameObject* SCR_Pool::GetFreeObject(engine::GameObject* source) {
    if (!source) {
        engine::Log::Info("SCR_Pool: asked for an object of no template; nothing handed out");
        return nullptr;
    }
    return GetFreeObjectFromEntry(EntryFor(source), source);
}

engine::GameObject* SCR_Pool::GetFreeObjectFromEntry(PoolEntry& entry, engine::GameObject* source) {
    // Only the object's own flag counts: one under an inactive parent is still in use.
    const auto free = std::find_if(entry.list.begin(), entry.list.end(), [](const engine::Ref<engine::GameObject>& obj) {
        // Destroyed objects leave empty references in the list, which are skipped.
        return obj && !obj->activeSelf();
    });
    engine::GameObject* obj = free != entry.list.end() ? free->get() : nullptr;
    if (!obj) {
        if (!source) {
            engine::Log::Info("SCR_Pool: the template of a pool entry is gone; nothing handed out");
            return nullptr;
        }
        obj = engine::Instantiate(source, source->transform()->position(), source->transform()->rotation());
        entry.list.emplace_back(obj);
    }
    obj->SetActive(true);
    return obj;
}

// Asking about an unknown template adds an entry and returns its empty list.
const std::vector<engine::Ref<engine::GameObject>>& SCR_Pool::GetObjectList(engine::GameObject* source) {
    return EntryFor(source).list;
}

// Entries stay, so these objects can be handed out again.
void SCR_Pool::DeactivateAllObject() {
    for (PoolEntry& entry : entries) {
        for (const auto& obj : entry.list) {
            if (!obj) continue;
            obj->transform()->SetParent(nullptr);
            obj->SetActive(false);
        }
    }
}

void SCR_Pool::Flush() { entries.clear(); }
