/*
 * Converts the credential to and from a small JSON file in the data folder. Reading treats each
 * failure alike, as no credential, so callers have one case to handle.
 */
#include "game/meta/profile/LinkedAccountCredential.h"

#include <filesystem>
#include <system_error>

#include "engine/files/Files.h"
#include "engine/json/Json.h"

namespace quendle {
namespace {

std::filesystem::path CredentialPath() {
    return engine::Files::DataFolder() / LinkedAccountCredential::FileName;
}

}  // namespace

std::optional<LinkedAccountCredential> LinkedAccountCredential::Parse(std::string_view text) {
    const auto value = engine::Json::Parse(text);
    if (!value || !value->is_object()) {
        return std::nullopt;
    }
    LinkedAccountCredential credential{engine::Json::Get<std::string>(*value, "userId", std::string()),
                                       engine::Json::Get<std::string>(*value, "password", std::string())};
    // A missing member was read as empty text, so this one test covers both absent and empty
    // members.
    if (credential.userId.empty() || credential.password.empty()) {
        return std::nullopt;
    }
    return credential;
}

std::string LinkedAccountCredential::ToText() const {
    engine::JsonValue value = engine::JsonValue::object();
    value["userId"] = userId;
    value["password"] = password;
    return engine::Json::Dump(value);
}

std::optional<LinkedAccountCredential> LinkedAccountCredential::Read() {
    const std::filesystem::path path = CredentialPath();
    std::error_code sizeError;
    // The size is checked before the read, so an oversized file is never loaded; 4096 bytes
    // exactly still pass. The error_code form keeps a file that vanishes after the existence check
    // from throwing.
    if (!engine::Files::Exists(path) || std::filesystem::file_size(path, sizeError) > MaxFileBytes ||
        sizeError) {
        return std::nullopt;
    }
    const auto text = engine::Files::ReadAllText(path);
    return text ? Parse(*text) : std::nullopt;
}

bool LinkedAccountCredential::Write() const {
    // Owner-only access, because the text holds the password in the clear.
    return static_cast<bool>(
        engine::Files::WriteAllText(CredentialPath(), ToText(), engine::FileAccess::OwnerOnly));
}

}  // namespace quendle
