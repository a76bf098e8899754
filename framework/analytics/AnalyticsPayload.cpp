/*
 * Reads single items of a positional string payload, as text, number, flag or ad type, and reports
 * a bad one by throwing. Item does the bounds check for every read that can throw; Number and
 * Boolean trim a view of its string and hand unreadable text to NotA.
 */
#include "framework/analytics/AnalyticsPayload.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string_view>

namespace norvo {
namespace {

using Data = AnalyticsEventData;

std::string_view Trimmed(std::string_view text) {
    // isspace needs a value in the unsigned char range; a negative char would be undefined
    // behaviour.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
        text.remove_suffix(1);
    }
    return text;
}

// Being noreturn, it can end a function that returns a value.
[[noreturn]] void NotA(const char* kind, std::size_t index, std::string_view text) {
    throw std::invalid_argument("item " + std::to_string(index) + " is not " + kind + ": \"" +
                                std::string(text) + "\"");
}

// The item as a T: surrounding white space and a leading sign allowed, nothing else around it.
template <class T>
T Number(const Data& data, std::size_t index, const char* kind) {
    const std::string& item = AnalyticsPayload::Item(data, index);
    std::string_view text = Trimmed(item);
    // from_chars takes a minus but no plus, so a plus is removed first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    T value{};
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // " +42 " reads as 42; "12x" stops before the end, and "2147483648" overflows an int. Both are
    // refused.
    if (text.empty() || error != std::errc() || last != end) {
        NotA(kind, index, item);
    }
    return value;
}

}  // namespace

const std::string& AnalyticsPayload::Item(const Data& data, std::size_t index) {
    if (index >= data.size()) {
        throw std::out_of_range("the payload has " + std::to_string(data.size()) + " item(s), item " +
                                std::to_string(index) + " is missing");
    }
    return data[index];
}

void AnalyticsPayload::Require(const Data& data, std::size_t lastIndex) {
    (void)Item(data, lastIndex);
}

int AnalyticsPayload::Int32(const Data& data, std::size_t index) {
    return Number<int>(data, index, "a 32-bit integer");
}

float AnalyticsPayload::Float(const Data& data, std::size_t index) {
    return Number<float>(data, index, "a number");
}

bool AnalyticsPayload::Boolean(const Data& data, std::size_t index) {
    const std::string_view text = Trimmed(Item(data, index));
    auto is = [text](std::string_view word) {
        // Sizes are compared first so that std::equal stays inside word, which must be lower case.
        return text.size() == word.size() &&
               std::equal(text.begin(), text.end(), word.begin(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    if (is("true")) {
        return true;
    }
    if (is("false")) {
        return false;
    }
    NotA("a boolean", index, Item(data, index));
}

AnalyticsFeatureValues AnalyticsPayload::FeatureValues(const Data& data) {
    AnalyticsFeatureValues values;
    // Writing i + 1 < size avoids the unsigned wrap of size - 1 on an empty payload.
    for (std::size_t i = 1; i + 1 < data.size(); i += 2) {
        values[data[i]] = data[i + 1];
    }
    return values;
}

AdType AnalyticsPayload::ParseAdType(const Data& data) {
    // The match is exact: "banner" or " Banner" is refused.
    const std::string& name = Item(data, 0);
    if (name == "Banner") {
        return AdType::Banner;
    }
    if (name == "Rewarded") {
        return AdType::Rewarded;
    }
    if (name == "Interstitial") {
        return AdType::Interstitial;
    }
    NotA("an ad type", 0, name);
}

}  // namespace norvo
