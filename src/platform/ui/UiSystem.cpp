/*
 * Keeps the enabled canvases laid out for the current screen and converts window pixels to UI
 * points for hit tests. Pointer handling and the point queries first pass through LayOutIfChanged,
 * which compares the stamps saved by the last full layout with the current ones. The screen size
 * is not part of those stamps, so SetScreenSize lays everything out itself.
 */
#include "platform/ui/UiSystem.h"

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiAffine.h"
#include "platform/ui/UiRaycaster.h"

#include <algorithm>

namespace engine {

// fit_ is computed from screen_, so screen_ must stay declared before it in the class.
UiSystem::UiSystem(World& world)
    : screen_(Canvas::kReferenceResolution), fit_(FitCanvas(Canvas::kReferenceResolution, screen_)) {
    world.AddPhaseHook(FramePhase::Input, [this] { ProcessPointer(); });
}

void UiSystem::SetScreenSize(int width, int height) {
    const Vector2 wanted{static_cast<float>(width), static_cast<float>(height)};
    if (width <= 0 || height <= 0) {
        // Logged once per run of the same bad size, so a caller that passes 0x0 every frame does
        // not flood the log.
        if (lastRejectedScreen_ != wanted) {
            Log::Info("ui: screen size {}x{} is not usable; the UI keeps {}x{}", width, height, screen_.x, screen_.y);
            lastRejectedScreen_ = wanted;
        }
        return;
    }
    if (wanted == screen_) return;
    screen_ = wanted;
    fit_ = FitCanvas(Canvas::kReferenceResolution, screen_);
    LayOutAll(RootCanvases());
}

void UiSystem::AddCanvas(Canvas& canvas) {
    // Removing first keeps a single entry per canvas and moves a re-enabled one to the end; it
    // also purges references whose canvas is gone.
    RemoveCanvas(canvas);
    canvases_.emplace_back(&canvas);
    if (canvas.isRootCanvas()) LayOut(canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

std::vector<Canvas*> UiSystem::RootCanvases() const {
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& c : canvases_) {
        if (c && c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c.get());
    }
    // Stable, so canvases with equal sortingOrder stay in the order enabled and the later one ends
    // up in front.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

void UiSystem::LayOut(Canvas& canvas) const {
    canvas.ApplyScreen(screen_, fit_);
    RectTransform::FollowParentsBelow(*canvas.transform());
}

UiSystem::LayoutStamps UiSystem::LayoutStamps::Now() {
    return {RectTransform::latestLayoutStamp(), Transform::latestHierarchyStamp()};
}

void UiSystem::LayOutAll(const std::vector<Canvas*>& canvases) {
    for (Canvas* canvas : canvases) LayOut(*canvas);
    // Read after the pass, so a stamp that the layout itself advances does not cause another
    // layout.
    laidOut_ = LayoutStamps::Now();
}

void UiSystem::LayOutIfChanged() {
    // laidOut_ is empty until the first full layout and then compares unequal, which forces that
    // layout.
    if (laidOut_ != LayoutStamps::Now()) LayOutAll(RootCanvases());
}

Vector2 UiSystem::WindowPointOf(const RectTransform& element) {
    LayOutIfChanged();
    return UiToWindow(UiAffine::Of(*element.transform()).Map(element.rect().center()));
}

GameObject* UiSystem::RaycastAt(Vector2 windowPoint) {
    LayOutIfChanged();
    return RaycastUi(RootCanvases(), WindowToUi(windowPoint));
}

void UiSystem::ProcessPointer() {
    LayOutIfChanged();
    const PointerFrame frame{Input::GetPointerDown(), Input::GetPointerUp(), Input::GetPointer(),
                             WindowToUi(Input::pointerPosition())};
    // Found at the first hit test, before any handler runs, and kept for the frame's others.
    std::optional<std::vector<Canvas*>> canvases;
    pointer_.Process(frame, [&](Vector2 uiPoint) {
        if (!canvases) canvases = RootCanvases();
        return RaycastUi(*canvases, uiPoint);
    });
}

UiDrawList BuildUiDrawList(World& world, int screenWidth, int screenHeight) {
    UiSystem& ui = UiSystem::For(world);
    // The size goes in first, so a resize has laid the canvases out before the list is built.
    ui.SetScreenSize(screenWidth, screenHeight);
    return ui.BuildDrawList();
}

}  // namespace engine
