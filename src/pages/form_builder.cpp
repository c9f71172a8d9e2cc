/*
 * Creates named widgets and sizes and lays them out with the metrics of each widget's own font and
 * style. The width helpers measure text with QFontMetrics and pass it through the style's
 * sizeFromContents, so the frame and padding of the running style are included. The layout helpers
 * fix the margins and spacing the pages share. fitToItems keeps a combo box's width in step with
 * its model after the first fit.
 */
#include "pages/form_builder.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

namespace form {

QLabel* label(const char* name, const QString& text, bool wrap) {
    if (wrap)
        return make<WrappedLabel>(name, text);
    return make<QLabel>(name, text);
}

QGroupBox* group(const char* name, const QString& title) {
    return make<QGroupBox>(name, title);
}

void addRow(QGridLayout* grid, QWidget* caption, QWidget* control, int controlWidth) {
    // The pair goes to the grid's current row count, so rows follow the order of the calls.
    const int row = grid->rowCount();
    grid->addWidget(caption, row, 0);
    if (controlWidth > 0)
        control->setFixedWidth(controlWidth);
    grid->addWidget(control, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
    // Column 0 takes the spare width; each call sets the same value again.
    grid->setColumnStretch(0, 1);
}

QHBoxLayout* captionRow(QWidget* caption, QWidget* control) {
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(caption, 1);
    row->addWidget(control, 0, Qt::AlignVCenter);
    return row;
}

int textWidth(const QWidget* w, int chars) {
    // For example, an average width of 7 px and 11 characters give 7 * 11 + 16 = 93 px.
    return QFontMetrics(w->font()).averageCharWidth() * chars + 16;
}

int editWidth(const QLineEdit* edit, int chars, QChar ch) {
    // QLineEdit keeps 2 px free on either side of its text and needs 1 px
    // for the cursor; the style adds its frame around the contents.
    constexpr int kInnerMargin = 2;
    const QFontMetrics fm(edit->font());
    const QMargins text = edit->textMargins();
    const QMargins contents = edit->contentsMargins();
    // For example, 100 px of text with zero text and contents margins gives 100 + 1 + 4 = 105 px
    // before the style adds its frame.
    const int width = fm.horizontalAdvance(QString(chars, ch)) + 1 + 2 * kInnerMargin +
                      text.left() + text.right() + contents.left() + contents.right();
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    // A frameless edit reports no frame width, so the style adds no frame room for it.
    opt.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    return edit->style()
        ->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(width, edit->sizeHint().height()), edit)
        .width();
}

int listWidth(const QComboBox* list) {
    const QFontMetrics fm(list->font());
    int text = 0;
    // For an empty list `text` stays 0, and the result is only the style's own parts.
    for (int i = 0; i < list->count(); ++i)
        text = std::max(text, fm.horizontalAdvance(list->itemText(i)));
    QStyleOptionComboBox opt;
    opt.initFrom(list);
    opt.editable = false;
    opt.frame = list->hasFrame();
    opt.iconSize = list->iconSize();
    // The text height is at least 14 px, plus 2.
    const QSize contents(text, std::max(fm.height(), 14) + 2);
    return list->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, contents, list).width();
}

void fitToItems(QComboBox* list) {
    // Again whenever the items change (a language file replaces them).
    const auto fit = [list] { list->setFixedWidth(listWidth(list)); };
    fit();
    const QAbstractItemModel* model = list->model();
    // With `list` as context, these connections end when the list is destroyed; any change of rows
    // or item data fits the width again.
    QObject::connect(model, &QAbstractItemModel::rowsInserted, list, fit);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, list, fit);
    QObject::connect(model, &QAbstractItemModel::dataChanged, list, fit);
    QObject::connect(model, &QAbstractItemModel::modelReset, list, fit);
}

QVBoxLayout* pageLayout(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    // Narrow margins: the page area is short and not wide.
    layout->setContentsMargins(6, 6, 6, 4);
    layout->setSpacing(6);
    return layout;
}

void groupSpacing(QLayout* layout) {
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(4);
}

void denseRow(QWidget* box) {
    const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box);
    // For example, a 13 px indicator and a 16 px font give a maximum height of 20 px.
    box->setMaximumHeight(std::max(indicator, box->fontMetrics().height()) + 4);
}

void setTabChain(const std::vector<QWidget*>& chain) {
    // Each widget is linked to the one after it; a chain of fewer than two widgets sets nothing.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

} // namespace form
