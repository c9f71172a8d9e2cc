#pragma once
// When the window system's connection breaks (the X server or the compositor
// dies, a remote session drops), Qt ends the process with exit() from inside
// the event loop, and the window never gets its close. While an ExitSave
// lives, such an exit first runs its action, so the working configuration and
// the settings are written as a close would write them. A normal return from
// main() destroys the ExitSave first, and nothing more runs.
#include <functional>

class ExitSave {
public:
    explicit ExitSave(std::function<void()> action);
    ~ExitSave();
    ExitSave(const ExitSave&) = delete;
    ExitSave& operator=(const ExitSave&) = delete;
};
