#include "app/exit_save.h"

#include <cstdlib>
#include <utility>

namespace {

// Only the event loop's thread calls exit() here, and only one ExitSave lives.
std::function<void()>* pending = nullptr;

void runPending() {
    if (!pending)
        return;
    // Taken first: a second exit() from inside the action does not run it again.
    std::function<void()> action = std::move(*pending);
    pending = nullptr;
    action();
}

} // namespace

ExitSave::ExitSave(std::function<void()> action) {
    static const bool registered = std::atexit(runPending) == 0;
    if (registered)
        pending = new std::function<void()>(std::move(action));
}

ExitSave::~ExitSave() {
    delete pending;
    pending = nullptr;
}
