// The frame: clocks, start points, physics steps, input, Update, routines and delayed calls,
// render, end of frame, cleanup (Engine.h lists the order).
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/core/TypeInfo.h"

namespace ph {
namespace {
// A physics step falls due a hair early, so rounding in the accumulator never skips one.
constexpr double kStepEpsilon = 1e-9;
}  // namespace

void Engine::Frame(double dt) {
    ++frameCount_;
    phase_ = Phase::Time;
    const double scaled = AdvanceClocks(dt);

    phase_ = Phase::Start;
    RunPendingStarts();

    phase_ = Phase::Physics;
    StepPhysics(scaled);

    phase_ = Phase::Input;
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnInputLatch();

    phase_ = Phase::Update;
    RunUpdates();

    phase_ = Phase::Routines;
    // Routines and delayed calls run after RunUpdates, so they see what Update changed in this
    // frame.
    scheduler_.ResumeFrame(time_);
    scheduler_.RunDueInvokes(time_);
    RunPosted();

    phase_ = Phase::Render;
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnRender();

    phase_ = Phase::EndOfFrame;
    scheduler_.ResumeEndOfFrame();

    phase_ = Phase::Cleanup;
    ProcessDestroys();
    ProcessSceneLoad();
    // The lists are packed only here, after destroys and scene loads, because packing moves
    // entries that the frame's loops reach by index.
    SweepLists();
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnFrameEnd();
    phase_ = Phase::Idle;
}

double Engine::AdvanceClocks(double dt) {
    // A hitch of 1 s counts as 1/3 s of play, or 1/6 s at a time scale of 0.5, while realtime_
    // takes the whole second. A negative dt counts as zero.
    double unscaled = std::clamp(dt, 0.0, kMaxFrameTime);
    unscaledDeltaTime_ = static_cast<float>(unscaled);
    double scaled = unscaled * timeScale_;
    deltaTime_ = static_cast<float>(scaled);
    // The first frame seeds the average and later ones move it a fifth of the way: 0.020 followed
    // by a frame of 0.030 gives 0.022.
    smoothDeltaTime_ =
        frameCount_ == 1 ? deltaTime_ : smoothDeltaTime_ + (deltaTime_ - smoothDeltaTime_) * 0.2f;
    time_ += scaled;
    unscaledTime_ += unscaled;
    realtime_ += std::max(dt, 0.0);
    return scaled;
}

void Engine::StepPhysics(double scaled) {
    accumulator_ += scaled;
    int steps = 0;
    // With steps of 0.02, an accumulator of 0.05 gives two steps and carries 0.01 over. A longest
    // frame of 0.333 runs eight steps, and of the 0.173 left only about 0.013 is kept.
    while (accumulator_ + kStepEpsilon >= fixedDeltaTime_ && steps < kMaxPhysicsStepsPerFrame) {
        accumulator_ -= fixedDeltaTime_;
        ++steps;
        PhysicsStep();
    }
    // A frame that needed more steps than allowed drops the rest instead of owing them forever.
    if (accumulator_ + kStepEpsilon >= fixedDeltaTime_)
        accumulator_ = std::fmod(accumulator_, fixedDeltaTime_);
    physicsStepsLastFrame_ = steps;
}

void Engine::RunUpdates() {
    scheduler_.BeginUpdatePhase();
    // The count is taken once, so components awoken by an Update wait for the next frame.
    // Destroyed ones leave a null entry, which keeps the other indexes valid.
    for (size_t i = 0, n = updateList_.size(); i < n; ++i) {
        Component* c = updateList_[i];
        if (c && c->live_ && c->started_) Guard(*c, "Update", [c] { c->Update(); });
    }
}

void Engine::RunPosted() {
    if (posted_.empty()) return;
    // Swapping first means a function that posts another one adds it to the next frame's work, not
    // to the vector being walked.
    postedWork_.swap(posted_);
    for (auto& fn : postedWork_)
        fn();
    postedWork_.clear();
}

void Engine::PhysicsStep() {
    // While this is set, deltaTime() returns the fixed step to the code run below.
    inPhysicsStep_ = true;
    fixedTime_ += fixedDeltaTime_;
    for (size_t i = 0, n = fixedUpdateList_.size(); i < n; ++i) {
        Component* c = fixedUpdateList_[i];
        if (c && c->live_ && c->started_) Guard(*c, "FixedUpdate", [c] { c->FixedUpdate(); });
    }
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnPhysicsStep(fixedDeltaTime_);
    scheduler_.ResumePhysicsStep();
    // Components enabled during this step start now, so they can take part in the frame's next
    // step.
    RunPendingStarts();
    inPhysicsStep_ = false;
}

void Engine::Post(std::function<void()> fn) {
    posted_.push_back(std::move(fn));
}

}  // namespace ph
