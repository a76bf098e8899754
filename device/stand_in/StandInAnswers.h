#pragma once

#include "engine/json/JsonFields.h"

namespace device {

// How a local stand-in answers one kind of call, as a test or a settings file scripts it.
struct StandInAnswers {
    // Real time from the call to its answer.
    double delaySeconds = 0.0;
    // The first this many calls fail, as the service fails.
    int failFirst = 0;
    // No call is ever answered.
    bool neverAnswer = false;

    QUENDLE_JSON_FIELDS(StandInAnswers, delaySeconds, failFirst, neverAnswer)
};

// Counts the calls of one kind against its script.
class ScriptedCalls final {
public:
    explicit ScriptedCalls(StandInAnswers answers = {}) : _answers(answers) {}

    void Script(StandInAnswers answers) {
        _answers = answers;
        _calls = 0;
    }
    const StandInAnswers& Answers() const { return _answers; }

    // Counts a call; true when this call is scripted to fail.
    bool NextFails() { return ++_calls <= _answers.failFirst; }

private:
    StandInAnswers _answers;
    int _calls = 0;
};

}  // namespace device
