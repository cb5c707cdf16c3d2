#pragma once
// The UI of a world: its screen canvases, their layout on the screen, pointer events and the draw
// list. Each frame, in the input phase, it hands the primary pointer's presses to the topmost
// raycast targets; the renderer asks it for the draw list.
//
// Layout is kept: the canvases are laid out again, before anything reads it, only once an element
// was made, removed or re-parented, an element's anchors, pivot or size changed, or the screen did
// (a canvas is laid out as it is enabled). Moves, turns, scales and tweens of elements need none:
// hit tests and the draw list read transforms as they are, and hit tests run only on a press or
// a release.
#include "platform/scene/World.h"
#include "platform/ui/CanvasFit.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/ui/UiDrawList.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Canvas;
class RectTransform;

class UiSystem final : public WorldSystem {
public:
    explicit UiSystem(World& world);
    static UiSystem& For(World& world) { return world.System<UiSystem>(); }

    // The screen in window pixels, the unit of Input's pointer positions (origin top-left, y down).
    // Until it is told, the UI assumes the reference size (headless runs).
    void SetScreenSize(int width, int height);
    Vector2 screenSize() const { return screen_; }

    Vector2 WindowToUi(Vector2 window) const { return {window.x, screen_.y - window.y}; }
    Vector2 UiToWindow(Vector2 ui) const { return {ui.x, screen_.y - ui.y}; }
    // Both lay the canvases out first, so they see elements made since the last frame in place.
    // The window pixel at the centre of an element's rectangle: where a bot or a test presses it.
    Vector2 WindowPointOf(const RectTransform& element);
    // The object of the topmost raycast target at a window pixel, or null.
    GameObject* RaycastAt(Vector2 windowPoint);

    UiDrawList BuildDrawList();

    // Called by canvases as they are enabled and disabled.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

private:
    // Active root canvases, back to front.
    std::vector<Canvas*> RootCanvases() const;
    void LayOut(Canvas& canvas) const;
    void LayOutAll(const std::vector<Canvas*>& canvases);
    // Lays the active canvases out if anything a layout reads changed since the last full one.
    void LayOutIfChanged();
    void ProcessPointer();

    // The element and hierarchy stamps when the active canvases were last all laid out.
    struct LayoutStamps {
        std::uint64_t elements = 0;
        std::uint64_t hierarchy = 0;
        bool operator==(const LayoutStamps&) const = default;
        static LayoutStamps Now();
    };

    std::vector<Ref<Canvas>> canvases_;  // in the order enabled
    Vector2 screen_;
    CanvasFit fit_;
    std::optional<Vector2> lastRejectedScreen_;
    std::optional<LayoutStamps> laidOut_;
    PointerDispatcher pointer_;
};

// The UI of `world` for a screen of the given size, back to front; what the renderer draws.
UiDrawList BuildUiDrawList(World& world, int screenWidth, int screenHeight);

}  // namespace engine
