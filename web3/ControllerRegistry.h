#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "web3/IController.h"

namespace omnara {

// The SDK's controller classes in the root controller's order, each made with its plain
// constructor: what type discovery finds elsewhere.
class ControllerRegistry final {
public:
    // One new instance of every registered class that is a T, in registry order, leaving out the
    // excluded classes.
    template <class T>
    static std::vector<std::shared_ptr<T>> CreateInstancesOfType(
        const std::vector<std::type_index>& excluded = {}) {
        std::vector<std::shared_ptr<T>> made;
        for (const Entry& entry : Entries()) {
            if (std::find(excluded.begin(), excluded.end(), entry.type) != excluded.end()) {
                continue;
            }
            if (auto instance = std::dynamic_pointer_cast<T>(entry.make())) {
                made.push_back(std::move(instance));
            }
        }
        return made;
    }

private:
    struct Entry {
        std::type_index type;
        std::function<std::shared_ptr<IController>()> make;
    };
    static const std::vector<Entry>& Entries();
};

}  // namespace omnara
