#pragma once
// Page 37, "Выходы": the group page of the relays and outputs. It shows its
// title only and edits no field.
#include "pages/page.h"

class OutputCommonPage : public Page {
    Q_OBJECT
public:
    explicit OutputCommonPage(const UiTexts& texts, QWidget* parent = nullptr);
};
