#include "pages/perimeter_page.h"
#include "config/schema/shown_text.h"

#include "pages/input_controls.h"

#include "config/schema/fields_inputs.h"
#include "config/schema/fields_perimeters.h"
#include "config/schema/item_lists.h"
#include "config/schema/page_numbers.h"
#include "config/schema/values.h"
#include "pages/form_builder.h"
#include "texts/ui_texts.h"
#include "widgets/control_grid.h"
#include "widgets/select_list.h"
#include "widgets/spin_box.h"
#include "widgets/tri_state_box.h"
#include "widgets/wrap_button.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>

using form::make;

namespace {

namespace pm = schema::perimeters;

// Arm In mode byte of each radio button, in button order.
constexpr unsigned kModePulseArmsAndDisarms = 0;
constexpr unsigned kModePulseArms = 3;
constexpr unsigned kModeTouchKeyToggles = 2;

int perimeterOf(int pageIndex) {
    return pageIndex - pages::kPerimeterFirst + 1; // 1..4
}

SelectList* actionList(const QString& name) {
    auto* list = new SelectList(schema::shown(schema::lists::outputActions()));
    list->setObjectName(name);
    form::fitToItems(list);
    return list;
}

// A group of the seven output reactions: the output's name (under the
// label name a language file addresses) and its list in each row, and the
// hidden profile list under them.
using CaptionNames = std::array<const char*, 7>;
const CaptionNames kArmCaptions = {"Label182", "Label181", "Label183", "Label184",
                                   "Label185", "Label186", "Label187"};
const CaptionNames kDisarmCaptions = {"Label168", "Label167", "Label169", "Label170",
                                      "Label171", "Label172", "Label173"};
const CaptionNames kCountdownCaptions = {"Label175", "Label174", "Label176", "Label177",
                                         "Label178", "Label179", "Label180"};

QGroupBox* reactionGroup(const char* name, const QString& title, const char* listPrefix,
                         std::array<SelectList*, 7>& lists, SelectList*& profile,
                         const char* profileName, const UiTexts& texts,
                         const CaptionNames& captions) {
    QGroupBox* group = form::group(name, title);
    auto* grid = new QGridLayout(group);
    form::groupSpacing(grid);
    grid->setVerticalSpacing(0);
    for (int n = 0; n < 7; ++n) {
        lists[std::size_t(n)] =
            actionList(QStringLiteral("%1%2").arg(QLatin1String(listPrefix)).arg(n + 1));
        // The row names its output; the group's title is the field's caption.
        QLabel* output = form::label(captions[std::size_t(n)], texts.OutputNames.value(n));
        output->setBuddy(lists[std::size_t(n)]);
        grid->addWidget(output, n, 0);
        grid->addWidget(lists[std::size_t(n)], n, 1, Qt::AlignRight);
    }
    profile =
        make<SelectList>(profileName, schema::shown(schema::lists::perimeterProfileChoices()));
    grid->addWidget(profile, 7, 0, 1, 2);
    profile->hide();
    grid->setColumnStretch(0, 1);
    return group;
}

} // namespace

PerimeterPage::PerimeterPage(const UiTexts& texts, QWidget* parent)
    : Page(QStringLiteral("PanelPerimeters"), texts, parent) {
    buildControls();

    // The record's plain fields; the page's own rules handle the rest.
    fields_.bind(nameList_->lineEdit(), pm::name);
    for (std::size_t n = 0; n < 7; ++n) {
        fields_.bind(armActionLists_[n], pm::armActions, int(n));
        fields_.bind(disarmActionLists_[n], pm::disarmActions, int(n));
        fields_.bind(countdownActionLists_[n], pm::countdownActions, int(n));
    }
    fields_.bind(armProfileList_, pm::armProfile);
    fields_.bind(disarmProfileList_, pm::disarmProfile);
    fields_.bind(countdownProfileList_, pm::countdownProfile);
    fields_.custom(pm::armDelay);
    fields_.custom(pm::armInMode);
    fields_.custom(pm::cleared50);
    fields_.custom(pm::showMode);
    fields_.custom(schema::inputs::perimeterLink);
    fields_.custom(pm::code);
    fields_.custom(pm::userName);
    fields_.custom(pm::mayArm);
    fields_.custom(pm::mayDisarm);
    fields_.custom(pm::profile);
}

PerimeterPage::~PerimeterPage() = default;

void PerimeterPage::buildControls() {
    // Name and arming delay.
    // An editable list with the four standard names, wheel-safe.
    nameList_ = make<NameList>(
        "ComboBoxPerimetrName",
        QStringList{tr("ПЕРИМЕТР1"), tr("ПЕРИМЕТР2"), tr("ПЕРИМЕТР3"), tr("ПЕРИМЕТР4")}, 16);
    nameList_->setFixedWidth(form::editWidth(nameList_->lineEdit(), 16, QLatin1Char('0')) + 24);
    armDelaySpin_ = make<SpinBox>("UpDownPerimDelayARM", 0, 240);
    armDelaySpin_->limitTypedValues(tr("Задержка ОХРАНЫ: от 0 до 240 сек."));
    // Each caption above its control: the block stands beside the reaction
    // groups, where only a narrow column is left.
    auto* nameRow = new QVBoxLayout;
    nameRow->setSpacing(2);
    // The window's caption is shorter than the field's "Название периметра":
    // the page's title names the perimeter already.
    QLabel* nameCaption = form::label("Label164", tr("Название"));
    nameCaption->setBuddy(nameList_->lineEdit());
    nameRow->addWidget(nameCaption);
    nameRow->addWidget(nameList_, 0, Qt::AlignLeft);
    // The unit is part of the caption, so a language file's caption carries it.
    // Shorter than the field's caption "Задержка перехода в режим ОХРАНА",
    // with the unit, for the narrow column.
    QLabel* delayCaption = form::label("Label165", tr("Задержка ОХРАНЫ, Сек."), true);
    delayCaption->setBuddy(armDelaySpin_);
    nameRow->addWidget(delayCaption);
    nameRow->addWidget(armDelaySpin_, 0, Qt::AlignLeft);

    // Arm In mode: the radio caption and, for the pulse options, what the
    // other pulse length does.
    QGroupBox* armInGroup = form::group("GroupBox46", tr(" Режим входа [Arm In] "));
    // The captions wrap: the key grid beside the group takes the width.
    pulseArmsAndDisarmsButton_ = make<WrapRadioButton>(
        "RadioButtonPerimPulsAD", tr("Переход в режим ОХРАНА - импульс > 3 Сек."));
    pulseArmsButton_ = make<WrapRadioButton>("RadioButtonPerimPulsARM",
                                             tr("Переход в режим ОХРАНА - импульс > 3 Сек."));
    touchKeyTogglesButton_ = make<WrapRadioButton>(
        "RadioButtonPerimTouchAD", tr("Смена режима ОХРАНА/НАБЛЮДЕНИЕ - TouchMemory"));
    auto* modes = new QButtonGroup(armInGroup);
    auto* modeLayout = new QVBoxLayout(armInGroup);
    form::groupSpacing(modeLayout);
    modeLayout->setSpacing(0);
    const auto underCaption = [](const char* name, const QString& text) {
        QLabel* l = form::label(name, text, true);
        l->setIndent(20);
        return l;
    };
    modeLayout->addWidget(pulseArmsAndDisarmsButton_);
    modeLayout->addWidget(
        underCaption("Label192", tr("Переход в режим НАБЛЮДЕНИЕ - импульс < 3 Сек.")));
    modeLayout->addWidget(pulseArmsButton_);
    modeLayout->addWidget(
        underCaption("Label166", tr("Смена режима ОХРАНА/НАБЛЮДЕНИЕ - TouchMemory")));
    modeLayout->addWidget(touchKeyTogglesButton_);
    for (QRadioButton* b : {pulseArmsAndDisarmsButton_, pulseArmsButton_, touchKeyTogglesButton_})
        modes->addButton(b);

    // Mode indication: a fixed caption on perimeter 1, a check box on 2..4.
    // Both wrap their lines: the key grid beside them takes the width.
    modeOnArmOutLabel_ = form::label(
        "LabelRedirectToOut", tr("Режим (ОХРАНА/НАБЛЮДЕНИЕ) отображается на выходе ARMOut"), true);
    modeOnOutputBox_ = new form::WrapCheckBox(QString());
    modeOnOutputBox_->setObjectName(QStringLiteral("CheckBoxRedirectToOut"));

    // The inputs linked to this perimeter, four to a row under the Arm In
    // group; the tag selects the input.
    QGroupBox* linksGroup =
        form::group("GroupBoxLinkedInsToPers", tr(" Связанные с периметром входы "));
    auto* links = new QGridLayout(linksGroup);
    form::groupSpacing(links);
    links->setVerticalSpacing(0);
    links->setHorizontalSpacing(6);
    for (int n = 0; n < 16; ++n) {
        auto* box =
            make<TriStateBox>(qPrintable(QStringLiteral("CheckBoxInput%1LinkType").arg(n + 1)),
                              tr("Вх. %1").arg(n + 1));
        box->setProperty("tag", n);
        inputLinkBoxes_[std::size_t(n)] = box;
        form::denseRow(box);
        links->addWidget(box, n / 4, n % 4);
    }

    // The reactions of the relays and outputs.
    QGroupBox* armGroup = reactionGroup("GroupBox49", tr(" Переход в режим ОХРАНА "),
                                        "ComboBoxPArmToRele", armActionLists_, armProfileList_,
                                        "ComboBoxPArmToProfile", texts_, kArmCaptions);
    QGroupBox* disarmGroup = reactionGroup(
        "GroupBox47", tr(" Переход в НАБЛЮДЕНИЕ "), "ComboBoxPDisarmToRele", disarmActionLists_,
        disarmProfileList_, "ComboBoxPDisarmToProfile", texts_, kDisarmCaptions);
    QGroupBox* countdownGroup = reactionGroup(
        "GroupBox48", tr(" Начат обратный отсчет "), "ComboBoxPCDtoRele", countdownActionLists_,
        countdownProfileList_, "ComboBoxPCDtoProfile", texts_, kCountdownCaptions);

    // The touch keys.
    QGroupBox* keysGroup = form::group("GroupBoxTouchKeys", tr(" Ключи TOUCH MEMORY "));
    buildKeyGrid();
    auto* keys = new QVBoxLayout(keysGroup);
    form::groupSpacing(keys);
    keys->addWidget(keyGrid_, 1);
    // The key grid scrolls: it takes the height the other controls leave
    // rather than asking for rows of its own.
    keysGroup->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);

    // One line beside the title: a word-wrapped label would ask the page for
    // the height of every line it might wrap into.
    actionDescription_ = form::label("LabelPerimetersActionDiscription", "");
    actionDescription_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    {
        QFont f = actionDescription_->font();
        f.setBold(true);
        actionDescription_->setFont(f);
        QPalette pal = actionDescription_->palette();
        pal.setColor(QPalette::WindowText, Qt::red);
        actionDescription_->setPalette(pal);
    }

    // Above: how Arm In works and the linked inputs at the left, the keys
    // at the right (their grid shows twelve rows and scrolls). Below: the
    // reactions to arming, disarming and the countdown side by side, then
    // the name, the arming delay and the mode indication.
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(armInGroup);
    left->addWidget(linksGroup, 0, Qt::AlignLeft);
    left->addStretch(1);
    auto* upper = new QHBoxLayout;
    upper->setSpacing(6);
    upper->addLayout(left, 1);
    upper->addWidget(keysGroup, 0);
    auto* settings = new QVBoxLayout;
    settings->setSpacing(4);
    settings->addLayout(nameRow);
    settings->addWidget(modeOnArmOutLabel_);
    settings->addWidget(modeOnOutputBox_);
    settings->addStretch(1);
    auto* lower = new QHBoxLayout;
    lower->setSpacing(2);
    lower->addWidget(armGroup);
    lower->addWidget(disarmGroup);
    lower->addWidget(countdownGroup);
    lower->addLayout(settings, 1);
    auto* columns = new QVBoxLayout;
    columns->setSpacing(2);
    columns->addLayout(upper, 1);
    columns->addLayout(lower, 0);

    // The description line beside the title, whose background shows a key
    // on the reader.
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(12);
    titleRow->addWidget(makeTitle(QStringLiteral("Label163")), 0);
    titleRow->addWidget(actionDescription_, 1);
    title_->setAutoFillBackground(true);

    auto* top = form::pageLayout(this);
    // The fullest page: no side margins, little room between the rows.
    const QMargins margins = top->contentsMargins();
    top->setContentsMargins(0, margins.top(), 0, margins.bottom());
    top->setSpacing(2);
    top->addLayout(titleRow);
    top->addLayout(columns, 1);

    // The grid is one stop of the window's chain: Tab runs through its
    // cells itself and leaves it at either end.
    std::vector<QWidget*> chain = {pulseArmsAndDisarmsButton_, pulseArmsButton_,
                                   touchKeyTogglesButton_};
    chain.insert(chain.end(), inputLinkBoxes_.begin(), inputLinkBoxes_.end());
    chain.push_back(keyGrid_);
    chain.insert(chain.end(), armActionLists_.begin(), armActionLists_.end());
    chain.insert(chain.end(), disarmActionLists_.begin(), disarmActionLists_.end());
    chain.insert(chain.end(), countdownActionLists_.begin(), countdownActionLists_.end());
    chain.insert(chain.end(), {nameList_, armDelaySpin_, modeOnOutputBox_});
    form::setTabChain(chain);
}

void PerimeterPage::prepare(int pageIndex) {
    const int p = perimeterOf(pageIndex);
    // Inputs 9..16 belong to the full controller, which this tool always
    // offers; the group's layout sizes it to show them.
    for (int n = 8; n < 16; ++n)
        inputLinkBoxes_[std::size_t(n)]->show();
    actionDescription_->clear();
    if (p == 1) {
        modeOnArmOutLabel_->show();
        modeOnOutputBox_->hide();
    } else {
        modeOnArmOutLabel_->hide();
        modeOnOutputBox_->setText(texts_.ModeOnOutputText + QLatin1Char(' ') +
                                  QString::number(p - 1));
        modeOnOutputBox_->show();
    }
    countdownProfileList_->hide();
    armProfileList_->hide();
    disarmProfileList_->hide();
    showKeyPresented(false);
}

void PerimeterPage::storePage(ConfigImage& image, int pageIndex) {
    const int p = perimeterOf(pageIndex);
    const int record = p - 1;
    fields_.store(image, record);

    const schema::FieldAt mode{&pm::armInMode, record};
    if (pulseArmsAndDisarmsButton_->isChecked())
        schema::setRaw(image, mode, kModePulseArmsAndDisarms);
    else if (pulseArmsButton_->isChecked())
        schema::setRaw(image, mode, kModePulseArms);
    else if (touchKeyTogglesButton_->isChecked())
        schema::setRaw(image, mode, kModeTouchKeyToggles);
    schema::setRaw(image, {&pm::armDelay, record}, unsigned(armDelaySpin_->value()));
    if (p > 1)
        schema::setRaw(image, {&pm::showMode, 0, p - 2}, modeOnOutputBox_->isChecked());

    for (TriStateBox* box : inputLinkBoxes_) {
        const int tag = box->property("tag").toInt();
        if (tag < 0 || tag >= 16)
            continue;
        const Qt::CheckState s = box->checkState();
        const unsigned v = s == Qt::Checked ? 2u : s == Qt::PartiallyChecked ? 1u : 0u;
        schema::setRaw(image, {&schema::inputs::perimeterLink, tag, record}, v);
    }
    schema::setRaw(image, {&pm::cleared50, record}, 0);
    storeKeys(image, p);
}

void PerimeterPage::loadPage(ConfigImage& image, int pageIndex) {
    const int p = perimeterOf(pageIndex);
    const int record = p - 1;
    // The name's last byte is always its terminator.
    image.setU8(schema::FieldAt{&pm::name, record}.byte() + 16, 0);
    fields_.load(image, record);

    // A mode byte without a button selects none, so that the store keeps the
    // byte: the option shown for the previous perimeter is no choice of the
    // user for this one.
    switch (schema::raw(image, {&pm::armInMode, record})) {
    case kModePulseArmsAndDisarms:
        pulseArmsAndDisarmsButton_->setChecked(true);
        break;
    case kModeTouchKeyToggles:
        touchKeyTogglesButton_->setChecked(true);
        break;
    case kModePulseArms:
        pulseArmsButton_->setChecked(true);
        break;
    default:
        if (QButtonGroup* group = pulseArmsAndDisarmsButton_->group()) {
            group->setExclusive(false);
            for (QAbstractButton* b : group->buttons())
                b->setChecked(false);
            group->setExclusive(true);
        }
        break;
    }
    armDelaySpin_->setValue(int(schema::raw(image, {&pm::armDelay, record})));
    if (p > 1)
        modeOnOutputBox_->setChecked(schema::raw(image, {&pm::showMode, 0, p - 2}) != 0);

    for (TriStateBox* box : inputLinkBoxes_) {
        const int tag = box->property("tag").toInt();
        if (tag < 0 || tag >= 16)
            continue;
        const unsigned v = schema::raw(image, {&schema::inputs::perimeterLink, tag, record});
        box->setCheckState(v == 1 ? Qt::PartiallyChecked : v == 2 ? Qt::Checked : Qt::Unchecked);
    }
    loadKeys(image, p);
}

void PerimeterPage::aligned(int pageIndex) {
    (void)pageIndex;
    // The grid draws its ticks in their cells: nothing to place.
}

void PerimeterPage::showKeyPresented(bool presented) {
    QPalette pal = title_->palette();
    pal.setColor(QPalette::Window, presented ? QColor(Qt::red) : palette().color(QPalette::Window));
    title_->setPalette(pal);
}

void PerimeterPage::showActionDescription(const QString& text) {
    actionDescription_->setText(text);
}
