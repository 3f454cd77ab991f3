// A cage that opens bursts into ten pieces under its cell; each glides in a straight line to its
// own target at 3 units per second and is destroyed on arriving there.
#include <gtest/gtest.h>

#include <map>

#include "game/board/CageControl.h"
#include "game/board/GridControl.h"
#include "game/board/PieceFade.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

using CageBurstTest = LevelTest;

TEST_F(CageBurstTest, TenPiecesEachGlideToTheirTargetAndGoThere) {
    LoadBoard("VariousObjects", {"R Rk Bc B"});
    Resolve({"r0c0", "r0c1"}, GridDirection::Right);
    std::vector<Ref<PieceFade>> pieces;
    for (PieceFade* p : FindObjectsOfType<PieceFade>())
        pieces.emplace_back(p);
    ASSERT_EQ(pieces.size(), 10u);
    for (auto& p : pieces)
        EXPECT_EQ(p->transform().parent(), &Cell("r0c2").transform()) << "under the caged cell";

    // Each physics step, after the pieces' routines: where every piece is.
    std::map<size_t, std::vector<Vector3>> track;
    std::map<size_t, bool> gone;
    auto& probe = Probe([&] {
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i] && !pieces[i]->gameObject().markedForDestroy())
                track[i].push_back(pieces[i]->transform().position());
            else
                gone[i] = true;
        }
    });
    RunSeconds(2);
    ASSERT_EQ(gone.size(), 10u) << "every piece is destroyed once it arrived";
    // A straight glide of full strides and one shorter last one onto the target, then gone at
    // the next step: a piece cut short on the way would end on a full stride.
    const float stride = 3.0f * Time::fixedDeltaTime();
    for (auto& [i, path] : track) {
        ASSERT_GE(path.size(), 2u) << "piece " << i;
        const size_t n = path.size();
        const Vector3 dir = math::Normalized(path[1] - path[0]);
        for (size_t k = 1; k < n; ++k) {
            Vector3 d = path[k] - path[k - 1];
            EXPECT_TRUE(Near(d, dir * math::Distance(d, Vector3(0, 0, 0)), 1e-4f))
                << "piece " << i << " step " << k;
            if (k + 1 < n)
                EXPECT_NEAR(math::Distance(d, Vector3(0, 0, 0)), stride, 1e-4f)
                    << "piece " << i << " step " << k;
            else
                EXPECT_LT(math::Distance(d, Vector3(0, 0, 0)), stride - 1e-4f)
                    << "piece " << i << " ends short";
        }
    }
    Destroy(&probe.gameObject());
}

}  // namespace
}  // namespace ph::test
