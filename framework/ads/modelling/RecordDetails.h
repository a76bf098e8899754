#pragma once

#include "framework/core/MachineLearningRecords.h"

namespace norvo {

// The record's detail of that type; a record read back without it (its tag lost) gets a fresh one,
// so no operation meets a record without the details its container gives every record.
template <class TDetail>
TDetail& DetailOf(CollectionEntry& entry) {
    if (TDetail* detail = entry.GetDetail<TDetail>()) {
        return *detail;
    }
    return *entry.AddDetail<TDetail>();
}

}  // namespace norvo
