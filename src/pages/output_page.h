#pragma once
// Pages 38..44, "Реле 1", "Реле 2", "Выход 1" .. "Выход 5": one panel for the
// seven output records (OutputIndex = page - 38). Besides the output's own
// settings it lists, read-only, every configured event that acts on it.
#include "pages/field_bindings.h"
#include "pages/page.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class NameList;
class SelectList;

class OutputPage : public Page {
    Q_OBJECT
public:
    explicit OutputPage(const UiTexts& texts, QWidget* parent = nullptr);

    void storePage(ConfigImage& image, int pageIndex) override;
    void loadPage(ConfigImage& image, int pageIndex) override;
    const FieldBindings* fieldBindings() const override { return &fields_; }

    // The output record (0..6) that page `pageIndex` edits.
    static int recordIndex(int pageIndex);

private:
    QCheckBox* enabledBox_;
    QCheckBox* invertedBox_;
    NameList* nameList_;
    NameList* activeNameList_;
    NameList* inactiveNameList_;
    QCheckBox* remoteControlBox_;
    SelectList* switchingTypeList_;
    // Every configured event that acts on the output, read-only.
    QGroupBox* eventsGroup_;
    QPlainTextEdit* eventsText_;

    FieldBindings fields_;
};
