#pragma once
// What the monitoring thread shows and reads, seen from the thread. Every
// call is made on the UI thread (the thread hands its calls over); the view
// owns no state of the thread.
//
// Readings carry the PageIndex they were taken for (`page`): by the time one
// arrives the user may have moved on, and a reading for a page no longer on
// screen is dropped by the view.
#include "link/device_id.h"
#include "link/transaction_messages.h"
#include "status/status_block.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class MonitorView {
public:
    virtual ~MonitorView() = default;

    // Status-bar panel 1 (port or "NC") and 3 (latest transaction text).
    virtual void setStatusPanel(int panel, const QString& text) = 0;
    // The identification labels and the version string (status-bar panel 2).
    virtual void showIdentification(const DeviceIdentity& identity) = 0;
    // The status line of the root page.
    virtual void showAction(const QString& text, StatusColour colour) = 0;
    // Outcome of every identification the thread makes.
    virtual void setIdentified(bool identified) = 0;

    // Page 0: the status block, shown with these GSM state texts; or the
    // displays a failed read resets.
    virtual void showRootStatus(int page, const StatusBlock& block,
                                const QStringList& gsmTexts) = 0;
    virtual void showRootStatusFailed(int page) = 0;
    // Page 14: the PC clock when the cycle read it, and the controller clock.
    virtual void showPcTime(int page, const QDateTime& now) = 0;
    virtual void showControllerTime(int page, const std::array<std::uint8_t, 6>& clock) = 0;
    // Page 15: battery, supply and temperature; or zeroes after a failed read.
    virtual void showPower(int page, const StatusBlock& block) = 0;
    virtual void showPowerFailed(int page) = 0;
    // Pages 16..19: the key indicator back to normal, the refused-password
    // text, a captured key code.
    virtual void resetKeyIndicator(int page) = 0;
    virtual void showKeyPasswordRefused(int page) = 0;
    virtual void showCapturedKey(int page, const QString& code) = 0;
    // Pages 21..36: the measured value of the input of `page`; `valid` false
    // shows 0 and marks the readout not valid.
    virtual void showInputReading(int page, std::uint16_t value, bool valid) = 0;

    // What a cycle needs to know of the window (a copy handed over).
    virtual bool editingControllerTime() const = 0;
    // The administrative password as the password command carries it: image
    // bytes 20..27 and a zero byte.
    virtual QByteArray passwordPayload() const = 0;
};
