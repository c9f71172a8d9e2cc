#include "pages/profile_page.h"
#include "config/schema/shown_text.h"

#include "config/schema/fields_profiles.h"
#include "config/schema/page_numbers.h"
#include "config/schema/values.h"
#include "pages/form_builder.h"
#include "pages/profile_threshold_text.h"
#include "pages/sensor_readout.h"
#include "texts/ui_texts.h"
#include "widgets/select_list.h"
#include "widgets/track_bar.h"
#include "widgets/wheel_focus.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

using form::make;

namespace {

namespace pr = schema::profiles;

constexpr int kNameLength = 16;
// Byte +16 of the name field is always zero.
constexpr std::size_t kNameTerminator = 16;

// The name: typed freely or taken from the two names offered. Like every
// control that holds a value, it takes the wheel only when it has the focus.
class NameList : public QComboBox {
public:
    NameList() {
        setEditable(true);
        setInsertPolicy(QComboBox::NoInsert);
        addItems({ProfilePage::tr("КОМФОРТ"), ProfilePage::tr("ЭКОНОМ")});
        lineEdit()->setMaxLength(kNameLength);
        wheelfocus::prepare(this);
    }

    // Tall enough that the edit field inside gets the height its text needs
    // (the style's field is a little lower than a line edit of its own).
    QSize sizeHint() const override { return withRoomForText(QComboBox::sizeHint()); }
    QSize minimumSizeHint() const override { return withRoomForText(QComboBox::minimumSizeHint()); }

protected:
    void wheelEvent(QWheelEvent* event) override {
        if (wheelfocus::takes(this, event))
            QComboBox::wheelEvent(event);
    }

private:
    QSize withRoomForText(QSize size) const {
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        opt.rect = QRect(QPoint(0, 0), size);
        const QRect field =
            style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
        const int missing = lineEdit()->minimumSizeHint().height() - field.height();
        if (missing > 0)
            size.rheight() += missing;
        return size;
    }
};

QFrame* line(const QString& name, QFrame::Shape shape) {
    auto* l = new QFrame;
    l->setObjectName(name);
    l->setFrameShape(shape);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

TrackBar* boundaryBar(const QString& name) {
    auto* bar = new TrackBar(Qt::Horizontal, 0, 4095);
    bar->setObjectName(name);
    bar->setPageStep(64);
    // Narrower than the other bars: two columns of them share the page with
    // values as wide as the widest reading.
    bar->setMinimumWidth(76);
    return bar;
}

} // namespace

ProfilePage::ProfilePage(const UiTexts& texts, QWidget* parent)
    : Page(QStringLiteral("PanelProfile"), texts, parent) {
    auto* nameList = new NameList;
    nameList->setObjectName(QStringLiteral("ComboBoxProfileName"));
    nameList_ = nameList;
    nameList_->setFixedWidth(form::editWidth(nameList_->lineEdit(), kNameLength) +
                             nameList_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);

    QGroupBox* actionsGroup =
        form::group("GroupBoxProfileActions", tr(" Воздействие на реле / выходы "));
    auto* actions = new QGridLayout(actionsGroup);
    form::groupSpacing(actions);
    for (int k = 0; k < kOutputs; ++k) {
        const QByteArray n = QByteArray::number(k + 1);
        auto* list = make<SelectList>(QByteArray("ComboBoxProfileToR" + n).constData(),
                                      schema::shown(schema::lists::outputActions()));
        form::fitToItems(list);
        actionLists_[std::size_t(k)] = list;
        // The row names its output; the group's title is the field's caption.
        QLabel* output =
            form::label(QByteArray("LabelProfileToR" + n).constData(), texts.OutputNames.value(k));
        output->setBuddy(list);
        form::addRow(actions, output, list);
    }

    QGroupBox* boundaries = buildBlocks();

    // Left: title, name and actions; right: the boundaries.
    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    left->addWidget(makeTitle(QStringLiteral("Label221")));
    QLabel* nameCaption = form::label("LabelProfileName", schema::shownCaption(pr::name));
    nameCaption->setBuddy(nameList_->lineEdit());
    left->addWidget(nameCaption);
    left->addWidget(nameList_);
    left->addWidget(actionsGroup);
    left->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(6);
    columns->addLayout(left, 0);
    columns->addWidget(boundaries, 1, Qt::AlignTop);
    form::pageLayout(this)->addLayout(columns, 1);

    std::vector<QWidget*> chain{nameList_};
    chain.insert(chain.end(), actionLists_.begin(), actionLists_.end());
    for (int i = 0; i < kInputs; ++i)
        chain.insert(chain.end(), {inputBoxes_[std::size_t(i)], upperBars_[std::size_t(i)],
                                   lowerBars_[std::size_t(i)]});
    form::setTabChain(chain);

    fields_.bind(nameList_->lineEdit(), pr::name);
    for (int k = 0; k < kOutputs; ++k)
        fields_.bind(actionLists_[std::size_t(k)], pr::actions, k);
    for (int i = 0; i < kInputs; ++i)
        fields_.bind(inputBoxes_[std::size_t(i)], pr::inputEnabled, i);
    fields_.custom(pr::lowerThreshold);
    fields_.custom(pr::upperThreshold);
}

ProfilePage::~ProfilePage() = default;

QGroupBox* ProfilePage::buildBlocks() {
    QGroupBox* group = form::group("ProfInputsGroupBox", tr(" Границы тревожной зоны "));
    auto* grid = new QGridLayout(group);
    form::groupSpacing(grid);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);

    // The value labels are as wide as the longest value, so that the bars
    // keep their length as the values change.
    const QFontMetrics fm(group->font());
    const int valueWidth = fm.horizontalAdvance(readout::widestReading()) + 4;

    // Block i: column i % 2, row i / 2; each block is a check box beside its
    // "В" and "Н" rows. Grid columns: box, letter, bar, value, then the
    // vertical line between the two columns of blocks.
    constexpr int kColumnsPerBlock = 4;
    constexpr int kRowsPerBlock = 3; // upper, lower, separating line
    for (int i = 0; i < kInputs; ++i) {
        const auto at = std::size_t(i);
        const QString n = QString::number(i + 1);
        const int column = (i % 2) * (kColumnsPerBlock + 1);
        const int row = (i / 2) * kRowsPerBlock;

        auto* box = new QCheckBox(n);
        box->setObjectName(QStringLiteral("CheckBoxProfInput") + n);
        inputBoxes_[at] = box;
        upperBars_[at] = boundaryBar(QStringLiteral("TrackBarProfHi") + n);
        lowerBars_[at] = boundaryBar(QStringLiteral("TrackBarProfLo") + n);
        upperValues_[at] = new QLabel(QStringLiteral(" "));
        upperValues_[at]->setObjectName(QStringLiteral("LabelProfHi") + n);
        lowerValues_[at] = new QLabel(QStringLiteral(" "));
        lowerValues_[at]->setObjectName(QStringLiteral("LabelProfLo") + n);
        for (QLabel* l : {upperValues_[at], lowerValues_[at]})
            l->setFixedWidth(valueWidth);

        grid->addWidget(box, row, column, 2, 1, Qt::AlignVCenter);
        // The letters are the fields' captions, but the window's English has
        // them shorter ("U", "L") than the schema's ("Upper", "Lower").
        auto* upper = new QLabel(tr("В"));
        upper->setBuddy(upperBars_[at]);
        grid->addWidget(upper, row, column + 1);
        grid->addWidget(upperBars_[at], row, column + 2);
        grid->addWidget(upperValues_[at], row, column + 3);
        auto* lower = new QLabel(tr("Н"));
        lower->setBuddy(lowerBars_[at]);
        grid->addWidget(lower, row + 1, column + 1);
        grid->addWidget(lowerBars_[at], row + 1, column + 2);
        grid->addWidget(lowerValues_[at], row + 1, column + 3);
        if (i / 2 < kInputs / 2 - 1)
            grid->addWidget(line(QStringLiteral("LineProfRow%1_%2").arg(i / 2 + 1).arg(i % 2 + 1),
                                 QFrame::HLine),
                            row + 2, column, 1, kColumnsPerBlock);

        connect(upperBars_[at], &QSlider::valueChanged, this, [this, i] { upperMoved(i); });
        connect(lowerBars_[at], &QSlider::valueChanged, this, [this, i] { lowerMoved(i); });
    }
    grid->addWidget(line(QStringLiteral("LineProfColumns"), QFrame::VLine), 0, kColumnsPerBlock,
                    kInputs / 2 * kRowsPerBlock - 1, 1);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(kColumnsPerBlock + 1 + 2, 1);
    return group;
}

int ProfilePage::recordIndex(int pageIndex) {
    return pageIndex - pages::kProfileFirst;
}

void ProfilePage::storePage(ConfigImage& image, int pageIndex) {
    const int record = recordIndex(pageIndex);
    fields_.store(image, record);
    image.setU8(pr::profile.start(record) + kNameTerminator, 0);
    for (int i = 0; i < kInputs; ++i) {
        const auto at = std::size_t(i);
        schema::setRaw(image, {&pr::upperThreshold, record, i},
                       std::uint32_t(upperBars_[at]->value()));
        schema::setRaw(image, {&pr::lowerThreshold, record, i},
                       std::uint32_t(lowerBars_[at]->value()));
    }
}

void ProfilePage::loadPage(ConfigImage& image, int pageIndex) {
    const int record = recordIndex(pageIndex);
    image_ = &image;
    image.setU8(pr::profile.start(record) + kNameTerminator, 0);
    fields_.load(image, record);
    // The upper boundary first, then the lower one, each through its rule: a
    // stored lower value above the upper one leaves both at the lower value.
    // A value above the range shows at 4095.
    for (int i = 0; i < kInputs; ++i) {
        const auto at = std::size_t(i);
        upperBars_[at]->setValue(int(schema::raw(image, {&pr::upperThreshold, record, i})));
        lowerBars_[at]->setValue(int(schema::raw(image, {&pr::lowerThreshold, record, i})));
    }
    for (int i = 0; i < kInputs; ++i)
        showThresholds(i);
}

void ProfilePage::showThresholds(int input) {
    if (!image_)
        return; // nothing loaded yet: the labels keep their blank
    const auto at = std::size_t(input);
    upperValues_[at]->setText(profile::thresholdText(*image_, input, upperBars_[at]->value()));
    lowerValues_[at]->setText(profile::thresholdText(*image_, input, lowerBars_[at]->value()));
}

void ProfilePage::upperMoved(int input) {
    const auto at = std::size_t(input);
    if (upperBars_[at]->value() < lowerBars_[at]->value())
        lowerBars_[at]->setValue(upperBars_[at]->value());
    showThresholds(input);
}

void ProfilePage::lowerMoved(int input) {
    const auto at = std::size_t(input);
    if (lowerBars_[at]->value() > upperBars_[at]->value())
        upperBars_[at]->setValue(lowerBars_[at]->value());
    showThresholds(input);
}
