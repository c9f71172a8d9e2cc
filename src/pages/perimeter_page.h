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
    void addCapturedKey(const QString& code) override { AddCapturedKey(code); }

    // Enters a key read from the reader (16 upper-case hexadecimal digits)
    // into the grid: see PerimeterLiveView::addCapturedKey.
    void AddCapturedKey(const QString& code);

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
    static QString ProfileRangeText();
    // What a key row shows in its profile cell: the digit, or "-" for none.
    QString profileText(int row) const;

    SelectList* outputActionList(int group, int output) const;

    QComboBox* ComboBoxPerimetrName;
    SpinBox* UpDownPerimDelayARM;
    QGroupBox* GroupBox46;
    QRadioButton* RadioButtonPerimPulsAD;
    QRadioButton* RadioButtonPerimPulsARM;
    QRadioButton* RadioButtonPerimTouchAD;
    QCheckBox* CheckBoxRedirectToOut;
    QLabel* LabelRedirectToOut;

    QGroupBox* GroupBoxLinkedInsToPers;
    std::array<TriStateBox*, 16> CheckBoxInputLinkType{}; // CheckBoxInput1LinkType ..

    QGroupBox* GroupBox49; // arming
    QGroupBox* GroupBox47; // disarming
    QGroupBox* GroupBox48; // countdown
    std::array<SelectList*, 7> ComboBoxPArmToRele{};
    std::array<SelectList*, 7> ComboBoxPDisarmToRele{};
    std::array<SelectList*, 7> ComboBoxPCDtoRele{};
    SelectList* ComboBoxPArmToProfile;    // hidden, still stored and loaded
    SelectList* ComboBoxPDisarmToProfile; // hidden, still stored and loaded
    SelectList* ComboBoxPCDtoProfile;     // hidden, still stored and loaded

    QGroupBox* GroupBoxTouchKeys;
    ControlGrid* StringGridPerimTouch;
    QLabel* LabelPerimetersActionDiscription;

public slots:
    // The rows keep their numbers after a move; each row's key record goes
    // with it (see the store).
    void StringGridPerimTouchRowMoved(int from, int to);

private:
    void buildControls();
    void buildKeyGrid();
    void storeKeys(ConfigImage& image, int perimeter);
    void loadKeys(ConfigImage& image, int perimeter);
    void clearKeyRow(int row);

    FieldBindings fields_;
    // The key slot whose record each grid row holds: the identity after a
    // load, permuted by row moves, so a store writes every record, with the
    // bytes the grid does not show, into the slot of its row.
    std::array<int, kKeys> rowSlot_{};
};
