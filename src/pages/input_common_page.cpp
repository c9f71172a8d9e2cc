/*
 * Builds the page of settings shared by all inputs: a bold title, four drop-down lists framed in
 * three groups, and a wiring picture that stays hidden until prepare() shows it. Each list is
 * bound to its schema field in fields_, so storePage and loadPage only hand the image to the
 * bindings, always with record 0 and whatever the page index. The helper listGroup puts each
 * caption over its list and makes the list the caption's buddy.
 */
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

// A framed group: an optional list at the top, then the caption of `field`
// over its list, tied to it.
QGroupBox* listGroup(const char* name, const QString& title, SelectList* first, const char* label,
                     const schema::Field& field, SelectList* list) {
    QGroupBox* group = form::group(name, title);
    auto* box = new QVBoxLayout(group);
    form::groupSpacing(box);
    // Only the first group passes a list here; the other two pass nullptr and hold just a caption
    // and its list.
    if (first)
        box->addWidget(first, 0, Qt::AlignLeft);
    QLabel* caption = form::label(label, schema::shownCaption(field), true);
    // As buddy, the list takes the focus when the caption's shortcut is used.
    caption->setBuddy(list);
    box->addWidget(caption);
    box->addWidget(list, 0, Qt::AlignLeft);
    return group;
}

} // namespace

InputCommonPage::InputCommonPage(const UiTexts& texts, QWidget* parent)
    : Page(QStringLiteral("Panel7"), texts, parent) {
    auto* top = form::pageLayout(this);
    QLabel* title = form::label("Label69", tr("Входы - общие параметры"));
    QFont bold = title->font();
    bold.setBold(true);
    // The title is bold and 15% larger than the label's own font.
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    title->setFont(bold);
    top->addWidget(title);

    sensorPowerMode_ = make<SelectList>("ComboBoxPortPwrSensAllOn",
                                        schema::shown(schema::lists::sensorPowerModes()));
    rescanDelay_ = make<SelectList>("ComboBoxNoScaningTimeAftArm",
                                    schema::shown(schema::lists::inputRescanDelays()));
    loopPowerResetTime_ = make<SelectList>("ComboBoxLoopPwrResetTime",
                                           schema::shown(schema::lists::loopPowerResetTimes()));
    powerUpScanDelay_ = make<SelectList>("ComboBoxNoScaningTimeAftReset",
                                         schema::shown(schema::lists::powerUpScanDelays()));
    // Each list is sized to its widest item before the groups lay it out.
    for (SelectList* list :
         {sensorPowerMode_, rescanDelay_, loopPowerResetTime_, powerUpScanDelay_})
        form::fitToItems(list);

    // The first group is titled with the caption of the port's mode, the
    // list at its top.
    top->addWidget(listGroup("GroupBox45",
                             QStringLiteral(" %1 ").arg(schema::shownCaption(in::sensorPowerMode)),
                             sensorPowerMode_, "Label162", in::rescanDelay, rescanDelay_));
    top->addWidget(listGroup("GroupBox17", tr(" Питание по шлейфу со сбросом "), nullptr, "Label82",
                             in::loopPowerResetTime, loopPowerResetTime_));
    top->addWidget(listGroup("GroupBox18", tr(" Включение устройства "), nullptr, "Label96",
                             in::powerUpScanDelay, powerUpScanDelay_));

    // Hidden in the window design; the page entry shows it.
    wiringPicture_ = make<InputWiringPicture>("ImageRZN460InsTB407");
    // Hiding it keeps the picture out of sight until the page is first entered.
    wiringPicture_->hide();
    top->addSpacing(8);
    top->addWidget(wiringPicture_);
    top->addStretch();

    // Tab order runs down the page, group by group.
    form::setTabChain({sensorPowerMode_, rescanDelay_, loopPowerResetTime_, powerUpScanDelay_});
    fields_.bind(sensorPowerMode_, in::sensorPowerMode);
    fields_.bind(loopPowerResetTime_, in::loopPowerResetTime);
    fields_.bind(rescanDelay_, in::rescanDelay);
    fields_.bind(powerUpScanDelay_, in::powerUpScanDelay);
}

InputCommonPage::~InputCommonPage() = default;

void InputCommonPage::prepare(int pageIndex) {
    (void)pageIndex;
    // Runs on every entry to the page; showing an already shown widget changes nothing.
    wiringPicture_->show();
}

void InputCommonPage::storePage(ConfigImage& image, int pageIndex) {
    (void)pageIndex;
    // The common settings form one record, so record 0 is passed whatever the page index.
    fields_.store(image, 0);
}

void InputCommonPage::loadPage(ConfigImage& image, int pageIndex) {
    (void)pageIndex;
    fields_.load(image, 0);
}
