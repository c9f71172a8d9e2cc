/*
 * Carries a language file's lines into the main window, and reads the window's current texts back
 * into such lines. apply and currentLines both walk the same lineMap entries. An entry whose kind
 * takes lines maps its e.count lines, starting at e.line, onto captions, combo items, UiTexts
 * tables and texts, tree nodes or grid headers. Entries of the other kinds are rules: apply runs
 * each of them once, and currentLines skips them. Objects are found by object name among the
 * form's descendants, and UiTexts members by their names through table and text. currentLines
 * removes what apply adds (the wrapping blanks, " RZN460", the root suffix, a header's leading
 * blank), so lines it returns can be applied again.
 */
#include "app/language_apply.h"

#include "app/language_map.h"
#include "app/navigation_tree.h"
#include "config/language_file.h"
#include "texts/ui_texts.h"
#include "widgets/control_grid.h"
#include "widgets/select_list.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace language {
namespace {

// The task grid's action and parameter columns.
constexpr int kTaskActionColumn = 12;
constexpr int kTaskParameterColumn = 13;

// The first object with that name, or nullptr when there is none or the name is empty.
QObject* target(QWidget* form, const QString& name) {
    const QList<QObject*> found = targets(form, name);
    return found.isEmpty() ? nullptr : found.first();
}

// Also nullptr when the object found is not a T.
template <typename T> T* targetAs(QWidget* form, const QString& name) {
    return qobject_cast<T*>(target(form, name));
}

// The caption a user reads; a menu item's key (after a tab) is not part of it.
QString captionOf(const QObject* o) {
    // A null object, or one of any other type, gives an empty caption, because qobject_cast of
    // null yields null.
    if (const auto* a = qobject_cast<const QAction*>(o))
        return a->text().section(QLatin1Char('\t'), 0, 0);
    if (const auto* m = qobject_cast<const QMenu*>(o))
        return m->title();
    if (const auto* g = qobject_cast<const QGroupBox*>(o))
        return g->title();
    if (const auto* l = qobject_cast<const QLabel*>(o))
        return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(o))
        return b->text();
    return QString();
}

void setCaption(QObject* o, const QString& caption) {
    // An action keeps its key after the tab: "Open\tCtrl+O" given "Открыть" becomes
    // "Открыть\tCtrl+O". A null object or one of another type is left unchanged.
    if (auto* a = qobject_cast<QAction*>(o)) {
        const qsizetype tab = a->text().indexOf(QLatin1Char('\t'));
        a->setText(tab < 0 ? caption : caption + a->text().mid(tab));
    } else if (auto* m = qobject_cast<QMenu*>(o)) {
        m->setTitle(caption);
    } else if (auto* g = qobject_cast<QGroupBox*>(o)) {
        g->setTitle(caption);
    } else if (auto* l = qobject_cast<QLabel*>(o)) {
        l->setText(caption);
    } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
        b->setText(caption);
    }
}

// One blank on each side: "Выход" becomes " Выход ".
QString wrapped(const QString& line) {
    return QLatin1Char(' ') + line + QLatin1Char(' ');
}

// The line a wrapped caption was made of: one blank less at each end.
QString unwrapped(QString caption) {
    // Removes at most one blank at each end, so a caption that was never wrapped comes back
    // unchanged.
    if (caption.startsWith(QLatin1Char(' ')))
        caption.remove(0, 1);
    if (caption.endsWith(QLatin1Char(' ')))
        caption.chop(1);
    return caption;
}

// The header model of a grid's column; nullptr when there is no such column.
QAbstractItemModel* headerModel(QWidget* form, const QString& grid, int column) {
    // nullptr also when the grid is missing, is not a QTableView, or has no model.
    auto* g = targetAs<QTableView>(form, grid);
    if (!g || !g->model() || column >= g->model()->columnCount())
        return nullptr;
    return g->model();
}

QString headerText(QWidget* form, const QString& grid, int column) {
    QAbstractItemModel* m = headerModel(form, grid, column);
    return m ? m->headerData(column, Qt::Horizontal).toString() : QString();
}

// A header cut to its column shows itself whole in its tooltip.
void setHeader(QWidget* form, const QString& grid, int column, const QString& text) {
    if (QAbstractItemModel* m = headerModel(form, grid, column)) {
        m->setHeaderData(column, Qt::Horizontal, text);
        // The tooltip is rewritten only when the header already had one, and it gets the text
        // without its surrounding blanks.
        if (!m->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty())
            m->setHeaderData(column, Qt::Horizontal, text.trimmed(), Qt::ToolTipRole);
    }
}

void setItem(QComboBox* list, int index, const QString& text) {
    // An index outside the list is ignored.
    if (list && index >= 0 && index < list->count())
        list->setItemText(index, text);
}

// Each item from `from` on takes the table entry `offset` further on.
void refill(QComboBox* list, int from, const QStringList& entries, int first) {
    if (!list)
        return;
    // With from 2 and first 5, item 2 takes entry 5, item 3 takes entry 6, and so on. The loop
    // stops at the end of the list or of the table, whichever comes first.
    for (int i = from; i < list->count() && first + i - from < entries.size(); ++i)
        list->setItemText(i, entries.at(first + i - from));
}

// The same for the items of a grid's list cell.
void refill(ControlGrid* grid, int row, int column, const QStringList& entries) {
    // Only the first min(items, entries) list items are replaced; the rest keep their texts.
    QStringList items = grid->listItems(row, column);
    for (int i = 0; i < items.size() && i < entries.size(); ++i)
        items[i] = entries.at(i);
    grid->renameListItems(row, column, items);
}

// The toolbar's buttons stop showing hints.
class HintBlocker : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Swallows every ToolTip event and passes all other events on.
        return event->type() == QEvent::ToolTip || QObject::eventFilter(watched, event);
    }
};

// k runs from 0 to 25 for hours -12 to 13. k 0 gives "(GMT-12:00)", since the number carries its
// own minus sign; k 12 gives "(GMT+0:00)"; k 15 gives "(GMT+3:00)".
QString timeZone(int k) {
    const int hours = k - 12;
    return (hours < 0 ? QStringLiteral("(GMT") : QStringLiteral("(GMT+")) + QString::number(hours) +
           QStringLiteral(":00)");
}

// The objects line `i` of `entry` addresses: all its names when it takes
// one line, otherwise the i-th.
QStringList lineTargets(const Entry& entry, const QStringList& names, int i) {
    if (entry.count == 1)
        return names;
    return i < names.size() ? QStringList{names.at(i)} : QStringList();
}

// lines.value gives an empty text for a line past the end of the list, so a short list sets those
// captions to empty.
void applyLines(const WindowTexts& w, const Entry& e, const QStringList& lines) {
    const QStringList ns = e.target ? names(e) : QStringList();
    for (int i = 0; i < e.count; ++i) {
        const QString line = lines.value(e.line + i);
        switch (e.kind) {
        case Kind::WindowCaption:
            // currentLines takes " RZN460" off again when it reads the title back.
            w.form->setWindowTitle(line + QStringLiteral(" RZN460"));
            break;
        case Kind::Caption:
        case Kind::Wrapped:
            for (const QString& n : lineTargets(e, ns, i))
                for (QObject* o : targets(w.form, n))
                    setCaption(o, e.kind == Kind::Wrapped ? wrapped(line) : line);
            break;
        case Kind::Item:
            setItem(targetAs<QComboBox>(w.form, ns.value(0)), e.first + i, line);
            break;
        case Kind::AppendItem:
            // Each apply appends another item; currentLines reads these items from the list's
            // first item.
            if (auto* list = targetAs<QComboBox>(w.form, ns.value(0)))
                list->addItem(line);
            break;
        case Kind::Table:
        case Kind::WrappedTable:
            // A table entry is written only when its index lies inside the table.
            if (QStringList* t = table(w.texts, ns.value(0)); t && e.first + i < t->size())
                (*t)[e.first + i] = e.kind == Kind::WrappedTable ? wrapped(line) : line;
            break;
        case Kind::Text:
            // Line i goes to the text named by the i-th name.
            if (QString* t = text(w.texts, ns.value(i)))
                *t = line;
            break;
        case Kind::TreeNode:
            // w.texts.PageCaptions at the same index is kept in step with the tree node's text.
            if (QTreeWidgetItem* node = navigation::itemAt(w.tree, e.first + i)) {
                node->setText(0, line);
                w.texts.PageCaptions[e.first + i] = line;
            }
            break;
        case Kind::GridHeader:
            setHeader(w.form, ns.value(0), e.first + i, line);
            break;
        case Kind::SpacedHeader:
            // The leading blank is taken off again by currentLines.
            setHeader(w.form, ns.value(0), e.first + i, QLatin1Char(' ') + line);
            break;
        default:
            break;
        }
    }
}

// Rules take no lines. apply runs each rule once, at its place in lineMap order.
void applyRule(const WindowTexts& w, const Entry& e) {
    const QStringList ns = e.target ? names(e) : QStringList();
    switch (e.kind) {
    case Kind::Hide:
        for (const QString& n : ns)
            if (auto* widget = targetAs<QWidget>(w.form, n))
                widget->hide();
        break;
    case Kind::Clear:
        for (const QString& n : ns)
            if (auto* list = targetAs<QComboBox>(w.form, n))
                list->clear();
        break;
    case Kind::SelectFirst:
        for (const QString& n : ns)
            if (auto* list = targetAs<QComboBox>(w.form, n))
                list->setCurrentIndex(0);
        break;
    case Kind::Refill:
        // The source table is named by e.source; entries are taken from e.sourceFirst on.
        if (const QStringList* t = table(w.texts, QString::fromLatin1(e.source)))
            for (const QString& n : ns)
                refill(targetAs<QComboBox>(w.form, n), e.first, *t, e.sourceFirst);
        break;
    case Kind::CopyCaption: {
        // The k-th target gets the caption of the k-th source name, as far as the shorter list
        // goes. A missing source is skipped; a missing target is passed as null, which setCaption
        // ignores.
        const QStringList sources = names(e, true);
        for (int k = 0; k < ns.size() && k < sources.size(); ++k)
            if (QObject* source = target(w.form, sources.at(k)))
                setCaption(target(w.form, ns.at(k)), captionOf(source));
        break;
    }
    case Kind::TableCaption:
        // The k-th target gets entry sourceFirst + k, or an empty caption when that index is past
        // the table's end.
        if (const QStringList* t = table(w.texts, QString::fromLatin1(e.source)))
            for (int k = 0; k < ns.size(); ++k)
                setCaption(target(w.form, ns.at(k)), t->value(e.sourceFirst + k));
        break;
    case Kind::NodeCaption:
        if (QTreeWidgetItem* node = navigation::itemAt(w.tree, e.first))
            for (const QString& n : ns)
                setCaption(target(w.form, n), node->text(0));
        break;
    case Kind::HeaderText:
        // The header takes a fixed text from e.source, read as UTF-8.
        setHeader(w.form, ns.value(0), e.first, QString::fromUtf8(e.source));
        break;
    case Kind::ToolbarHints:
        if (w.toolBar) {
            // The toolbar owns the blocker. Only buttons that already exist at this point are
            // filtered.
            auto* blocker = new HintBlocker(w.toolBar);
            for (QToolButton* b : w.toolBar->findChildren<QToolButton*>())
                b->installEventFilter(blocker);
        }
        break;
    case Kind::RootCaption:
        if (QTreeWidgetItem* root = navigation::itemAt(w.tree, 0)) {
            // PageCaptions[0] and the named targets all take the root's text after the suffix is
            // added.
            root->setText(0, root->text(0) + QLatin1Char(' ') + w.rootSuffix);
            w.texts.PageCaptions[0] = root->text(0);
            for (const QString& n : ns)
                setCaption(target(w.form, n), root->text(0));
        }
        break;
    case Kind::TimeZones:
        if (auto* list = targetAs<QComboBox>(w.form, ns.value(0))) {
            list->clear();
            // 26 entries, from "(GMT-12:00)" to "(GMT+13:00)".
            for (int k = 0; k < 26; ++k)
                list->addItem(timeZone(k));
        }
        break;
    case Kind::TaskLists:
        // The parameter lists show the output actions by the window's table
        // from now on, also when an action change fills them again.
        w.texts.TaskOutputActions = w.texts.OutputActionNames;
        // In every row, the action column gets the first 10 scheduler action names and the
        // parameter column gets the output action names.
        if (auto* grid = targetAs<ControlGrid>(w.form, ns.value(0)))
            for (int row = 0; row < grid->rows(); ++row) {
                refill(grid, row, kTaskActionColumn, w.texts.SchedulerActionNames.mid(0, 10));
                refill(grid, row, kTaskParameterColumn, w.texts.OutputActionNames);
            }
        break;
    default:
        break;
    }
}

} // namespace

// Finds a UiTexts string list by its member name. The result points into t; an unknown name gives
// nullptr.
QStringList* table(UiTexts& t, const QString& name) {
    const std::pair<const char*, QStringList UiTexts::*> tables[] = {
        {"OutputNames", &UiTexts::OutputNames},
        {"OutputActionNames", &UiTexts::OutputActionNames},
        {"SchedulerActionNames", &UiTexts::SchedulerActionNames},
        {"IndicatorFunctionNames", &UiTexts::IndicatorFunctionNames},
        {"EnabledWords", &UiTexts::EnabledWords},
        {"OutputEventsCaptions", &UiTexts::OutputEventsCaptions},
        {"GsmStateTexts", &UiTexts::GsmStateTexts},
        {"TransactionMessages", &UiTexts::TransactionMessages},
    };
    for (const auto& [n, member] : tables)
        if (name == QLatin1String(n))
            return &(t.*member);
    return nullptr;
}

// Finds a single UiTexts string the same way; an unknown name gives nullptr.
QString* text(UiTexts& t, const QString& name) {
    const std::pair<const char*, QString UiTexts::*> texts[] = {
        {"SignalShapeText", &UiTexts::SignalShapeText},
        {"ScenarioNumberText", &UiTexts::ScenarioNumberText},
        {"CycleText", &UiTexts::CycleText},
        {"HighText", &UiTexts::HighText},
        {"LowText", &UiTexts::LowText},
        {"ComPortDialogTitle", &UiTexts::ComPortDialogTitle},
        {"ComPortOpenErrorText", &UiTexts::ComPortOpenErrorText},
        {"AboutVersionsText", &UiTexts::AboutVersionsText},
        {"AboutTitle", &UiTexts::AboutTitle},
        {"MemoryFullText", &UiTexts::MemoryFullText},
        {"KeyCodeText", &UiTexts::KeyCodeText},
        {"KeyExistsText", &UiTexts::KeyExistsText},
        {"ModeOnOutputText", &UiTexts::ModeOnOutputText},
    };
    for (const auto& [n, member] : texts)
        if (name == QLatin1String(n))
            return &(t.*member);
    return nullptr;
}

// findChildren searches the whole tree of descendants. An empty name would match every object, so
// it yields nothing instead.
QList<QObject*> targets(QWidget* form, const QString& name) {
    if (!form || name.isEmpty())
        return {};
    return form->findChildren<QObject*>(name);
}

// Entries run in lineMap order, so a rule that copies a caption or a node's text sees whatever
// earlier entries have set.
void apply(const WindowTexts& w, const QStringList& lines) {
    for (const Entry& e : lineMap()) {
        if (takesLines(e.kind))
            applyLines(w, e, lines);
        else
            applyRule(w, e);
    }
}

QStringList currentLines(const WindowTexts& w) {
    QStringList lines(language_file::kLineCount);
    lines[0] = language_file::marker();
    std::vector<bool> taken(std::size_t(language_file::kLineCount), false);
    taken[0] = true;
    for (const Entry& e : lineMap()) {
        if (!takesLines(e.kind))
            continue;
        const QStringList ns = e.target ? names(e) : QStringList();
        for (int i = 0; i < e.count; ++i) {
            const int l = e.line + i;
            // Lines past the file's line count are skipped.
            if (l >= language_file::kLineCount || taken[std::size_t(l)])
                continue; // a line two entries share is read from the first
            taken[std::size_t(l)] = true;
            QString& line = lines[l];
            switch (e.kind) {
            case Kind::WindowCaption: {
                // The title without the " RZN460" that apply appends.
                line = w.form->windowTitle();
                const QString suffix = QStringLiteral(" RZN460");
                if (line.endsWith(suffix))
                    line.chop(suffix.size());
                break;
            }
            case Kind::Caption:
            case Kind::Wrapped: {
                const QString caption = captionOf(target(w.form, lineTargets(e, ns, i).value(0)));
                line = e.kind == Kind::Wrapped ? unwrapped(caption) : caption;
                break;
            }
            case Kind::Item:
            case Kind::AppendItem:
                if (auto* list = targetAs<QComboBox>(w.form, ns.value(0)))
                    line = list->itemText((e.kind == Kind::Item ? e.first : 0) + i);
                break;
            case Kind::Table:
            case Kind::WrappedTable:
                if (const QStringList* t = table(w.texts, ns.value(0))) {
                    const QString entry = t->value(e.first + i);
                    line = e.kind == Kind::WrappedTable ? unwrapped(entry) : entry;
                }
                break;
            case Kind::Text:
                if (const QString* t = text(w.texts, ns.value(i)))
                    line = *t;
                break;
            case Kind::TreeNode:
                if (QTreeWidgetItem* node = navigation::itemAt(w.tree, e.first + i)) {
                    line = node->text(0);
                    // The root's caption without what the program appends to it.
                    if (e.first + i == 0) {
                        // At most one suffix is removed, the first that matches: the root suffix,
                        // then " RZN460".
                        for (const QString& suffix :
                             {QLatin1Char(' ') + w.rootSuffix, QStringLiteral(" RZN460")})
                            if (line.endsWith(suffix)) {
                                line.chop(suffix.size());
                                break;
                            }
                    }
                }
                break;
            case Kind::GridHeader:
            case Kind::SpacedHeader:
                if (headerModel(w.form, ns.value(0), e.first + i)) {
                    line = headerText(w.form, ns.value(0), e.first + i);
                    // A SpacedHeader loses the one blank that apply put in front of it.
                    if (e.kind == Kind::SpacedHeader && line.startsWith(QLatin1Char(' ')))
                        line.remove(0, 1);
                }
                break;
            default:
                break;
            }
        }
    }
    return lines;
}

} // namespace language
