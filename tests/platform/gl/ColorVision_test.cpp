// Colour-blind play: every figure family must be playable without telling its six colours apart.
// The real game draws a 7 x 7 board of each family (six colours and the rainbow figure, each once
// in every row and column); the picture goes through each dichromat's filter, then to lightness
// only, and there the figures of one colour must look alike and unlike every other colour's by
// their shapes: the contours the eye can follow, not how light or dark the colour came out.
#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/Scenario.h"
#include "platform/gl/ColorVision.h"
#include "tests/platform/gl/PixelTest.h"

namespace ph::test {
namespace {

TEST(ColorVisionFilter, KeepsGreysAndFoldsRedAndGreenTogether) {
    std::vector<unsigned char> px = {255, 255, 255, 255, 0, 0,   0, 7,   128, 128,
                                     128, 255, 255, 0,   0, 255, 0, 255, 0,   255};
    for (ColorVision v :
         {ColorVision::Protanopia, ColorVision::Deuteranopia, ColorVision::Tritanopia}) {
        SCOPED_TRACE(ColorVisionName(v));
        std::vector<unsigned char> out = SimulateColorVision(px, v);
        ASSERT_EQ(out.size(), px.size());
        for (size_t i = 0; i < 12; ++i)
            EXPECT_NEAR(out[i], px[i], 1) << "grey channel " << i;  // alpha 7 kept too
    }
    // Deuteranopia: pure red turns dark yellow (linear 0.367, 0.280, 0), and red and green both
    // lose what set them apart: their red-minus-green difference.
    std::vector<unsigned char> d = SimulateColorVision(px, ColorVision::Deuteranopia);
    EXPECT_NEAR(d[12], 162, 2);
    EXPECT_NEAR(d[13], 145, 2);
    EXPECT_EQ(d[14], 0);
    EXPECT_LT(std::abs((d[12] - d[13]) - (d[16] - d[17])), 40);
    EXPECT_EQ(SimulateColorVision(px, ColorVision::Normal), px);

    ColorVision v = ColorVision::Normal;
    EXPECT_TRUE(ColorVisionFromName("tritanopia", v));
    EXPECT_EQ(v, ColorVision::Tritanopia);
    EXPECT_FALSE(ColorVisionFromName("sepia", v));
    std::vector<float> light = Lightness({255, 255, 255, 255, 0, 0, 0, 255});
    ASSERT_EQ(light.size(), 2u);
    EXPECT_NEAR(light[0], 1, 1e-3);
    EXPECT_NEAR(light[1], 0, 1e-3);
}

// The board notation's seven figure kinds: six colours, then the rainbow figure.
constexpr std::array<const char*, 7> kKinds = {"R", "B", "Y", "G", "P", "A", "*"};
constexpr std::array<const char*, 7> kKindNames = {"Red",  "Blue", "Yellow", "Green",
                                                   "Pink", "Gray", "Rainbow"};
constexpr int kSide = 7;
// Row r starts at kind kShift[r]: a Latin square whose rows are shifted by different steps, so
// a figure's neighbour behind it is a different kind from row to row.
constexpr std::array<int, kSide> kShift = {0, 1, 3, 6, 4, 2, 5};

int KindAt(int row, int column) {
    return (column + kShift[size_t(row)]) % kSide;
}

std::string BoardScript(const std::string& family) {
    std::ostringstream s;
    s << "family " << family << "\nsession camSize=7\n";
    for (int r = 0; r < kSide; ++r) {
        for (int c = 0; c < kSide; ++c)
            s << (c ? " " : "") << kKinds[size_t(KindAt(r, c))];
        s << "\n";
    }
    // Long enough for the figures to have popped in and the cube people to stand still.
    s << "end\nload Level01\nframes 40\n";
    return s.str();
}

// A lightness picture's contours: pixels where the lightness changes by more than the eye
// follows across two pixels.
constexpr float kContrast = 0.05f;
// A pixel belongs to a figure where the picture differs from the empty board by more than this.
constexpr float kChanged = 0.04f;
// Contours are softened over this many pixels around them, so a figure drawn half a pixel
// further along still lines up with the others of its kind.
constexpr int kSoften = 2;
// The margins: the two closest kinds' mean figures differ by this many times what one figure
// differs from the mean of its own kind, and every figure is at most this share as far from its
// own kind as from the nearest other kind.
constexpr float kKindsApart = 1.25f;
constexpr float kOwnKindShare = 0.8f;

// Part of a picture: pixels, rows counted from the top as the picture stores them.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

// A lightness picture of part of the screen, rows from the top.
struct Light {
    int width = 0, height = 0;
    std::vector<float> value;
    float At(int x, int y) const { return value[size_t(y) * size_t(width) + size_t(x)]; }
};

// The part of `p` inside `area` (pixels, rows from the top) through `vision`, as lightness.
Light Lighten(const Picture& p, const Area& area, ColorVision vision) {
    std::vector<unsigned char> part;
    part.reserve(size_t(area.width) * size_t(area.height) * 4);
    for (int y = area.y; y < area.y + area.height; ++y) {
        const unsigned char* row = &p.rgba[(size_t(y) * size_t(p.width) + size_t(area.x)) * 4];
        part.insert(part.end(), row, row + size_t(area.width) * 4);
    }
    return {area.width, area.height, Lightness(SimulateColorVision(part, vision))};
}

// The figures' own contours: the contours of `light` where it differs from the empty board
// within a pixel, softened by kSoften.
std::vector<float> FigureContours(const Light& light, const Light& board) {
    const int w = light.width, h = light.height;
    std::vector<float> own(light.value.size(), 0);
    for (int y = 1; y + 1 < h; ++y)
        for (int x = 1; x + 1 < w; ++x) {
            float gx = light.At(x + 1, y) - light.At(x - 1, y);
            float gy = light.At(x, y + 1) - light.At(x, y - 1);
            if (std::sqrt(gx * gx + gy * gy) <= kContrast) continue;
            bool changed = false;
            for (int dy = -1; dy <= 1 && !changed; ++dy)
                for (int dx = -1; dx <= 1 && !changed; ++dx)
                    changed =
                        std::abs(light.At(x + dx, y + dy) - board.At(x + dx, y + dy)) > kChanged;
            if (changed) own[size_t(y) * size_t(w) + size_t(x)] = 1;
        }
    // A box blur, rows then columns.
    auto blur = [&](const std::vector<float>& in, int step, int count, int lines, int lineStep) {
        std::vector<float> out(in.size(), 0);
        for (int l = 0; l < lines; ++l)
            for (int i = 0; i < count; ++i) {
                float sum = 0;
                for (int d = -kSoften; d <= kSoften; ++d)
                    if (i + d >= 0 && i + d < count)
                        sum += in[size_t(l * lineStep + (i + d) * step)];
                out[size_t(l * lineStep + i * step)] = sum / float(2 * kSoften + 1);
            }
        return out;
    };
    return blur(blur(own, 1, w, h, w), w, h, w, 1);
}

using Patch = std::vector<float>;

float Distance(const Patch& a, const Patch& b) {
    float sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(a[i] - b[i]);
    return sum / float(a.size());
}

// How far apart the kinds' figures are in one filtered picture.
struct Separation {
    float nearestMeans = 1e9f;  // between the closest two kinds' mean figures
    std::string nearestPair;
    float spread = 0;      // a figure's mean distance to the mean of the others of its kind
    float worstShare = 0;  // the largest (distance to own kind) / (to the nearest other kind)
    std::string worstFigure;
};

class ColorVisionBoardTest : public GameContentTest {
  protected:
    void TearDown() override {
        Time::SetTimeScale(1);
        GameContentTest::TearDown();
    }

    static GameObject* Cell(int row, int column) {
        std::string name = "r" + std::to_string(row) + "c" + std::to_string(column);
        GameObject* cell = GameObject::Find(name);
        if (!cell) ADD_FAILURE() << "no cell " << name;
        return cell;
    }

    // Plays the board of `family` in the real first level, then, with the game's clock stopped
    // so every picture shows the same pose, draws it once for each kind with only that kind's
    // figures standing (each figure seen whole, nothing of its neighbours in its patch) and
    // once with none. False when the board is not there.
    bool DrawBoard(const std::string& family, std::array<Picture, kSide + 1>& pictures) {
        std::ostringstream out, err;
        Scenario scenario(out, err);
        EXPECT_EQ(scenario.Run(BoardScript(family), "board.scn"), Scenario::kPassed) << err.str();
        Time::SetTimeScale(0);
        for (int k = 0; k <= kSide; ++k) {
            for (int r = 0; r < kSide; ++r)
                for (int c = 0; c < kSide; ++c) {
                    GameObject* cell = Cell(r, c);
                    if (!cell) return false;
                    for (int i = 0; i < cell->transform().childCount(); ++i)
                        cell->transform().GetChild(i)->gameObject().SetActive(KindAt(r, c) == k);
                }
            pictures[size_t(k)] = Render(1);
        }
        Time::SetTimeScale(1);
        return true;
    }

    // Where a cell's figure is looked for: one cell wide, from half a cell below the cell's
    // centre to a cell above it, where standing figures reach; pixels, rows from the top.
    struct Window {
        float x, y;  // top left corner, between pixels
        int width, height;
    };
    static Window WindowOf(int row, int column, int pictureHeight) {
        Vector2 first = OnScreen(Cell(0, 0)->transform().position());
        Vector2 next = OnScreen(Cell(0, 1)->transform().position());
        int pitch = int(std::lround(glm::length(next - first)));
        Vector2 at = OnScreen(Cell(row, column)->transform().position());
        return {at.x - float(pitch) / 2, float(pictureHeight - 1) - at.y - float(pitch), pitch,
                pitch * 3 / 2};
    }

    // The pixels every window covers, with a margin for the contours and their softening.
    static Area BoardArea(const Picture& p) {
        Window a = WindowOf(0, 0, p.height), b = WindowOf(kSide - 1, kSide - 1, p.height);
        int margin = kSoften + 4;
        int x0 = std::max(0, int(a.x) - margin), y0 = std::max(0, int(a.y) - margin);
        int x1 = std::min(p.width, int(b.x) + b.width + margin);
        int y1 = std::min(p.height, int(b.y) + b.height + margin);
        return {x0, y0, x1 - x0, y1 - y0};
    }

    // The softened contours under a window, sampled between pixels where it falls.
    static Patch Sample(const std::vector<float>& map, const Area& area, const Window& win) {
        auto v = [&](int x, int y) {
            x -= area.x;
            y -= area.y;
            return x >= 0 && y >= 0 && x < area.width && y < area.height
                       ? map[size_t(y) * size_t(area.width) + size_t(x)]
                       : 0.0f;
        };
        int ix = int(std::floor(win.x)), iy = int(std::floor(win.y));
        float fx = win.x - float(ix), fy = win.y - float(iy);
        Patch patch;
        patch.reserve(size_t(win.width) * size_t(win.height));
        for (int j = 0; j < win.height; ++j)
            for (int i = 0; i < win.width; ++i) {
                int x = ix + i, y = iy + j;
                patch.push_back((v(x, y) * (1 - fx) + v(x + 1, y) * fx) * (1 - fy) +
                                (v(x, y + 1) * (1 - fx) + v(x + 1, y + 1) * fx) * fy);
            }
        return patch;
    }

    static Separation Measure(const std::array<Picture, kSide + 1>& pictures, ColorVision vision) {
        const Area area = BoardArea(pictures[kSide]);
        const Light board = Lighten(pictures[kSide], area, vision);
        std::array<std::vector<Patch>, kSide> byKind;
        std::array<Patch, kSide> mean;
        for (int k = 0; k < kSide; ++k) {
            const Picture& p = pictures[size_t(k)];
            std::vector<float> contours = FigureContours(Lighten(p, area, vision), board);
            for (int r = 0; r < kSide; ++r)
                for (int c = 0; c < kSide; ++c)
                    if (KindAt(r, c) == k)
                        byKind[size_t(k)].push_back(
                            Sample(contours, area, WindowOf(r, c, p.height)));
            const auto& all = byKind[size_t(k)];
            mean[size_t(k)].assign(all.front().size(), 0);
            for (const Patch& one : all)
                for (size_t i = 0; i < one.size(); ++i)
                    mean[size_t(k)][i] += one[i] / float(all.size());
        }
        Separation s;
        for (int a = 0; a < kSide; ++a)
            for (int b = a + 1; b < kSide; ++b) {
                float d = Distance(mean[size_t(a)], mean[size_t(b)]);
                if (d < s.nearestMeans) {
                    s.nearestMeans = d;
                    s.nearestPair =
                        std::string(kKindNames[size_t(a)]) + "/" + kKindNames[size_t(b)];
                }
            }
        // Each figure against the mean of the others of its kind and against every other kind's.
        for (int k = 0; k < kSide; ++k) {
            const auto& all = byKind[size_t(k)];
            for (size_t n = 0; n < all.size(); ++n) {
                Patch rest = mean[size_t(k)];
                for (size_t i = 0; i < rest.size(); ++i)
                    rest[i] = (rest[i] * float(all.size()) - all[n][i]) / float(all.size() - 1);
                float own = Distance(all[n], rest), other = 1e9f;
                for (int l = 0; l < kSide; ++l)
                    if (l != k) other = std::min(other, Distance(all[n], mean[size_t(l)]));
                s.spread += own / float(kSide * all.size());
                if (own / other > s.worstShare) {
                    s.worstShare = own / other;
                    s.worstFigure =
                        std::string(kKindNames[size_t(k)]) + " in row " + std::to_string(n);
                }
            }
        }
        return s;
    }
};

TEST_F(ColorVisionBoardTest, EveryFamilyTellsItsColoursApartByShapeThroughEachDichromacy) {
    const std::vector<std::string> families = {"Cubeman", "Button", "VariousObjects set=1",
                                               "VariousObjects set=2", "VariousObjects set=3"};
    for (const std::string& family : families) {
        std::array<Picture, kSide + 1> pictures;
        ASSERT_TRUE(DrawBoard(family, pictures)) << family;
        for (ColorVision vision :
             {ColorVision::Deuteranopia, ColorVision::Protanopia, ColorVision::Tritanopia}) {
            SCOPED_TRACE(family + ", " + ColorVisionName(vision));
            Separation s = Measure(pictures, vision);
            EXPECT_GT(s.nearestMeans, kKindsApart * s.spread)
                << "the closest kinds, " << s.nearestPair << ", look alike";
            EXPECT_LT(s.worstShare, kOwnKindShare)
                << s.worstFigure << " looks like another kind as much as like its own";
        }
    }
}

}  // namespace
}  // namespace ph::test
