// Asset files: every definition is made through its kind's loader, and definitions that name
// other assets find them whatever file or order they are in.
#include <gtest/gtest.h>

#include "platform/content/Content.h"
#include "tests/platform/content/ContentTestSupport.h"

namespace ph::test {
namespace {

class AssetFilesTest : public ContentFixture<> {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        files.WriteBuild({"Main"});
        files.Write("scenes/Main.json", R"({"objects": []})");
    }
};

TEST_F(AssetFilesTest, DefinitionsReachEachOtherAcrossFiles) {
    files.Write("a.json", R"({"token": {"First": {"value": 1, "next": "Third"}}})");
    files.Write("b.json",
                R"({"token": {"Second": {"value": 2, "next": "First"}, "Third": {"value": 3}}})");
    ASSERT_TRUE(Content::Open(files.dir())) << Content::errors().front();
    auto first = Assets::Find<Token>("First");
    auto second = Assets::Find<Token>("Second");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->name, "First");
    EXPECT_EQ(first->next->value, 3);
    EXPECT_EQ(second->next, first);  // shared, not a second making
}

TEST_F(AssetFilesTest, DefinitionsThatNameEachOtherInACircleFail) {
    files.Write("a.json",
                R"({"token": {"Ouro": {"value": 1, "next": "Boros"}, "Boros": {"next": "Ouro"}}})");
    EXPECT_FALSE(Content::Open(files.dir()));
    // The inner one fails first, which then fails the outer one.
    EXPECT_EQ(Content::errors(),
              (std::vector<std::string>{"a.json: token.Boros.next: no token named \"Ouro\"",
                                        "a.json: token.Ouro.next: no token named \"Boros\""}));
}

TEST_F(AssetFilesTest, ReopeningForgetsTheOldFolder) {
    files.Write("a.json", R"({"token": {"Old": {"value": 1}}})");
    ASSERT_TRUE(Content::Open(files.dir()));
    ScratchContent other;
    other.WriteBuild({"Main"});
    other.Write("scenes/Main.json", R"({"objects": []})");
    other.Write("b.json", R"({"token": {"New": {"value": 2}}})");
    ASSERT_TRUE(Content::Open(other.dir()));
    EXPECT_EQ(Assets::Find("token", "Old"), nullptr);
    EXPECT_NE(Assets::Find("token", "New"), nullptr);
    EXPECT_EQ(Layers::NameToLayer("GridFloor"), 8);
}

}  // namespace
}  // namespace ph::test
