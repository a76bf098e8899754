/*
 * Exercises the container with small stand-alone types: a settings class with two interfaces, a
 * manager with one, and a class related to neither. The tests cover binding, resolving, injecting,
 * unbinding and rebinding, and read the captured log where a warning or error is part of the
 * behaviour. Compile-time checks cover which bindings are allowed at all. The last test runs
 * installers in sequence, as a program would at startup.
 */
#include "engine/di/DiContainer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log/LogCapture.h"

namespace engine {
namespace {

class IAdSettings {
public:
    virtual ~IAdSettings() = default;
    virtual std::string UnitId() const = 0;
};

class IConsentSettings {
public:
    virtual ~IConsentSettings() = default;
    virtual bool AskFirst() const = 0;
};

// Two interfaces, so the second base sits at a different address from the object itself.
class AdSettings final : public IAdSettings, public IConsentSettings {
public:
    // The default argument makes the class default-constructible, which BindSingle requires.
    explicit AdSettings(std::string unitId = "unit") : _unitId(std::move(unitId)) {}
    std::string UnitId() const override { return _unitId; }
    bool AskFirst() const override { return true; }

private:
    std::string _unitId;
};

class IGameStateManager {
public:
    virtual ~IGameStateManager() = default;
    virtual int Id() const = 0;
};

class GameStateManager final : public IGameStateManager {
public:
    int Id() const override { return 7; }
};

// Shares no base with the others, so binding AdSettings under it must not compile.
class Unrelated {};

// Turns the constraint on Bind into a true or false value, so a forbidden binding can be asserted
// without breaking the build.
template <typename Contract, typename T>
concept Bindable = requires(DiContainer& container, std::shared_ptr<T> instance) {
    container.Bind<Contract>(instance);
};
static_assert(Bindable<IAdSettings, AdSettings>);
static_assert(!Bindable<Unrelated, AdSettings>);
// Going from interface to class is a downcast, which is not implicit, so it is refused.
static_assert(!Bindable<AdSettings, IAdSettings>);

TEST(DiContainer, InstanceResolvesAsItsClassAndEachInterface) {
    DiContainer container;
    auto settings = std::make_shared<AdSettings>("banner-1");
    container.BindWithInterfaces<IAdSettings, IConsentSettings>(settings);

    // One entry for the class and one for each of the two interfaces.
    EXPECT_EQ(container.Size(), 3u);
    EXPECT_EQ(container.Resolve<AdSettings>(), settings);
    auto asAd = container.Resolve<IAdSettings>();
    auto asConsent = container.Resolve<IConsentSettings>();
    ASSERT_TRUE(asAd && asConsent);
    EXPECT_EQ(asAd.get(), static_cast<IAdSettings*>(settings.get()));
    // This base does not start where the object starts, so the check would fail if the container
    // stored the object's address without converting it to the interface first.
    EXPECT_EQ(asConsent.get(), static_cast<IConsentSettings*>(settings.get()));
    EXPECT_EQ(asAd->UnitId(), "banner-1");
    EXPECT_TRUE(asConsent->AskFirst());
}

TEST(DiContainer, BindSingleSharesOneInstanceAmongItsContracts) {
    DiContainer container;
    auto made = container.BindSingle<AdSettings, IAdSettings, IConsentSettings>();
    // When contracts are listed, the class itself is bound only if it is among them.
    EXPECT_FALSE(container.HasBinding<AdSettings>());
    EXPECT_EQ(container.Resolve<IAdSettings>().get(), static_cast<IAdSettings*>(made.get()));
    EXPECT_EQ(container.Resolve<IConsentSettings>().get(), static_cast<IConsentSettings*>(made.get()));

    auto self = container.BindSingle<GameStateManager>();
    EXPECT_EQ(container.Resolve<GameStateManager>(), self);
}

TEST(DiContainer, MissingBindingIsNullWithAnErrorNamingTheType) {
    LogCapture capture;
    DiContainer container;
    EXPECT_EQ(container.Resolve<IGameStateManager>(), nullptr);
    // The expected text is the full demangled name, including the namespace.
    EXPECT_TRUE(capture.Contains(LogType::Error,
                                 "[DI] No binding for engine::(anonymous namespace)::IGameStateManager"))
        << (capture.Lines().empty() ? "" : capture.Lines()[0].message);

    // Drops the error from Resolve, so the empty log below speaks for TryResolve alone.
    capture.Clear();
    EXPECT_EQ(container.TryResolve<IGameStateManager>(), nullptr);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(DiContainer, InjectFillsFieldsAndReportsTheMissingOnes) {
    LogCapture capture;
    DiContainer container;
    container.BindSingle<GameStateManager, IGameStateManager>();
    std::shared_ptr<IGameStateManager> manager;
    // The field starts out filled so that the test can see a failed Inject leave it alone.
    auto existing = std::make_shared<AdSettings>("kept");
    std::shared_ptr<IAdSettings> settings = existing;

    EXPECT_TRUE(container.Inject(manager));
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Id(), 7);
    EXPECT_FALSE(container.Inject(settings));
    EXPECT_EQ(settings, existing);
    // Only the IAdSettings lookup failed, so there is one line.
    EXPECT_EQ(capture.Count("No binding for"), 1);
}

TEST(DiContainer, UnbindRemovesOnlyTheListedTypes) {
    DiContainer container;
    auto settings = std::make_shared<AdSettings>();
    container.BindWithInterfaces<IAdSettings, IConsentSettings>(settings);
    container.BindSingle<GameStateManager, IGameStateManager>();

    // The extra parentheses keep the macro from taking the comma between the template arguments as
    // its own.
    EXPECT_EQ((container.Unbind<AdSettings, IAdSettings>()), 2);
    EXPECT_FALSE(container.HasBinding<AdSettings>());
    EXPECT_FALSE(container.HasBinding<IAdSettings>());
    EXPECT_TRUE(container.HasBinding<IConsentSettings>());
    EXPECT_TRUE(container.HasBinding<IGameStateManager>());
    // Already removed above, so nothing is left to count.
    EXPECT_EQ(container.Unbind<IAdSettings>(), 0);
    EXPECT_EQ(settings->UnitId(), "unit");  // still alive for its holder
}

TEST(DiContainer, RebindingReplacesWithAWarning) {
    LogCapture capture;
    DiContainer container;
    container.Bind<IAdSettings>(std::make_shared<AdSettings>("first"));
    container.Bind<IAdSettings>(std::make_shared<AdSettings>("second"));
    EXPECT_EQ(container.Resolve<IAdSettings>()->UnitId(), "second");
    // Replacing reuses the entry for the type, so the size stays at 1.
    EXPECT_EQ(container.Size(), 1u);
    EXPECT_TRUE(capture.Contains(LogType::Warning, "IAdSettings was already bound"));
}

TEST(DiContainer, NullInstanceIsRefused) {
    LogCapture capture;
    DiContainer container;
    // The pointer is null but typed, so Bind still deduces AdSettings and refuses before anything
    // is stored.
    container.Bind<IAdSettings>(std::shared_ptr<AdSettings>());
    EXPECT_FALSE(container.HasBinding<IAdSettings>());
    EXPECT_TRUE(capture.Contains(LogType::Error, "Refused to bind a null"));
}

TEST(DiContainer, ClearReleasesTheInstances) {
    DiContainer container;
    // The shared_ptr that BindSingle returns is a temporary, gone after this statement. The
    // container is then the sole owner, and Clear must destroy the instance.
    std::weak_ptr<GameStateManager> watch = container.BindSingle<GameStateManager, IGameStateManager>();
    EXPECT_FALSE(watch.expired());
    container.Clear();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(container.Size(), 0u);
}

// A settings installer as the modules write them: it binds its asset as the settings class and
// its interfaces, and when its kind was installed before it removes that binding first, so a
// second asset of the same module replaces the first instead of clashing with it.
class AdSettingsInstaller final : public Installer {
public:
    // The asset is created once, with the installer, so every install of it binds the same
    // instance.
    explicit AdSettingsInstaller(std::string unitId)
        : _asset(std::make_shared<AdSettings>(std::move(unitId))) {}

    void InstallBindings(DiContainer& container) override {
        if (installed) {
            // Without this, binding again would still replace the entries, but with a warning for
            // each of the three types.
            container.Unbind<AdSettings, IAdSettings, IConsentSettings>();
        }
        container.BindWithInterfaces<IAdSettings, IConsentSettings>(_asset);
        installed = true;
    }

    // Shared by all installers of this class and not tied to a container, so a second installer
    // sees that the first has run.
    static inline bool installed = false;

private:
    std::shared_ptr<AdSettings> _asset;
};

class ManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.BindSingle<GameStateManager, IGameStateManager>();
    }
};

TEST(DiContainer, InstallersRunInOrderAndAReinstallReplaces) {
    LogCapture capture;
    // The flag is static and outlives the test, so it is reset to make a repeated run start the
    // same way.
    AdSettingsInstaller::installed = false;
    DiContainer container;
    ManagerInstaller managers;
    AdSettingsInstaller baseAsset("base-unit");
    AdSettingsInstaller androidAsset("android-unit");

    container.Install(managers);
    container.Install(baseAsset);
    // Finds the flag set by baseAsset, so it unbinds the three settings types before binding its
    // own.
    container.Install(androidAsset);

    EXPECT_EQ(container.Resolve<IAdSettings>()->UnitId(), "android-unit");
    EXPECT_EQ(container.Resolve<AdSettings>()->UnitId(), "android-unit");
    EXPECT_NE(container.Resolve<IGameStateManager>(), nullptr);
    // One entry for the manager's interface and three for the settings; the second asset adds
    // none.
    EXPECT_EQ(container.Size(), 4u);
    // Shows that the old binding was removed first, since a plain rebind would have logged this.
    EXPECT_FALSE(capture.Contains(LogType::Warning, "already bound"));
}

}  // namespace
}  // namespace engine
