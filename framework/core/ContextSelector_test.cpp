/*
 * Checks how option lists and the current device decide a module's context, and how that context
 * decides which settings installers bind. The first test runs a table of cases, each through Wake,
 * which sets the device, replaces the previous selector and returns the new one. The second wakes
 * one selector and runs installers against dependency containers; they take no selector as an
 * argument, so they depend on the one woken before them. The fixture's log shows which options
 * were ignored.
 */
#include "framework/core/ContextSelector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/platform_info/DevicePlatform.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/services/testing/EngineHarness.h"
#include "framework/core/AdSettings.h"
#include "framework/core/DataSettings.h"

namespace norvo {
namespace {

using Options = std::vector<ModuleContextOption>;

struct Device {
    const char* platform;
    const char* model;
};

class ContextSelectorTest : public ::testing::Test, public engine::EngineHarness {
protected:
    // The current platform is static state shared by the whole process, so it is reset here to
    // keep one test's device out of the next.
    ~ContextSelectorTest() override { device::DevicePlatform::SetCurrent({}); }

    // A selector woken with the three lists on the given device.
    ContextSelector& Wake(const Options& defaults, const Options& possible, const Options& debug, Device on) {
        device::DevicePlatform platform;
        platform.platform = on.platform;
        platform.deviceModel = on.model;
        // The device must be set before the selector wakes, because Awake matches the possible
        // options against it once and keeps the result.
        device::DevicePlatform::SetCurrent(platform);
        // The previous selector has to be gone at once: while it is still Instance(), a new one
        // would treat itself as the duplicate and destroy its own object.
        if (_object != nullptr) {
            engine.GetWorld().DestroyImmediate(*_object);
        }
        // The batch stays open until the function returns, so SetOptions can fill the lists after
        // AddComponent and still be ahead of Awake, which reads them.
        const engine::World::CreationBatch batch(engine.GetWorld());
        _object = &engine.GetWorld().CreateObject("ContextSelector");
        ContextSelector& selector = _object->AddComponent<ContextSelector>();
        selector.SetOptions({defaults, possible, debug});
        return selector;
    }

private:
    engine::GameObject* _object = nullptr;
};

constexpr Device Android{"Android", "Pixel 7"};
constexpr Device GalaxyS10{"Android", "samsung SM-G973F"};
constexpr Device IPhoneX{"IOS", "iPhone10,3"};
// Has the same model string as IPhoneX, so a different result between the two comes from the
// platform alone.
constexpr Device AndroidNamedIPhoneX{"Android", "iPhone10,3"};

// Each case names one module and the context expected for it, with "" meaning that nothing was
// chosen. For example, with AndroidDefault as default, IOS_X as possible and Galaxy_S10 as debug
// on IPhoneX, the map entry for ui-module is written three times and ends as Galaxy_S10. With
// possible options IOS_X then IOSDefault on the same device both match, so the second write leaves
// IOSDefault.
TEST_F(ContextSelectorTest, ADebugOptionBeatsADeviceOptionWhichBeatsADefault) {
    const ModuleContextOption uiDefault{"ui-module", "AndroidDefault"};
    const ModuleContextOption uiIos{"ui-module", "IOSDefault"};
    const ModuleContextOption uiS10{"ui-module", "Galaxy_S10"};
    const ModuleContextOption uiIosX{"ui-module", "IOS_X"};
    const ModuleContextOption adsAndroid{"advertisement-module", "Android"};
    const ModuleContextOption adsIos{"advertisement-module", "IOS"};
    struct Case {
        const char* name;
        Options defaults, possible, debug;
        Device device;
        const char* module;
        const char* chosen;
    };
    for (const Case& c : {
             Case{"a valid default", {uiDefault}, {}, {}, Android, "ui-module", "AndroidDefault"},
             Case{
                 "an invalid default is ignored", {{"ui-module", "Phone"}}, {}, {}, Android, "ui-module", ""},
             Case{"a device option replaces the default",
                  {uiDefault},
                  {uiIosX},
                  {},
                  IPhoneX,
                  "ui-module",
                  "IOS_X"},
             Case{"an option for another device is not taken",
                  {uiDefault},
                  {uiIosX},
                  {},
                  Android,
                  "ui-module",
                  "AndroidDefault"},
             Case{"the Android build is no Galaxy S10 whatever the phone model",
                  {uiDefault},
                  {uiS10, uiIosX},
                  {},
                  GalaxyS10,
                  "ui-module",
                  "AndroidDefault"},
             Case{"...nor a letterboxed iPhone",
                  {uiDefault},
                  {uiIosX},
                  {},
                  AndroidNamedIPhoneX,
                  "ui-module",
                  "AndroidDefault"},
             Case{
                 "within a list the last match wins", {}, {uiIos, uiIosX}, {}, IPhoneX, "ui-module", "IOS_X"},
             Case{"...also when the earlier is more specific",
                  {},
                  {uiIosX, uiIos},
                  {},
                  IPhoneX,
                  "ui-module",
                  "IOSDefault"},
             Case{"a debug option beats both",
                  {uiDefault},
                  {uiIosX},
                  {uiS10},
                  IPhoneX,
                  "ui-module",
                  "Galaxy_S10"},
             Case{"the platform decides for the ad module",
                  {adsAndroid},
                  {adsAndroid, adsIos},
                  {},
                  IPhoneX,
                  "advertisement-module",
                  "IOS"},
             Case{"a module without options has none", {uiDefault}, {}, {}, Android, "consent-module", ""},
             Case{"an unknown module key", {{"music-module", "Base"}}, {}, {}, Android, "music-module", ""},
         }) {
        const ContextSelector& selector = Wake(c.defaults, c.possible, c.debug, c.device);
        // Shows that the new selector registered itself instead of yielding to the one from the
        // case before.
        EXPECT_EQ(ContextSelector::Instance(), &selector) << c.name;
        EXPECT_EQ(selector.GetContextForModule(c.module), c.chosen) << c.name;
    }
    // The log gathers lines over the whole table, so a count of 1 means that only the one case
    // with this option caused the warning, and caused it once.
    EXPECT_EQ(
        log.Count(
            "[CONTEXT] Ignored the default context option \"ui-module\": \"Phone\": the module has no such "
            "context"),
        1);
    EXPECT_EQ(log.Count("\"music-module\": \"Base\": no module has that key"), 1);
}

// The installers receive their list of contexts and bind only if the module's chosen context is in
// it. One container takes three installers in turn, so each Resolve shows what the installers up
// to that point have left bound.
TEST_F(ContextSelectorTest, SettingsInstallersBindOnlyForTheChosenContextAndTheLastMatchWins) {
    Wake({{"data-module", "Base"}}, {}, {}, Android);
    auto first = std::make_shared<DataSettings>();
    auto second = std::make_shared<DataSettings>();
    auto other = std::make_shared<DataSettings>();
    engine::DiContainer container;
    DataSettingsInstaller(first, {"Base"}).InstallBindings(container);
    // The chosen context is Base, so this installer leaves the container alone and the first
    // settings object still resolves.
    DataSettingsInstaller(other, {"Tablet"}).InstallBindings(container);
    EXPECT_EQ(container.Resolve<IDataSettings>(), first);
    // One matching entry is enough: Base is in the list although Other is not the chosen context.
    DataSettingsInstaller(second, {"Other", "Base"}).InstallBindings(container);
    EXPECT_EQ(container.Resolve<IDataSettings>(), second);
    // The settings are bound under the concrete type as well as the interface, and both must
    // follow the replacement.
    EXPECT_EQ(container.Resolve<DataSettings>(), second);
    EXPECT_FALSE(log.Contains("[DI]"));  // the earlier binding was removed, not replaced

    // The ad module has no option here, so only an installer listing "" binds.
    engine::DiContainer ads;
    AdSettingsInstaller(std::make_shared<AdSettings>(), {"Android"}).InstallBindings(ads);
    EXPECT_FALSE(ads.HasBinding<IAdSettings>());
    AdSettingsInstaller(std::make_shared<AdSettings>(), {""}).InstallBindings(ads);
    EXPECT_TRUE(ads.HasBinding<IAdSettings>());
}

}  // namespace
}  // namespace norvo
