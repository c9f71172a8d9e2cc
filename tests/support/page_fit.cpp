/*
 * Implements the layout checks by walking the page's widgets with findChildren. needOf combines
 * three things: the page's own minimum size, its height-for-width at the area's width, and the
 * clipped extents of visible descendants from shownRect. expectFits compares that need with the
 * stacked area's size, runs the overlap, clipping and list checks, and ends with the scroll bars
 * of a QScrollArea if one is current in the area. Most checks use EXPECT so that one call reports
 * every fault. expectRealFont and the null-page guard use ASSERT instead, which returns from the
 * function at the first failure.
 */
#include "support/page_fit.h"

#include "pages/page.h"
#include "widgets/select_list.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <gtest/gtest.h>
#include <vector>

namespace pagefit {

// Each ASSERT returns from this function only, so a caller that wants to stop its test must check
// for a fatal failure itself.
void expectRealFont() {
    const QFont font = QApplication::font();
    const QFontInfo info(font);
    ASSERT_TRUE(QFontDatabase::families().contains(info.family()))
        << "font not found: " << info.family().toStdString();
    ASSERT_EQ(info.pointSize(), 8) << "not the program's font size";
    // One Cyrillic capital serves as the probe for Cyrillic coverage.
    ASSERT_TRUE(QFontMetrics(font).inFontUcs4(U'Ш')) << "the font has no Cyrillic letters";
}

QRect shownRect(const QWidget* w, const QWidget* page) {
    // Starts from the full rectangle of `w` and narrows it by each ancestor up to the page. For
    // example, `w` at (0,100) sized 50x30 inside a viewport at (0,0) sized 200x110 leaves (0,100)
    // sized 50x10.
    QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != page; p = p->parentWidget())
        r &= QRect(p->mapTo(page, QPoint(0, 0)), p->size());
    return r;
}

QSize needOf(const Page* page, const QSize& area) {
    // A minimum size set on the page outranks its size hint, so the larger of the two is taken.
    QSize need = page->minimumSizeHint().expandedTo(page->minimumSize());
    if (page->hasHeightForWidth())
        need.setHeight(std::max(need.height(), page->heightForWidth(area.width())));
    // Descendants are found at every depth. Windows are skipped because they are not placed in the
    // page.
    for (const QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page) || w->isWindow())
            continue;
        const QRect r = shownRect(w, page);
        if (!r.isEmpty())
            need = need.expandedTo(QSize(r.right() + 1, r.bottom() + 1));
    }
    return need;
}

void expectNoOverlap(const Page* page, const std::string& what) {
    // The page and every descendant each act as a parent. Only direct children of one parent are
    // compared, because their geometries share that parent's coordinates.
    std::vector<const QWidget*> parents{page};
    for (const QWidget* w : page->findChildren<QWidget*>())
        parents.push_back(w);
    for (const QWidget* parent : parents) {
        std::vector<const QWidget*> shown;
        for (const QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(page) && !w->isWindow() &&
                w->metaObject() != &QWidget::staticMetaObject)
                shown.push_back(w);
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                    << what << ": " << shown[i]->objectName().toStdString() << " and "
                    << shown[j]->objectName().toStdString() << " overlap";
    }
}

void expectNothingClipped(const Page* page, const std::string& what) {
    for (const QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page) || w->isWindow())
            continue;
        // The minimum size hint is capped by the maximum size, then raised to any explicit
        // minimum. For example, a hint of 120 with a maximum of 100 and no minimum gives 100.
        QSize least = w->minimumSizeHint().boundedTo(w->maximumSize()).expandedTo(w->minimumSize());
        // A caption of one line given a fixed room must still show whole.
        if (const auto* label = qobject_cast<const QLabel*>(w);
            label && !label->wordWrap() && !label->text().isEmpty())
            least = least.expandedTo(label->minimumSizeHint());
        const std::string name = w->objectName().toStdString();
        EXPECT_GE(w->width(), least.width()) << what << ": " << name << " is cut at the side by "
                                             << least.width() - w->width() << " px";
        // For text that wraps, the height needed at the width the widget actually got is compared,
        // if that is larger.
        const int height = w->hasHeightForWidth()
                               ? std::max(least.height(), w->heightForWidth(w->width()))
                               : least.height();
        EXPECT_GE(w->height(), height)
            << what << ": " << name << " is cut at the bottom by " << height - w->height() << " px";
    }
}

void expectListsShowTheirItems(const Page* page, const std::string& what) {
    for (const QComboBox* list : page->findChildren<QComboBox*>()) {
        // Editable lists show a line edit that scrolls its text.
        if (!list->isVisibleTo(page) || list->isEditable() || list->count() == 0)
            continue;
        // The option mirrors the closed, non-editable list, so the style reports the same text
        // field it paints into.
        QStyleOptionComboBox opt;
        opt.initFrom(list);
        opt.editable = false;
        opt.frame = list->hasFrame();
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                          QStyle::SC_ComboBoxEditField, list);
        // The label is drawn one pixel in from the field on either side.
        const int room = field.width() - 2;
        const auto* select = qobject_cast<const SelectList*>(list);
        const bool wraps = select && select->twoLines();
        const QFontMetrics fm = list->fontMetrics();
        const std::string name = list->objectName().toStdString();
        for (int i = 0; i < list->count(); ++i) {
            const QString item = list->itemText(i);
            if (wraps) {
                const int lines =
                    fm.boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap, item).height();
                EXPECT_GE(field.height(), lines)
                    << what << ": " << name << " shows \"" << item.toStdString() << "\" in "
                    << field.height() << " px of the " << lines << " px its lines need";
            } else {
                EXPECT_GE(room, fm.horizontalAdvance(item))
                    << what << ": " << name << " shows \"" << item.toStdString() << "\" in " << room
                    << " px of the " << fm.horizontalAdvance(item) << " px it needs";
            }
        }
    }
}

void expectFits(QStackedWidget* area, const Page* page, const std::string& what) {
    ASSERT_NE(page, nullptr) << what;
    const QSize room = area->size();
    const QSize need = needOf(page, room);
    EXPECT_LE(need.height(), room.height())
        << what << " needs " << need.height() << " px of height in a " << room.height()
        << " px page area: " << need.height() - room.height() << " px too tall";
    EXPECT_LE(need.width(), room.width())
        << what << " needs " << need.width() << " px of width in a " << room.width()
        << " px page area: " << need.width() - room.width() << " px too wide";
    expectNoOverlap(page, what);
    expectNothingClipped(page, what);
    expectListsShowTheirItems(page, what);
    // A frame that scrolls would hide an excess that the size comparison above missed.
    if (auto* frame = qobject_cast<QScrollArea*>(area->currentWidget())) {
        EXPECT_EQ(frame->verticalScrollBar()->maximum(), 0) << what << " scrolls vertically";
        EXPECT_EQ(frame->horizontalScrollBar()->maximum(), 0) << what << " scrolls sideways";
    }
}

} // namespace pagefit
