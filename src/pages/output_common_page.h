#pragma once
// Page 37, "Выходы": the group page of the relays and outputs. It shows its
// title and the wiring picture of the outputs, and edits no field.
#include "pages/page.h"

class OutputWiringPicture;

class OutputCommonPage : public Page {
    Q_OBJECT
public:
    explicit OutputCommonPage(const UiTexts& texts, QWidget* parent = nullptr);

    void prepare(int pageIndex) override;

private:
    OutputWiringPicture* wiringPicture_;
};
