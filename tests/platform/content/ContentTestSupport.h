#pragma once
// Component and asset types and a scratch content folder for the content tests.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/content/Content.h"
#include "platform/core/Core.h"

namespace ph::test {

PH_ENUM(Flavour, Plain, Salty, Sweet)

// A value shared by name, made from {"value": n}.
class Token : public Asset {
  public:
    static constexpr const char* kAssetKind = "token";
    int value = 0;
    std::shared_ptr<Token> next;  // another token, to check references between assets

    template <class V>
    void fields(V& v) {
        v("value", value);
        v("next", next);
    }
};

// A component with one field of every kind a file can set; its callbacks leave log lines.
class Probe : public Component {
    PH_COMPONENT(Probe)
  public:
    int count = 0;
    float speed = 1;
    std::string label;
    Flavour flavour = Flavour::Plain;
    Vector3 offset{0, 0, 0};
    std::vector<int> numbers;
    Ref<GameObject> target;
    Ref<Probe> other;
    TemplateRef<GameObject> spawn;
    std::shared_ptr<Token> token;
    Event onFire;

    template <class V>
    void fields(V& v) {
        v("count", count);
        v("speed", speed);
        v("label", label);
        v("flavour", flavour);
        v("offset", offset);
        v("numbers", numbers);
        v("target", target);
        v("other", other);
        v("spawn", spawn);
        v("token", token);
        v("onFire", onFire);
    }
    template <class M>
    static void methods(M& m) {
        m("Fire", &Probe::Fire);
        m("Add", &Probe::Add);
    }

    void Awake() override;
    void Fire() { onFire.Invoke(); }
    void Add(int n) { count += n; }
};

// Registers Probe and the token asset kind.
void RegisterTestTypes();

// A content folder in a fresh temporary directory, written file by file.
class ScratchContent {
  public:
    ScratchContent();
    ~ScratchContent();
    void Write(const std::string& relativePath, const std::string& text);
    // A build.json listing `scenes` with the layers 8 "GridFloor" and 9 "NonWalkable".
    void WriteBuild(const std::vector<std::string>& scenes);
    const std::string& dir() const { return dir_; }

  private:
    std::string dir_;
};

// A fresh engine with the test types and a scratch content folder; the content is closed and the
// engine emptied after each test. Fixtures that need more call ContentFixture::SetUp first.
template <class Base = ::testing::Test>
class ContentFixture : public Base {
  protected:
    void SetUp() override {
        Engine::Get().Reset();
        Log::Clear();
        RegisterTestTypes();
    }
    void TearDown() override {
        Content::Close();
        Engine::Get().Reset();
    }
    ScratchContent files;
};

// Number of objects the engine holds that are not null.
size_t LiveObjects();
// Lines logged since start-up whose text starts with `prefix`.
std::vector<std::string> LinesStartingWith(const std::string& prefix);

}  // namespace ph::test
