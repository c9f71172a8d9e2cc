#pragma once
// Page 20, "Входы": the settings common to all inputs (image bytes 356..357),
// in three framed groups, with the wiring picture of the input terminals below.
#include "pages/field_bindings.h"
#include "pages/page.h"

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

private:
    SelectList* sensorPowerMode_;
    SelectList* rescanDelay_;
    SelectList* loopPowerResetTime_;
    SelectList* powerUpScanDelay_;
    QWidget* wiringPicture_; // hidden until the page is entered

    FieldBindings fields_;
};
