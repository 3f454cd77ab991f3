/*
 * Stores how one level stands, shows it as colours and marks, and answers the tap from the same
 * stored values. Show writes the scene, the mode and the state; Playable and Play read them back,
 * so the look and the tap agree. A tap ends either in a scene load or in the map's explanation.
 */
#include "game/home/HomeMapNode.h"

#include <string>

#include "game/home/HomeMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ph {

PH_DEFINE_COMPONENT(HomeMapNode)

void HomeMapNode::Show(int buildIndex, bool passengerLevel, HomeLevelState levelState) {
    scene = buildIndex;
    isPassengerLevel = passengerLevel;
    state = levelState;
    if (number) {
        number->text = std::to_string(buildIndex);
        number->color = state == HomeLevelState::NotReached ? notReachedNumberColor : numberColor;
    }
    if (face) {
        switch (state) {
            case HomeLevelState::NotReached:
                face->color = notReachedColor;
                break;
            case HomeLevelState::Current:
                face->color = currentColor;
                break;
            case HomeLevelState::Won:
                // A won passenger level keeps openColor, as it can still be played; only its tick
                // tells it from an open one.
                face->color = passengerLevel ? openColor : wonColor;
                break;
            case HomeLevelState::Open:
                face->color = openColor;
                break;
        }
    }
    if (wonMark) wonMark->SetActive(state == HomeLevelState::Won);
    if (currentMark) currentMark->SetActive(state == HomeLevelState::Current);
}

bool HomeMapNode::Playable() const {
    // A won grid level fails this test, so tapping it brings the notice and not a replay.
    return isPassengerLevel || state == HomeLevelState::Current;
}

void HomeMapNode::Play() {
    if (Playable()) {
        SceneManager::LoadScene(scene);
        return;
    }
    if (HomeMap* map = FindObjectOfType<HomeMap>()) map->ExplainClosed(*this);
}

}  // namespace ph
