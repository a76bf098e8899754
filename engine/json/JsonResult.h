#pragma once

#include "engine/result/Result.h"

namespace engine {

// The outcome of a JSON read: a value, or a readable reason why there is none.
template <class T>
using JsonResult = Result<T>;

}  // namespace engine
