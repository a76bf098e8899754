#pragma once

#include "engine/result/Result.h"

namespace engine {

// The outcome of a file operation that gives a value.
template <class T>
using FileResult = Result<T>;

}  // namespace engine
