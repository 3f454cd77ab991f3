/*
 * Builds the home map once, in Awake: HomeProgress gives the current level and each level's state,
 * LevelScenes says which build numbers are grid levels, and copies of nodeTemplate are placed for
 * them and for the passenger levels. The current level read there is kept and used again by the
 * play button's label, PlayCurrent and the notice texts. Without a node template only the label
 * and the hidden notice are set up.
 */
#include "game/home/HomeMap.h"

#include <algorithm>
#include <vector>

#include "game/flow/HomeProgress.h"
#include "game/flow/LevelScenes.h"
#include "game/home/HomeMapNode.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ph {

PH_DEFINE_COMPONENT(HomeMap)

namespace {
// The place of the i-th of `count` items in rows of `columns`, round the middle, rows winding
// back and forth, top row first.
Vector2 WindingPlace(int i, int count, int columns, Vector2 spacing) {
    // Rows are rounded up, and odd rows run backwards so that neighbours in the list stay next to
    // each other. With 7 items in 3 columns there are 3 rows: item 2 ends the top row on the
    // right, and item 3 moves from column 0 to column 2, right beneath it. Columns must be at
    // least 1.
    const int rows = (count + columns - 1) / columns;
    const int row = i / columns;
    int column = i % columns;
    if (row % 2 == 1) column = columns - 1 - column;
    return {(float(column) - float(columns - 1) / 2) * spacing.x,
            (float(rows - 1) / 2 - float(row)) * spacing.y};
}
}  // namespace

void HomeMap::Awake() {
    if (notice) notice->gameObject().SetActive(false);
    currentLevel = HomeProgress::CurrentLevel();
    if (playLabel) playLabel->text = "PLAY LEVEL " + std::to_string(currentLevel);
    if (!nodeTemplate) return;

    std::vector<int> grid;
    for (int scene = 1; scene <= LevelScenes::Last(); ++scene)
        if (LevelScenes::IsLevel(scene)) grid.push_back(scene);
    const int count = int(grid.size());
    const int perRow = std::max(1, columns);
    // A stretch of path takes the won colour once the level at its far end is reached: with level
    // 4 current, the bar from 3 to 4 has it, and the one from 4 to 5 only when all levels are won.
    if (levels) {
        // The path first, so the discs stand on it.
        for (int i = 0; i + 1 < count; ++i)
            AddPath(WindingPlace(i, count, perRow, spacing),
                    WindingPlace(i + 1, count, perRow, spacing),
                    HomeProgress::LevelState(grid[size_t(i + 1)]) != HomeLevelState::NotReached);
        for (int i = 0; i < count; ++i) {
            const int scene = grid[size_t(i)];
            if (HomeMapNode* node =
                    AddNode(*levels, scene, WindingPlace(i, count, perRow, spacing)))
                node->Show(scene, false, HomeProgress::LevelState(scene));
        }
    }
    if (passengers) {
        const std::vector<int> modes = HomeProgress::PassengerLevels();
        // Centres the row on the parent: three levels spaced 200 apart stand at -200, 0 and 200.
        const float first = -float(modes.size() - 1) / 2 * passengerSpacing;
        for (size_t i = 0; i < modes.size(); ++i) {
            const std::string* name = Engine::Get().SceneNameOf(modes[i]);
            HomeMapNode* node =
                AddNode(*passengers, modes[i], {first + float(i) * passengerSpacing, 0});
            if (node && name) node->Show(modes[i], true, HomeProgress::PassengerLevelState(*name));
        }
    }
}

// A copy of the node template named after the level's scene, so scripts and the testers' eyes
// find it by the name they know.
HomeMapNode* HomeMap::AddNode(RectTransform& parent, int scene, Vector2 at) {
    GameObject* copy = Instantiate(*nodeTemplate, &parent.transform());
    if (const std::string* name = Engine::Get().SceneNameOf(scene)) copy->name = *name;
    if (auto* rt = copy->GetComponent<RectTransform>()) rt->SetAnchoredPosition(at);
    return copy->GetComponent<HomeMapNode>();
}

// A straight bar from one disc's middle to the next one's.
void HomeMap::AddPath(Vector2 from, Vector2 to, bool won) {
    GameObject* piece = GameObject::Create("Path", &levels->transform());
    piece->layer = levels->gameObject().layer;
    auto* rt = piece->AddComponent<RectTransform>();
    const Vector2 middle = (from + to) * 0.5f;
    // The next disc may lie to the left or below, so the difference is made positive. Neighbours
    // share a row or a column, which leaves one side at 0; pathWidth fills that side in as the
    // bar's thickness.
    const Vector2 span = glm::abs(to - from);
    rt->sizeDelta = {std::max(span.x, pathWidth), std::max(span.y, pathWidth)};
    rt->SetAnchoredPosition(middle);
    auto* image = piece->AddComponent<Image>();
    image->color = won ? wonPathColor : pathColor;
    // The bars are decoration and must not catch touches.
    image->raycastTarget = false;
}

void HomeMap::PlayCurrent() {
    SceneManager::LoadScene(currentLevel);
}

void HomeMap::ExplainClosed(const HomeMapNode& node) {
    if (!notice) return;
    notice->text = node.state == HomeLevelState::Won
                       ? "Level " + std::to_string(node.scene) + " is won: play level " +
                             std::to_string(currentLevel)
                       : "Win level " + std::to_string(currentLevel) + " first";
    notice->gameObject().SetActive(true);
    // A hide still pending from an earlier notice is dropped, so the new text gets its full
    // noticeTime.
    CancelInvoke("HideNotice");
    Invoke("HideNotice", noticeTime);
}

void HomeMap::HideNotice() {
    if (notice) notice->gameObject().SetActive(false);
}

}  // namespace ph
