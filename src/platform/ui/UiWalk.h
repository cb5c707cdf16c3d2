#pragma once
// Walks of UI hierarchies in the order they draw: parents before children, siblings in order.
#include <functional>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class RectTransform;
class Transform;

// The enabled graphics of the canvases' active objects, back to front (canvases in the order given).
void ForEachGraphic(const std::vector<Canvas*>& canvases, const std::function<void(Graphic&)>& visit);
// Every element under `root` (not `root` itself), active or not.
void ForEachRectBelow(const Transform& root, const std::function<void(RectTransform&)>& visit);

}  // namespace engine
