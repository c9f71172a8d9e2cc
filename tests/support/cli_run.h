#pragma once
// Runs the real rzn460-cli in a working directory and collects what it said.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

struct CliRun {
    int exitCode = -1;
    QString out, err;
};

inline CliRun RunCli(const QString& workingDirectory, const QStringList& args) {
    QProcess p;
    p.setWorkingDirectory(workingDirectory);
    p.start(QStringLiteral(RZN_CLI_EXE), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    CliRun r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}
