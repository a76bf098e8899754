#pragma once

namespace norvo {

// Whether the player's region needs consent, as the publisher backend answers it.
enum class ConsentApplicability { True = 0, False = 1, Unknown = 2 };

// Why consent was asked or applied; the member names are sent as analytics values.
enum class ConsentChangeReason { Forced = 0, Auto = 1, UserInitiated = 2, Skip = 3 };

// The member names, as analytics values and UI payloads carry them.
constexpr const char* NameOf(ConsentChangeReason reason) {
    switch (reason) {
        case ConsentChangeReason::Forced:
            return "Forced";
        case ConsentChangeReason::Auto:
            return "Auto";
        case ConsentChangeReason::UserInitiated:
            return "UserInitiated";
        case ConsentChangeReason::Skip:
            return "Skip";
    }
    return "Skip";
}

constexpr const char* NameOf(ConsentApplicability applicability) {
    switch (applicability) {
        case ConsentApplicability::True:
            return "True";
        case ConsentApplicability::False:
            return "False";
        case ConsentApplicability::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

}  // namespace norvo
