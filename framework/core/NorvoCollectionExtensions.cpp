/*
 * Keeps one random generator for all callers and logs the error for a pick from an empty list.
 */
#include "framework/core/NorvoCollectionExtensions.h"

#include "engine/log/Log.h"
#include "engine/time/DeviceClock.h"

namespace norvo {

engine::RandomGenerator& NorvoCollectionExtensions::SharedGenerator() {
    // Seeded from the clock on the first call alone; later calls continue the same sequence.
    static engine::RandomGenerator generator(
        static_cast<int>(engine::DeviceClock::Current().UtcNowMilliseconds().value));
    return generator;
}

void NorvoCollectionExtensions::ReportEmptyGetRandom() {
    engine::Log::Error("GetRandom: the list is empty; a default element is returned");
}

}  // namespace norvo
