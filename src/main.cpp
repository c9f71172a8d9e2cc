// rzn460-config: the configuration window of the RZN460 controller.
#include "app/application.h"
#include "app/command_line.h"
#include "app/exit_save.h"
#include "app/main_window.h"
#include "app/single_instance.h"
#include "app/termination_signals.h"
#include "app/window_translation.h"
#include "config/config_file.h"
#include "config/language_file.h"
#include "ops/configuration_transfers.h"

#include <QMessageBox>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <optional>

namespace {

const char* const kTitle = "RZN Configurator";

bool headless() {
    return QGuiApplication::platformName() == QLatin1String("offscreen") ||
           QGuiApplication::platformName() == QLatin1String("minimal");
}

void printErr(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv) {
    // Before the application object, which needs a display: --help and
    // --version work anywhere.
    QString error;
    const auto cl = CommandLine::parse(CommandLine::arguments(argc, argv), error);
    if (!cl) {
        printErr(QStringLiteral("rzn460-config: ") + error);
        printErr(CommandLine::hint());
        return CommandLine::kUsageError;
    }
    if (cl->help) {
        std::printf("%s", CommandLine::usage().toLocal8Bit().constData());
        return 0;
    }
    if (cl->version) {
        std::printf("%s\n", CommandLine::versionText().toLocal8Bit().constData());
        return 0;
    }
    RznApplication app(argc, argv);
    installRussianTranslation();
    if (!cl->writeLanguageFile.isEmpty()) {
        // The texts of a window as it starts here (with this directory's
        // "lng.txt", if any); the window is never shown.
        MainWindow window(cl->port);
        if (!window.writeLanguageFile(cl->writeLanguageFile)) {
            printErr(QStringLiteral("rzn460-config: cannot write %1").arg(cl->writeLanguageFile));
            return 1;
        }
        return 0;
    }
    // Until the window exists a termination signal takes its default action:
    // the program ends at once, whatever the start-up or the "already running"
    // box is waiting for, and nothing has been edited that a close would save.
    SingleInstance instance;
    if (!instance.acquired()) {
        // In the language the working folder's files give the window.
        std::optional<WindowTranslation> translation;
        if (language_file::read(language_file::fileName()))
            translation.emplace(WindowTranslation::fileName());
        const QString text = QCoreApplication::translate("main", "Программа уже запущена");
        if (headless()) {
            // Nobody could see or answer a box: say it where it can be read.
            printErr(text);
        } else {
            QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kTitle), text,
                            QMessageBox::Ok);
            box.exec();
        }
        return 0;
    }

    MainWindow window(cl->port);
    // From here a termination signal closes the window as its close button
    // would (one that comes before the event loop runs is served by it).
    TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::closeRequested, &window,
                     &MainWindow::closeWhenFree);
    // A controller left with an incomplete configuration is said where it can
    // still be read once the window is gone (the next start says it again).
    const auto sayIfHalfWritten = [&window] {
        if (window.leavesControllerHalfWritten())
            printErr(QStringLiteral("rzn460-config: ") + ops::IncompleteWriteText());
    };
    // A broken display connection ends the process without a close: save then too.
    ExitSave exitSave([&window, &sayIfHalfWritten] {
        window.saveWorkingState();
        sayIfHalfWritten();
    });
    if (cl->page >= 0)
        window.selectPage(cl->page);
    window.show();
    // An earlier run left a controller half-written: the warning it got then.
    if (window.showsIncompleteWrite()) {
        if (headless())
            printErr(QStringLiteral("rzn460-config: %1: %2")
                         .arg(window.incompleteWriteCaption(), ops::IncompleteWriteText()));
        else
            QTimer::singleShot(0, &window, [&window] {
                window.showIncompleteWriteBox(window.incompleteWriteCaption());
            });
    }
    if (!cl->file.isEmpty()) {
        if (headless()) {
            // Nobody could answer a message box: the reason goes to stderr.
            if (const int result = window.readConfigurationFile(cl->file); result != FileOk)
                printErr(QStringLiteral("rzn460-config: %1: %2")
                             .arg(cl->file, ConfigFileOpenErrorText(result)));
        } else {
            // Once the window is on screen, so that a message has its owner.
            QTimer::singleShot(0, &window, [&] { window.openConfigurationFile(cl->file); });
        }
    }

    int exitCode = 0;
    if (!cl->screenshot.isEmpty()) {
        QTimer::singleShot(cl->waitMs, &window, [&] {
            if (!window.grab().save(cl->screenshot, "PNG")) {
                printErr(QStringLiteral("rzn460-config: cannot write %1").arg(cl->screenshot));
                exitCode = 1;
            }
            // A normal close, so the close-time saving runs.
            if (!window.close()) {
                printErr(QStringLiteral("rzn460-config: the window refused to close"));
                app.exit(1);
            }
        });
    }
    const int rc = app.exec();
    sayIfHalfWritten();
    return rc != 0 ? rc : exitCode;
}
