#include "device/advertising_id/LocalAdvertisingIdentifier.h"

#include <utility>

#include "device/advertising_id/StoredAdvertisingId.h"
#include "engine/crypto/Uuid.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"

namespace device {

LocalAdvertisingIdentifier::LocalAdvertisingIdentifier(AdvertisingIdSettings settings)
    : _limited(settings.limited),
      _file(engine::Files::DataFolder() / StoredAdvertisingId::FileName),
      _request(settings.request) {}

std::optional<std::string> LocalAdvertisingIdentifier::DeviceIdentifier() {
    if (_identifier) {
        return _identifier;
    }
    if (engine::Files::Exists(_file)) {
        const auto text = engine::Files::ReadAllText(_file);
        if (auto stored = text ? StoredAdvertisingId::Read(*text) : std::nullopt) {
            _identifier = std::move(stored);
            return _identifier;
        }
        // The text stays out of the log: it may be the identifier, mangled.
        engine::Log::Warning("[ADVERTISING ID] The stored identifier " + _file.string() +
                             " is unreadable; a new one replaces it");
    }
    std::string made = engine::Uuid::NewV4();
    if (const auto written = engine::Files::WriteAllText(_file, made, engine::FileAccess::OwnerOnly);
        !written) {
        engine::Log::Warning("[ADVERTISING ID] " + written.Error());
        return std::nullopt;
    }
    _identifier = std::move(made);
    return _identifier;
}

void LocalAdvertisingIdentifier::Request(Answer answer) {
    const bool fails = _request.NextFails();
    _record.Add("Request", {{"limited", _limited}, {"fails", fails}});
    if (_request.Answers().neverAnswer) {
        return;
    }
    std::string identifier;
    std::string error;
    if (fails) {
        error = UnavailableError;
    } else if (!_limited) {
        auto stored = DeviceIdentifier();
        identifier = stored.value_or(std::string());
        error = stored ? std::string() : std::string(NotStoredError);
    }
    const bool trackingEnabled = !identifier.empty();
    _answers.OnMainThread(_request.Answers().delaySeconds,
                          [this, answer = std::move(answer), identifier = std::move(identifier),
                           trackingEnabled, error = std::move(error)] {
                              _record.Add("Answered", {{"identifierGiven", !identifier.empty()},
                                                       {"trackingEnabled", trackingEnabled},
                                                       {"failed", !error.empty()}});
                              if (answer) {
                                  answer(identifier, trackingEnabled, error);
                              }
                          });
}

}  // namespace device
