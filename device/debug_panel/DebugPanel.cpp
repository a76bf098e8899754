#include "device/debug_panel/DebugPanel.h"

#include <charconv>
#include <memory>

#include "device/debug_panel/DebugPanelSettings.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace device {
namespace {

constexpr float RowHeight = 40.0f;

// Keeps the entries with the panel, for the refresh.
class DebugPanelEntries final : public engine::Component {
public:
    std::vector<DebugPanelEntry> entries;
};

engine::RectTransform& Row(engine::World& world, const std::string& name, engine::GameObject& parent,
                           int index) {
    auto& rect = world.CreateObject(name, &parent).AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta({300.0f, RowHeight - 4.0f});
    rect.SetAnchoredPosition({10.0f, -10.0f - RowHeight * static_cast<float>(index)});
    return rect;
}

void Caption(engine::World& world, engine::GameObject& parent, const std::string& text) {
    auto& label = world.CreateObject("Label", &parent);
    label.AddComponent<engine::RectTransform>().StretchToParent();
    auto& caption = label.AddComponent<engine::Text>();
    caption.SetText(text);
    caption.SetRaycastTarget(false);
}

bool ParseInt(const std::string& text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// The row's left or right half: the field and its button side by side, so a tap reaches either.
void HalfOfRow(engine::RectTransform& rect, bool left) {
    rect.StretchToParent();
    rect.SetAnchorMin({left ? 0.0f : 0.5f, 0.0f});
    rect.SetAnchorMax({left ? 0.5f : 1.0f, 1.0f});
}

void AddIntRow(engine::World& world, engine::GameObject& row, const DebugPanelEntry& entry) {
    auto& fieldObject = world.CreateObject("Field", &row);
    HalfOfRow(fieldObject.AddComponent<engine::RectTransform>(), true);
    fieldObject.AddComponent<engine::Image>();
    auto& field = fieldObject.AddComponent<engine::InputField>();
    auto& textObject = world.CreateObject("Text", &fieldObject);
    textObject.AddComponent<engine::RectTransform>().StretchToParent();
    auto& shown = textObject.AddComponent<engine::Text>();
    shown.SetRaycastTarget(false);
    field.SetTextComponent(&shown);
    auto& set = world.CreateObject("Set", &row);
    HalfOfRow(set.AddComponent<engine::RectTransform>(), false);
    set.AddComponent<engine::Image>();
    Caption(world, set, entry.name);
    const engine::ObjectRef<engine::InputField> target(field);
    const auto write = entry.writeInt;
    const std::string name = entry.name;
    set.AddComponent<engine::Button>().OnClick().Add([target, write, name] {
        const engine::InputField* input = target.Get();
        int value = 0;
        if (input == nullptr || !ParseInt(input->GetText(), value)) {
            engine::Log::Warning("DebugPanel: " + name + " takes a whole number");
            return;
        }
        if (write) {
            write(value);
        }
    });
}

}  // namespace

engine::GameObject* DebugPanel::Build(engine::World& world, std::vector<DebugPanelEntry> entries) {
    if (!engine::Settings::Current<DebugPanelSettings>().enabled) {
        return nullptr;
    }
    // A restarted game builds its starter scene again; the panel kept across scenes stays one.
    if (engine::GameObject* existing = world.Find(RootName)) {
        return existing;
    }
    engine::GameObject& panel = world.CreateObject(RootName);
    panel.AddComponent<engine::RectTransform>();
    auto& canvas = panel.AddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(1000);
    world.DontDestroyOnLoad(panel);
    int index = 0;
    for (const DebugPanelEntry& entry : entries) {
        engine::GameObject& row = Row(world, entry.name, panel, index++).GetGameObject();
        switch (entry.kind) {
            case DebugPanelEntry::Kind::Int:
                AddIntRow(world, row, entry);
                break;
            case DebugPanelEntry::Kind::Bool: {
                row.AddComponent<engine::Image>();
                Caption(world, row, entry.name);
                auto& toggle = row.AddComponent<engine::Toggle>();
                if (entry.readBool) {
                    toggle.SetIsOnWithoutNotify(entry.readBool());
                }
                const auto write = entry.writeBool;
                toggle.OnValueChanged().Add([write](bool on) {
                    if (write) {
                        write(on);
                    }
                });
                break;
            }
            case DebugPanelEntry::Kind::Button: {
                row.AddComponent<engine::Image>();
                Caption(world, row, entry.name);
                const auto press = entry.press;
                row.AddComponent<engine::Button>().OnClick().Add([press] {
                    if (press) {
                        press();
                    }
                });
                break;
            }
        }
    }
    panel.AddComponent<DebugPanelEntries>().entries = std::move(entries);
    Refresh(panel);
    return &panel;
}

void DebugPanel::Refresh(engine::GameObject& panel) {
    const auto* kept = panel.GetComponent<DebugPanelEntries>();
    if (kept == nullptr) {
        return;
    }
    engine::World& world = panel.GetWorld();
    for (const DebugPanelEntry& entry : kept->entries) {
        const std::string path = std::string(RootName) + "/" + entry.name;
        if (entry.kind == DebugPanelEntry::Kind::Int && entry.readInt) {
            if (engine::GameObject* field = world.Find(path + "/Field")) {
                field->GetComponent<engine::InputField>()->SetTextWithoutNotify(
                    std::to_string(entry.readInt()));
            }
        } else if (entry.kind == DebugPanelEntry::Kind::Bool && entry.readBool) {
            if (engine::GameObject* row = world.Find(path)) {
                row->GetComponent<engine::Toggle>()->SetIsOnWithoutNotify(entry.readBool());
            }
        }
    }
}

}  // namespace device
