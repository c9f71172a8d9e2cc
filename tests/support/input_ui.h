#pragma once
// The input pages as a test sees them: PageUi with the steps a user takes on
// them more than once (choosing a sensor type) and the lists addressed by
// their output rather than by a built name.
#include "pages/input_rules.h"
#include "support/connection_pages_support.h"
#include "support/page_ui.h"
#include "widgets/select_list.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <string>

class InputUi : public PageUi {
public:
    using PageUi::PageUi;

    // The user chooses sensor type `type` (an inputrules::SensorType) from
    // the list, which runs the page's rule for a chosen type.
    void chooseSensorType(int type) const {
        pagetest::chooseItem(get<SelectList>("ComboBoxSensType"), type);
    }
    // The action list of output `k` (OutputIndex 0..6) for the activation or
    // the deactivation of the input.
    SelectList* activationAction(int k) const { return numbered("ComboBoxActRele", k); }
    SelectList* deactivationAction(int k) const { return numbered("ComboBoxPassRele", k); }
    // The background of the current-value label: red in the active zone.
    QColor currentValueColour() const {
        return get<QLabel>("LabelCurrentVal")->palette().color(QPalette::Window);
    }
    // The caption of the unit button: "В", "%" or "K".
    QString unitCaption() const { return get<QPushButton>("ButtonVoltPerc")->text(); }

private:
    SelectList* numbered(const char* prefix, int k) const {
        const std::string name = prefix + std::to_string(k + 1);
        return get<SelectList>(name.c_str());
    }
};
