/*
 * Holds the run's mail composer and implements the recording one, which judges an address only by
 * its first '@'.
 */
#include "device/mail/LocalMailComposer.h"

#include "engine/ambient/Ambient.h"
#include "engine/log/Log.h"

namespace device {
namespace {

constinit engine::Ambient<MailComposer*> slot;

}  // namespace

MailComposer* MailComposer::Current() {
    return slot.Get();
}

void MailComposer::SetCurrent(MailComposer* composer) {
    slot.Set(composer);
}

void LocalMailComposer::Compose(const std::string& recipient) {
    const auto at = recipient.find('@');
    // Needs text on both sides: "a@b" passes (1 > 0, 2 < 3), "@b" fails at position 0, "a@" fails
    // because 2 < 2 is false.
    const bool mailbox = at != std::string::npos && at > 0 && at + 1 < recipient.size();
    _record.Add("Compose", {{"recipient", recipient}, {"opened", mailbox}});
    if (!mailbox) {
        engine::Log::Warning("MailComposer: no mailbox to write to: \"" + recipient + "\"");
    }
}

}  // namespace device
