/*
 * Reads one line from the terminal with echo switched off, polling standard input so the
 * cancellation check runs at least every 200 ms. The terminal's original settings and an atomic
 * flag live at file scope, so RestoreTerminalEcho can put the settings back from outside the
 * prompt as well as at its end. The flag makes that restore happen at most once per prompt.
 */
#include "cli/password_prompt.h"

#include <QByteArray>
#include <atomic>
#include <cerrno>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The terminal's settings while a prompt has the echo off.
termios g_saved{};
std::atomic<bool> g_echoOff{false};

void writeAll(const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(STDERR_FILENO, bytes.constData() + done, bytes.size() - done);
        if (n <= 0 && errno != EINTR)
            return;
        if (n > 0)
            done += n;
    }
}

} // namespace

void RestoreTerminalEcho() {
    // exchange clears the flag and reports its old value in one step, so a restore at the prompt's
    // end and one from a stop never both apply the saved settings.
    if (g_echoOff.exchange(false))
        ::tcsetattr(STDIN_FILENO, TCSANOW, &g_saved);
}

std::optional<QString> PromptPassword(const QString& prompt,
                                      const std::function<bool()>& cancelled) {
    termios quiet{};
    if (::tcgetattr(STDIN_FILENO, &g_saved) != 0)
        return std::nullopt;
    quiet = g_saved;
    quiet.c_lflag &= ~tcflag_t(ECHO);
    quiet.c_lflag |= ECHONL; // the line break still shows
    // Echo off before the prompt shows: nothing typed after it is echoed.
    if (::tcsetattr(STDIN_FILENO, TCSANOW, &quiet) != 0)
        return std::nullopt;
    // Set only after tcsetattr succeeded, so a failed switch is never followed by a restore.
    g_echoOff = true;
    writeAll(prompt.toLocal8Bit());

    QByteArray line;
    bool complete = false;
    while (!complete) {
        if (cancelled && cancelled())
            break;
        pollfd in{STDIN_FILENO, POLLIN, 0};
        // The 200 ms timeout bounds how long a cancellation waits to be noticed; a timeout or an
        // EINTR just goes round the loop again.
        const int ready = ::poll(&in, 1, 200);
        if (ready < 0 && errno != EINTR)
            break;
        if (ready <= 0)
            continue;
        char c = 0;
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break; // end of input
        // Carriage returns are dropped, so a line ended by CR LF yields the same password as one
        // ended by LF.
        if (c == '\n')
            complete = true;
        else if (c != '\r')
            line.append(c);
    }
    RestoreTerminalEcho();
    if (!complete) {
        // Ends the prompt's line, since no newline was typed or echoed.
        writeAll("\n");
        return std::nullopt;
    }
    return QString::fromLocal8Bit(line);
}
