#pragma once
#include "platform/core/Ref.h"

namespace ph {

class GameObject;

// One session of a level: its template, the camera size it wants (0 keeps the size), hard or not.
struct SessionDic {
    Ref<GameObject> session;
    float camSize = 0;
    bool isHard = false;

    template <class V>
    void fields(V& v) {
        v("session", session);
        v("camSize", camSize);
        v("isHard", isHard);
    }
};

}  // namespace ph
