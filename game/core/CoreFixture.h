#pragma once

#include <gtest/gtest.h>

#include "engine/services/testing/EngineHarness.h"
#include "game/core/PendingCalls.h"
#include "game/core/QuendleUtil.h"

namespace quendle::testing {

// The engine harness for the core controllers' tests, with the core's own globals reset too:
// the remembered aspect ratio and the calls already reported as skipped.
class CoreFixture : public ::testing::Test, public engine::EngineHarness {
protected:
    CoreFixture() {
        QuendleUtil::ResetAspectRatio();
        ForgetSkippedCalls();
    }
};

}  // namespace quendle::testing
