// Compiled by CTest, once per case macro: without one it compiles, with one it fails with the
// error CMakeLists.txt names for it. TEMPORARY_IN_CO_AWAIT compiles, and is what
// scripts/check-co-await.sh must find.
#include <coroutine>
#include <functional>
#include <memory>

#include "engine/routine/Waits.h"

namespace engine {

Routine Nested(std::function<bool()> condition) {
    co_await WaitUntil(condition);
}

Routine Awaits(std::shared_ptr<bool> open) {
    auto isOpen = [open] { return *open; };
    co_await WaitUntil(isOpen);
    co_await WaitWhile([&open] { return !*open; });
    WaitAwaiter named = NextFrame();
    co_await named;
    co_await Nested(isOpen);
#if defined(FOREIGN_AWAITABLE)
    co_await std::suspend_always{};
#elif defined(CAPTURING_UNTIL)
    co_await WaitUntil([open] { return *open; });
#elif defined(CAPTURING_WHILE)
    co_await WaitWhile([open] { return !*open; });
#elif defined(HIDDEN_CONDITION)
    co_await WaitAwaiter::Until(isOpen);
#elif defined(HIDDEN_REQUEST)
    co_await WaitAwaiter(WaitRequest{});
#elif defined(TEMPORARY_IN_CO_AWAIT)
    co_await Nested([open] { return *open; });
#endif
}

}  // namespace engine
