/*
 * Hands out tokens from one atomic counter; ids start at 1, leaving 0 for the invalid token.
 */
#include "engine/event/EventToken.h"

#include <atomic>

namespace engine {

EventToken EventToken::Next() {
    static std::atomic<std::uint64_t> last{0};
    return EventToken{++last};
}

}  // namespace engine
