#pragma once
// The broadphase leaves whose bounds meet a box, visited as btDbvtBroadphase::aabbTest visits them
// (both trees, each node's children in its order), but on a kept stack where it allocates one per
// tree and call, and ending at the first leaf that settles the question where it walks on to the end.
#include "platform/physics/bullet/BulletWorld.h"

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine {

// `visit(const btBroadphaseProxy&)` returns whether the walk goes on.
template <class Visit>
void WalkBroadphase(BulletWorld& world, const btVector3& min, const btVector3& max, Visit&& visit) {
    thread_local std::vector<const btDbvtNode*> stack;
    const btDbvtVolume bounds = btDbvtVolume::FromMM(min, max);
    for (const btDbvt& tree : static_cast<btDbvtBroadphase*>(world.dynamics().getBroadphase())->m_sets) {
        if (!tree.m_root) continue;
        stack.assign(1, tree.m_root);
        while (!stack.empty()) {
            const btDbvtNode* node = stack.back();
            stack.pop_back();
            if (!Intersect(node->volume, bounds)) continue;
            if (node->isinternal()) {
                stack.push_back(node->childs[0]);
                stack.push_back(node->childs[1]);
            } else if (!visit(*static_cast<const btBroadphaseProxy*>(node->data))) {
                return;
            }
        }
    }
}

}  // namespace engine
