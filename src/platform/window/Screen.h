#pragma once
// The size of the drawing surface in pixels, kept up to date by the front end.
//
// Two pixel conventions meet here: pointer positions (Input) and the UI draw list count from the
// top-left corner with y down, as windows do; camera projections (Camera::WorldToScreenPoint)
// count from the bottom-left corner with y up, as viewports do.

namespace engine {

struct Screen {
    static inline int width = 540;
    static inline int height = 960;
};

}  // namespace engine
