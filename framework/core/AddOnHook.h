#pragma once

#include <functional>
#include <memory>

namespace norvo {

// Where an add-on library that core cannot link puts its start: the add-on's installer registers
// it when made, and the hook runs it at the host's wake. The start stays while the handle the
// registration returns lives (the installer holds it, on the host's container); a later
// registration takes the place of an earlier one.
class AddOnHook final {
public:
    using Start = std::function<void()>;

    [[nodiscard]] std::shared_ptr<const Start> Register(Start start);
    // Runs the registered start; false when there is none.
    bool Run() const;

private:
    std::weak_ptr<const Start> _start;
};

}  // namespace norvo
