#pragma once
#include <string>

#include "platform/core/Core.h"

namespace ph {

class HomeMapNode;
class RectTransform;
class Text;

// The home scene's map of every level: the grid levels in rows that wind back and forth (left to
// right, then right to left) joined by a path, then a row of the passenger levels, each a
// HomeMapNode copied from `nodeTemplate` and shown as the saved progress says (HomeProgress).
// The play button opens the level to play now; a tap on a level that cannot be played says why
// in `notice` for a moment.
class HomeMap : public Component {
    PH_COMPONENT(HomeMap)
  public:
    TemplateRef<GameObject> nodeTemplate;     // one level's button (a HomeMapNode)
    Ref<RectTransform> levels;                // the grid levels are laid out round its middle
    Ref<RectTransform> passengers;            // the passenger levels are laid out round its middle
    int columns = 4;                          // grid levels in a row
    Vector2 spacing{220, 190};                // from one grid level to the next, canvas units
    float passengerSpacing = 180;             // from one passenger level to the next
    float pathWidth = 22;                     // the path between grid levels, canvas units
    Color pathColor{0.80f, 0.84f, 0.87f, 1};  // the path towards levels not won yet
    Color wonPathColor{0.18f, 0.62f, 0.36f, 1};  // the path between won levels
    Ref<Text> playLabel;                         // the play button's words ("PLAY LEVEL n")
    Ref<Text> notice;        // why a tapped level cannot be played; hidden until then
    float noticeTime = 2.5;  // seconds the notice shows
    int currentLevel = 0;    // the grid level the play button opens

    template <class V>
    void fields(V& v) {
        v("nodeTemplate", nodeTemplate);
        v("levels", levels);
        v("passengers", passengers);
        v("columns", columns);
        v("spacing", spacing);
        v("passengerSpacing", passengerSpacing);
        v("pathWidth", pathWidth);
        v("pathColor", pathColor);
        v("wonPathColor", wonPathColor);
        v("playLabel", playLabel);
        v("notice", notice);
        v("noticeTime", noticeTime);
        v("currentLevel", currentLevel);
    }
    template <class M>
    static void methods(M& m) {
        m("PlayCurrent", &HomeMap::PlayCurrent);
        m("HideNotice", &HomeMap::HideNotice);
    }

    void Awake() override;

    // Opens the grid level to play now (the play button).
    void PlayCurrent();
    // Says why the level of `node` cannot be played now.
    void ExplainClosed(const HomeMapNode& node);
    // Hides the notice.
    void HideNotice();

  private:
    HomeMapNode* AddNode(RectTransform& parent, int scene, Vector2 at);
    void AddPath(Vector2 from, Vector2 to, bool won);
};

}  // namespace ph
