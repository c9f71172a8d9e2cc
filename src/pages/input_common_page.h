#pragma once
// Page 20, "Входы": the settings common to all inputs (image bytes 356..357),
// in three framed groups, with the wiring picture of the input terminals below.
#include "pages/field_bindings.h"
#include "pages/page.h"

class QGroupBox;
class SelectList;

class InputCommonPage : public Page {
    Q_OBJECT
public:
    explicit InputCommonPage(const UiTexts& texts, QWidget* parent = nullptr);
    ~InputCommonPage() override;

    void prepare(int pageIndex) override;
    void storePage(ConfigImage& image, int pageIndex) override;
    void loadPage(ConfigImage& image, int pageIndex) override;
    const FieldBindings* fieldBindings() const override { return &fields_; }

    QLabel* Label69;
    QGroupBox* GroupBox45;
    SelectList* ComboBoxPortPwrSensAllOn;
    SelectList* ComboBoxNoScaningTimeAftArm;
    QGroupBox* GroupBox17;
    SelectList* ComboBoxLoopPwrResetTime;
    QGroupBox* GroupBox18;
    SelectList* ComboBoxNoScaningTimeAftReset;
    QWidget* ImageRZN460InsTB407;

private:
    FieldBindings fields_;
};
