#pragma once
// Options of the configurator's command line. They are parsed before the
// application object exists, so --help and --version work without a display.
#include <QString>
#include <QStringList>
#include <optional>

struct CommandLine {
    QString port;       // --port NAME: the port for this run
    int page = -1;      // --page N: the page selected after start-up
    QString screenshot; // --screenshot FILE: save the window as PNG and close
    int waitMs = 0;     // --wait-ms MS: wait before the screenshot
    bool help = false;
    bool version = false;      // --version: print the program and its version
    QString file;              // FILE.cnt: opened at start as the "Файл" menu opens one
    QString writeLanguageFile; // --write-language-file FILE: the texts as a language file

    // Parses the arguments after the program name; on error returns nothing
    // and sets `error` to one line.
    static std::optional<CommandLine> parse(const QStringList& args, QString& error);
    static QString usage();
    // "rzn460-config 1.0.0".
    static QString versionText();
    // The line that follows a usage error.
    static QString hint();
    // The arguments after the program name, as given (no application object
    // is needed).
    static QStringList arguments(int argc, char** argv);

    // The exit status of a usage error (the same for all three programs).
    static constexpr int kUsageError = 4;
};
