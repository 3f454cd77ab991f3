#pragma once
#include <cstdint>
#include <string>

#include "game/economy/NotificationSettingsStruct.h"
#include "platform/core/Core.h"
#include "platform/core/Event.h"
#include "platform/services/DateTime.h"
#include "platform/services/TimeSpan.h"

namespace ph {

// The player's lives: a count up to a maximum, one life back every `MinutesToRecover` minutes of
// real time (also while the app is closed), and infinite lives for a while on a grant. The state
// passes from scene to scene through the preference store: loaded at creation, saved whenever it
// changes and when the component goes with its scene.
class LivesManager : public Component {
    PH_COMPONENT(LivesManager)
  public:
    static constexpr const char* MAX_LIVES_SAVEKEY = "Tollek.Common.MaxLives";
    static constexpr const char* LIVES_SAVEKEY = "Tollek.Common.Lives";
    static constexpr const char* RECOVERY_TIME_SAVEKEY = "Tollek.Common.LivesRecoveryTime";
    static constexpr const char* INFINITE_LIVES_TIME_SAVEKEY =
        "Tollek.Common.InfiniteLivesStartTime";
    static constexpr const char* INFINITE_LIVES_MINUTES_SAVEKEY =
        "Tollek.Common.InfiniteLivesMinutes";
    static constexpr const char* LOCAL_NOTIF_KEY = "Tollek.TimeBasedLifeSystem";

    // Authoring switch; cleared at creation and without further effect.
    bool ResetPlayerPrefsOnPlay = false;
    // The maximum used when none is stored.
    int DefaultMaxLives = 5;
    // Minutes of real time per regained life.
    double MinutesToRecover = 30.0;
    // Shown as the remaining time while lives are full (empty: the time is shown instead).
    std::string CustomFullLivesText = "Full";
    // Remaining times above one hour read ">N hr" instead of hh:mm:ss.
    bool SimpleHourFormat = false;
    // Raised when the life count or the infinite state changes.
    Event OnLivesChanged;
    // Raised when the remaining time changes: every frame while a timer runs.
    Event OnRecoveryTimeChanged;
    // The current lives.
    int lives = 0;
    // When the current recovery period began (local date-time ticks).
    int64_t recoveryStartTime = kMinDateTicks;
    // Seconds until the next life; 0 while full.
    double secondsToNextLife = 0;
    // Seconds of infinite lives left; infinite lives are active while this is above 0.
    double remainingSecondsWithInfiniteLives = 0;
    // When the current infinite-lives grant began (local date-time ticks).
    int64_t infiniteLivesStartTime = kMinDateTicks;
    // Total minutes of the current infinite-lives grant.
    int infiniteLivesMinutes = 0;
    // The per-frame countdown runs.
    bool calculateSteps = false;
    // The app went to the background; the timers are worked out again when it comes back.
    bool applicationWasPaused = false;
    // The maximum number of lives (stored, else `DefaultMaxLives`).
    int MaxLives = 5;
    // What a local notification would say; none is ever scheduled.
    NotificationSettingsStruct LocalNotificationSettings;

    template <class V>
    void fields(V& v) {
        v("ResetPlayerPrefsOnPlay", ResetPlayerPrefsOnPlay);
        v("DefaultMaxLives", DefaultMaxLives);
        v("MinutesToRecover", MinutesToRecover);
        v("CustomFullLivesText", CustomFullLivesText);
        v("SimpleHourFormat", SimpleHourFormat);
        v("OnLivesChanged", OnLivesChanged);
        v("OnRecoveryTimeChanged", OnRecoveryTimeChanged);
        v("lives", lives);
        v("recoveryStartTime", recoveryStartTime);
        v("secondsToNextLife", secondsToNextLife);
        v("remainingSecondsWithInfiniteLives", remainingSecondsWithInfiniteLives);
        v("infiniteLivesStartTime", infiniteLivesStartTime);
        v("infiniteLivesMinutes", infiniteLivesMinutes);
        v("calculateSteps", calculateSteps);
        v("applicationWasPaused", applicationWasPaused);
        v("MaxLives", MaxLives);
        v("LocalNotificationSettings", LocalNotificationSettings);
        v.Property("Lives", [this] { return Lives(); });
        v.Property("LivesText", [this] { return LivesText(); });
        v.Property("SecondsToNextLife", [this] { return SecondsToNextLife(); });
        v.Property("CanPlay", [this] { return CanPlay(); });
        v.Property("HasMaxLives", [this] { return HasMaxLives(); });
        v.Property("HasInfiniteLives", [this] { return HasInfiniteLives(); });
        v.Property("RemainingTimeString", [this] { return RemainingTimeString(); });
        v.Property("SecondsToFullLives", [this] { return SecondsToFullLives(); });
    }
    template <class M>
    static void methods(M& m) {
        m("ConsumeLife", &LivesManager::ConsumeLife);
        m("GiveOneLife", &LivesManager::GiveOneLife);
        m("FillLives", &LivesManager::FillLives);
        m("AddLifeSlots", &LivesManager::AddLifeSlot);
        m("AddLifeSlotsAndFill", &LivesManager::AddLifeSlotAndFill);
        m("GiveInifinite", &LivesManager::GiveInifinite);
        m("ResetPlayerPrefs", &LivesManager::ResetPlayerPrefs);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // The current lives.
    int Lives() const { return lives; }
    // "∞" while infinite lives are active, otherwise the count.
    std::string LivesText() const;
    // Seconds until the next life.
    double SecondsToNextLife() const { return secondsToNextLife; }
    // At least one life is left.
    bool CanPlay() const { return lives > 0; }
    // Lives are at the maximum.
    bool HasMaxLives() const { return lives >= MaxLives; }
    // Infinite lives are active.
    bool HasInfiniteLives() const { return remainingSecondsWithInfiniteLives > 0; }
    // The remaining time as the HUD shows it: "Full", "mm:ss", "hh:mm:ss" or ">N hr".
    std::string RemainingTimeString() const;
    // Seconds until every life is back.
    double SecondsToFullLives() const;

    // Takes one life; true when the player may go on (always while infinite lives last).
    bool ConsumeLife();
    // One life more, up to the maximum.
    void GiveOneLife();
    // Lives to the maximum (not saved here).
    void FillLives();
    // Raises the maximum by `quantity`, filling the lives or starting the countdown.
    void AddLifeSlots(int quantity, bool fillLives);
    // AddLifeSlots(quantity, false) and AddLifeSlots(quantity, true), for bindings and scripts.
    void AddLifeSlot(int quantity) { AddLifeSlots(quantity, false); }
    void AddLifeSlotAndFill(int quantity) { AddLifeSlots(quantity, true); }
    // Grants infinite lives for `minutes` more minutes (saved with the next save).
    void GiveInifinite(int minutes);
    // Deletes the five stored keys and loads again as from an empty store.
    void ResetPlayerPrefs();

    // Local-notification hooks; no notification is ever scheduled.
    void scheduleNotification() {}
    void clearNotification() {}

  private:
    void notifyAll();
    void notifyLivesChanged();
    void notifyRecoveryTimeChanged();
    void resetSecondsToNextLife();
    void setSecondsToNextLifeToZero();
    void initTimer();
    void retrievePlayerPrefs();
    void savePlayerPrefs();
    TimeSpan calculateLifeRecovery();
    TimeSpan calculateRemainingInfiniteLivesTime() const;
    void stepRecoveryTime();
};

}  // namespace ph
