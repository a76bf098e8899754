/*
 * Builds the shared hook on first use; every caller gets it.
 */
#include "framework/core/AutoQualityInitializer.h"

namespace norvo {

AddOnHook& AutoQualityInitializer::Hook() {
    static AddOnHook hook;
    return hook;
}

}  // namespace norvo
