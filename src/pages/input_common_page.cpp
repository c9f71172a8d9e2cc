#include "pages/input_common_page.h"
#include "config/schema/shown_text.h"

#include "config/schema/fields_inputs.h"
#include "pages/form_builder.h"
#include "pages/input_wiring_picture.h"
#include "widgets/select_list.h"

#include <QGroupBox>
#include <QVBoxLayout>

using form::make;

namespace {

namespace in = schema::inputs;

// A framed group: an optional list at the top, then a caption over a list.
QGroupBox* listGroup(const char* name, const QString& title, SelectList* first, const char* label,
                     const QString& caption, SelectList* list) {
    QGroupBox* group = form::group(name, title);
    auto* box = new QVBoxLayout(group);
    form::groupSpacing(box);
    if (first)
        box->addWidget(first, 0, Qt::AlignLeft);
    box->addWidget(form::label(label, caption, true));
    box->addWidget(list, 0, Qt::AlignLeft);
    return group;
}

} // namespace

InputCommonPage::InputCommonPage(const UiTexts& texts, QWidget* parent)
    : Page(QStringLiteral("Panel7"), texts, parent) {
    auto* top = form::pageLayout(this);
    Label69 = form::label("Label69", tr("Входы - общие параметры"));
    QFont bold = Label69->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    Label69->setFont(bold);
    top->addWidget(Label69);

    ComboBoxPortPwrSensAllOn = make<SelectList>("ComboBoxPortPwrSensAllOn",
                                                schema::shown(schema::lists::sensorPowerModes()));
    ComboBoxNoScaningTimeAftArm = make<SelectList>(
        "ComboBoxNoScaningTimeAftArm", schema::shown(schema::lists::inputRescanDelays()));
    ComboBoxLoopPwrResetTime = make<SelectList>(
        "ComboBoxLoopPwrResetTime", schema::shown(schema::lists::loopPowerResetTimes()));
    ComboBoxNoScaningTimeAftReset = make<SelectList>(
        "ComboBoxNoScaningTimeAftReset", schema::shown(schema::lists::powerUpScanDelays()));
    for (SelectList* list : {ComboBoxPortPwrSensAllOn, ComboBoxNoScaningTimeAftArm,
                             ComboBoxLoopPwrResetTime, ComboBoxNoScaningTimeAftReset})
        form::fitToItems(list);

    GroupBox45 = listGroup(
        "GroupBox45", tr(" Порт питания датчиков (10VS) "), ComboBoxPortPwrSensAllOn, "Label162",
        tr("Время восстановления опроса входов после подачи питания"), ComboBoxNoScaningTimeAftArm);
    GroupBox17 = listGroup(
        "GroupBox17", tr(" Питание по шлейфу со сбросом "), nullptr, "Label82",
        tr("Время снятия питания в случае формирования тревоги от любого ассоциированного входа"),
        ComboBoxLoopPwrResetTime);
    GroupBox18 = listGroup(
        "GroupBox18", tr(" Включение устройства "), nullptr, "Label96",
        tr("Задержка опроса входов при включении или при выходе из режима пониженного потребления"),
        ComboBoxNoScaningTimeAftReset);
    for (QGroupBox* g : {GroupBox45, GroupBox17, GroupBox18})
        top->addWidget(g);

    // Hidden in the window design; the page entry shows it.
    ImageRZN460InsTB407 = make<InputWiringPicture>("ImageRZN460InsTB407");
    ImageRZN460InsTB407->hide();
    top->addSpacing(8);
    top->addWidget(ImageRZN460InsTB407);
    top->addStretch();

    form::setTabChain({ComboBoxPortPwrSensAllOn, ComboBoxNoScaningTimeAftArm,
                       ComboBoxLoopPwrResetTime, ComboBoxNoScaningTimeAftReset});
    fields_.bind(ComboBoxPortPwrSensAllOn, in::sensorPowerMode);
    fields_.bind(ComboBoxLoopPwrResetTime, in::loopPowerResetTime);
    fields_.bind(ComboBoxNoScaningTimeAftArm, in::rescanDelay);
    fields_.bind(ComboBoxNoScaningTimeAftReset, in::powerUpScanDelay);
}

InputCommonPage::~InputCommonPage() = default;

void InputCommonPage::prepare(int pageIndex) {
    (void)pageIndex;
    ImageRZN460InsTB407->show();
}

void InputCommonPage::storePage(ConfigImage& image, int pageIndex) {
    (void)pageIndex;
    fields_.store(image, 0);
}

void InputCommonPage::loadPage(ConfigImage& image, int pageIndex) {
    (void)pageIndex;
    fields_.load(image, 0);
}
