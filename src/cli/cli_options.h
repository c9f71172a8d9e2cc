#pragma once
// The command line of rzn460-cli.
#include <QString>
#include <QStringList>
#include <optional>

enum class CliCommand {
    Identify,
    Status,
    Read,
    Program,
    Compare,
    Restart,
    Imei,
    // Files only, no port or controller:
    Export,
    Diff,
    Import,
    Report,
};

struct CliOptions {
    QString port; // empty: the port of the settings file
    // The administrative password for the log-in: --password, the first line
    // of --password-file or RZN460_PASSWORD; passwordGiven tells whether any
    // of them gave one (else a refused log-in may ask on the terminal).
    QString password;
    bool passwordGiven = false;
    CliCommand command = CliCommand::Identify;
    QString file;      // read, program, compare, export, diff
    QString otherFile; // diff: the second file; import: the configuration file written
    QString base;      // import: the file that gives the fields the text leaves out
    QString backupDir; // program: where the controller's configuration is kept first
    bool json = false; // export, diff, identify, status: JSON instead of text lines
    QString pdfOut;    // report: the PDF to write
    QString htmlOut;   // report: the HTML to write
    // report: every field, not only those that differ from the standard
    bool everything = false;
    bool clearModes = false;
    bool noRestart = false;
    bool each = false;
    bool help = false;
    bool version = false;

    // `args` without the program name. The password file and RZN460_PASSWORD
    // are read here. On a usage error: nullopt and one line in `error`.
    static std::optional<CliOptions> parse(const QStringList& args, QString& error);
    static QString usage();
    // "rzn460-cli <version>".
    static QString versionLine();
};

// The environment variable that may carry the administrative password.
inline constexpr char kPasswordVariable[] = "RZN460_PASSWORD";

// Exit statuses.
namespace cli_exit {
constexpr int Ok = 0;
constexpr int Differs = 1;     // compare, diff: the configurations differ
constexpr int LinkFailure = 2; // no controller, a failed transfer, a refused log-in
constexpr int Unsupported = 3; // the device or its firmware version is not supported
constexpr int BadInput = 4;    // bad arguments, a missing or bad file, a port that cannot open,
                               // a configuration that does not fit the hardware
constexpr int ForeignConfiguration = 5; // read: the controller holds settings of another format;
                                        // the file gets the standard configuration instead;
                                        // program --backup: nothing to keep, nothing programmed
} // namespace cli_exit
