#pragma once

#include <string>

#include "device/mail/MailComposer.h"
#include "device/stand_in/CallRecord.h"

namespace device {

// The stand-in: records each message it would open (<data folder>/device/mail_composer.jsonl).
// An address that is empty or not a mailbox opens nothing and is recorded as refused, as a
// phone's composer refuses it.
class LocalMailComposer final : public MailComposer {
public:
    LocalMailComposer() : _record("mail_composer") {}

    void Compose(const std::string& recipient) override;
    const CallRecord& Record() const { return _record; }

private:
    CallRecord _record;
};

}  // namespace device
