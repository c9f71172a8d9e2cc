/*
 * Collects every visible text of the main window into a map, so two windows (for instance in two
 * languages) can be compared key by key. snapshot() builds all panels first, then walks every
 * child object outside file dialogs, storing each one's caption, items or headers under a key from
 * keyOf(), and finally adds the named string tables of the window's UiTexts. keyOf() gives a path
 * from the nearest named ancestor down to the object, using class and child position for unnamed
 * links. differences() reports keys that changed or exist on one side only, and hasCyrillic()
 * tests for letters in the basic Cyrillic block.
 */
#include "support/window_texts.h"

#include "widgets/control_grid.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTreeWidget>

namespace windowtexts {

QString keyOf(const QObject* o) {
    QStringList parts;
    // Walks upward and stops at the first object with a real name, which heads the key; a named
    // object is its own whole key.
    for (; o; o = o->parent()) {
        // Qt's own parts ("qt_scrollarea_viewport") count as unnamed.
        if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_"))) {
            parts.prepend(o->objectName());
            break;
        }
        const QObject* parent = o->parent();
        // Unnamed links are told apart by their position among the parent's children, so an
        // unnamed QLabel that is child 2 of "Page" gets "Page/QLabel[2]". Without any named
        // ancestor the topmost object gets index 0.
        const int index = parent ? int(parent->children().indexOf(const_cast<QObject*>(o))) : 0;
        parts.prepend(
            QStringLiteral("%1[%2]").arg(QLatin1String(o->metaObject()->className())).arg(index));
    }
    return parts.join(QLatin1Char('/'));
}

namespace {

// File dialogs are skipped together with all their descendants, because their texts come from Qt
// rather than from the window.
bool inFileDialog(const QObject* o) {
    for (; o; o = o->parent())
        if (qobject_cast<const QFileDialog*>(o))
            return true;
    return false;
}

} // namespace

QMap<QString, QString> snapshot(MainWindow& w) {
    // Every page's texts, including panels the window has not needed yet.
    w.buildAllPanels();
    QMap<QString, QString> m;
    m.insert(QStringLiteral("(window title)"), w.windowTitle());
    for (QObject* o : w.findChildren<QObject*>()) {
        if (inFileDialog(o))
            continue;
        // QMap::insert replaces, so two objects that share a key keep only the text of the one
        // reached later.
        const QString key = keyOf(o);
        // The casts are tried in order and each object is recorded by its first match only.
        if (auto* a = qobject_cast<QAction*>(o))
            m.insert(key, a->text());
        else if (auto* menu = qobject_cast<QMenu*>(o))
            m.insert(key, menu->title());
        else if (auto* g = qobject_cast<QGroupBox*>(o))
            m.insert(key, g->title());
        else if (auto* l = qobject_cast<QLabel*>(o))
            m.insert(key, l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(o))
            m.insert(key, b->text());
        else if (auto* list = qobject_cast<QComboBox*>(o)) {
            for (int i = 0; i < list->count(); ++i)
                m.insert(key + QStringLiteral(" item %1").arg(i), list->itemText(i));
        } else if (auto* tree = qobject_cast<QTreeWidget*>(o)) {
            int n = 0;
            // Nodes are numbered in the iterator's order over every level, and only column 0 is
            // recorded.
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                m.insert(key + QStringLiteral(" node %1").arg(n++), (*it)->text(0));
        } else if (auto* grid = qobject_cast<QTableView*>(o)) {
            const QAbstractItemModel* model = grid->model();
            // A view without a model contributes no headers.
            for (int c = 0; model && c < model->columnCount(); ++c) {
                m.insert(key + QStringLiteral(" header %1").arg(c),
                         model->headerData(c, Qt::Horizontal).toString());
                m.insert(key + QStringLiteral(" header tip %1").arg(c),
                         model->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString());
            }
            // The items of a grid's list cells.
            if (auto* g = qobject_cast<ControlGrid*>(o))
                for (int r = 0; r < g->rows(); ++r)
                    for (int c = 0; c < g->columnCount(); ++c) {
                        const QStringList items = g->listItems(r, c);
                        for (int i = 0; i < items.size(); ++i)
                            m.insert(key +
                                         QStringLiteral(" list %1,%2 item %3").arg(r).arg(c).arg(i),
                                     items[i]);
                    }
        }
    }
    const UiTexts& t = w.texts();
    const std::pair<const char*, const QStringList*> tables[] = {
        {"OutputNames", &t.OutputNames},
        {"OutputActionNames", &t.OutputActionNames},
        {"SchedulerActionNames", &t.SchedulerActionNames},
        {"IndicatorFunctionNames", &t.IndicatorFunctionNames},
        {"EnabledWords", &t.EnabledWords},
        {"OutputEventsCaptions", &t.OutputEventsCaptions},
        {"GsmStateTexts", &t.GsmStateTexts},
        {"TransactionMessages", &t.TransactionMessages},
        {"PageCaptions", &t.PageCaptions},
        {"TaskOutputActions", &t.TaskOutputActions},
    };
    // Each table entry is keyed by its table's name and index, e.g. "PageCaptions[3]".
    for (const auto& [name, list] : tables)
        for (int i = 0; i < list->size(); ++i)
            m.insert(QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(i), list->at(i));
    const std::pair<const char*, const QString*> texts[] = {
        {"SignalShapeText", &t.SignalShapeText},
        {"ScenarioNumberText", &t.ScenarioNumberText},
        {"CycleText", &t.CycleText},
        {"HighText", &t.HighText},
        {"LowText", &t.LowText},
        {"ComPortDialogTitle", &t.ComPortDialogTitle},
        {"ComPortOpenErrorText", &t.ComPortOpenErrorText},
        {"AboutVersionsText", &t.AboutVersionsText},
        {"AboutTitle", &t.AboutTitle},
        {"MemoryFullText", &t.MemoryFullText},
        {"KeyCodeText", &t.KeyCodeText},
        {"KeyExistsText", &t.KeyExistsText},
        {"ModeOnOutputText", &t.ModeOnOutputText},
    };
    for (const auto& [name, text] : texts)
        m.insert(QLatin1String(name), *text);
    return m;
}

QStringList differences(const QMap<QString, QString>& a, const QMap<QString, QString>& b) {
    QStringList out;
    // A key of `a` is listed once whether its text changed or it is missing from `b`; keys only in
    // `b` follow, each part in the map's sorted key order.
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        if (!b.contains(it.key()) || b.value(it.key()) != it.value())
            out << it.key();
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        if (!a.contains(it.key()))
            out << it.key();
    return out;
}

bool hasCyrillic(const QString& text) {
    // Only the basic block U+0400 to U+04FF counts, so letters of the Cyrillic supplement alone
    // return false.
    for (QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    return false;
}

} // namespace windowtexts
