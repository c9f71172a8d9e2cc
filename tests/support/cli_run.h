#pragma once
// Runs the real rzn460-cli in a working directory and collects what it said.
#include "config/config_file.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

struct CliRun {
    int exitCode = -1;
    QString out, err;
};

// `environment`, when given, replaces the inherited one.
inline CliRun RunCli(const QString& workingDirectory, const QStringList& args,
                     const QProcessEnvironment& environment = {}) {
    QProcess p;
    if (!environment.isEmpty())
        p.setProcessEnvironment(environment);
    p.setWorkingDirectory(workingDirectory);
    p.start(QStringLiteral(RZN_CLI_EXE), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    CliRun r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// A test of the tool on files: a temporary working directory, the tool run
// there, and configuration files written into it.
class CliFileTest : public ::testing::Test {
protected:
    CliRun run(const QStringList& args) { return RunCli(dir.path(), args); }
    QString path(const QString& name) const { return dir.filePath(name); }
    QString write(const QString& name, ConfigImage image) {
        const QString p = path(name);
        EXPECT_EQ(WriteConfigFile(image, p), FileOk);
        return p;
    }

    QTemporaryDir dir;
};
