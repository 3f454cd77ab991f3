#pragma once
#include "platform/core/Fields.h"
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

    // The camera sizes a session may ask: 0 (keep the size) or from kMinCamSize to kMaxCamSize.
    static constexpr float kMinCamSize = 0.1f, kMaxCamSize = 10000;
    static bool CamSizeAllowed(float size) {
        return size == 0 || (size >= kMinCamSize && size <= kMaxCamSize);
    }
    // A written camera size outside CamSizeAllowed is a content error.
    void CheckLoaded(const Json& in, LoadContext& ctx) const {
        if (in.contains("camSize") && in["camSize"].is_number() && !CamSizeAllowed(camSize))
            ctx.ErrorAt("camSize", in["camSize"].dump() +
                                       " is not a camera size (0 keeps the size, else 0.1 to "
                                       "10000)");
    }
};

}  // namespace ph
