// The particle picture a camera draws into for a UI image.
#include "game/utility/RenderParticlesEffect.h"
#include "platform/ui/RawImage.h"
#include "platform/visual/Camera.h"
#include "platform/visual/RenderTexture.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

using RenderParticlesEffectTest = LevelTest;

TEST_F(RenderParticlesEffectTest, TheParticleCameraDrawsIntoAPictureTheImageShows) {
    RawImage* image = GameObject::Create("Picture")->AddComponent<RawImage>();
    image->texture = "Old";
    GameObject* filmed = GameObject::Create("Particle Camera");
    filmed->SetActive(false);
    Camera* camera = filmed->AddComponent<Camera>();
    RenderParticlesEffect* effect = filmed->AddComponent<RenderParticlesEffect>();
    effect->imageResolution = Vector2Int(360, 640);
    effect->targetImage = image;
    filmed->SetActive(true);  // made when the object first shows
    ASSERT_TRUE(effect->renderTexture);
    EXPECT_EQ(effect->particlesCamera.get(), camera);
    EXPECT_EQ(camera->targetTexture, effect->renderTexture);
    EXPECT_EQ(effect->renderTexture->width, 360);
    EXPECT_EQ(effect->renderTexture->height, 640);
    EXPECT_EQ(effect->renderTexture->depth, 32);
    EXPECT_EQ(image->texture, effect->renderTexture->name);
    EXPECT_EQ(camera->pixelWidth(), 360);
    // Without a camera of its own or a named one there is nothing to film: a picture, no camera.
    RenderParticlesEffect* lone = GameObject::Create("Lone")->AddComponent<RenderParticlesEffect>();
    EXPECT_FALSE(lone->particlesCamera);
    EXPECT_TRUE(lone->renderTexture);
    EXPECT_EQ(lone->renderTexture->width, 256);
}

}  // namespace
}  // namespace ph::test
