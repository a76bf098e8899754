#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>

// Records declare their JSON fields once, inside the class, in the order they are written:
//
//     struct BlockDTO {
//         int x = 0;
//         int y = 0;
//         BlockType type = BlockType::Normal;
//         QUENDLE_JSON_FIELDS(BlockDTO, x, y, type)
//     };
//
//     struct JoinRequestDTO : BaseRequestDTO {
//         std::string guildId;
//         QUENDLE_JSON_FIELDS_WITH_BASE(JoinRequestDTO, BaseRequestDTO, guildId)
//     };
//
// The keys are the member names as written. The macro may stand in any section, private fields
// included. Where a key cannot be a C++ name, declare the list by hand with the same friend line:
//
//     friend struct ::engine::JsonAccess;
//     using JsonSelf = T;
//     static constexpr auto JsonFields() { return std::make_tuple(engine::MakeJsonField("default",
//     &T::_default)); }

namespace engine {

template <class Owner, class Member>
struct JsonField {
    std::string_view name;
    Member Owner::*member;
};

template <class Owner, class Member>
constexpr JsonField<Owner, Member> MakeJsonField(std::string_view name, Member Owner::*member) {
    return {name, member};
}

// The one door through which the codecs reach a record's field list.
struct JsonAccess {
    template <class T>
    static constexpr bool IsRecord = requires {
        T::JsonFields();
    };

    template <class T>
    static constexpr auto Fields() {
        return T::JsonFields();
    }

    // A derived record inherits its base's list; it must declare its own, or its fields are lost.
    template <class T>
    static constexpr bool DeclaredBy = std::is_same_v<typename T::JsonSelf, T>;
};

template <class T>
concept JsonRecord = JsonAccess::IsRecord<T>;

}  // namespace engine

#define QUENDLE_JSON_PARENS ()
#define QUENDLE_JSON_EXPAND(...) QUENDLE_JSON_EXPAND4(QUENDLE_JSON_EXPAND4(QUENDLE_JSON_EXPAND4(__VA_ARGS__)))
#define QUENDLE_JSON_EXPAND4(...) \
    QUENDLE_JSON_EXPAND3(QUENDLE_JSON_EXPAND3(QUENDLE_JSON_EXPAND3(__VA_ARGS__)))
#define QUENDLE_JSON_EXPAND3(...) \
    QUENDLE_JSON_EXPAND2(QUENDLE_JSON_EXPAND2(QUENDLE_JSON_EXPAND2(__VA_ARGS__)))
#define QUENDLE_JSON_EXPAND2(...) \
    QUENDLE_JSON_EXPAND1(QUENDLE_JSON_EXPAND1(QUENDLE_JSON_EXPAND1(__VA_ARGS__)))
#define QUENDLE_JSON_EXPAND1(...) __VA_ARGS__

// Expands to one field entry per name, separated by commas (up to 243 names).
#define QUENDLE_JSON_ENTRIES(Type, ...) \
    __VA_OPT__(QUENDLE_JSON_EXPAND(QUENDLE_JSON_ENTRIES_STEP(Type, __VA_ARGS__)))
#define QUENDLE_JSON_ENTRIES_STEP(Type, name, ...) \
    ::engine::MakeJsonField(#name, &Type::name)    \
        __VA_OPT__(, QUENDLE_JSON_ENTRIES_AGAIN QUENDLE_JSON_PARENS(Type, __VA_ARGS__))
#define QUENDLE_JSON_ENTRIES_AGAIN() QUENDLE_JSON_ENTRIES_STEP

#define QUENDLE_JSON_FIELDS(Type, ...)                                     \
    friend struct ::engine::JsonAccess;                                    \
    using JsonSelf = Type;                                                 \
    static constexpr auto JsonFields() {                                   \
        return ::std::make_tuple(QUENDLE_JSON_ENTRIES(Type, __VA_ARGS__)); \
    }

// The base record's fields come first, as they are written before the derived record's own.
#define QUENDLE_JSON_FIELDS_WITH_BASE(Type, Base, ...)                                       \
    friend struct ::engine::JsonAccess;                                                      \
    using JsonSelf = Type;                                                                   \
    static constexpr auto JsonFields() {                                                     \
        return ::std::tuple_cat(::engine::JsonAccess::Fields<Base>(),                        \
                                ::std::make_tuple(QUENDLE_JSON_ENTRIES(Type, __VA_ARGS__))); \
    }
