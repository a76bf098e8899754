// The block-template reader. Every template it takes saves back to a text that it takes again
// unchanged, and builds its block's body (collider and kinematic body) as the field does.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/services/EngineServices.h"
#include "game/board/BlockBodyBuilder.h"
#include "game/board/BlockTemplates.h"
#include "game/board/BoardPhysics.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// The engine is declared first because the services are built over it, and members are destroyed
// in reverse order.
struct Run {
    engine::Engine engine{
        engine::EngineOptions{.headless = true, .frameTime = std::chrono::milliseconds(20)}};
    engine::EngineServices services{engine};
};

// Built on the first call and shared by each later input. It is never deleted, so no engine
// teardown runs at exit. Physics is configured here once, before a block body is built.
Run& TheRun() {
    static Run* run = [] {
        auto* made = new Run;
        quendle::BoardPhysics::Configure(made->services.Physics());
        return made;
    }();
    return *run;
}

std::string FileText(const std::vector<quendle::BlockTemplate>& templates) {
    std::string text = "{\"templates\":[";
    for (std::size_t i = 0; i < templates.size(); ++i) {
        // The comma goes before each element but the first, so one template gives
        // {"templates":[A]} and two give [A,B].
        text += (i == 0 ? "" : ",") + engine::RecordJson::ToText(templates[i]);
    }
    return text + "]}";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    TheRun();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quendle::BlockTemplates;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The lambda gives inputs that yield no template an early way out, while the function still
    // ends in its single return.
    [&] {
        const std::vector<quendle::BlockTemplate> taken = BlockTemplates::Load(text);
        if (taken.empty()) {
            return;
        }
        const std::string saved = FileText(taken);
        const std::vector<quendle::BlockTemplate> again = BlockTemplates::Load(saved);
        FUZZ_CHECK(again.size() == taken.size(), "a saved template is no longer taken: " + saved);
        // Texts are compared rather than templates, so a difference counts only when ToText writes
        // it.
        FUZZ_CHECK(FileText(again) == saved, "the saved templates read back changed: " + saved);

        Run& run = TheRun();
        engine::World& world = run.engine.GetWorld();
        std::vector<engine::GameObject*> blocks;
        for (const quendle::BlockTemplate& block : taken) {
            engine::GameObject& root = world.CreateObject(block.name);
            quendle::BlockBodyBuilder::Build(root, block);
            blocks.push_back(&root);
        }
        // One frame runs with the bodies in place, so they are stepped as well as built.
        run.engine.Step();
        for (engine::GameObject* root : blocks) {
            world.Destroy(*root);
        }
        // The world outlives the input, so a second frame follows the Destroy calls before the
        // next input adds its blocks.
        run.engine.Step();
    }();
    return 0;
}
