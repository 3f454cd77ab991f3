#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Enum.h"

namespace ph {

// The kinds of level the publisher's analytics tell apart; the game reports only Regular.
PH_ENUM(VarrowLevelKind, Regular, Bonus, Tutorial)

// What a report says happened.
PH_ENUM(VarrowEvent, LevelStart, LevelComplete)

// One report as sent: its fields and the JSON line written for it.
struct VarrowReport {
    VarrowEvent event = VarrowEvent::LevelStart;
    VarrowLevelKind kind = VarrowLevelKind::Regular;
    int64_t level = 0;
    std::string custom;
    std::string line;
};

// The publisher's analytics SDK. It is started once at boot: listeners are added, then
// Initialize() is asked for, and the ready notice arrives on a later frame, as it would from a
// network service. Reports are appended as JSON lines to <data dir>/analytics.jsonl (data dir
// from Application::persistentDataPath(); none means memory only) and kept in memory.
class VarrowSdk {
  public:
    // Called when a report has been stored (true) or could not be written to its file (false).
    using Completion = std::function<void(bool stored)>;

    // The SDK's interface object.
    static VarrowSdk& Get();

    // `listener` runs once, in the routine phase of the frame after the SDK is ready (also when
    // it was added after that).
    void AddReadyListener(std::function<void()> listener);
    // Starts the SDK; the ready notice follows on the next frame. Later calls do nothing.
    void Initialize();
    // Initialize() was asked for and the ready notice has not arrived yet.
    bool isInitializing() const { return state_ == State::Initializing; }
    // The ready notice has arrived.
    bool isReady() const { return state_ == State::Ready; }

    // Level `level` of `kind` started. Reports are taken at any time, also before the SDK is
    // ready (the game itself waits for the notice); `onComplete`, if given, runs next frame.
    void ReportLevelStart(VarrowLevelKind kind, int64_t level, Completion onComplete = {},
                          std::string_view custom = "");
    // Level `level` of `kind` was completed; otherwise as ReportLevelStart.
    void ReportLevelComplete(VarrowLevelKind kind, int64_t level, Completion onComplete = {},
                             std::string_view custom = "");

    // Every report since start-up or the last reset, oldest first.
    const std::vector<VarrowReport>& reports() const { return reports_; }
    // Tests and the scenario runner: while held, the ready notice does not arrive (as when the
    // network is down at boot); letting go delivers a notice that was due on the next frame.
    void HoldReady(bool hold);
    bool isReadyHeld() const { return held_; }

    // Forgets listeners, reports, readiness and a hold; a notice on its way is dropped. (An
    // Engine::Reset also drops posted notices, so tests that reset the engine reset this too.)
    void ResetForTests();

  private:
    enum class State { Idle, Initializing, Ready };
    VarrowSdk() = default;
    void Report(VarrowEvent event, VarrowLevelKind kind, int64_t level, Completion onComplete,
                std::string_view custom);
    void Notify(std::vector<std::function<void()>> listeners);
    // Posts the ready notice for the next frame (or keeps it back while held).
    void PostReady();

    State state_ = State::Idle;
    bool held_ = false;
    bool readyDue_ = false;  // the notice came while held
    std::vector<std::function<void()>> listeners_;
    std::vector<VarrowReport> reports_;
    uint64_t generation_ = 0;  // posted work from before a reset checks this and drops itself
};

}  // namespace ph
