/*
 * Holds the play log and its switch in one function-local static, built on first use; switching
 * recording off drops new plays but keeps those already logged, and Clear leaves the switch alone.
 */
#include "platform/audio/AudioRecorder.h"

namespace ph {
namespace {
struct State {
    std::vector<PlayRecord> plays;
    bool enabled = true;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void AudioRecorder::Record(PlayRecord record) {
    if (S().enabled) S().plays.push_back(std::move(record));
}
const std::vector<PlayRecord>& AudioRecorder::Plays() {
    return S().plays;
}
void AudioRecorder::Clear() {
    S().plays.clear();
}
void AudioRecorder::SetEnabled(bool enabled) {
    S().enabled = enabled;
}
bool AudioRecorder::enabled() {
    return S().enabled;
}

}  // namespace ph
