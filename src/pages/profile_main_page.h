#pragma once
// Page 46, "Профили": the group page of the eight profiles. It shows what a
// profile is and edits no field.
#include "pages/page.h"

class ProfileMainPage : public Page {
    Q_OBJECT
public:
    explicit ProfileMainPage(const UiTexts& texts, QWidget* parent = nullptr);
};
