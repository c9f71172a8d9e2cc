#include "pages/form_builder.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStylePainter>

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
    const int row = grid->rowCount();
    grid->addWidget(caption, row, 0);
    if (controlWidth > 0)
        control->setFixedWidth(controlWidth);
    grid->addWidget(control, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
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
    return QFontMetrics(w->font()).averageCharWidth() * chars + 16;
}

int editWidth(const QLineEdit* edit, int chars, QChar ch) {
    // QLineEdit keeps 2 px free on either side of its text and needs 1 px
    // for the cursor; the style adds its frame around the contents.
    constexpr int kInnerMargin = 2;
    const QFontMetrics fm(edit->font());
    const QMargins text = edit->textMargins();
    const QMargins contents = edit->contentsMargins();
    const int width = fm.horizontalAdvance(QString(chars, ch)) + 1 + 2 * kInnerMargin +
                      text.left() + text.right() + contents.left() + contents.right();
    QStyleOptionFrame opt;
    opt.initFrom(edit);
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
    for (int i = 0; i < list->count(); ++i)
        text = std::max(text, fm.horizontalAdvance(list->itemText(i)));
    QStyleOptionComboBox opt;
    opt.initFrom(list);
    opt.editable = false;
    opt.frame = list->hasFrame();
    opt.iconSize = list->iconSize();
    const QSize contents(text, std::max(fm.height(), 14) + 2);
    return list->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, contents, list).width();
}

void fitToItems(QComboBox* list) {
    // Again whenever the items change (a language file replaces them).
    const auto fit = [list] { list->setFixedWidth(listWidth(list)); };
    fit();
    const QAbstractItemModel* model = list->model();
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
    box->setMaximumHeight(std::max(indicator, box->fontMetrics().height()) + 4);
}

void setTabChain(const std::vector<QWidget*>& chain) {
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

namespace {

constexpr int kCaptionFlags =
    Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;

} // namespace

WrapCheckBox::WrapCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    // A check box keeps its one-line width and height; this one may get
    // narrower and then takes the height its lines need.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::CheckBox);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrapCheckBox::lineHeight() const {
    return QCheckBox::sizeHint().height();
}

int WrapCheckBox::textLeft() const {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.rect = QRect(QPoint(0, 0), QCheckBox::sizeHint());
    return style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, this).left();
}

QSize WrapCheckBox::sizeHint() const {
    return QCheckBox::sizeHint(); // the caption on one line
}

QSize WrapCheckBox::minimumSizeHint() const {
    // Room for the longest word; the rest of the caption wraps.
    const QFontMetrics fm(font());
    int word = 0;
    for (const QString& w : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        word = std::max(word, fm.horizontalAdvance(w));
    return {textLeft() + word + 2, lineHeight()};
}

int WrapCheckBox::heightForWidth(int width) const {
    return memo_.height(width, text(), font(), [this](int w) {
        const int room = std::max(1, w - textLeft());
        const QFontMetrics fm(font());
        const QRect text = fm.boundingRect(QRect(0, 0, room, 100000), kCaptionFlags, this->text());
        return std::max(lineHeight(), text.height() + lineHeight() - fm.height());
    });
}

void WrapCheckBox::paintEvent(QPaintEvent* event) {
    (void)event;
    QStylePainter painter(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // The box as a one-line check box without caption, beside the first line.
    QStyleOptionButton box = opt;
    box.rect = QRect(0, 0, width(), lineHeight());
    box.text.clear();
    box.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_CheckBox, box);
    // The caption, wrapped in the rest of the width.
    const int top = (lineHeight() - fontMetrics().height()) / 2;
    const QRect area(textLeft(), top, width() - textLeft(), height() - top);
    style()->drawItemText(&painter, area, kCaptionFlags, opt.palette, isEnabled(), text(),
                          QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = fontMetrics().boundingRect(area, kCaptionFlags, text()).adjusted(-2, 0, 2, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrapCheckBox::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

} // namespace form
