#pragma once
// Page 14, "Часы, планировщик задач": the controller clock shown live next to
// the PC clock, set by hand ("Установить") or from the PC ("Синхро."); the
// time zone and summer time; what the information message reports; and the
// eight scheduler tasks in the grid StringGrid3.
#include "pages/clock_time_check.h"
#include "pages/field_bindings.h"
#include "pages/page.h"
#include "views/clock_live_view.h"

#include <array>
#include <functional>
#include <optional>

class ControlGrid;
class MaskEdit;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class SelectList;

class ClockPage : public Page, public ClockLiveView {
    Q_OBJECT
public:
    explicit ClockPage(const UiTexts& texts, QWidget* parent = nullptr);
    ~ClockPage() override;

    void prepare(int pageIndex) override;
    void storePage(ConfigImage& image, int pageIndex) override;
    void loadPage(ConfigImage& image, int pageIndex) override;
    const FieldBindings* fieldBindings() const override { return &fields_; }
    LiveView* liveView() override { return this; }

    // ClockLiveView.
    void showPcTime(const QDateTime& now) override;
    void showControllerTime(const std::array<std::uint8_t, 6>& clock) override;
    bool editingControllerTime() const override { return EditingControllerTime; }

    // What a clock command came to: whether it reached the controller (the
    // command was sent), whether the controller took it, and the text that
    // says why not.
    struct ClockResult {
        bool reached = false;
        bool done = false;
        QString text;
    };
    // Sends a clock to the controller as a device operation (the window
    // supplies it): `clockAtSending` gives the bytes at the moment of
    // sending.
    using ClockSender = std::function<ClockResult(const std::function<clocktime::ClockBytes()>&)>;
    void setClockSender(ClockSender sender) { sender_ = std::move(sender); }
    // The PC clock the "Синхро." button sends (tests set a fixed one).
    void setPcClock(std::function<QDateTime()> clock) { pcClock_ = std::move(clock); }

    // The grid's columns.
    enum GridColumn {
        kNumberColumn = 0,
        kEnabledColumn = 1,
        kTimeColumn = 2,
        kMondayColumn = 3, // .. 9 Sunday
        kTestColumn = 10,
        kInfoColumn = 11,
        kActionColumn = 12,
        kParameterColumn = 13,
    };
    static constexpr int kTasks = 8;
    // Why a typed task time is refused: its allowed range.
    static QString TaskTimeRangeText();

    QGroupBox* GroupBox8;
    MaskEdit* MaskEditContrCurTime;
    MaskEdit* MaskEditPCCurTime;
    QPushButton* Button2;
    QPushButton* Button3;
    // The outcome of the last clock command, kept until the next one: a
    // failure must not vanish with the next status text of the monitoring.
    QLabel* LabelClockResult;
    SelectList* ComboBoxTimeZone;
    QCheckBox* CheckBoxDSTEnable;

    QGroupBox* GroupBoxInfoMsgContent;
    std::array<QCheckBox*, 16> CheckBoxInfoIn{}; // CheckBoxInfoIn1 .. CheckBoxInfoIn16
    std::array<QCheckBox*, 7> CheckBoxInfoR{};   // CheckBoxInfoR1 .. CheckBoxInfoR7

    QGroupBox* GroupBox3;
    ControlGrid* StringGrid3;

    // The controller time the user typed, taken when the field is left after
    // typing; empty when nothing was typed since the field was entered.
    QString TimeToSet;
    // True while the user edits MaskEditContrCurTime: the monitoring leaves
    // the field alone. Read on the UI thread only (the monitoring asks).
    bool EditingControllerTime = false;

public slots:
    // A task's action list changed (chosen by the user, or run by the load
    // after it set the list): refill, show or hide the row's parameter list
    // and select its first item.
    void ComboBoxActionGrChange(int row);
    void MaskEditContrCurTimeEnter();
    void MaskEditContrCurTimeExit();
    // "Установить": check the typed time and send it.
    void Button2MouseDown();
    // "Синхро.": send the PC clock.
    void Button3Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGrid();
    void storeTask(ConfigImage& image, int row) const;
    void loadTask(const ConfigImage& image, int row);
    // Sends through the window and shows what came of it.
    ClockResult sendClock(const std::function<clocktime::ClockBytes()>& clockAtSending);
    void showClockResult(const ClockResult& result);

    FieldBindings fields_;
    ClockSender sender_;
    bool timeTyped_ = false; // the user typed into the controller time
    // A task loaded without an action keeps its parameter byte, which no
    // list shows, until the user chooses an action for the row.
    std::array<std::optional<unsigned>, kTasks> hiddenParameter_{};
    std::function<QDateTime()> pcClock_;
};
