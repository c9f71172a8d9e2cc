#pragma once
// Page 55, "Системные параметры": per-unit values set at production, kept at
// image offsets 5304..5327 apart from the configuration. The page edits the
// clock calibration (interval and direction), the backup battery type and two
// flags; its two buttons read and program the 24 bytes directly (the window
// connects them to the transfers). A cover panel hides the controls until the
// user asks to edit.
#include "link/transaction_messages.h"
#include "pages/field_bindings.h"
#include "pages/page.h"

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;
class SelectList;

class SystemParametersPage : public Page {
    Q_OBJECT
public:
    explicit SystemParametersPage(const UiTexts& texts, QWidget* parent = nullptr);
    ~SystemParametersPage() override;

    void storePage(ConfigImage& image, int pageIndex) override;
    void loadPage(ConfigImage& image, int pageIndex) override;
    const FieldBindings* fieldBindings() const override { return &fields_; }
    // The calibration interval occupies bits 0..16 of the 32-bit value at 5304.
    static constexpr std::uint32_t kCalibrationMask = 0x1FFFF;

    // The transfer status line: text in the colour of its kind.
    void showMessage(const QString& text, StatusColour colour);
    void showProgress(int position, int maximum);
    // "Программировать" is offered once the parameters were read.
    void enableProgramming();

signals:
    // The user pressed "Считать" or "Программировать"; the window runs the
    // transfer.
    void readRequested();
    void programRequested();

private:
    // "Разрешить редактирование": the cover goes away for good.
    void allowEditing();

    QLineEdit* calibrationInterval_;
    SelectList* calibrationDirection_;
    SelectList* batteryType_;
    QCheckBox* firmwareUpdate_;
    QCheckBox* keyCrcCheckOff_;
    QPushButton* programButton_;
    QProgressBar* progress_;
    QLabel* message_;
    QPushButton* allowEditingButton_;
    QWidget* cover_; // lies over the controls until editing is allowed

    FieldBindings fields_;
};
