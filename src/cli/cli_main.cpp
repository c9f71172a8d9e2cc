// rzn460-cli: the device operations of the configurator for scripts and batch
// work, and reports on configuration files.
#include "cli/cli_commands.h"
#include "cli/cli_options.h"
#include "cli/field_report.h"
#include "cli/password_prompt.h"
#include "cli/terminal_host.h"
#include "link/serial_channel.h"
#include "settings/port_memory.h"
#include "settings/settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <atomic>
#include <csignal>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

std::atomic<int> g_interrupts{0};
// Set once an operation may talk to the controller: before that an interrupt
// ends the tool as it would any program.
std::atomic<bool> g_operationsArmed{false};

// Writes a constant text at once, from whichever thread (write(2) is unbuffered).
template <std::size_t N> void say(const char (&text)[N]) {
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, text, N - 1);
}

// The first interrupt lets the current operation finish (a controller must
// not be left half-written without a word) and ends a --each loop after it;
// a second one stops at once, with the warning a cut write deserves.
void onInterrupt(int signal) {
    if (!g_operationsArmed.load()) {
        // The default action, on this thread where the signal is unblocked.
        std::signal(signal, SIG_DFL);
        sigset_t one;
        sigemptyset(&one);
        sigaddset(&one, signal);
        pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
        ::raise(signal);
        ::_exit(128 + signal);
    }
    if (g_interrupts.fetch_add(1) == 0) {
        RequestCliStop();
        say("rzn460-cli: interrupted: the current operation finishes first, then the tool stops "
            "(interrupt again to stop at once)\n");
        return;
    }
    RestoreTerminalEcho();
    say("rzn460-cli: stopped. If a write was under way, the controller's configuration is "
        "incomplete and takes effect at its next restart: program it again.\n");
    ::_exit(2);
}

// SIGINT, SIGTERM and SIGHUP (a dropped ssh session, a closed terminal) are
// blocked in every thread and taken by one thread of their own, so no signal
// lands in the middle of a port read or write on a transfer thread. SIGPIPE
// is ignored: a reader of the messages that went away (`program ... | head`)
// must not end the work, which goes on with its messages unread. Called first
// in main, before any other thread exists.
void takeInterruptsOnTheirOwnThread() {
    std::signal(SIGPIPE, SIG_IGN);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread([set] {
        for (;;) {
            int signal = 0;
            if (sigwait(&set, &signal) == 0)
                onInterrupt(signal);
        }
    }).detach();
}

// The window's port: the one it keeps for the working directory (in the
// settings file, or in the user's settings when too long for it), COM1 when
// there is none.
QString defaultPort() {
    QString name;
    if (port_memory::read(QDir::current().filePath(settings_file::fileName()), name))
        return name;
    return QStringLiteral("COM1");
}

} // namespace

int main(int argc, char** argv) {
    takeInterruptsOnTheirOwnThread();
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QString error;
    const auto options = CliOptions::parse(app.arguments().mid(1), error);
    if (!options) {
        err << "rzn460-cli: " << error << "\nTry 'rzn460-cli --help' for more information.\n";
        return cli_exit::BadInput;
    }
    if (options->help) {
        QTextStream(stdout) << CliOptions::usage();
        return cli_exit::Ok;
    }
    if (options->version) {
        QTextStream(stdout) << CliOptions::versionLine() << '\n';
        return cli_exit::Ok;
    }
    if (IsFieldReport(options->command)) {
        // Files only: neither the port nor the settings file is touched.
        QTextStream out(stdout);
        return RunFieldReport(*options, out, err);
    }
    const QString port = options->port.isEmpty() ? defaultPort() : options->port;
    {
        // A port that cannot be opened is the user's to fix: say so before anything is sent.
        auto channel = DefaultSerialChannelFactory()();
        if (!channel->open(port)) {
            err << "rzn460-cli: cannot open the port " << port;
            if (const QString reason = PortOpenReasonEnglish(channel->openFailure());
                !reason.isEmpty())
                err << ": " << reason;
            err << '\n';
            return cli_exit::BadInput;
        }
        channel->close();
    }
    g_operationsArmed.store(true);
    TerminalHost host(port, options->clearModes);
    // A refused log-in may ask for the password when none was given and
    // someone is there to type it.
    host.setPassword(options->password, !options->passwordGiven && isatty(STDIN_FILENO) != 0);
    return RunCliCommand(*options, host);
}
