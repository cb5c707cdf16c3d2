#pragma once
// Scene objects of the map's primitives: plain points, solid boxes that draw, trigger zones.
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "scenes/maps/MapFile.h"

#include <string>
#include <string_view>

engine::GameObject* MapPointObject(std::string name, engine::Transform* parent, const engine::Vector3& localPosition);
// A box that only draws: nothing collides with it or finds it.
engine::GameObject* MapScenery(std::string name, engine::Transform* parent, const MapBox& box,
                               const engine::MaterialPtr& material);
// Collider and renderer of `box` (in the parent's space) on `layer`.
engine::GameObject* MapSolidBox(std::string name, engine::Transform* parent, const MapBox& box, int layer,
                                const engine::MaterialPtr& material);
// An invisible trigger on the zone layer; untagged when `tag` is empty.
engine::GameObject* MapTriggerBox(std::string name, engine::Transform* parent, const MapBox& box,
                                  std::string_view tag = {});
