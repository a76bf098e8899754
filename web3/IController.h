#pragma once

namespace omnara {

// Every SDK controller: made once by the controller registry, told Init and Dispose by the root
// controller in its fixed order.
class IController {
public:
    virtual ~IController() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init() = 0;
    virtual void Dispose() = 0;
};

// What the root controller forwards of the application: pause, resume and quit.
class IMono {
public:
    virtual ~IMono() = default;
    virtual void OnApplicationPause(bool paused) = 0;
    virtual void OnApplicationQuit() = 0;
};

}  // namespace omnara
