// The window's side of the language file: applied once at start, and written
// out as the template of a translation.
#include "app/language_apply.h"
#include "app/main_window.h"
#include "config/language_file.h"
#include "link/device_id.h"

#include <QToolBar>

language::WindowTexts TForm1::languageTexts() {
    return {this, texts_, TreeView1, findChild<QToolBar*>(QStringLiteral("ToolBar1")),
            QStringLiteral("RZN460-") + SupportedVersions().value(0)};
}

void TForm1::applyLanguageFile() {
    // A missing or invalid file changes nothing and says nothing. Its lines
    // address controls on every page, so every panel is built first.
    if (const auto lines = language_file::read(language_file::fileName())) {
        buildAllPanels();
        language::apply(languageTexts(), *lines);
    }
}

bool TForm1::writeLanguageFile(const QString& path) {
    buildAllPanels();
    return language_file::write(path, language::currentLines(languageTexts()));
}
