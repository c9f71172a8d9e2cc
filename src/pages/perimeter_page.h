#pragma once
// Pages 16..19, "Периметр 1" .. "Периметр 4": one panel for the four
// perimeter records. It edits the perimeter's name, arming delay, Arm In mode,
// the relay and output reactions, the mode indication flag (perimeters 2..4),
// the links of the 16 inputs to this perimeter and the shared table of 32
// touch keys, of which it shows this perimeter's permissions. While the page
// is shown the monitoring reads the key reader (PerimeterLiveView) and a
// presented key is entered into the table.
#include "pages/field_bindings.h"
#include "pages/page.h"
#include "views/perimeter_live_view.h"

#include <array>

class ControlGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class SelectList;
class SpinBox;
class TriStateBox;

class PerimeterPage : public Page, public PerimeterLiveView {
    Q_OBJECT
public:
    explicit PerimeterPage(const UiTexts& texts, QWidget* parent = nullptr);
    ~PerimeterPage() override;

    void prepare(int pageIndex) override;
    void storePage(ConfigImage& image, int pageIndex) override;
    void loadPage(ConfigImage& image, int pageIndex) override;
    void aligned(int pageIndex) override;
    const FieldBindings* fieldBindings() const override { return &fields_; }
    LiveView* liveView() override { return this; }

    // PerimeterLiveView.
    void showKeyPresented(bool presented) override;
    void showActionDescription(const QString& text) override;
    // Enters a key read from the reader (16 upper-case hexadecimal digits)
    // into the grid.
    void addCapturedKey(const QString& code) override;

    // The key grid's columns and rows (row r shows key slot r).
    enum KeyColumn {
        kNumberColumn = 0,
        kCodeColumn = 1,
        kNameColumn = 2,
        kArmColumn = 3,
        kDisarmColumn = 4,
        kProfileColumn = 5,
    };
    static constexpr int kKeys = 32;
    // The code cell of an empty slot: 16 blanks.
    static QString emptyCode();
    // Why a typed profile is refused: its allowed values.
    static QString profileRangeText();
    // What a key row shows in its profile cell: the digit, or "-" for none.
    QString profileText(int row) const;

private:
    void buildControls();
    void buildKeyGrid();
    void storeKeys(ConfigImage& image, int perimeter);
    void loadKeys(ConfigImage& image, int perimeter);
    void clearKeyRow(int row);
    // The rows keep their numbers after a move; each row's key record goes
    // with it (see the store).
    void keyRowMoved(int from, int to);

    QComboBox* nameList_;
    SpinBox* armDelaySpin_;
    // The Arm In modes.
    QRadioButton* pulseArmsAndDisarmsButton_;
    QRadioButton* pulseArmsButton_;
    QRadioButton* touchKeyTogglesButton_;
    QCheckBox* modeOnOutputBox_;                    // perimeters 2..4: the mode shown on an output
    QLabel* modeOnArmOutLabel_;                     // perimeter 1: the mode always shown on ARMOut
    std::array<TriStateBox*, 16> inputLinkBoxes_{}; // "CheckBoxInput1LinkType" ..

    // The relays' and outputs' reactions to arming, disarming and the
    // countdown, by OutputIndex.
    std::array<SelectList*, 7> armActionLists_{};
    std::array<SelectList*, 7> disarmActionLists_{};
    std::array<SelectList*, 7> countdownActionLists_{};
    SelectList* armProfileList_;       // hidden, still stored and loaded
    SelectList* disarmProfileList_;    // hidden, still stored and loaded
    SelectList* countdownProfileList_; // hidden, still stored and loaded

    ControlGrid* keyGrid_;
    QLabel* actionDescription_;

    FieldBindings fields_;
    // The key slot whose record each grid row holds: the identity after a
    // load, permuted by row moves, so a store writes every record, with the
    // bytes the grid does not show, into the slot of its row.
    std::array<int, kKeys> rowSlot_{};
};
