/*
 * Sets the application object's name, version, desktop file name, font and style. It catches
 * exceptions thrown out of event delivery, and installs Qt's Russian translation at most once,
 * keeping the translator in a file-level pointer.
 */
#include "app/application.h"

#include "rzn_version.h"
#include "widgets/app_style.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
#include <exception>

void applyApplicationFont() {
    QFont f = QApplication::font();
    f.setPointSize(8);
    QApplication::setFont(f);
}

RznApplication::RznApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("RZN Configurator"));
    setApplicationVersion(QStringLiteral(RZN_VERSION));
    // The desktop matches the window to its menu entry and icon by this name.
    setDesktopFileName(QStringLiteral("rzn460-config"));
    applyApplicationFont();
    applyApplicationStyle();
}

// An exception from any handler is shown in a modal box, and the event counts as not handled
// (false); the event loop keeps running.
bool RznApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, applicationName(), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        QMessageBox::critical(nullptr, applicationName(),
                              QCoreApplication::translate("RznApplication", "Неизвестная ошибка"));
    }
    return false;
}

namespace {
QTranslator* russianQt = nullptr;
}

bool installRussianTranslation() {
    // Repeated calls return true without loading again. The translator is parented to the
    // application object; if loading or installing fails it is deleted and the pointer stays null,
    // so a later call tries again.
    if (russianQt)
        return true;
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* t = new QTranslator(QCoreApplication::instance());
    if (t->load(QStringLiteral("qtbase_ru"), dir) && QCoreApplication::installTranslator(t)) {
        russianQt = t;
        return true;
    }
    delete t;
    return false;
}

QTranslator* russianQtTranslation() {
    return russianQt;
}
