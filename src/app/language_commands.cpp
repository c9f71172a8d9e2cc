// The window's side of the language file: applied once at start, and written
// out as the template of a translation.
#include "app/language_apply.h"
#include "app/main_window.h"
#include "app/window_translation.h"
#include "config/language_file.h"
#include "link/device_id.h"

#include <QToolBar>

language::WindowTexts MainWindow::languageTexts() {
    return {this, texts_, pageTree_, toolBar_,
            QStringLiteral("RZN460-") + SupportedVersions().value(0)};
}

void MainWindow::readLanguageFiles() {
    // A missing or invalid file changes nothing and says nothing. The
    // translation comes with a valid language file only, and is refused by
    // the same rules; it is installed before the first text is made, so
    // every text the program makes from here on is translated.
    languageLines_ = language_file::read(language_file::fileName());
    if (languageLines_) {
        auto translation = std::make_unique<WindowTranslation>(WindowTranslation::fileName());
        if (translation->installed())
            translation_ = std::move(translation);
    }
}

void MainWindow::applyLanguageFile() {
    // Its lines address controls on every page, so every panel is built first.
    if (languageLines_) {
        buildAllPanels();
        language::apply(languageTexts(), *languageLines_);
    }
}

bool MainWindow::writeLanguageFile(const QString& path) {
    buildAllPanels();
    return language_file::write(path, language::currentLines(languageTexts()));
}
