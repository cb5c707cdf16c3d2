/*
 * Checks that AutoSamples answers 0 samples for renderer strings that name a software rasteriser,
 * even when wrapped inside an ANGLE string, and 4 for GPU names and for an empty string.
 */
#include "platform/render/gl/GlSceneTarget.h"

#include <gtest/gtest.h>

using engine::GlSceneTarget;

TEST(MultisampleChoice, SoftwareRenderersDrawWithoutSamplesAndGpusWithFour) {
    const struct {
        const char* renderer;
        GLint samples;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 0},
        {"softpipe", 0},
        {"Google SwiftShader", 0},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader driver)", 0},
        {"Mali-G78", 4},
        {"Adreno (TM) 640", 4},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 4},
        {"", 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GlSceneTarget::AutoSamples(c.renderer), c.samples) << c.renderer;
    }
}
