/*
 * A page that edits the per-unit system parameters. It builds the controls and binds four of them
 * to schema fields through FieldBindings. It converts the calibration interval itself, because the
 * interval shares a 32-bit word with other bits. loadPage and storePage move values between the
 * controls and the ConfigImage. The read and program buttons only emit signals, and the window
 * calls showProgress, showMessage and enableProgramming while it runs the transfer. The program
 * button stays disabled until enableProgramming is called, and a cover stacked over the controls
 * hides them until allowEditing.
 */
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

// These are translated with tr() in the constructor under the same "SystemParametersPage" context.
// Their order must match coverNames there.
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

// The content widget and the cover share one grid cell, with the cover on top. The controls can
// therefore be neither seen nor clicked until the cover is hidden.
SystemParametersPage::SystemParametersPage(const UiTexts& texts, QWidget* parent)
    : Page(QStringLiteral("Panel11"), texts, parent) {
    auto* top = form::pageLayout(this);
    top->addWidget(makeTitle(QStringLiteral("Label86")));

    // The editing controls, with the cover lying over them in the same cell.
    auto* content = make<QWidget>("PanelSysParContent");
    auto* fields = new QVBoxLayout(content);
    fields->setContentsMargins(0, 0, 0, 0);

    // The group is titled with the caption of the direction; the interval
    // and the direction read as a sentence inside it.
    auto* calibration = form::group(
        "GroupBox24", QStringLiteral(" %1 ").arg(schema::shownCaption(sp::calibrationDirection)));
    calibrationInterval_ = make<LineEdit>("EditCALVAL");
    calibrationInterval_->setFixedWidth(form::textWidth(calibrationInterval_, 10));
    calibrationDirection_ =
        make<SelectList>("ComboBoxCALDIR", schema::shown(schema::lists::clockCorrections()));
    auto* calRow = new QHBoxLayout(calibration);
    calRow->addWidget(form::label("Label106", tr("Каждые ")));
    calRow->addWidget(calibrationInterval_);
    calRow->addWidget(form::label("Label107", tr("секунд, ")));
    calRow->addWidget(calibrationDirection_);
    calRow->addStretch();
    fields->addWidget(calibration);

    auto* battery = form::group("GroupBox41",
                                QStringLiteral(" %1 ").arg(schema::shownCaption(sp::batteryType)));
    batteryType_ =
        make<SelectList>("ComboBoxBatteryType", schema::shown(schema::lists::batteryTypes()));
    // Lets the combo box widen to its longest battery type name instead of a fixed width.
    batteryType_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* batteryRow = new QHBoxLayout(battery);
    batteryRow->addWidget(batteryType_);
    batteryRow->addStretch();
    fields->addWidget(battery);

    firmwareUpdate_ =
        make<QCheckBox>("CheckBoxFWUpdateEnable", schema::shownCaption(sp::firmwareUpdate));
    keyCrcCheckOff_ =
        make<QCheckBox>("CheckBoxCRCCheckDisable", schema::shownCaption(sp::keyCrcCheckOff));
    fields->addWidget(firmwareUpdate_);
    fields->addWidget(keyCrcCheckOff_);

    auto* readButton = make<QPushButton>("BitBtnReadSysPar", tr("Считать"));
    programButton_ = make<QPushButton>("BitBtnProgSysPar", tr("Программировать"));
    programButton_->setEnabled(false); // until the parameters were read
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(readButton);
    buttons->addWidget(programButton_);
    buttons->addStretch();
    fields->addLayout(buttons);
    progress_ = make<QProgressBar>("ProgressBarSysPar");
    // Starts empty at 0..100; showProgress replaces the maximum for each transfer.
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    fields->addWidget(progress_);
    message_ = form::label("LabelSysParMsg", QString(), true);
    fields->addWidget(message_);
    fields->addStretch();

    cover_ = make<QWidget>("Panel13");
    // Without a filled background the cover would be transparent, and the controls beneath would
    // show through it.
    cover_->setAutoFillBackground(true);
    auto* cover = new QVBoxLayout(cover_);
    cover->addStretch();
    // The three cover texts, top to bottom, under the names a language file
    // addresses.
    const char* const coverNames[] = {"Label108", "Label110", "Label109"};
    // n walks coverNames in step with kCoverTexts; both hold three entries.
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
    area->addWidget(cover_, 0, 0);
    // Puts the cover above the content in stacking order, so it draws over the content and takes
    // the mouse clicks.
    cover_->raise();
    // Stretch factor 1 lets the controls and cover area take the page's spare height.
    top->addLayout(area, 1);

    allowEditingButton_ = make<QPushButton>("Button1", tr("Разрешить редактирование"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(allowEditingButton_);
    bottom->addStretch();
    top->addLayout(bottom);

    connect(allowEditingButton_, &QPushButton::clicked, this, &SystemParametersPage::allowEditing);
    connect(readButton, &QPushButton::clicked, this, &SystemParametersPage::readRequested);
    connect(programButton_, &QPushButton::clicked, this, &SystemParametersPage::programRequested);
    // These four controls are loaded and stored by fields_. The two calibration fields are
    // declared custom instead of bound to a control, and the page converts the interval in
    // loadPage and storePage.
    fields_.bind(calibrationDirection_, sp::calibrationDirection);
    fields_.bind(batteryType_, sp::batteryType);
    fields_.bind(firmwareUpdate_, sp::firmwareUpdate);
    fields_.bind(keyCrcCheckOff_, sp::keyCrcCheckOff);
    fields_.custom(sp::calibration);
    fields_.custom(sp::calibrationBit16);
}

SystemParametersPage::~SystemParametersPage() = default;

// pageIndex is ignored because the page covers one fixed block of the image.
void SystemParametersPage::storePage(ConfigImage& image, int pageIndex) {
    (void)pageIndex;
    const QString text = fieldtext::trim(calibrationInterval_->text(), Trim::Both);
    // Writes the trimmed text back, so the control shows what was parsed.
    calibrationInterval_->setText(text);
    // Text that does not parse counts as 0.
    const int v = fieldtext::toIntOr(text, 0);
    // Above the largest interval: all 17 bits set; otherwise the low 17 bits,
    // so a negative number wraps.
    const std::uint32_t interval = v > static_cast<int>(kCalibrationMask)
                                       ? kCalibrationMask
                                       : static_cast<std::uint32_t>(v) & kCalibrationMask;
    // Read-modify-write keeps bits 17..31 of the word, including the direction, as they were.
    // fields_.store then writes the bound fields.
    image.setU32(kCalibration, (image.u32(kCalibration) & ~kCalibrationMask) | interval);
    fields_.store(image, 0);
}

void SystemParametersPage::loadPage(ConfigImage& image, int pageIndex) {
    (void)pageIndex;
    // Shows only the low 17 bits; the direction bit and above are shown by the bound direction
    // control.
    calibrationInterval_->setText(QString::number(image.u32(kCalibration) & kCalibrationMask));
    fields_.load(image, 0);
}

void SystemParametersPage::showMessage(const QString& text, StatusColour colour) {
    // showStatusText paints at once, so the message is visible even while the UI thread waits in a
    // transfer.
    showStatusText(message_, text, colour);
}

void SystemParametersPage::showProgress(int position, int maximum) {
    // The maximum is set before the value, because QProgressBar ignores a value outside its
    // current range.
    progress_->setMaximum(maximum);
    progress_->setValue(position);
}

void SystemParametersPage::enableProgramming() {
    programButton_->setEnabled(true);
}

void SystemParametersPage::allowEditing() {
    // No code path shows the cover again, and the button stays disabled, so editing stays allowed
    // for the page's lifetime.
    cover_->hide();
    allowEditingButton_->setEnabled(false);
}
