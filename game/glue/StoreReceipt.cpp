#include "game/glue/StoreReceipt.h"

#include <utility>

#include "engine/json/Json.h"

namespace quendle {
namespace {

ReceiptPurchase Faulty(std::string fault) {
    ReceiptPurchase purchase;
    purchase.reading = ReceiptPurchase::Reading::Faulty;
    purchase.fault = std::move(fault);
    return purchase;
}

const engine::JsonValue* TextMember(const engine::JsonValue& object, std::string_view key) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? &*found : nullptr;
}

}  // namespace

ReceiptPurchase ReceiptPurchase::Read(std::string_view receipt) {
    const auto parsed = engine::Json::Parse(receipt);
    if (!parsed) {
        return {};
    }
    const engine::JsonValue* payloadText = TextMember(*parsed, "Payload");
    if (payloadText == nullptr) {
        return Faulty("the receipt has no \"Payload\" text");
    }
    const auto payload = engine::Json::Parse(payloadText->get_ref<const std::string&>());
    if (!payload) {
        return Faulty("the receipt's \"Payload\" is not JSON");
    }
    const engine::JsonValue* data = TextMember(*payload, "json");
    const engine::JsonValue* signature = TextMember(*payload, "signature");
    if (data == nullptr) {
        return Faulty("the receipt's \"Payload\" has no \"json\" text");
    }
    if (signature == nullptr) {
        return Faulty("the receipt's \"Payload\" has no \"signature\" text");
    }
    ReceiptPurchase purchase;
    purchase.reading = Reading::Read;
    purchase.purchaseData = data->get<std::string>();
    purchase.signature = signature->get<std::string>();
    return purchase;
}

}  // namespace quendle
