#pragma once

namespace quendle {

// The store's in-app review prompt. This platform has none: no prompt is shown.
class NativeReviewRequest final {
public:
    static bool RequestReview() { return false; }
};

}  // namespace quendle
