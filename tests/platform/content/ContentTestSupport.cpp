/*
 * Sets up what the content tests share: the Probe and Token types, a temporary content folder, and
 * helpers that read the engine and the log. Types must be registered before a folder is opened,
 * which ContentFixture does in SetUp. The folder lives as long as its ScratchContent.
 */
#include "tests/platform/content/ContentTestSupport.h"

#include <fstream>
#include <random>

namespace ph::test {

PH_DEFINE_COMPONENT(Probe)

void Probe::Awake() {
    Log::Info("Probe.Awake " + gameObject().name);
}

void RegisterTestTypes() {
    RegisterCoreTypes();
    TypeRegistry::Register<Probe>();
    Assets::RegisterKind(Token::kAssetKind,
                         [](const std::string&, const Json& def, LoadContext& ctx) {
                             auto t = std::make_shared<Token>();
                             LoadFields(def, *t, ctx, "token");
                             return t;
                         });
}

ScratchContent::ScratchContent() {
    std::random_device rd;
    auto base =
        std::filesystem::temp_directory_path() / ("pairhop-content-" + std::to_string(rd()));
    // Both folders are made here because Write opens a file and doesn't create directories.
    std::filesystem::create_directories(base / "scenes");
    std::filesystem::create_directories(base / "templates");
    dir_ = base.string();
}

ScratchContent::~ScratchContent() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(dir_, ec);
}

void ScratchContent::Write(const std::string& relativePath, const std::string& text) {
    std::ofstream(dir_ + "/" + relativePath) << text;
}

void ScratchContent::WriteBuild(const std::vector<std::string>& scenes) {
    Json build = {{"scenes", scenes}, {"layers", {{"8", "GridFloor"}, {"9", "NonWalkable"}}}};
    Write("build.json", build.dump(2));
}

size_t LiveObjects() {
    return Engine::Get().objectCount();
}

std::vector<std::string> LinesStartingWith(const std::string& prefix) {
    std::vector<std::string> out;
    // rfind with position 0 tries the start of the line only.
    for (const auto& l : Log::Lines())
        if (l.text.rfind(prefix, 0) == 0) out.push_back(l.text);
    return out;
}

}  // namespace ph::test
