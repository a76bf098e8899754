#pragma once

#include <string>

namespace device {

// The phone's wallet app, as a connect request's deep link reaches it. The link carries the
// session key: it goes here and nowhere else. Main thread.
class WalletApp {
public:
    virtual ~WalletApp() = default;
    virtual void OpenDeepLink(const std::string& uri) = 0;

    // The wallet app of this run; null when none is installed.
    static WalletApp* Current();
    // Installs one (nullptr removes it); returns the previous one.
    static WalletApp* SetCurrent(WalletApp* app);

protected:
    WalletApp() = default;
    WalletApp(const WalletApp&) = default;
    WalletApp& operator=(const WalletApp&) = default;
};

}  // namespace device
