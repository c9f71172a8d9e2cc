#pragma once
// Applies the lines of a language file to the main window as the line map
// says, and reads the window's current texts back into the lines of a file
// (the template a translator starts from).
#include <QList>
#include <QString>
#include <QStringList>

class QObject;
class QToolBar;
class QTreeWidget;
class QWidget;
struct UiTexts;

namespace language {

// What the map reaches in the window.
struct WindowTexts {
    QWidget* form;      // controls, menus and actions are found under it by name
    UiTexts& texts;     // the window's string tables and single texts
    QTreeWidget* tree;  // the navigation tree
    QToolBar* toolBar;  // the toolbar whose buttons stop showing hints
    QString rootSuffix; // "RZN460-" and the first supported version
};

// The objects under `form` named `name` (controls, menus, actions).
QList<QObject*> targets(QWidget* form, const QString& name);
// The window's string table or single text of that name, or nullptr.
QStringList* table(UiTexts& texts, const QString& name);
QString* text(UiTexts& texts, const QString& name);

// Applies `lines` (a valid file, language_file::kLineCount lines).
void apply(const WindowTexts& window, const QStringList& lines);

// The window's texts as the lines of a language file: applying them changes
// no text a line addresses (the rules of the map still do their work).
QStringList currentLines(const WindowTexts& window);

} // namespace language
