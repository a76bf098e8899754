#pragma once

namespace norvo {

// Whether the player's region needs consent, as the publisher backend answers it.
enum class ConsentApplicability { True = 0, False = 1, Unknown = 2 };

// Why consent was asked or applied; the member names are sent as analytics values.
enum class ConsentChangeReason { Forced = 0, Auto = 1, UserInitiated = 2, Skip = 3 };

}  // namespace norvo
