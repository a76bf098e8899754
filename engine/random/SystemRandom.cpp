/*
 * Guards a RandomGenerator with a mutex held for a whole call, so the words behind one double or
 * one buffer stay consecutive even when threads share the instance.
 */
#include "engine/random/SystemRandom.h"

#include <random>

namespace engine {

SystemRandom::SystemRandom() {
    std::random_device device;
    RandomGenerator::State state;
    // Repeats in the rare case that all four words are zero, which SetState refuses.
    do {
        for (auto& word : state.words) {
            word = device();
        }
    } while (!_generator.SetState(state));
}

SystemRandom::SystemRandom(int seed) : _generator(seed) {}

SystemRandom& SystemRandom::Shared() {
    static SystemRandom shared;
    return shared;
}

int SystemRandom::Next(int min, int maxExclusive) {
    std::lock_guard lock(_mutex);
    return _generator.Range(min, maxExclusive);
}

double SystemRandom::NextDouble() {
    std::lock_guard lock(_mutex);
    const std::uint64_t high = _generator.NextUInt();
    const std::uint64_t low = _generator.NextUInt();
    // Keeps the top 53 of 64 bits, so the largest result is 1 - 2^-53.
    return static_cast<double>((high << 32 | low) >> 11) * 0x1.0p-53;
}

void SystemRandom::NextBytes(std::span<std::uint8_t> buffer) {
    std::lock_guard lock(_mutex);
    for (std::size_t i = 0; i < buffer.size(); i += 4) {
        std::uint32_t word = _generator.NextUInt();
        // Bytes are taken lowest first; a 7-byte buffer uses two words and drops the last byte of
        // the second.
        for (std::size_t j = i; j < i + 4 && j < buffer.size(); ++j, word >>= 8) {
            buffer[j] = static_cast<std::uint8_t>(word);
        }
    }
}

}  // namespace engine
