#include "EngineFixture.h"

namespace ph::test {
namespace {

// A small family: Shape is a base of its own, Square and Circle derive from it, Round from
// Circle; Label stands alone.
class Shape : public Component {
    PH_COMPONENT(Shape)
};
PH_DEFINE_COMPONENT(Shape)
class Square : public Shape {
    PH_COMPONENT(Square)
};
PH_DEFINE_COMPONENT(Square)
class Circle : public Shape {
    PH_COMPONENT(Circle)
};
PH_DEFINE_COMPONENT(Circle)
class Round : public Circle {
    PH_COMPONENT(Round)
};
PH_DEFINE_COMPONENT(Round)
class Label : public Component {
    PH_COMPONENT(Label)
};
PH_DEFINE_COMPONENT(Label)

class ComponentCastTest : public EngineTest {};

// Type tests are remembered per exact type; each answer must be what dynamic_cast says, the
// first time and every time after, whichever was asked first.
TEST_F(ComponentCastTest, AnswersAsDynamicCastForEveryPairOfTypes) {
    GameObject* go = GameObject::Create("go");
    std::vector<Component*> all = {go->AddComponent<Shape>(),  go->AddComponent<Square>(),
                                   go->AddComponent<Circle>(), go->AddComponent<Round>(),
                                   go->AddComponent<Label>(),  &go->transform()};
    for (int round = 0; round < 2; ++round) {
        for (Component* c : all) {
            SCOPED_TRACE(c->type().name);
            EXPECT_EQ(ComponentCast<Shape>(c), dynamic_cast<Shape*>(c));
            EXPECT_EQ(ComponentCast<Square>(c), dynamic_cast<Square*>(c));
            EXPECT_EQ(ComponentCast<Circle>(c), dynamic_cast<Circle*>(c));
            EXPECT_EQ(ComponentCast<Round>(c), dynamic_cast<Round*>(c));
            EXPECT_EQ(ComponentCast<Label>(c), dynamic_cast<Label*>(c));
            EXPECT_EQ(ComponentCast<Transform>(c), dynamic_cast<Transform*>(c));
            EXPECT_EQ(ComponentCast<Component>(c), c);
        }
    }
    // The searches built on it keep the object's order.
    EXPECT_EQ(go->GetComponents<Shape>().size(), 4u);
    EXPECT_EQ(go->GetComponents<Circle>(), (std::vector<Circle*>{
                                               static_cast<Circle*>(all[2]),
                                               static_cast<Round*>(all[3]),
                                           }));
    GameObject* other = GameObject::Create("other");
    other->AddComponent<Round>();
    EXPECT_EQ(other->GetComponent<Square>(), nullptr);
    EXPECT_NE(other->GetComponent<Shape>(), nullptr);
    EXPECT_EQ(FindObjectsOfType<Circle>().size(), 3u);
}

// A template is never found without includeInactive; an inactive copy only with it.
TEST_F(ComponentCastTest, SceneSearchesSkipTemplatesAndInactiveObjects) {
    GameObject::CreateTemplate("template")->AddComponent<Label>();
    GameObject* hidden = GameObject::Create("hidden");
    hidden->AddComponent<Label>();
    hidden->SetActive(false);
    EXPECT_EQ(FindObjectsOfType<Label>().size(), 0u);
    EXPECT_EQ(FindObjectOfType<Label>(), nullptr);
    EXPECT_EQ(FindObjectsOfType<Label>(true).size(), 1u);
    EXPECT_EQ(FindObjectOfType<Label>(true), hidden->GetComponent<Label>());
}

}  // namespace
}  // namespace ph::test
