#pragma once
#include "platform/core/Ref.h"

namespace ph {

class GameObject;

// One session of a level: its template, the camera size it wants (0 keeps the size), hard or not.
struct SessionDic {
    Ref<GameObject> session;  // the session's object in the scene; its children are the cells
    // The main camera's orthographic size for the session; 0 keeps the current size.
    float camSize = 0;
    bool isHard = false;  // a hard session: the HUD shows the hard-level banner

    template <class V>
    void fields(V& v) {
        v("session", session);
        v("camSize", camSize);
        v("isHard", isHard);
    }
};

}  // namespace ph
