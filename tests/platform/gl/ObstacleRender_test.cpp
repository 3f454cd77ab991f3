// The obstacles as a player reads them on the game's own board: the bomb count in white digits
// that turn red on the last move, the key beside its carrier, the bars of a cage (gone once its
// key is taken). Region checks on the rendered picture of the real content.
#include <sstream>

#include "app/Scenario.h"
#include "app/ScenarioTargets.h"
#include "tests/platform/gl/PixelTest.h"

namespace ph::test {
namespace {

class ObstacleRenderTest : public GameContentTest {
  protected:
    void Play(const std::string& text) {
        std::ostringstream out, err;
        Scenario s(out, err);
        ASSERT_EQ(s.Run(text, "obstacles.scn"), Scenario::kPassed) << err.str();
    }
    // A square of `half` pixels each side round where a scene object shows.
    struct Region {
        int x, y, w, h;
    };
    static Vector3 Where(const std::string& path) {
        GameObject* go = FindScenarioObject(path);
        EXPECT_NE(go, nullptr) << path;
        return go ? go->transform().position() : Vector3(0, 0, 0);
    }
    static Region Around(const Vector3& world, int half) {
        Vector2 p = OnScreen(world);
        return {int(p.x) - half, int(p.y) - half, 2 * half, 2 * half};
    }
    static Region Around(const std::string& path, int half) { return Around(Where(path), half); }
    static float Share(const Picture& pic, Region r, Color c, float tolerance = 0.12f) {
        return pic.Share(r.x, r.y, r.w, r.h, c, tolerance);
    }
    static float Exact(const Picture& pic, Region r, Color c, float tolerance = 0.12f) {
        return pic.ShareExact(r.x, r.y, r.w, r.h, c, tolerance);
    }
};

const Color kWhite{1, 1, 1, 1};
const Color kCountRed{1, 0.23f, 0.19f, 1};
const Color kGold{0.93f, 0.67f, 0.07f, 1};
const Color kPairCyan{0.18f, 0.89f, 0.96f, 1};
const Color kCageMetal{0.37f, 0.53f, 0.69f, 1};

TEST_F(ObstacleRenderTest, TheBombCountTheKeyAndTheCageBarsShowOnTheBoard) {
    Play(
        "family VariousObjects\n"
        "session camSize=3\n"
        "Rc R Gk\n"
        "Bb3 Bb2 G\n"
        "end\n"
        "load Level01\n"
        "frames 20\n");
    Picture before = LastPicture();
    before.Dump("obstacles-before");

    // The counts: white digits on the dark bomb while moves are left.
    Region count3 = Around("Session1/r1c0/Various1_Blue/Bomb/Count", 14);
    Region count2 = Around("Session1/r1c1/Various1_Blue/Bomb/Count", 14);
    for (Region r : {count3, count2}) {
        EXPECT_GT(Exact(before, r, kWhite, 0.15f), 0.08f) << "white digits";
        EXPECT_LT(Share(before, r, kCountRed, 0.08f), 0.01f) << "not red yet";
    }
    // The key stands clear of its carrier: gold, with its gem in the pair's colour.
    Region key = Around("Session1/r0c2/Key/Model", 26);
    EXPECT_GT(Share(before, key, kGold, 0.08f), 0.08f) << "the key's gold";
    EXPECT_GT(Share(before, key, kPairCyan, 0.08f), 0.01f) << "the key's gem";
    // The cage's bars stand round the caged figure, and not round its free neighbour.
    const Vector3 lock = Where("Session1/r0c0/Cage/Bars/Lock");
    Region caged = Around(lock, 50);
    Region free = Around(lock + Vector3(1, 0, 0), 50);
    EXPECT_GT(Share(before, caged, kCageMetal, 0.08f), 0.03f) << "the bars";
    EXPECT_GT(Share(before, caged, kPairCyan, 0.08f), 0.01f) << "the lock wears the key's colour";
    EXPECT_LT(Share(before, free, kCageMetal, 0.08f), 0.002f);

    // The key's figure leaves: the cage bursts and its bars are gone; every bomb counts one move,
    // and the one now on its last move shows its count in red.
    Play("down r1c2\ndrag r0c2\nup\nseconds 2\n");
    Picture after = LastPicture();
    after.Dump("obstacles-after");
    EXPECT_LT(Share(after, caged, kCageMetal, 0.08f), 0.002f) << "the bars burst";
    EXPECT_GT(Share(after, count2, kCountRed, 0.08f), 0.06f) << "red digits on the last move";
    EXPECT_LT(Exact(after, count2, kWhite, 0.15f), 0.02f);
    EXPECT_GT(Exact(after, count3, kWhite, 0.15f), 0.08f);
}

}  // namespace
}  // namespace ph::test
