#include "game/core/VersionProvider.h"

#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace quendle {

const VersionProvider& VersionProvider::Instance() {
    static const VersionProvider instance = [] {
        if (!engine::Resources::Find(ResourceName)) {
            return VersionProvider{};
        }
        return FromText(engine::Resources::LoadText(ResourceName));
    }();
    return instance;
}

VersionProvider VersionProvider::FromText(std::string_view text) {
    VersionProvider provider;
    if (auto status = engine::RecordJson::Overwrite(text, provider); !status) {
        engine::Log::Warning(std::string("VersionProvider: unreadable build information, defaults kept: ") +
                             status.Error());
    }
    return provider;
}

}  // namespace quendle
