/*
 * Keeps a life count that refills by wall-clock time. Awake loads the stored state, Start turns
 * the stored start times into countdowns through initTimer, and Update then lowers those
 * countdowns by frame time until a life is due. A pause stops the stepping, and resuming works the
 * countdowns out from the clock again, which credits the periods missed. Infinite lives take
 * precedence: while their seconds are above zero, consuming costs nothing and the recovery
 * countdown stands still. Listeners get bare events and read the new values through the getters.
 */
#include "game/economy/LivesManager.h"

#include <cmath>
#include <optional>

#include "platform/prefs/Prefs.h"
#include "platform/services/LocalClock.h"
#include "platform/services/NumberText.h"

namespace ph {

PH_DEFINE_COMPONENT(LivesManager)

namespace {

// A stored date-time: its decimal tick text, or nothing when the text is not a number.
std::optional<int64_t> StoredTicks(const char* key) {
    std::string text = Prefs::GetString(key);
    int64_t ticks = 0;
    if (!TryParseInt64(text, ticks)) {
        Log::Warning(std::string("LivesManager: the stored ") + key + " \"" + text +
                     "\" is not a tick count; it is read as missing");
        return std::nullopt;
    }
    return ticks;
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
    // A stock already recovering keeps its start time and progress. A full one has no running
    // period, so the new empty slot needs one that begins now.
    if (lives < MaxLives || HasInfiniteLives()) {
        MaxLives += quantity;
    } else {
        recoveryStartTime = LocalClock::Now();
        resetSecondsToNextLife();
        MaxLives += quantity;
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
        // FillLives does nothing once infinite lives are active, so it has to run before the
        // seconds are added below.
        FillLives();
        infiniteLivesStartTime = LocalClock::Now();
    }
    // Extending a running grant keeps its start and raises only the minutes: 30 minutes given 15
    // more become 45 from the same start, the form calculateRemainingInfiniteLivesTime works from.
    infiniteLivesMinutes += minutes;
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

void LivesManager::retrievePlayerPrefs() {
    // Makes HasInfiniteLives false, so that the FillLives call at the end of this method can take
    // effect.
    remainingSecondsWithInfiniteLives = 0;
    MaxLives =
        Prefs::HasKey(MAX_LIVES_SAVEKEY) ? Prefs::GetInt(MAX_LIVES_SAVEKEY) : DefaultMaxLives;

    // A start time and its companion value count only as a pair. If either key is missing or the
    // ticks do not parse, both fall back: to no grant here, and to full lives with a start of now
    // below.
    std::optional<int64_t> infiniteStart;
    if (Prefs::HasKey(INFINITE_LIVES_TIME_SAVEKEY) && Prefs::HasKey(INFINITE_LIVES_MINUTES_SAVEKEY))
        infiniteStart = StoredTicks(INFINITE_LIVES_TIME_SAVEKEY);
    infiniteLivesStartTime = infiniteStart.value_or(kMinDateTicks);
    infiniteLivesMinutes = infiniteStart ? Prefs::GetInt(INFINITE_LIVES_MINUTES_SAVEKEY) : 0;

    std::optional<int64_t> recoveryStart;
    if (Prefs::HasKey(LIVES_SAVEKEY) && Prefs::HasKey(RECOVERY_TIME_SAVEKEY))
        recoveryStart = StoredTicks(RECOVERY_TIME_SAVEKEY);
    lives = recoveryStart ? Prefs::GetInt(LIVES_SAVEKEY) : MaxLives;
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
        int credited = 0;
        // With 30-minute periods, 2 of 5 lives and 70 minutes elapsed, two passes give 4 lives and
        // leave 10 minutes; the start moves on by 60 minutes and the result is 20 minutes.
        while (elapsed >= MinutesToRecover) {
            ++lives;
            ++credited;
            elapsed -= MinutesToRecover;
            // Time beyond the last missing life is not banked; ConsumeLife sets a new start when a
            // full stock is next spent.
            if (lives >= MaxLives) break;
        }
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
