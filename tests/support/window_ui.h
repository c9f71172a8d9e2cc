#pragma once
// The main window as tests see it: its actions, page tree, timers and file
// dialogs found by the names the language file knows them by. A missing one
// fails the test where it is asked for (PageUi).
//
//     window_ui::action(w, "Programm")->trigger();
//     window_ui::pageTree(w)->setCurrentItem(...);
#include "support/page_ui.h"

#include <QAction>
#include <QFileDialog>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

namespace window_ui {

// Finding a child changes nothing: a const window is looked into as well.
inline QWidget* windowOf(const QWidget* window) {
    return const_cast<QWidget*>(window);
}
inline QWidget* windowOf(const QWidget& window) {
    return const_cast<QWidget*>(&window);
}
template <class W> QWidget* windowOf(const std::unique_ptr<W>& window) {
    return window.get();
}

// An action of the window by its name ("Programm", "ReadConf", "FileOpen1"...).
template <class W> QAction* action(W&& window, const char* name) {
    return PageUi(windowOf(window)).get<QAction>(name);
}
// The navigation tree.
template <class W> QTreeWidget* pageTree(W&& window) {
    return PageUi(windowOf(window)).get<QTreeWidget>("TreeView1");
}
// The one-shot timer that starts monitoring (first at start, then after a restart).
template <class W> QTimer* monitoringStartTimer(W&& window) {
    return PageUi(windowOf(window)).get<QTimer>("Timer2");
}
// "Открыть файл конфигурации..."'s dialog, kept from one use to the next.
template <class W> QFileDialog* openDialog(W&& window) {
    return PageUi(windowOf(window)).get<QFileDialog>("OpenDialog1");
}
// The splitter between the tree and the page area.
template <class W> QSplitter* splitter(W&& window) {
    return PageUi(windowOf(window)).get<QSplitter>("Splitter1");
}

} // namespace window_ui
