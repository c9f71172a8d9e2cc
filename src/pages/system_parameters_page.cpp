#include "pages/system_parameters_page.h"
#include "config/schema/shown_text.h"
#include "pages/status_colour.h"

#include "config/schema/fields_connections.h"
#include "pages/form_builder.h"
#include "widgets/line_edit.h"
#include "widgets/select_list.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using form::make;

namespace {

namespace sp = schema::systemParameters;

// The interval is bits 0..16 of the 32-bit value at the record start; bit 17
// is the direction.
constexpr std::size_t kCalibration = schema::FieldAt{&sp::calibration}.byte();

const char* const kCoverTexts[] = {
    QT_TRANSLATE_NOOP(
        "SystemParametersPage",
        "Системные параметры имеют индивидуальные значения для каждого экземпляра устройства и "
        "устанавливаются при производстве. Если необходимо изменить любой из этих параметров, "
        "считайте предустановленные значения, после изменения запрограммируйте."),
    QT_TRANSLATE_NOOP(
        "SystemParametersPage",
        "Для того, что бы новые значения вступили в силу необходимо перезапустить устройство. Для "
        "этого отключите и включите питание устройства или нажмите кнопку [Перезапустить]."),
    QT_TRANSLATE_NOOP(
        "SystemParametersPage",
        "Эти значения не сохраняются в файле конфигурации и ни как не связанны с конфигурационными "
        "параметрами. Программирование доступно только из этого режима и ни как не влияет на "
        "конфигурацию прибора, так же как и конфигурирование не изменяет эти значения."),
};

} // namespace

SystemParametersPage::SystemParametersPage(const UiTexts& texts, QWidget* parent)
    : Page(QStringLiteral("Panel11"), texts, parent) {
    auto* top = form::pageLayout(this);
    top->addWidget(makeTitle(QStringLiteral("Label86")));

    // The editing controls, with the cover lying over them in the same cell.
    auto* content = make<QWidget>("PanelSysParContent");
    auto* fields = new QVBoxLayout(content);
    fields->setContentsMargins(0, 0, 0, 0);

    auto* calibration = form::group("GroupBox24", tr(" Калибровочное значение хода часов "));
    EditCALVAL = make<LineEdit>("EditCALVAL");
    EditCALVAL->setFixedWidth(form::textWidth(EditCALVAL, 10));
    ComboBoxCALDIR =
        make<SelectList>("ComboBoxCALDIR", schema::shown(schema::lists::clockCorrections()));
    auto* calRow = new QHBoxLayout(calibration);
    calRow->addWidget(form::label("Label106", tr("Каждые ")));
    calRow->addWidget(EditCALVAL);
    calRow->addWidget(form::label("Label107", tr("секунд, ")));
    calRow->addWidget(ComboBoxCALDIR);
    calRow->addStretch();
    fields->addWidget(calibration);

    auto* battery = form::group("GroupBox41", tr(" Тип резервной батареи "));
    ComboBoxBatteryType =
        make<SelectList>("ComboBoxBatteryType", schema::shown(schema::lists::batteryTypes()));
    ComboBoxBatteryType->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* batteryRow = new QHBoxLayout(battery);
    batteryRow->addWidget(ComboBoxBatteryType);
    batteryRow->addStretch();
    fields->addWidget(battery);

    CheckBoxFWUpdateEnable =
        make<QCheckBox>("CheckBoxFWUpdateEnable",
                        tr("Разрешено входить в режим обновления микропрограммы GSM модуля"));
    CheckBoxCRCCheckDisable = make<QCheckBox>(
        "CheckBoxCRCCheckDisable", tr("Не проверять CRC при считывании ключей TouchMemory"));
    fields->addWidget(CheckBoxFWUpdateEnable);
    fields->addWidget(CheckBoxCRCCheckDisable);

    BitBtnReadSysPar = make<QPushButton>("BitBtnReadSysPar", tr("Считать"));
    BitBtnProgSysPar = make<QPushButton>("BitBtnProgSysPar", tr("Программировать"));
    BitBtnProgSysPar->setEnabled(false); // until the parameters were read
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtnReadSysPar);
    buttons->addWidget(BitBtnProgSysPar);
    buttons->addStretch();
    fields->addLayout(buttons);
    ProgressBarSysPar = make<QProgressBar>("ProgressBarSysPar");
    ProgressBarSysPar->setRange(0, 100);
    ProgressBarSysPar->setValue(0);
    ProgressBarSysPar->setTextVisible(false);
    fields->addWidget(ProgressBarSysPar);
    LabelSysParMsg = form::label("LabelSysParMsg", QString(), true);
    fields->addWidget(LabelSysParMsg);
    fields->addStretch();

    Panel13 = make<QWidget>("Panel13");
    Panel13->setAutoFillBackground(true);
    auto* cover = new QVBoxLayout(Panel13);
    cover->addStretch();
    // The three cover texts, top to bottom, under the names a language file
    // addresses.
    const char* const coverNames[] = {"Label108", "Label110", "Label109"};
    int n = 0;
    for (const char* text : kCoverTexts) {
        QLabel* l = form::label(coverNames[n++], tr(text), true);
        l->setAlignment(Qt::AlignCenter);
        cover->addWidget(l);
        cover->addSpacing(12);
    }
    cover->addStretch();

    auto* area = new QGridLayout;
    area->addWidget(content, 0, 0);
    area->addWidget(Panel13, 0, 0);
    Panel13->raise();
    top->addLayout(area, 1);

    Button1 = make<QPushButton>("Button1", tr("Разрешить редактирование"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Button1);
    bottom->addStretch();
    top->addLayout(bottom);

    connect(Button1, &QPushButton::clicked, this, &SystemParametersPage::Button1Click);
    fields_.bind(ComboBoxCALDIR, sp::calibrationDirection);
    fields_.bind(ComboBoxBatteryType, sp::batteryType);
    fields_.bind(CheckBoxFWUpdateEnable, sp::firmwareUpdate);
    fields_.bind(CheckBoxCRCCheckDisable, sp::keyCrcCheckOff);
    fields_.custom(sp::calibration);
    fields_.custom(sp::calibrationBit16);
}

SystemParametersPage::~SystemParametersPage() = default;

void SystemParametersPage::storePage(ConfigImage& image, int pageIndex) {
    (void)pageIndex;
    const QString text = fieldtext::trim(EditCALVAL->text(), Trim::Both);
    EditCALVAL->setText(text);
    const int v = fieldtext::toIntOr(text, 0);
    // Above the largest interval: all 17 bits set; otherwise the low 17 bits,
    // so a negative number wraps.
    const std::uint32_t interval = v > static_cast<int>(kCalibrationMask)
                                       ? kCalibrationMask
                                       : static_cast<std::uint32_t>(v) & kCalibrationMask;
    image.setU32(kCalibration, (image.u32(kCalibration) & ~kCalibrationMask) | interval);
    fields_.store(image, 0);
}

void SystemParametersPage::loadPage(ConfigImage& image, int pageIndex) {
    (void)pageIndex;
    EditCALVAL->setText(QString::number(image.u32(kCalibration) & kCalibrationMask));
    fields_.load(image, 0);
}

void SystemParametersPage::showMessage(const QString& text, StatusColour colour) {
    showStatusText(LabelSysParMsg, text, colour);
}

void SystemParametersPage::showProgress(int position, int maximum) {
    ProgressBarSysPar->setMaximum(maximum);
    ProgressBarSysPar->setValue(position);
}

void SystemParametersPage::Button1Click() {
    Panel13->hide();
    Button1->setEnabled(false);
}
