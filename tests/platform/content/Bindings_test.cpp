// Event bindings in content: target object + component type + method name, with a fixed argument
// or the event's own value, resolved through the method tables once every object exists.
#include <gtest/gtest.h>

#include "platform/content/Content.h"
#include "tests/platform/content/ContentTestSupport.h"

namespace ph::test {
namespace {

// Each test writes its own scenes/Main.json. The build lists only that scene, so index 0 in
// LoadSceneNow(0) is the scene the test has just written.
class Bindings : public ContentFixture<> {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        files.WriteBuild({"Main"});
    }
};

TEST_F(Bindings, CallTheBoundMethodsInOrderIncludingObjectsFurtherDown) {
    // Button comes first but names Counter and Relay, which are listed after it, so its targets
    // can't be looked up while Button itself is being made.
    files.Write("scenes/Main.json", R"({"objects": [
        {"name": "Button", "components": [{"type": "Probe", "fields": {"onFire": [
            {"target": "Counter", "component": "Probe", "method": "Add", "arg": 2},
            {"target": "Counter", "component": "Probe", "method": "Add", "arg": 3.0},
            {"target": "Relay", "component": "Probe", "method": "Fire"}]}}]},
        {"name": "Counter", "components": [{"type": "Probe"}]},
        {"name": "Relay", "components": [{"type": "Probe", "fields": {"onFire": [
            {"target": "Counter", "component": "Probe", "method": "Add", "arg": 10}]}}]}]})");
    ASSERT_TRUE(Content::Open(files.dir()));
    // The streamed message is evaluated only if the load fails, so front() is not called on an
    // empty error list after a good load.
    ASSERT_TRUE(Engine::Get().LoadSceneNow(0)) << Content::errors().front();
    GameObject::Find("Button")->GetComponent<Probe>()->Fire();
    // 2 + 3 from Button's own bindings, the 3.0 passing as a whole number, then 10 through Relay,
    // whose Fire runs its own onFire: 15.
    EXPECT_EQ(GameObject::Find("Counter")->GetComponent<Probe>()->count, 15);
}

TEST_F(Bindings, AnArgumentOfTheWrongKindIsAnError) {
    // Five bindings, each wrong in its own way; their positions here are the indexes [0] to [4] in
    // the expected errors. 1.5e10 is whole but beyond a 32-bit int (at most 2147483647), while 2.5
    // is in range but not whole.
    files.Write("scenes/Main.json", R"({"objects": [
        {"name": "Button", "components": [{"type": "Probe", "fields": {"onFire": [
            {"target": "Button", "component": "Probe", "method": "Add", "arg": "many"},
            {"target": "Button", "component": "Nope", "method": "Add"},
            {"target": "Button", "method": "Add"},
            {"target": "Button", "component": "Probe", "method": "Add", "arg": 1.5e10},
            {"target": "Button", "component": "Probe", "method": "Add", "arg": 2.5}]}}]}]})");
    // Opening succeeds in spite of the bad bindings; they come to light when the scene is loaded.
    ASSERT_TRUE(Content::Open(files.dir()));
    EXPECT_FALSE(Engine::Get().LoadSceneNow(0));
    const std::string at = "scenes/Main.json: objects[0].components[0].fields.onFire";
    // The whole list is compared, so one bad binding must not stop the later ones from being
    // reported, and the errors must keep the order of the bindings.
    EXPECT_EQ(Content::errors(),
              (std::vector<std::string>{
                  at + "[0].arg: Add takes int",
                  at + "[1].component: unknown component type \"Nope\"",
                  at + "[2]: a binding needs \"target\", \"component\" and \"method\"",
                  // A number becomes an int only when it is a whole number that an int holds.
                  at + "[3].arg: Add takes int",
                  at + "[4].arg: Add takes int",
              }));
}

}  // namespace
}  // namespace ph::test
