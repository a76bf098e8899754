/*
 * Hands out one instance per API key and lets each judge its calls by its own opt-in and connect
 * state. Calls on an instance end in Instance::Add, which adds the instance's number and any
 * refusal before writing to the record. The record, the deep link's script and data, and the
 * scheduler belong to the service and are shared by its instances. A caller has to go through
 * OptIn and Connect, in that order, before GetDeeplink or Transaction is taken.
 */
#include "device/install_attribution/LocalInstallAttribution.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/log/Log.h"

namespace device {
namespace {

bool IsCurrency(const std::string& text) {
    return text.size() == 3 && std::isupper(static_cast<unsigned char>(text[0])) != 0 &&
           std::isupper(static_cast<unsigned char>(text[1])) != 0 &&
           std::isupper(static_cast<unsigned char>(text[2])) != 0;
}

void Warn(const std::string& call, const char* reason) {
    engine::Log::Warning("[INSTALL ATTRIBUTION] " + call + " refused: " + reason);
}

}  // namespace

// Owned by the service's _instances map, so the reference back to the service holds for the
// instance's whole life. Both flags only go from false to true; there is no way to opt out or
// disconnect.
class LocalInstallAttribution::Instance final : public InstallAttributionInstance {
public:
    Instance(LocalInstallAttribution& service, int number) : _service(service), _number(number) {}

    int Number() const { return _number; }

    void OptIn() override {
        _optedIn = true;
        Add("OptIn", {}, nullptr);
    }

    void Connect() override { Open(std::nullopt); }
    void Connect(const std::string& deepLinkUri) override { Open(deepLinkUri); }

    void GetDeeplink(std::function<void(const DeferredDeeplinkData&)> answer) override {
        // Returning here leaves the script untouched, so a refused request does not use up a
        // scripted failure. The callback is dropped without being called.
        if (!_connected) {
            Add("GetDeeplink", {}, "not connected");
            return;
        }
        ScriptedCalls& script = _service._deferredDeeplink;
        // The outcome is fixed at the time of the request. Changing the script while the answer is
        // pending does not turn a failure into a success or the other way round.
        const bool fails = script.NextFails();
        Add("GetDeeplink", {{"fails", fails}}, nullptr);
        if (script.Answers().neverAnswer) {
            return;
        }
        // The task carries the outcome and the callback but not the data, which is read from the
        // settings when the task runs. ScriptDeferredDeeplink called in between therefore changes
        // what a pending request delivers.
        _service._answers.OnMainThread(
            script.Answers().delaySeconds, [this, fails, answer = std::move(answer)] {
                if (fails) {
                    engine::Log::Warning("[INSTALL ATTRIBUTION] The deferred deep link could not be fetched");
                    return;
                }
                const DeferredDeeplinkData& data = _service._settings.deferredDeeplinkData;
                engine::JsonValue keys = engine::JsonValue::array();
                for (const auto& entry : data) {
                    keys.push_back(entry.first);
                }
                // Recorded before the callback runs, so calls made from inside the callback come
                // later in the record. An empty callback still leaves this entry.
                Add("DeferredDeeplink", {{"keys", std::move(keys)}}, nullptr);
                if (answer) {
                    answer(data);
                }
            });
    }

    void Transaction(const std::string& productId, const std::string& currency, int quantity,
                     double unitPrice, const std::optional<std::string>& transactionId,
                     const std::string& purchaseData, const std::string& signature) override {
        // The first failing check names the refusal, so an empty product id with a bad currency
        // gives "no product id". The finite test is needed beside the comparison because NaN < 0.0
        // is false. A price of 0 is taken.
        const char* refusal = !_connected                                    ? "not connected"
                              : productId.empty()                            ? "no product id"
                              : !IsCurrency(currency)                        ? "malformed currency"
                              : quantity < 1                                 ? "no quantity"
                              : !std::isfinite(unitPrice) || unitPrice < 0.0 ? "malformed unit price"
                              : purchaseData.empty() || signature.empty()    ? "no receipt"
                                                                             : nullptr;
        // A price that is not finite is recorded as null, as JSON has no number for NaN or
        // infinity.
        Add("Transaction",
            {{"productId", productId},
             {"currency", currency},
             {"quantity", quantity},
             {"unitPrice", std::isfinite(unitPrice) ? engine::JsonValue(unitPrice) : engine::JsonValue()},
             {"transactionIdGiven", transactionId.has_value()},
             {"purchaseDataBytes", purchaseData.size()},
             {"signatureBytes", signature.size()}},
            refusal);
    }

private:
    void Open(const std::optional<std::string>& deepLinkUri) {
        engine::JsonValue details = {{"uriGiven", deepLinkUri.has_value()}};
        const char* refusal = !_optedIn                                         ? "not opted in"
                              : deepLinkUri.has_value() && deepLinkUri->empty() ? "empty deep-link URI"
                                                                                : nullptr;
        // A refused connect does not close a connection opened earlier.
        _connected = _connected || refusal == nullptr;
        Add("Connect", std::move(details), refusal);
    }

    void Add(const std::string& call, engine::JsonValue details, const char* refusal) {
        details["instance"] = _number;
        if (refusal != nullptr) {
            details["refused"] = refusal;
            Warn(call, refusal);
        }
        _service._record.Add(call, std::move(details));
    }

    LocalInstallAttribution& _service;
    const int _number;
    bool _optedIn = false;
    bool _connected = false;
};

// The script is built from _settings, not from the moved-from parameter. This relies on _settings
// being declared before _deferredDeeplink, since members are initialised in the order of their
// declaration.
LocalInstallAttribution::LocalInstallAttribution(InstallAttributionSettings settings)
    : _settings(std::move(settings)), _deferredDeeplink(_settings.deferredDeeplink) {}

// Defined here, where Instance is a complete type, because destroying the map's unique_ptr values
// needs its definition.
LocalInstallAttribution::~LocalInstallAttribution() = default;

InstallAttributionInstance* LocalInstallAttribution::GetInstance(const std::string& apiKey) {
    if (!IsApiKey(apiKey)) {
        _record.Add("GetInstance", {{"apiKeyGiven", !apiKey.empty()}, {"refused", "malformed API key"}});
        Warn("GetInstance", "the API key is not 32 upper-case letters and digits");
        return nullptr;
    }
    // The lookup inserts a null entry for a new key, so size() already counts it when the instance
    // is made: the first key gets number 1, the second 2.
    auto& instance = _instances[apiKey];
    const bool made = instance == nullptr;
    if (made) {
        instance = std::make_unique<Instance>(*this, static_cast<int>(_instances.size()));
    }
    _record.Add("GetInstance", {{"apiKeyGiven", true}, {"instance", instance->Number()}, {"made", made}});
    return instance.get();
}

void LocalInstallAttribution::ScriptDeferredDeeplink(StandInAnswers answers, DeferredDeeplinkData data) {
    _deferredDeeplink.Script(answers);
    _settings.deferredDeeplinkData = std::move(data);
}

}  // namespace device
