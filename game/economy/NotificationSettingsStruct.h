#pragma once
#include <string>

namespace ph {

// What a local notification about recovered lives would say. No notification is ever scheduled;
// the settings are kept so that a scene can author them.
struct NotificationSettingsStruct {
    // Whether the lives component may schedule a notification at all.
    bool AllowLocalNotifications = true;
    // The notification's action text (none by default).
    std::string AlertAction;
    // The notification's message.
    std::string AlertBody = "All lives have been recovered!";

    template <class V>
    void fields(V& v) {
        v("AllowLocalNotifications", AllowLocalNotifications);
        v("AlertAction", AlertAction);
        v("AlertBody", AlertBody);
    }
};

}  // namespace ph
