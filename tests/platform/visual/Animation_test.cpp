/*
 * Checks clip playback through Animation on a gate whose child door is turned by two clips, one
 * that ends after half a second and one that loops every second. Setup hands both to the component
 * without choosing a default, so nothing plays until a test asks for it. The tests then step
 * frames and read the door's angle, which tells how far the clip has run.
 */
#include "RenderFixture.h"

namespace ph::test {
namespace {

class AnimationTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        open = LoadAsset<AnimationClip>("GateOpen", Json::parse(R"({"curves": [
            {"path": "Door", "property": "localRotation", "keys": [[0, [0, 0, 0]], [0.5, [0, 90, 0]]]}]})"));
        spin = LoadAsset<AnimationClip>("Spin", Json::parse(R"({"loop": true, "curves": [
            {"path": "Door", "property": "localRotation", "keys": [[0, [0, 0, 0]], [1, [0, 360, 0]]]}]})"));
        ASSERT_TRUE(open && spin);
        gate = GameObject::Create("Gate");
        door = &GameObject::Create("Door", &gate->transform())->transform();
        animation = gate->AddComponent<Animation>();
        animation->clips = {open, spin};
    }
    std::shared_ptr<AnimationClip> open, spin;
    GameObject* gate = nullptr;
    Transform* door = nullptr;
    Animation* animation = nullptr;
};

TEST_F(AnimationTest, PlayByNamePosesUntilAClipThatDoesNotLoopEnds) {
    Frames(1);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_TRUE(animation->Play("GateOpen"));
    EXPECT_TRUE(animation->IsPlaying("GateOpen"));
    EXPECT_FALSE(animation->IsPlaying("Spin"));
    // 15 frames at 60 a second are 0.25 s, half of the clip, hence 45 of the 90 degrees; the next
    // 16 pass its end.
    Frames(15);
    EXPECT_NEAR(door->localEulerAngles().y, 45, 0.1f);
    Frames(16);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_NEAR(door->localEulerAngles().y, 90, 0.1f);  // the end pose stays
}

TEST_F(AnimationTest, LoopingClipsKeepPlayingUntilStopped) {
    Frames(1);
    animation->Play("Spin");
    // Keys 0 and 360 are the same rotation, so a quarter turn here needs the angles themselves to
    // be interpolated.
    Frames(75);  // 1.25 turns
    EXPECT_TRUE(animation->IsPlaying("Spin"));
    EXPECT_NEAR(door->localEulerAngles().y, 90, 0.1f);
    animation->Stop();
    Frames(10);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_NEAR(door->localEulerAngles().y, 90, 0.1f);
}

TEST_F(AnimationTest, UnknownClipsAreLoggedAndTheDefaultPlaysWhenEnabled) {
    EXPECT_FALSE(animation->Play("GateClose"));
    EXPECT_TRUE(LoggedError("no clip named \"GateClose\""));
    EXPECT_FALSE(animation->Play());  // no default clip

    GameObject* other = GameObject::Create("Other");
    GameObject::Create("Door", &other->transform());
    // Switched off first, so that the default clip is in place when enabling starts it.
    other->SetActive(false);
    auto* auto_ = other->AddComponent<Animation>();
    auto_->clip = spin;
    other->SetActive(true);
    EXPECT_TRUE(auto_->IsPlaying("Spin"));

    // The name table reaches Play with a text argument.
    const MethodEntry* play = Animation::StaticType().methods.Find("Play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->arg, ArgKind::String);
    play->call(*animation, MethodArg::String("GateOpen"));
    EXPECT_TRUE(animation->IsPlaying("GateOpen"));
}

}  // namespace
}  // namespace ph::test
