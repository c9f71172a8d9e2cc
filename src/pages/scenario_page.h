#pragma once
// Page 45, "Сценарии управления": the fourteen control scenarios as the rows
// of one grid, with the waveform of the current row drawn above the rows.
#include "pages/field_bindings.h"
#include "pages/page.h"

class ScenarioGrid;

class ScenarioPage : public Page {
    Q_OBJECT
public:
    explicit ScenarioPage(const UiTexts& texts, QWidget* parent = nullptr);

    void prepare(int pageIndex) override;
    void storePage(ConfigImage& image, int pageIndex) override;
    void loadPage(ConfigImage& image, int pageIndex) override;
    const FieldBindings* fieldBindings() const override { return &fields_; }

private:
    ScenarioGrid* grid_;
    FieldBindings fields_;
};
