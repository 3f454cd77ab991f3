/*
 * Records level reports in memory and as JSON lines in a file, and tells listeners when the SDK
 * has become ready. Readiness moves from Idle through Initializing to Ready, the last step taken
 * by work posted to the engine. Listeners and completions are called from posted work too, not
 * inside the call that supplied them. Each posted task carries the generation it was made in and
 * does nothing if a reset has happened since.
 */
#include "platform/services/VarrowSdk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/DateTime.h"
#include "platform/services/LocalClock.h"

namespace ph {
namespace {

constexpr const char* kFileName = "analytics.jsonl";

// Appends one line in a single write, so lines from a crashed run are whole or missing.
bool AppendLine(const std::string& folder, const std::string& line) {
    const std::string path = folder + "/" + kFileName;
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    // The folder is created only when the open shows it is missing. The error code is ignored
    // because the second open reports a failure anyway.
    if (fd < 0 && errno == ENOENT) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    }
    if (fd < 0) {
        Log::Warning("Analytics report not written to '" + path + "': " + std::strerror(errno));
        return false;
    }
    const std::string text = line + "\n";
    ssize_t n = 0;
    // A signal can interrupt the write before any byte is stored, so that case is retried.
    do {
        n = ::write(fd, text.data(), text.size());
    } while (n < 0 && errno == EINTR);
    // Saved now because close() may overwrite errno before the warning uses it.
    const int err = errno;
    ::close(fd);
    if (n != static_cast<ssize_t>(text.size())) {
        Log::Warning("Analytics report not written to '" + path +
                     "': " + (n < 0 ? std::strerror(err) : "short write"));
        return false;
    }
    return true;
}

// A listener's failure is logged and must not keep the others (or the frame) from running.
template <class F>
void Guarded(const char* what, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in analytics ") + what + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in analytics ") + what + ": unknown exception");
    }
}

}  // namespace

VarrowSdk& VarrowSdk::Get() {
    static VarrowSdk sdk;
    return sdk;
}

void VarrowSdk::AddReadyListener(std::function<void()> listener) {
    if (!listener) return;
    if (state_ != State::Ready) {
        listeners_.push_back(std::move(listener));
        return;
    }
    // Wrapped in a one-element list so that a late listener goes through the same guarded Notify()
    // as the early ones.
    std::vector<std::function<void()>> late;
    late.push_back(std::move(listener));
    Engine::Get().Post([this, gen = generation_, late = std::move(late)]() mutable {
        if (gen == generation_) Notify(std::move(late));
    });
}

void VarrowSdk::Initialize() {
    // Also protects against a second ready notice, as only the first call gets past Idle.
    if (state_ != State::Idle) return;
    state_ = State::Initializing;
    PostReady();
}

void VarrowSdk::PostReady() {
    Engine::Get().Post([this, gen = generation_] {
        if (gen != generation_ || state_ != State::Initializing) return;
        // The state stays Initializing and the due notice is only remembered; HoldReady(false)
        // posts it again.
        if (held_) {
            readyDue_ = true;
            return;
        }
        // Set before the listeners run, so they see isReady() as true, and a listener added by one
        // of them is posted instead of joining a list already taken.
        state_ = State::Ready;
        std::vector<std::function<void()>> waiting;
        waiting.swap(listeners_);
        Notify(std::move(waiting));
    });
}

void VarrowSdk::HoldReady(bool hold) {
    held_ = hold;
    // If the notice has not come due yet, nothing is needed: the task already posted will find the
    // hold gone.
    if (!hold && readyDue_) {
        readyDue_ = false;
        PostReady();
    }
}

void VarrowSdk::Notify(std::vector<std::function<void()>> listeners) {
    for (auto& listener : listeners)
        Guarded("ready listener", listener);
}

void VarrowSdk::ReportLevelStart(VarrowLevelKind kind, int64_t level, Completion onComplete,
                                 std::string_view custom) {
    Report(VarrowEvent::LevelStart, kind, level, std::move(onComplete), custom);
}

void VarrowSdk::ReportLevelComplete(VarrowLevelKind kind, int64_t level, Completion onComplete,
                                    std::string_view custom) {
    Report(VarrowEvent::LevelComplete, kind, level, std::move(onComplete), custom);
}

void VarrowSdk::Report(VarrowEvent event, VarrowLevelKind kind, int64_t level,
                       Completion onComplete, std::string_view custom) {
    VarrowReport r;
    r.event = event;
    r.kind = kind;
    r.level = level;
    // Copied because the view's text need not outlive this call, while the report is kept.
    r.custom = std::string(custom);
    nlohmann::json j = {{"event", EnumName(event)},
                        {"kind", EnumName(kind)},
                        {"level", level},
                        {"custom", r.custom},
                        {"frame", Time::frameCount()},
                        {"localTime", FormatDateTime(LocalClock::Now())}};
    // An indent of -1 keeps the JSON on one line, and line breaks inside strings are escaped. The
    // replace handler substitutes invalid UTF-8 in the custom text, where the default would throw.
    r.line = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

    const std::string& folder = Application::persistentDataPath();
    // With no data folder there is no file to fail, so the report counts as stored.
    const bool stored = folder.empty() || AppendLine(folder, r.line);
    // Kept even when the file write failed; moved only after AppendLine() has used the line.
    reports_.push_back(std::move(r));
    if (onComplete) {
        Engine::Get().Post([this, gen = generation_, stored, done = std::move(onComplete)] {
            if (gen == generation_) Guarded("report completion", [&] { done(stored); });
        });
    }
}

void VarrowSdk::ResetForTests() {
    state_ = State::Idle;
    held_ = false;
    readyDue_ = false;
    listeners_.clear();
    reports_.clear();
    // Counted up, not zeroed, so that tasks posted before the reset no longer match.
    ++generation_;
}

}  // namespace ph
