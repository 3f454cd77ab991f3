/*
 * Checks that an image's fill amount is held to 0..1 by whichever route it is written: assignment,
 * +=, the setter, a call by method name or loading from JSON. It also checks the names and
 * defaults in a dump and the errors for bad fields.
 */
#include <cmath>

#include "tests/platform/ui/UiTestKit.h"

namespace ph::test {
namespace {

using ImageTest = UiTest;

TEST_F(ImageTest, FillAmountStaysBetweenZeroAndOne) {
    auto* image = GameObject::Create("LoadingBarFill")->AddComponent<Image>();
    EXPECT_EQ(float(image->fillAmount), 1.0f);
    struct Case {
        float set, expected;
    };
    for (Case c :
         {Case{0.3f, 0.3f}, Case{-0.5f, 0}, Case{1.7f, 1}, Case{NAN, 0}, Case{INFINITY, 1}}) {
        SCOPED_TRACE(c.set);
        image->fillAmount = c.set;
        EXPECT_EQ(float(image->fillAmount), c.expected);
    }
    image->fillAmount = 0.9f;
    // The sum is clamped as well: 0.9 + 0.5 = 1.4 ends as 1.
    image->fillAmount += 0.5f;
    EXPECT_EQ(float(image->fillAmount), 1.0f);
    image->SetFillAmount(-2);
    EXPECT_EQ(float(image->fillAmount), 0.0f);

    // Through its callable name, as a scene binding or a script would.
    const MethodEntry* set = Image::StaticType().methods.Find("SetFillAmount");
    ASSERT_NE(set, nullptr);
    set->call(*image, MethodArg::Float(4));
    EXPECT_EQ(float(image->fillAmount), 1.0f);
}

TEST_F(ImageTest, LoadsAndDumpsItsFields) {
    auto* image = GameObject::Create("Timer")->AddComponent<Image>();
    PlainLoadContext ctx;
    LoadFields(Json::parse(R"({"sprite": "clock", "type": "Filled", "fillMethod": "Radial360",
                               "fillOrigin": 2, "fillAmount": 1.5, "color": "#ff000080"})"),
               *image, ctx, "Image");
    ASSERT_FALSE(ctx.failed()) << ctx.errors()[0];
    EXPECT_EQ(image->imageType, ImageType::Filled);
    EXPECT_EQ(float(image->fillAmount), 1.0f);

    // raycastTarget was not in the JSON, so the dump must show its default beside the loaded
    // fields.
    Json dump = DumpFields(*image);
    EXPECT_EQ(dump["type"], "Filled");
    EXPECT_EQ(dump["fillMethod"], "Radial360");
    EXPECT_EQ(dump["fillAmount"], 1.0);
    EXPECT_EQ(dump["raycastTarget"], true);

    // A fresh context keeps the error count to this load. Two errors mean that loading went on
    // after the first bad field.
    PlainLoadContext bad;
    LoadFields(Json::parse(R"({"fillAmount": "full", "type": "Sliced"})"), *image, bad, "Image");
    ASSERT_EQ(bad.errors().size(), 2u);
    EXPECT_EQ(bad.errors()[0], "type: \"Sliced\" is not a ImageType");  // in field order
    EXPECT_EQ(bad.errors()[1], "fillAmount: expected a number from 0 to 1, found a string");
}

}  // namespace
}  // namespace ph::test
