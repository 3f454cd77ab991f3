#pragma once
#include "game/flow/HomeProgress.h"
#include "platform/core/Core.h"

namespace ph {

class Image;
class Text;

// One level on the home map: a disc with the level's number, coloured by how the level stands,
// a tick once it is won and a pulsing ring round the level to play now. A tap plays the level
// when it may be played (the current grid level, any passenger level); otherwise the map says
// why not.
class HomeMapNode : public Component {
    PH_COMPONENT(HomeMapNode)
  public:
    int scene = 0;                                        // the build number the tap opens
    bool isPassengerLevel = false;                        // a level of the passenger mode
    HomeLevelState state = HomeLevelState::NotReached;    // how the level stands
    Ref<Image> face;                                      // the disc, in the state's colour
    Ref<Text> number;                                     // the level's number
    Ref<GameObject> wonMark;                              // the tick of a won level
    Ref<GameObject> currentMark;                          // the ring round the level to play now
    Color notReachedColor{0.80f, 0.84f, 0.87f, 1};        // disc of a level not reached yet
    Color currentColor{1.0f, 0.70f, 0.22f, 1};            // disc of the level to play now
    Color wonColor{0.18f, 0.62f, 0.36f, 1};               // disc of a won grid level
    Color openColor{0.29f, 0.56f, 0.85f, 1};              // disc of a passenger level
    Color numberColor{1, 1, 1, 1};                        // the number on a reached level
    Color notReachedNumberColor{0.53f, 0.58f, 0.63f, 1};  // the number on a level not reached

    template <class V>
    void fields(V& v) {
        v("scene", scene);
        v("isPassengerLevel", isPassengerLevel);
        v("state", state);
        v("face", face);
        v("number", number);
        v("wonMark", wonMark);
        v("currentMark", currentMark);
        v("notReachedColor", notReachedColor);
        v("currentColor", currentColor);
        v("wonColor", wonColor);
        v("openColor", openColor);
        v("numberColor", numberColor);
        v("notReachedNumberColor", notReachedNumberColor);
    }
    template <class M>
    static void methods(M& m) {
        m("Play", &HomeMapNode::Play);
    }

    // Shows level `buildIndex` as standing in `levelState`.
    void Show(int buildIndex, bool passengerLevel, HomeLevelState levelState);
    // Whether a tap plays the level: the current grid level and every passenger level.
    bool Playable() const;
    // The tap: opens the level, or has the map say why it does not.
    void Play();
};

}  // namespace ph
