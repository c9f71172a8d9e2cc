#pragma once
// Pages 47..54, "Профиль 1" .. "Профиль 8": one panel for the eight
// ProfileRecords. A profile has a name, an action for each relay and output,
// and for each of the 16 inputs a pair of alarm-zone boundaries that it
// applies when its input's box is ticked.
//
// The 16 boundary blocks are built in code; the page reaches their five
// controls through arrays indexed by input. The value labels read
// the input's sensor type and scale from the image whenever they are written,
// so they follow what the input pages stored.
#include "pages/field_bindings.h"
#include "pages/page.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class SelectList;
class TrackBar;

class ProfilePage : public Page {
    Q_OBJECT
public:
    static constexpr int kInputs = 16;
    static constexpr int kOutputs = 7;

    explicit ProfilePage(const UiTexts& texts, QWidget* parent = nullptr);
    ~ProfilePage() override;

    void storePage(ConfigImage& image, int pageIndex) override;
    void loadPage(ConfigImage& image, int pageIndex) override;
    const FieldBindings* fieldBindings() const override { return &fields_; }

    // The profile record (0..7) that page `pageIndex` edits.
    static int recordIndex(int pageIndex);

private:
    // The boundary blocks of the 16 inputs, in their framed group.
    QGroupBox* buildBlocks();
    // The value labels of block `input` as its input's sensor type reads them.
    void showThresholds(int input);
    // The upper boundary never below the lower one: moving either past the
    // other takes the other along.
    void upperMoved(int input);
    void lowerMoved(int input);

    QComboBox* nameList_;
    std::array<SelectList*, kOutputs>
        actionLists_{}; // "ComboBoxProfileToR1" .. "ComboBoxProfileToR7"
    // The five controls of each boundary block, by input.
    std::array<QCheckBox*, kInputs> inputBoxes_{};
    std::array<TrackBar*, kInputs> upperBars_{};
    std::array<TrackBar*, kInputs> lowerBars_{};
    std::array<QLabel*, kInputs> upperValues_{};
    std::array<QLabel*, kInputs> lowerValues_{};

    FieldBindings fields_;
    // The image the page was last loaded from: the labels read the inputs'
    // sensor types and scales from it.
    const ConfigImage* image_ = nullptr;
};
