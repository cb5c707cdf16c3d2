#include "platform/math/RotationSpan.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace engine;

namespace {

bool SameBits(const Quaternion& a, const Quaternion& b) { return std::memcmp(&a, &b, sizeof(Quaternion)) == 0; }

}  // namespace

// A clip's key span gives Quaternion::Slerp's result bit for bit on each of its paths: an arc, the
// near keys' normalised lerp, the shorter way round, equal keys (fixed: no arithmetic at all) and
// keys that are not unit.
TEST(RotationSpan, MatchesSlerpBitForBitOnEveryPath) {
    const Quaternion quarterY = Quaternion::Euler(0, 90, 0);
    const Quaternion tilted = Quaternion::Euler(10, 240, 0);
    const Quaternion negZero{-0.0f, 0.0f, -0.0f, 1.0f};
    const struct {
        const char* what;
        Quaternion from, to;
        bool fixed;
    } cases[] = {
        {"arc", Quaternion::identity(), quarterY, false},
        {"wide arc", quarterY, tilted, false},
        {"near keys", quarterY, Quaternion::Euler(0, 90.5f, 0), false},
        {"other hemisphere", quarterY, {-tilted.x, -tilted.y, -tilted.z, -tilted.w}, false},
        {"equal keys", tilted, tilted, true},
        {"equal keys with -0", negZero, negZero, true},
        {"equal keys not unit", {0, 0, 0, 2}, {0, 0, 0, 2}, true},
        {"not unit", {0, 0.5f, 0, 0.5f}, {0.3f, 0, 0, 1.2f}, false},
        {"opposite", Quaternion::identity(), {0, 0, 0, -1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RotationSpan span = RotationSpan::BetweenKeys(c.from, c.to);
        EXPECT_EQ(span.fixed(), c.fixed);
        for (float t : {0.0f, 1e-7f, 0.1f, 0.25f, 1.0f / 3, 0.5f, 0.7f, 0.999f, 1.0f, -0.5f, 1.5f}) {
            SCOPED_TRACE(t);
            EXPECT_TRUE(SameBits(span.At(t), Quaternion::Slerp(c.from, c.to, t)));
        }
    }
}
