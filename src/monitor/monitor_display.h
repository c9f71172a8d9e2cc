#pragma once
// The UI side of the monitoring: shows what the monitoring thread hands over
// on the root page, the status bar and the live pages. Lives on the UI thread;
// the window supplies the few things that are its own, among them the lookup
// of a page's live view.
#include "monitor/monitor_view.h"

#include <QObject>
#include <QSet>
#include <functional>

class LiveView;
class MainStatusPage;

struct MonitorWindowHooks {
    std::function<void(int panel, const QString& text)> setStatusPanel;
    // The live view of the page that shows PageIndex `pageIndex`, or nullptr
    // when that page has none.
    std::function<LiveView*(int pageIndex)> liveView;
    // Image bytes 20..27 (the administrative password).
    std::function<QByteArray()> password;
    // Called on every identification with its outcome.
    std::function<void(bool identified)> identified;
    // The PageIndex on screen now.
    std::function<int()> shownPage;
};

class MonitorDisplay : public QObject, public MonitorView {
    Q_OBJECT
public:
    // `statusPage` may be null (a window without the root page).
    MonitorDisplay(MainStatusPage* statusPage, MonitorWindowHooks hooks, QObject* parent = nullptr);

    void setStatusPanel(int panel, const QString& text) override;
    void showIdentification(const DeviceIdentity& identity) override;
    void showAction(const QString& text, StatusColour colour) override;
    void setIdentified(bool identified) override;

    void showRootStatus(int page, const StatusBlock& block, const QStringList& gsmTexts) override;
    void showRootStatusFailed(int page) override;
    void showPcTime(int page, const QDateTime& now) override;
    void showControllerTime(int page, const std::array<std::uint8_t, 6>& clock) override;
    void showPower(int page, const StatusBlock& block) override;
    void showPowerFailed(int page) override;
    void resetKeyIndicator(int page) override;
    void showKeyPasswordRefused(int page) override;
    void showCapturedKey(int page, const QString& code) override;
    void showInputReading(int page, std::uint16_t value, bool valid) override;

    bool editingControllerTime() const override;
    QByteArray passwordPayload() const override;

    // The text of the description line when the controller refuses the
    // password on a perimeter page.
    static QString KeyPasswordRefusedText();

private:
    // True while `page` is the page on screen.
    bool onScreen(int page) const;
    // The live view of `pageIndex` as the kind that index needs, or nullptr.
    template <class View> View* view(int pageIndex) const;
    void showTemperature(int pageIndex, const StatusBlock& block);

    MainStatusPage* statusPage_;
    MonitorWindowHooks hooks_;
    mutable QSet<int> wrongKindReported_;
};
