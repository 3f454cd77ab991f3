/*
 * Checks when components wake, start, update and die, and when scene loads and resets asked for by
 * game code take effect. Small components write their callbacks into the shared trace, and Take
 * returns and empties it, so each expectation covers only what happened since the last one.
 * Creating and activating objects acts at once, while Start, Update, destruction and queued loads
 * need a frame, so the tests run frames between their steps.
 */
#include "EngineFixture.h"

namespace ph::test {
namespace {

// Records its callbacks as "<object>.<callback>".
class Probe : public Component {
    PH_COMPONENT(Probe)
  public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // The object's name is read at the time of the call. Copies keep the template's name, so
    // "tpl.Awake" in the tests below comes from a copy.
    void Note(const char* what) { Trace().push_back(gameObject().name + "." + what); }
};
PH_DEFINE_COMPONENT(Probe)

class Spawner : public Component {
    PH_COMPONENT(Spawner)
  public:
    void Update() override {
        // Without this flag every frame would add another "late" object to the trace.
        if (done) return;
        done = true;
        GameObject::Create("late")->AddComponent<Probe>();
    }
    bool done = false;
};
PH_DEFINE_COMPONENT(Spawner)

class Thrower : public Component {
    PH_COMPONENT(Thrower)
  public:
    void Update() override {
        // An empty reference throws when it is used through ->, which is how this Update fails.
        Ref<GameObject> nothing;
        (void)nothing->name;
    }
};
PH_DEFINE_COMPONENT(Thrower)

// Asks for scene 1 at once from the game code `from` names, then notes that it is still there:
// a load carried out inside the call would have destroyed it under its own feet.
class SceneSwitcher : public Component {
    PH_COMPONENT(SceneSwitcher)
  public:
    std::string from;  // "Update", "routine" or "delayed"
    void Start() override {
        if (from == "routine") StartCoroutine(SwitchLater());
        // Invoke looks the method up by name, so "Switch" has to be listed in methods() below.
        if (from == "delayed") Invoke("Switch", 0);
    }
    void Update() override {
        // This would call Switch in each frame, yet the trace shows it once, because the scene and
        // this object are replaced at the end of the first.
        if (from == "Update") Switch();
    }
    Routine SwitchLater() {
        co_await NextFrame{};
        Switch();
    }
    void Switch() {
        // Inside game code the load is only queued and the call returns false, which gives "goes
        // on" in the trace.
        bool now = Engine::Get().LoadSceneNow(1);
        // Reads this object's own members after the call, which would fail if the load had already
        // destroyed it.
        Trace().push_back(from + (now ? " loaded at once" : " goes on") + " in " +
                          gameObject().name);
    }
    template <class M>
    static void methods(M& m) {
        m("Switch", &SceneSwitcher::Switch);
    }
};
PH_DEFINE_COMPONENT(SceneSwitcher)

class Resetter : public Component {
    PH_COMPONENT(Resetter)
  public:
    void Update() override {
        Engine::Get().Reset();
        // Reaching the object's name after the call shows that the refused reset left this
        // component alive.
        Trace().push_back("goes on in " + gameObject().name);
    }
};
PH_DEFINE_COMPONENT(Resetter)

class LifecycleTest : public EngineTest {
  protected:
    // The trace is cleared after the base set-up, so anything its Reset makes old components write
    // is dropped too.
    void SetUp() override {
        EngineTest::SetUp();
        Trace().clear();
    }
    static std::vector<std::string> Take() {
        auto t = Trace();
        Trace().clear();
        return t;
    }
};

using V = std::vector<std::string>;

// The build callback creates the objects of the scene with the given index and returns true for
// success. Nothing wakes until it is done.
TEST_F(LifecycleTest, SceneLoadRunsEveryAwakeAndOnEnableBeforeAnyStart) {
    Engine::Get().SetBuild({"a"}, [](int) {
        GameObject* root = GameObject::Create("root");
        root->AddComponent<Probe>();
        GameObject* child = GameObject::Create("child", &root->transform());
        child->AddComponent<Probe>();
        GameObject* hidden = GameObject::Create("hidden", &root->transform());
        // Made inactive before the Probe is added, so "hidden" appears nowhere in the trace.
        hidden->SetActive(false);
        hidden->AddComponent<Probe>();
        GameObject::Create("second")->AddComponent<Probe>();
        return true;
    });
    ASSERT_TRUE(Engine::Get().LoadSceneNow(0));
    EXPECT_EQ(Take(), (V{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable",
                         "second.Awake", "second.OnEnable"}));
    Frames(1);
    // All the Starts come before the first Update, and both follow the same order as the wake-ups.
    EXPECT_EQ(Take(), (V{"root.Start", "child.Start", "second.Start", "root.Update", "child.Update",
                         "second.Update"}));
}

TEST_F(LifecycleTest, CopyOfActiveTemplateWakesAtOnceAndStartsNextFrame) {
    GameObject* tpl = GameObject::CreateTemplate("tpl");
    tpl->AddComponent<Probe>();
    // A child made under a template belongs to it, so its Probe stays asleep as well.
    GameObject::Create("kid", &tpl->transform())->AddComponent<Probe>();
    EXPECT_TRUE(Take().empty()) << "templates never wake";

    GameObject* copy = Instantiate(*tpl);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(Take(), (V{"tpl.Awake", "tpl.OnEnable", "kid.Awake", "kid.OnEnable"}));
    Frames(1);
    EXPECT_EQ(Take(), (V{"tpl.Start", "kid.Start", "tpl.Update", "kid.Update"}));
}

TEST_F(LifecycleTest, CopyOfInactiveTemplateStaysAsleepUntilShown) {
    GameObject* tpl = GameObject::CreateTemplate("tpl");
    // The copy takes over the inactive flag, so frames pass without any callback until
    // SetActive(true).
    tpl->SetActive(false);
    tpl->AddComponent<Probe>();
    GameObject* copy = Instantiate(*tpl);
    Frames(2);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(copy->GetComponent<Probe>()->awoken());
    EXPECT_TRUE(Take().empty());

    copy->SetActive(true);
    EXPECT_EQ(Take(), (V{"tpl.Awake", "tpl.OnEnable"}));
    Frames(1);
    EXPECT_EQ(Take(), (V{"tpl.Start", "tpl.Update"}));
}

TEST_F(LifecycleTest, ActivationAwakesOnceAndEnablesEachTime) {
    GameObject* go = GameObject::Create("go");
    go->SetActive(false);
    go->AddComponent<Probe>();
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    go->SetActive(false);
    go->SetActive(true);
    // Of the three switches, the first gives Awake and OnEnable, the second OnDisable and the
    // third only OnEnable.
    EXPECT_EQ(Take(), (V{"go.Awake", "go.OnEnable", "go.OnDisable", "go.OnEnable"}));
    Frames(1);
    // Start comes once although the component was enabled twice before the frame.
    EXPECT_EQ(Take(), (V{"go.Start", "go.Update"}));
}

TEST_F(LifecycleTest, ParentActivationWakesChildrenInHierarchyOrder) {
    GameObject* parent = GameObject::Create("p");
    parent->SetActive(false);
    GameObject* a = GameObject::Create("a", &parent->transform());
    a->AddComponent<Probe>();
    GameObject::Create("b", &a->transform())->AddComponent<Probe>();
    GameObject::Create("c", &parent->transform())->AddComponent<Probe>();
    parent->SetActive(true);
    // The order is depth first: a, then its child b, and only then a's sibling c.
    EXPECT_EQ(Take(),
              (V{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable"}));
}

TEST_F(LifecycleTest, StartRunsBeforeFirstUpdateEvenWhenAddedDuringUpdate) {
    GameObject::Create("s")->AddComponent<Spawner>();
    Frames(1);
    // The new object wakes inside Spawner's Update, but its Start and first Update wait for the
    // next frame.
    EXPECT_EQ(Take(), (V{"late.Awake", "late.OnEnable"}));
    Frames(1);
    EXPECT_EQ(Take(), (V{"late.Start", "late.Update"}));
}

TEST_F(LifecycleTest, DisabledComponentWakesButStartsOnlyWhenEnabled) {
    GameObject* go = GameObject::Create("go");
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>();
    p->enabled = false;
    go->SetActive(true);
    Frames(1);
    // Awake depends on the object being active, not on `enabled`; OnEnable, Start and Update need
    // both.
    EXPECT_EQ(Take(), (V{"go.Awake"}));
    p->enabled = true;
    Frames(1);
    EXPECT_EQ(Take(), (V{"go.OnEnable", "go.Start", "go.Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredChildrenFirstAndRefsReadNull) {
    GameObject* parent = GameObject::Create("p");
    parent->AddComponent<Probe>();
    GameObject* child = GameObject::Create("c", &parent->transform());
    child->AddComponent<Probe>();
    Ref<GameObject> parentRef(parent);
    Ref<Probe> childProbe(child->GetComponent<Probe>());
    // Runs the wake-up and first callbacks now and throws their trace away, so the checks below
    // see only the destruction.
    Frames(1);
    Take();

    Destroy(parent);
    EXPECT_TRUE(parentRef) << "still alive until the end of the frame";
    EXPECT_TRUE(Take().empty());
    Frames(1);
    // Both objects still get their Update in the frame that destroys them. The child is then taken
    // down completely before its parent.
    EXPECT_EQ(Take(), (V{"p.Update", "c.Update", "c.OnDisable", "c.OnDestroy", "p.OnDisable",
                         "p.OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childProbe);
    EXPECT_EQ(childProbe.get(), nullptr);
    // An empty reference gives null through get() but throws through ->, so code may test it first
    // or let the error surface.
    EXPECT_THROW((void)childProbe->name(), NullReferenceError);
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsGameTime) {
    GameObject* go = GameObject::Create("go");
    Ref<GameObject> ref(go);
    // At 1/60 s a frame, 0.5 s is 30 frames: after 29, at 0.483 s, the object is still there, and
    // the next frame removes it.
    Destroy(go, 0.5f);
    Frames(29);
    EXPECT_TRUE(ref);
    Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DontDestroyOnLoadSurvivesSceneLoads) {
    Engine::Get().SetBuild({"a", "b"}, [](int i) {
        GameObject::Create(i == 0 ? "inA" : "inB");
        return true;
    });
    Engine::Get().LoadSceneNow(0);
    GameObject* keep = GameObject::Create("keep");
    DontDestroyOnLoad(*keep);
    Ref<GameObject> keepRef(keep), inA(GameObject::Find("inA"));
    // The load is only queued here, so scene 0 is still active on the next line and the frame
    // below carries it out.
    SceneManager::LoadScene(1);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0)
        << "loads wait for the end of the frame";
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "b");
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(inA);
    EXPECT_NE(GameObject::Find("inB"), nullptr);
}

TEST_F(LifecycleTest, BackgroundLoadReportsProgressThenReplacesTheScene) {
    Engine::Get().SetBuild({"a", "b"}, [](int i) {
        GameObject::Create(i == 0 ? "inA" : "inB");
        return true;
    });
    Engine::Get().LoadSceneNow(0);
    auto op = SceneManager::LoadSceneAsync("b");
    // Starts below any real progress, so a first report of 0 is accepted.
    float last = -1;
    int frames = 0;
    // The limit of 100 frames makes a load that never finishes a failed test, not a hang.
    while (!op->isDone() && frames < 100) {
        // The old scene has to stay in place for as long as the load is not done.
        EXPECT_NE(GameObject::Find("inA"), nullptr);
        Frames(1);
        ++frames;
        EXPECT_GE(op->progress(), last);
        last = op->progress();
    }
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
}

TEST_F(LifecycleTest, UnknownSceneIsALoggedErrorNotALoad) {
    Engine::Get().SetBuild({"a"}, [](int) { return true; });
    SceneManager::LoadScene(7);
    SceneManager::LoadScene("nope");
    // A queued load would happen in this frame. The index stays -1, which means that no scene was
    // ever loaded.
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, -1);
    EXPECT_TRUE(Log::Contains("Scene 7 could not be loaded: it is not in the build"));
    EXPECT_TRUE(Log::Contains("Scene 'nope' could not be loaded: it is not in the build"));
}

// The same request is made from Update, from a resumed routine and from a delayed call, since each
// runs game code from a different place in the frame.
TEST_F(LifecycleTest, SceneLoadedAtOnceFromGameCodeWaitsForTheFrameCleanup) {
    for (const char* from : {"Update", "routine", "delayed"}) {
        SCOPED_TRACE(from);
        // Clears the message of the previous pass, so the check at the end cannot be met by an old
        // line.
        Log::Clear();
        Engine::Get().SetBuild({"a", "b"}, [from](int i) {
            Trace().push_back(i == 0 ? "built a" : "built b");
            // `from` is set after the component is added but before the first frame, in time for
            // the Start that reads it.
            if (i == 0) GameObject::Create("switcher")->AddComponent<SceneSwitcher>()->from = from;
            return true;
        });
        ASSERT_TRUE(Engine::Get().LoadSceneNow(0));
        Take();
        // Stops as soon as scene 1 is active, and after three frames at the latest, since the
        // three ways may differ in when they fire.
        for (int f = 0; f < 3 && SceneManager::GetActiveScene().buildIndex != 1; ++f)
            Frames(1);
        // "goes on" before "built b" shows that the call returned first and the new scene was
        // built afterwards.
        EXPECT_EQ(Take(), (V{std::string(from) + " goes on in switcher", "built b"}));
        EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
        EXPECT_EQ(GameObject::Find("switcher"), nullptr);
        EXPECT_TRUE(
            Log::Contains("Scene 1 was asked for at once from inside game code; it loads at the "
                          "end of the frame"));
        Engine::Get().Reset();
    }
}

TEST_F(LifecycleTest, ResetFromGameCodeIsRefused) {
    GameObject::Create("resetter")->AddComponent<Resetter>();
    Frames(1);
    EXPECT_EQ(Take(), (V{"goes on in resetter"}));
    EXPECT_NE(GameObject::Find("resetter"), nullptr);
    EXPECT_TRUE(
        Log::Contains("Engine::Reset from inside game code is refused: it would destroy "
                      "the code that asked for it; reset between frames"));
}

TEST_F(LifecycleTest, ExceptionInCallbackIsLoggedAndTheFrameGoesOn) {
    // Created before the Probe, so its failing Update runs first and the Probe's Update shows that
    // the frame went on.
    GameObject::Create("t")->AddComponent<Thrower>();
    GameObject::Create("p")->AddComponent<Probe>();
    Frames(1);
    EXPECT_EQ(Take(), (V{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));
    ASSERT_FALSE(Log::Lines().empty());
    // The log line names the component type, the callback and the object, which is enough to find
    // the failing code.
    EXPECT_NE(Log::Lines()[0].text.find("Exception in Thrower.Update on 't'"), std::string::npos);
}

}  // namespace
}  // namespace ph::test
