#include "game/social/ProfilePictureFetch.h"

#include <optional>
#include <utility>

#include "engine/routine/Waits.h"

namespace quendle {

engine::Routine ProfilePictureFetch::Run(Ask ask, Keep keep) {
    while (true) {
        auto answer = std::make_shared<std::optional<device::SocialGraphResult>>();
        ask([answer](const device::SocialGraphResult& result) { *answer = result; });
        const std::function<bool()> answered = [answer] { return answer->has_value(); };
        co_await engine::WaitUntil(answered);
        // An answer without a picture is a failure too: asking again at once would spin.
        if (!(*answer)->error && (*answer)->texture) {
            keep((*answer)->texture);
            co_return;
        }
        co_await engine::WaitForSecondsRealtime(RetrySeconds);
    }
}

}  // namespace quendle
