#pragma once
// Page 14, "Часы, планировщик задач": the controller clock shown live next to
// the PC clock, set by hand ("Установить") or from the PC ("Синхро."); the
// time zone and summer time; what the information message reports; and the
// eight scheduler tasks in the grid taskGrid_.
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
    bool editingControllerTime() const override { return editingControllerTime_; }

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
    static QString taskTimeRangeText();

    // The controller time the "Установить" button sends: typed by
    // the user and taken when the field was left; empty when nothing was
    // typed since the field was entered.
    const QString& timeToSet() const { return timeToSet_; }
    void setTimeToSet(const QString& time) { timeToSet_ = time; }
    // "Установить": check the time to set and send it. The button runs it
    // when pressed.
    void sendTypedTime();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGrid();
    void storeTask(ConfigImage& image, int row) const;
    void loadTask(const ConfigImage& image, int row);
    // A task's action list changed (chosen by the user, or run by the load
    // after it set the list): refill, show or hide the row's parameter list
    // and select its first item.
    void taskActionChosen(int row);
    void controllerTimeEntered();
    void controllerTimeLeft();
    // "Синхро.": send the PC clock.
    void sendPcTime();
    // Sends through the window and shows what came of it.
    ClockResult sendClock(const std::function<clocktime::ClockBytes()>& clockAtSending);
    void showClockResult(const ClockResult& result);

    MaskEdit* controllerTimeEdit_;
    MaskEdit* pcTimeEdit_;
    QPushButton* setTimeButton_;
    QPushButton* syncButton_;
    // The outcome of the last clock command, kept until the next one: a
    // failure must not vanish with the next status text of the monitoring.
    QLabel* clockResultLabel_;
    SelectList* timeZoneList_;
    QCheckBox* summerTimeBox_;
    std::array<QCheckBox*, 16> infoInputBoxes_{}; // "CheckBoxInfoIn1" .. "CheckBoxInfoIn16"
    std::array<QCheckBox*, 7> infoOutputBoxes_{}; // "CheckBoxInfoR1" .. "CheckBoxInfoR7"
    ControlGrid* taskGrid_;

    QString timeToSet_;
    // True while the user edits the controller time: the monitoring leaves
    // the field alone. Read on the UI thread only (the monitoring asks).
    bool editingControllerTime_ = false;
    FieldBindings fields_;
    ClockSender sender_;
    bool timeTyped_ = false; // the user typed into the controller time
    // A task loaded without an action keeps its parameter byte, which no
    // list shows, until the user chooses an action for the row.
    std::array<std::optional<unsigned>, kTasks> hiddenParameter_{};
    std::function<QDateTime()> pcClock_;
};
