#pragma once

#include <string>

namespace device {

// The phone's mail composer: opens a new message to an address for the player to write and
// send; the game learns nothing of what happens next.
class MailComposer {
public:
    virtual ~MailComposer() = default;

    virtual void Compose(const std::string& recipient) = 0;

    // The run's composer; null where the device has none.
    static MailComposer* Current();
    static void SetCurrent(MailComposer* composer);

protected:
    MailComposer() = default;
    MailComposer(const MailComposer&) = default;
    MailComposer& operator=(const MailComposer&) = default;
};

}  // namespace device
