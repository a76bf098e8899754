#include "framework/core/SDKInitializationStep.h"

#include <algorithm>
#include <sstream>
#include <thread>

#include "engine/log/Log.h"

namespace norvo {

SDKInitializationStep::SDKInitializationStep(std::string name, MainThreadRunner runFromMainThread)
    : _name(std::move(name)), _runFromMainThread(std::move(runFromMainThread)) {}

SDKInitializationStep::~SDKInitializationStep() {
    for (const DependencyStatus& status : _dependencyInitStatus) {
        if (status.listener.IsValid()) {
            status.step->Initialized().Remove(status.listener);
        }
    }
}

void SDKInitializationStep::SetDependencies(
    std::vector<std::shared_ptr<SDKInitializationStep>> dependencies) {
    _dependencies = std::move(dependencies);
}

void SDKInitializationStep::Run() {
    if (_initRequested) {
        return;
    }
    _dependencyInitStatus.clear();
    for (const auto& dependency : _dependencies) {
        _dependencyInitStatus.push_back({dependency.get(), false, {}});
    }
    _initRequested = true;
    engine::Log::Info("[INITIALIZER] " + _name + " started initialization at " + ThreadId() + ".");

    const bool allFinished = std::all_of(_dependencies.begin(), _dependencies.end(),
                                         [](const auto& dependency) { return dependency->IsInitialized(); });
    if (allFinished) {
        engine::Log::Info("[INITIALIZER] " + _name + " already initialized");
        InternalStep();
        return;
    }
    for (DependencyStatus& status : _dependencyInitStatus) {
        status.finished = status.step->IsInitialized();
        if (!status.finished) {
            std::weak_ptr<SDKInitializationStep> self = weak_from_this();
            SDKInitializationStep* dependency = status.step;
            status.listener = dependency->Initialized().Add([self, dependency] {
                if (auto step = self.lock()) {
                    step->AfterInit(dependency);
                }
            });
            dependency->Run();
        }
    }
}

void SDKInitializationStep::AfterInit(SDKInitializationStep* dependency) {
    engine::Log::Info("[INITIALIZER] " + ThreadId() + " " + _name + " afterInit");
    for (DependencyStatus& status : _dependencyInitStatus) {
        if (status.step == dependency) {
            dependency->Initialized().Remove(status.listener);
            status.listener = {};
            status.finished = true;
        }
    }
    const bool allFinished = std::all_of(_dependencyInitStatus.begin(), _dependencyInitStatus.end(),
                                         [](const DependencyStatus& status) { return status.finished; });
    if (allFinished) {
        InternalStep();
    }
}

void SDKInitializationStep::InternalStep() {
    engine::Log::Info("[INITIALIZER] " + ThreadId() + " " + _name + " internal step");
    FinalizeStep();
}

void SDKInitializationStep::FinalizeStep() {
    engine::Log::Info("[INITIALIZER] " + ThreadId() + " " + _name + " finalizing step");
    if (!_runFromMainThread) {
        engine::Log::Error("[INITIALIZER] " + _name + " cannot finish: no main-thread list to finish on");
        return;
    }
    std::weak_ptr<SDKInitializationStep> self = weak_from_this();
    _runFromMainThread([self] {
        if (auto step = self.lock()) {
            step->FinishOnMainThread();
        }
    });
}

void SDKInitializationStep::FinishOnMainThread() {
    // A service that answers twice must not finish the step twice.
    if (_isInitialized.load()) {
        engine::Log::Warning("[INITIALIZER] " + _name +
                             " was finalized again; the step had already finished");
        return;
    }
    engine::Log::Info("[INITIALIZER] " + _name + " finalized initialization.");
    _isInitialized.store(true);
    _initialized.Invoke();
}

std::string SDKInitializationStep::ThreadId() {
    std::ostringstream text;
    text << std::this_thread::get_id();
    return text.str();
}

}  // namespace norvo
