#include "game/economy/LivesManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "game/flow/StoredNumbers.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/LocalClock.h"
#include "platform/services/NumberText.h"

namespace ph {

PH_DEFINE_COMPONENT(LivesManager)

namespace {

constexpr const char* kReader = "LivesManager";

// A stored date-time: its decimal tick text, or nothing when the text is not a number.
std::optional<int64_t> StoredTicks(const char* key) {
    std::string text = Prefs::GetString(key);
    int64_t ticks = 0;
    if (!TryParseInt64(text, ticks)) {
        ReadAsMissing(kReader, key, "\"" + Log::Excerpt(text) + "\" is not a tick count");
        return std::nullopt;
    }
    return ticks;
}

// A stored count from 0 up: nothing when the key is missing, holds another kind (a damaged or
// hand-edited store) or a negative number.
std::optional<int> StoredCount(const char* key) {
    return StoredInt(kReader, key, 0);
}

// a + b, stopping at 0 and at the largest int instead of overflowing.
int AddCount(int a, int b) {
    return static_cast<int>(
        std::clamp<int64_t>(int64_t{a} + b, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void LivesManager::Awake() {
    if (FindObjectsOfType<LivesManager>(true).size() > 1)
        Log::Error("More than one LivesManager found in scene.");
    ResetPlayerPrefsOnPlay = false;
    retrievePlayerPrefs();
}

void LivesManager::Start() {
    initTimer();
}

void LivesManager::Update() {
    if (calculateSteps) stepRecoveryTime();
}

void LivesManager::OnApplicationPause(bool paused) {
    if (paused) {
        calculateSteps = false;
        applicationWasPaused = true;
    } else if (applicationWasPaused) {
        applicationWasPaused = false;
        initTimer();
    }
}

void LivesManager::OnDestroy() {
    // Also stores changes that were not saved when made, such as an infinite-lives grant.
    savePlayerPrefs();
}

std::string LivesManager::LivesText() const {
    return HasInfiniteLives() ? "∞" : std::to_string(lives);
}

std::string LivesManager::RemainingTimeString() const {
    if (!HasInfiniteLives() && lives >= MaxLives && !CustomFullLivesText.empty())
        return CustomFullLivesText;
    TimeSpan span = TimeSpan::FromSeconds(HasInfiniteLives() ? remainingSecondsWithInfiniteLives
                                                             : secondsToNextLife);
    std::string text = span.ToString();
    // The span prints as hh:mm:ss, so 754 seconds, "00:12:34", gives "12:34"; the fixed length
    // also drops anything after the seconds.
    if (span.TotalHours() <= 1) return text.substr(3, 5);
    if (!SimpleHourFormat) return text.substr(0, 8);
    // Halves go to the even neighbour (2.5 hours read ">2 hr", 3.5 hours ">4 hr").
    float hours = std::nearbyint(static_cast<float>(span.TotalHours()));
    return ">" + std::to_string(static_cast<int64_t>(hours)) + " hr";
}

double LivesManager::SecondsToFullLives() const {
    // A full stock is zero seconds from full (the sum alone would be one period below zero).
    if (lives >= MaxLives) return 0;
    // The running countdown covers one missing life and each further one costs a full period: with
    // 3 of 5 lives, 30 minutes per life and 600 seconds to go, 600 + 1800 * 1 = 2400.
    return secondsToNextLife + MinutesToRecover * 60 * (MaxLives - lives - 1);
}

bool LivesManager::ConsumeLife() {
    if (HasInfiniteLives()) return true;
    if (lives <= 0) return false;
    // Tested before the decrement, while the old count still tells whether a period is running. A
    // life spent during a running period leaves the countdown alone, so the time already waited is
    // kept.
    if (lives >= MaxLives) {
        // A full stock starts recovering now.
        recoveryStartTime = LocalClock::Now();
        resetSecondsToNextLife();
    }
    --lives;
    notifyLivesChanged();
    savePlayerPrefs();
    return true;
}

void LivesManager::GiveOneLife() {
    if (lives >= MaxLives || HasInfiniteLives()) return;
    ++lives;
    // stepRecoveryTime ends a period through this method, so the stored start must move to now;
    // otherwise the next calculation from the clock would credit the same life again.
    recoveryStartTime = LocalClock::Now();
    savePlayerPrefs();
    notifyAll();
}

void LivesManager::FillLives() {
    if (HasInfiniteLives()) return;
    lives = MaxLives;
    setSecondsToNextLifeToZero();
    notifyAll();
}

void LivesManager::AddLifeSlots(int quantity, bool fillLives) {
    if (lives < MaxLives || HasInfiniteLives()) {
        MaxLives = AddCount(MaxLives, quantity);
    } else {
        recoveryStartTime = LocalClock::Now();
        resetSecondsToNextLife();
        MaxLives = AddCount(MaxLives, quantity);
    }
    if (fillLives)
        FillLives();
    else
        savePlayerPrefs();
    initTimer();
}

void LivesManager::GiveInifinite(int minutes) {
    if (minutes <= 0) return;
    if (!HasInfiniteLives()) {
        FillLives();
        infiniteLivesStartTime = LocalClock::Now();
    }
    infiniteLivesMinutes = AddCount(infiniteLivesMinutes, minutes);
    remainingSecondsWithInfiniteLives += minutes * 60.0;
    notifyAll();
}

void LivesManager::ResetPlayerPrefs() {
    Prefs::DeleteKey(MAX_LIVES_SAVEKEY);
    Prefs::DeleteKey(RECOVERY_TIME_SAVEKEY);
    Prefs::DeleteKey(LIVES_SAVEKEY);
    Prefs::DeleteKey(INFINITE_LIVES_TIME_SAVEKEY);
    Prefs::DeleteKey(INFINITE_LIVES_MINUTES_SAVEKEY);
    retrievePlayerPrefs();
}

void LivesManager::notifyAll() {
    notifyRecoveryTimeChanged();
    notifyLivesChanged();
}

void LivesManager::notifyLivesChanged() {
    OnLivesChanged.Invoke();
}

void LivesManager::notifyRecoveryTimeChanged() {
    OnRecoveryTimeChanged.Invoke();
}

void LivesManager::resetSecondsToNextLife() {
    secondsToNextLife = MinutesToRecover * 60;
    notifyRecoveryTimeChanged();
}

void LivesManager::setSecondsToNextLifeToZero() {
    secondsToNextLife = 0;
    notifyRecoveryTimeChanged();
}

void LivesManager::initTimer() {
    // Worked out first because it decides whether recovery is looked at: while a grant lasts, no
    // period is credited here.
    remainingSecondsWithInfiniteLives = calculateRemainingInfiniteLivesTime().TotalSeconds();
    if (!(remainingSecondsWithInfiniteLives > 0))
        secondsToNextLife = calculateLifeRecovery().TotalSeconds();
    calculateSteps = true;
    notifyAll();
}

// A key of the wrong kind, a negative count or a tick text that is not a number reads as
// missing (with a warning), so a damaged store gives the player a full stock rather than a lives
// system stuck at nothing.
void LivesManager::retrievePlayerPrefs() {
    remainingSecondsWithInfiniteLives = 0;
    MaxLives = StoredCount(MAX_LIVES_SAVEKEY).value_or(DefaultMaxLives);

    std::optional<int64_t> infiniteStart;
    std::optional<int> minutes = StoredCount(INFINITE_LIVES_MINUTES_SAVEKEY);
    if (minutes && Prefs::HasKey(INFINITE_LIVES_TIME_SAVEKEY))
        infiniteStart = StoredTicks(INFINITE_LIVES_TIME_SAVEKEY);
    infiniteLivesStartTime = infiniteStart.value_or(kMinDateTicks);
    infiniteLivesMinutes = infiniteStart ? *minutes : 0;

    std::optional<int64_t> recoveryStart;
    std::optional<int> stored = StoredCount(LIVES_SAVEKEY);
    if (stored && Prefs::HasKey(RECOVERY_TIME_SAVEKEY))
        recoveryStart = StoredTicks(RECOVERY_TIME_SAVEKEY);
    lives = recoveryStart ? *stored : MaxLives;
    recoveryStartTime = recoveryStart.value_or(LocalClock::Now());

    if (lives > MaxLives) FillLives();
}

void LivesManager::savePlayerPrefs() {
    Prefs::SetInt(MAX_LIVES_SAVEKEY, MaxLives);
    Prefs::SetInt(LIVES_SAVEKEY, lives);
    // Tick counts are 64-bit, so they are stored as decimal text, which StoredTicks parses back.
    Prefs::SetString(RECOVERY_TIME_SAVEKEY, FormatInt64(recoveryStartTime));
    Prefs::SetString(INFINITE_LIVES_TIME_SAVEKEY, FormatInt64(infiniteLivesStartTime));
    Prefs::SetInt(INFINITE_LIVES_MINUTES_SAVEKEY, infiniteLivesMinutes);
    if (PrefsResult r = Prefs::Flush(); !r.ok)
        Log::Error("Could not save LivesManager preferences: " + r.error);
}

// Credits every whole recovery period that passed since the recovery start. The stored start
// moves on by the credited periods (start + n x period), so the part of a period already waited
// survives a scene change or a restart of the app.
TimeSpan LivesManager::calculateLifeRecovery() {
    const int64_t now = LocalClock::Now();
    double elapsed = TimeSpan::Between(recoveryStartTime, now).TotalMinutes();
    if (lives < MaxLives) {
        // Whole periods, up to the missing lives (counted, not looped: a maximum near the
        // largest int with a tiny period would take billions of steps). A period of 0 or less
        // credits every missing life at once.
        const int missing = MaxLives - lives;
        double periods = MinutesToRecover > 0          ? std::floor(elapsed / MinutesToRecover)
                         : elapsed >= MinutesToRecover ? missing
                                                       : 0;
        const int credited = periods >= missing ? missing : periods > 0 ? int(periods) : 0;
        lives += credited;
        elapsed -= MinutesToRecover * credited;
        if (credited > 0)
            recoveryStartTime =
                (TimeSpan(recoveryStartTime) + TimeSpan::FromMinutes(MinutesToRecover * credited))
                    .Ticks();
    }
    savePlayerPrefs();
    return lives < MaxLives ? TimeSpan::FromMinutes(MinutesToRecover - elapsed) : TimeSpan::Zero();
}

TimeSpan LivesManager::calculateRemainingInfiniteLivesTime() const {
    // A 45-minute grant begun 10 minutes ago has 35 minutes left. Zero minutes, the state without
    // a grant, gives zero for any past start.
    double elapsed = TimeSpan::Between(infiniteLivesStartTime, LocalClock::Now()).TotalMinutes();
    if (elapsed < infiniteLivesMinutes)
        return TimeSpan::FromMinutes(infiniteLivesMinutes - elapsed);
    return TimeSpan::Zero();
}

void LivesManager::stepRecoveryTime() {
    const double dt = Time::deltaTime();
    if (HasInfiniteLives()) {
        remainingSecondsWithInfiniteLives -= dt;
        if (remainingSecondsWithInfiniteLives < 0) {
            remainingSecondsWithInfiniteLives = 0;
            infiniteLivesMinutes = 0;
            infiniteLivesStartTime = kMinDateTicks;
            notifyLivesChanged();
        }
        notifyRecoveryTimeChanged();
    } else if (lives < MaxLives) {
        // Counting down and giving the life are separate branches, so the life arrives on the
        // frame after the countdown reaches zero.
        if (secondsToNextLife > 0) {
            secondsToNextLife -= dt;
            notifyRecoveryTimeChanged();
        } else {
            GiveOneLife();
            notifyLivesChanged();
            // GiveOneLife leaves secondsToNextLife as it is; without a new period set here, the
            // next frame would give another life.
            if (lives < MaxLives)
                resetSecondsToNextLife();
            else
                setSecondsToNextLifeToZero();
        }
    }
}

}  // namespace ph
