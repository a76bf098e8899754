#pragma once

#include <array>
#include <cstddef>
#include <cstring>

namespace engine {

// The identity of a handler bound as (object, member function): two bindings of the same member
// on the same object are equal, so removing by binding finds what adding by binding put in.
class HandlerKey final {
public:
    HandlerKey() = default;

    template <class Target, class Member>
    static HandlerKey Of(const Target* target, Member member) {
        static_assert(sizeof(Member) <= sizeof(_member), "member pointer larger than expected");
        HandlerKey key;
        key._target = target;
        key._size = sizeof(Member);
        std::memcpy(key._member.data(), &member, sizeof(Member));
        return key;
    }

    bool IsBound() const { return _target != nullptr; }
    const void* Target() const { return _target; }

    friend bool operator==(const HandlerKey& a, const HandlerKey& b) {
        return a._target == b._target && a._size == b._size &&
               std::memcmp(a._member.data(), b._member.data(), a._size) == 0;
    }

private:
    const void* _target = nullptr;
    std::size_t _size = 0;
    std::array<unsigned char, 2 * sizeof(void*)> _member{};
};

}  // namespace engine
