#include "pages/perimeter_page.h"

#include "config/schema/fields_inputs.h"
#include "config/schema/fields_perimeters.h"
#include "config/schema/item_lists.h"
#include "config/schema/page_numbers.h"
#include "config/schema/values.h"
#include "pages/form_builder.h"
#include "pages/ui_texts.h"
#include "widgets/control_grid.h"
#include "widgets/select_list.h"
#include "widgets/spin_box.h"
#include "widgets/tri_state_box.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>

using form::make;

namespace {

namespace pm = schema::perimeters;

// Arm In mode byte of each radio button, in button order.
constexpr unsigned kModePulsAD = 0;
constexpr unsigned kModePulsARM = 3;
constexpr unsigned kModeTouchAD = 2;

int perimeterOf(int pageIndex) {
    return pageIndex - pages::kPerimeterFirst + 1; // 1..4
}

SelectList* actionList(const QString& name) {
    auto* list = new SelectList(schema::lists::outputActions());
    list->setObjectName(name);
    form::fitToItems(list);
    return list;
}

// A group of the seven output reactions, "caption  list" a row, and the
// hidden profile list under them.
QGroupBox* reactionGroup(const char* name, const char* title, const char* listPrefix,
                         std::array<SelectList*, 7>& lists, SelectList*& profile,
                         const char* profileName, const UiTexts& texts) {
    QGroupBox* group = form::group(name, QString::fromUtf8(title));
    auto* grid = new QGridLayout(group);
    form::groupSpacing(grid);
    grid->setVerticalSpacing(2);
    for (int n = 0; n < 7; ++n) {
        lists[std::size_t(n)] =
            actionList(QStringLiteral("%1%2").arg(QLatin1String(listPrefix)).arg(n + 1));
        auto* caption = new QLabel(texts.OutputNames.value(n));
        caption->setObjectName(QStringLiteral("%1Caption%2").arg(QLatin1String(name)).arg(n + 1));
        grid->addWidget(caption, n, 0);
        grid->addWidget(lists[std::size_t(n)], n, 1);
    }
    profile = make<SelectList>(profileName, schema::lists::perimeterProfileChoices());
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
    fields_.bind(ComboBoxPerimetrName->lineEdit(), pm::name);
    for (std::size_t n = 0; n < 7; ++n) {
        fields_.bind(ComboBoxPArmToRele[n], pm::armActions, int(n));
        fields_.bind(ComboBoxPDisarmToRele[n], pm::disarmActions, int(n));
        fields_.bind(ComboBoxPCDtoRele[n], pm::countdownActions, int(n));
    }
    fields_.bind(ComboBoxPArmToProfile, pm::armProfile);
    fields_.bind(ComboBoxPDisarmToProfile, pm::disarmProfile);
    fields_.bind(ComboBoxPCDtoProfile, pm::countdownProfile);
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
    ComboBoxPerimetrName = make<QComboBox>("ComboBoxPerimetrName");
    ComboBoxPerimetrName->setEditable(true);
    ComboBoxPerimetrName->setInsertPolicy(QComboBox::NoInsert);
    for (int n = 1; n <= 4; ++n)
        ComboBoxPerimetrName->addItem(QStringLiteral("ПЕРИМЕТР%1").arg(n));
    ComboBoxPerimetrName->lineEdit()->setMaxLength(16);
    ComboBoxPerimetrName->setFixedWidth(form::editWidth(ComboBoxPerimetrName->lineEdit(), 16) + 24);
    UpDownPerimDelayARM = make<SpinBox>("UpDownPerimDelayARM", 0, 240);
    auto* nameRow = new QGridLayout;
    nameRow->setHorizontalSpacing(6);
    nameRow->setVerticalSpacing(4);
    nameRow->addWidget(form::label("LabelPerimName", "Название периметра"), 0, 0);
    nameRow->addWidget(ComboBoxPerimetrName, 0, 1, 1, 2, Qt::AlignLeft);
    nameRow->addWidget(form::label("LabelPerimDelayARM", "Задержка перехода в режим ОХРАНА"), 1, 0);
    nameRow->addWidget(UpDownPerimDelayARM, 1, 1);
    nameRow->addWidget(form::label("LabelPerimDelayUnit", "Сек."), 1, 2);
    nameRow->setColumnStretch(3, 1);

    // Arm In mode: the radio caption and, for the pulse options, what the
    // other pulse length does.
    GroupBoxArmInMode = form::group("GroupBoxArmInMode", " Режим входа [Arm In] ");
    RadioButtonPerimPulsAD = make<QRadioButton>(
        "RadioButtonPerimPulsAD", QStringLiteral("Переход в режим ОХРАНА - импульс > 3 Сек."));
    RadioButtonPerimPulsARM = make<QRadioButton>(
        "RadioButtonPerimPulsARM", QStringLiteral("Переход в режим ОХРАНА - импульс > 3 Сек."));
    RadioButtonPerimTouchAD = make<QRadioButton>(
        "RadioButtonPerimTouchAD", QStringLiteral("Смена режима ОХРАНА/НАБЛЮДЕНИЕ - TouchMemory"));
    auto* modes = new QButtonGroup(GroupBoxArmInMode);
    auto* modeLayout = new QVBoxLayout(GroupBoxArmInMode);
    form::groupSpacing(modeLayout);
    modeLayout->setSpacing(1);
    const auto underCaption = [](const char* name, const char* text) {
        QLabel* l = form::label(name, QString::fromUtf8(text));
        l->setIndent(20);
        return l;
    };
    modeLayout->addWidget(RadioButtonPerimPulsAD);
    modeLayout->addWidget(
        underCaption("LabelPerimPulsAD", "Переход в режим НАБЛЮДЕНИЕ - импульс < 3 Сек."));
    modeLayout->addSpacing(4);
    modeLayout->addWidget(RadioButtonPerimPulsARM);
    modeLayout->addWidget(
        underCaption("LabelPerimPulsARM", "Смена режима ОХРАНА/НАБЛЮДЕНИЕ - TouchMemory"));
    modeLayout->addSpacing(4);
    modeLayout->addWidget(RadioButtonPerimTouchAD);
    for (QRadioButton* b :
         {RadioButtonPerimPulsAD, RadioButtonPerimPulsARM, RadioButtonPerimTouchAD})
        modes->addButton(b);

    // Mode indication: a fixed caption on perimeter 1, a check box on 2..4.
    LabelRedirectToOut = form::label(
        "LabelRedirectToOut", "Режим (ОХРАНА/НАБЛЮДЕНИЕ) отображается на выходе ARMOut", true);
    CheckBoxRedirectToOut = make<QCheckBox>("CheckBoxRedirectToOut");

    // The inputs linked to this perimeter, four to a row; the tag selects
    // the input.
    GroupBoxLinkedInsToPers =
        form::group("GroupBoxLinkedInsToPers", " Связанные с периметром входы ");
    auto* links = new QGridLayout(GroupBoxLinkedInsToPers);
    form::groupSpacing(links);
    links->setVerticalSpacing(2);
    for (int n = 0; n < 16; ++n) {
        auto* box =
            make<TriStateBox>(qPrintable(QStringLiteral("CheckBoxInput%1LinkType").arg(n + 1)),
                              QStringLiteral("Вх. %1").arg(n + 1));
        box->setProperty("tag", n);
        CheckBoxInputLinkType[std::size_t(n)] = box;
        links->addWidget(box, n / 4, n % 4);
    }

    // The reactions of the relays and outputs.
    GroupBox49 =
        reactionGroup("GroupBox49", " Переход в режим ОХРАНА ", "ComboBoxPArmToRele",
                      ComboBoxPArmToRele, ComboBoxPArmToProfile, "ComboBoxPArmToProfile", texts_);
    GroupBox47 = reactionGroup("GroupBox47", " Переход в НАБЛЮДЕНИЕ ", "ComboBoxPDisarmToRele",
                               ComboBoxPDisarmToRele, ComboBoxPDisarmToProfile,
                               "ComboBoxPDisarmToProfile", texts_);
    GroupBox48 =
        reactionGroup("GroupBox48", " Начат обратный отсчет ", "ComboBoxPCDtoRele",
                      ComboBoxPCDtoRele, ComboBoxPCDtoProfile, "ComboBoxPCDtoProfile", texts_);

    // The touch keys.
    GroupBoxTouchKeys = form::group("GroupBoxTouchKeys", " Ключи TOUCH MEMORY ");
    buildKeyGrid();
    auto* keys = new QVBoxLayout(GroupBoxTouchKeys);
    form::groupSpacing(keys);
    keys->addWidget(StringGridPerimTouch, 1);

    LabelPerimetersActionDiscription = form::label("LabelPerimetersActionDiscription", "", true);
    {
        QFont f = LabelPerimetersActionDiscription->font();
        f.setBold(true);
        LabelPerimetersActionDiscription->setFont(f);
        QPalette pal = LabelPerimetersActionDiscription->palette();
        pal.setColor(QPalette::WindowText, Qt::red);
        LabelPerimetersActionDiscription->setPalette(pal);
    }

    // Left: the perimeter's settings and its inputs; middle: the reactions;
    // right: the keys.
    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    left->addLayout(nameRow);
    left->addWidget(GroupBoxArmInMode);
    left->addWidget(LabelRedirectToOut);
    left->addWidget(CheckBoxRedirectToOut);
    left->addWidget(GroupBoxLinkedInsToPers);
    left->addWidget(GroupBox48);
    left->addStretch(1);
    auto* middle = new QVBoxLayout;
    middle->setSpacing(6);
    middle->addWidget(GroupBox49);
    middle->addWidget(GroupBox47);
    middle->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(6);
    columns->addLayout(left, 0);
    columns->addLayout(middle, 0);
    columns->addWidget(GroupBoxTouchKeys, 1);

    auto* top = form::pageLayout(this);
    top->addWidget(makeTitle(QStringLiteral("Label163")));
    top->addLayout(columns, 1);
    top->addWidget(LabelPerimetersActionDiscription);
    // The key indicator colours the title's background.
    title_->setAutoFillBackground(true);

    std::vector<QWidget*> chain = {ComboBoxPerimetrName,    UpDownPerimDelayARM,
                                   RadioButtonPerimPulsAD,  RadioButtonPerimPulsARM,
                                   RadioButtonPerimTouchAD, CheckBoxRedirectToOut};
    chain.insert(chain.end(), CheckBoxInputLinkType.begin(), CheckBoxInputLinkType.end());
    chain.insert(chain.end(), ComboBoxPCDtoRele.begin(), ComboBoxPCDtoRele.end());
    chain.insert(chain.end(), ComboBoxPArmToRele.begin(), ComboBoxPArmToRele.end());
    chain.insert(chain.end(), ComboBoxPDisarmToRele.begin(), ComboBoxPDisarmToRele.end());
    const std::vector<QWidget*> cells = StringGridPerimTouch->controls();
    chain.insert(chain.end(), cells.begin(), cells.end());
    form::setTabChain(chain);
}

SelectList* PerimeterPage::outputActionList(int group, int output) const {
    const auto& lists = group == 0   ? ComboBoxPArmToRele
                        : group == 1 ? ComboBoxPDisarmToRele
                                     : ComboBoxPCDtoRele;
    return lists.at(std::size_t(output));
}

void PerimeterPage::prepare(int pageIndex) {
    const int p = perimeterOf(pageIndex);
    // Inputs 9..16 belong to the full controller, which this tool always
    // offers; the group's layout sizes it to show them.
    for (int n = 8; n < 16; ++n)
        CheckBoxInputLinkType[std::size_t(n)]->show();
    LabelPerimetersActionDiscription->clear();
    if (p == 1) {
        LabelRedirectToOut->show();
        CheckBoxRedirectToOut->hide();
    } else {
        LabelRedirectToOut->hide();
        CheckBoxRedirectToOut->setText(texts_.ModeOnOutputText + QLatin1Char(' ') +
                                       QString::number(p - 1));
        CheckBoxRedirectToOut->show();
    }
    ComboBoxPCDtoProfile->hide();
    ComboBoxPArmToProfile->hide();
    ComboBoxPDisarmToProfile->hide();
    showKeyPresented(false);
}

void PerimeterPage::storePage(ConfigImage& image, int pageIndex) {
    const int p = perimeterOf(pageIndex);
    const int record = p - 1;
    fields_.store(image, record);

    const schema::FieldAt mode{&pm::armInMode, record};
    if (RadioButtonPerimPulsAD->isChecked())
        schema::setRaw(image, mode, kModePulsAD);
    else if (RadioButtonPerimPulsARM->isChecked())
        schema::setRaw(image, mode, kModePulsARM);
    else if (RadioButtonPerimTouchAD->isChecked())
        schema::setRaw(image, mode, kModeTouchAD);
    schema::setRaw(image, {&pm::armDelay, record}, unsigned(UpDownPerimDelayARM->value()));
    if (p > 1)
        schema::setRaw(image, {&pm::showMode, 0, p - 2}, CheckBoxRedirectToOut->isChecked());

    for (TriStateBox* box : CheckBoxInputLinkType) {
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

    // A mode byte without a button keeps the button selected before.
    switch (schema::raw(image, {&pm::armInMode, record})) {
    case kModePulsAD:
        RadioButtonPerimPulsAD->setChecked(true);
        break;
    case kModeTouchAD:
        RadioButtonPerimTouchAD->setChecked(true);
        break;
    case kModePulsARM:
        RadioButtonPerimPulsARM->setChecked(true);
        break;
    default:
        break;
    }
    UpDownPerimDelayARM->setValue(int(schema::raw(image, {&pm::armDelay, record})));
    if (p > 1)
        CheckBoxRedirectToOut->setChecked(schema::raw(image, {&pm::showMode, 0, p - 2}) != 0);

    for (TriStateBox* box : CheckBoxInputLinkType) {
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
    // The grid's check boxes are carried by their cells, so the grid places
    // them itself whenever it scrolls or is laid out.
}

void PerimeterPage::showKeyPresented(bool presented) {
    QPalette pal = title_->palette();
    pal.setColor(QPalette::Window, presented ? QColor(Qt::red) : palette().color(QPalette::Window));
    title_->setPalette(pal);
}

void PerimeterPage::showActionDescription(const QString& text) {
    LabelPerimetersActionDiscription->setText(text);
}
