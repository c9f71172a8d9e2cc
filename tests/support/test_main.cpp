// Shared main of every test executable: an offscreen QApplication, a user
// configuration folder and runtime directory of its own, a check that a real
// font is present (a missing font would make every page test meaningless),
// then GoogleTest.
#include "app/application.h"
#include "widgets/app_style.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The user's settings (recent files ...) of the window and of the programs
    // the tests start go to a folder of this run, never to the real user's.
    QTemporaryDir userConfig;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(userConfig.path()));
    // So does the runtime directory (instance locks), private as the
    // system's own is; tests run side by side never share one.
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QApplication app(argc, argv);
    if (QFontDatabase::families().isEmpty()) {
        std::fprintf(stderr, "no fonts found: install fonts-dejavu-core\n");
        return EXIT_FAILURE;
    }
    applyApplicationFont();
    applyApplicationStyle();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
