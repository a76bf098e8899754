#pragma once

#include <gtest/gtest.h>

#include "engine/services/testing/EngineHarness.h"

namespace quendle::testing {

// The engine harness for the core controllers' tests; its reset also forgets the core's own
// state (the remembered aspect ratio, the calls already reported as skipped).
class CoreFixture : public ::testing::Test, public engine::EngineHarness {};

}  // namespace quendle::testing
