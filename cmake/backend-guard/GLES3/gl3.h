#pragma once
// Stands in for the library header outside its backend (see VAULTER_BACKEND_GUARD).
#error "<GLES3/gl3.h> is for the renderer's backend (platform/render/gl/) only; use the engine instead: platform/render/Renderer.h"
