#pragma once
// World-space sprites of the 3D scene: line renderers as strips that face the camera and
// particles as camera-facing billboards.
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteBatch.h"

namespace engine {

// The strip's width runs from startWidth to endWidth along its length.
void AppendLineStrip(SpriteBatch& batch, const LineRenderer& line, const Vector3& cameraPosition);
// `right` and `up` are the camera's world axes.
void AppendParticles(SpriteBatch& batch, const ParticleSystem& system, const Vector3& right, const Vector3& up);

}  // namespace engine
