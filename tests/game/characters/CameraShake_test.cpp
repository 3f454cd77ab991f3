// The camera shake: a tenth of a second of jitter each time it is enabled, then back to the
// position captured at that enabling.
#include "game/characters/CameraShake.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/visual/Camera.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

class ShakeTest : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        Script("load Level01\nframes 1\n");
        cam = &Camera::main()->transform();
        shake = cam->GetComponent<CameraShake>();
        ASSERT_NE(shake, nullptr);
        ASSERT_FALSE(shake->isEnabled()) << "waits for a bomb";
    }
    // Enables the shake and runs frames until it switched itself off; returns the game time it
    // shook, checking every jittered position against the one captured.
    double Shake(const Vector3& captured, const std::function<void()>& during = {}) {
        shake->enabled = true;
        EXPECT_TRUE(Near(shake->originalPos, captured, 0));
        double start = Time::timeAsDouble();
        double end = start;
        for (int i = 0; i < 30 && shake->isEnabled(); ++i) {
            if (i == 1 && during) during();
            Frames(1);
            if (shake->isEnabled()) {
                EXPECT_LE(math::Distance(cam->localPosition, captured), 0.7f + 1e-5f);
                end = Time::timeAsDouble();
            }
        }
        EXPECT_FALSE(shake->isEnabled());
        return end - start;
    }
    Transform* cam = nullptr;
    CameraShake* shake = nullptr;
};

TEST_F(ShakeTest, TwoShakesOfATenthEachEndAtTheLatestCapturedPosition) {
    const Vector3 first = cam->localPosition;
    EXPECT_NEAR(Shake(first), 0.1, 1.0 / 60 + 1e-6);
    EXPECT_TRUE(Near(cam->localPosition, first, 0));

    // The session manager moved the camera in between; during the second shake it moves it
    // again, which the shake's end undoes.
    const Vector3 second = first + Vector3(2, 0, 1);
    cam->localPosition = second;
    EXPECT_NEAR(Shake(second, [&] { cam->localPosition = second + Vector3(0, 5, 0); }), 0.1,
                1.0 / 60 + 1e-6);
    EXPECT_TRUE(Near(cam->localPosition, second, 0));
}

TEST_F(ShakeTest, ADecreaseFactorOfTwoHalvesTheShake) {
    shake->decreaseFactor = 2;
    EXPECT_NEAR(Shake(cam->localPosition), 0.05, 1.0 / 60 + 1e-6);
}

}  // namespace
}  // namespace ph::test
