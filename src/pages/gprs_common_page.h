#pragma once
// Page 10, "Общие параметры GPRS": access point, DNS servers, the event sources
// sent over GPRS, the connection strategy and its timing, and the delivery time
// shared by the three servers.
#include "pages/connection_sources.h"
#include "pages/field_bindings.h"
#include "pages/page.h"

#include <vector>

class QGroupBox;
class MaskEdit;
class SelectList;

class GprsCommonPage : public Page {
    Q_OBJECT
public:
    explicit GprsCommonPage(const UiTexts& texts, QWidget* parent = nullptr);
    ~GprsCommonPage() override;

    void prepare(int pageIndex) override;
    void storePage(ConfigImage& image, int pageIndex) override;
    void loadPage(ConfigImage& image, int pageIndex) override;

    const FieldBindings* fieldBindings() const override { return &fields_; }
    // A minutes edit as stored: its minutes div 5, limited to 1..252.
    static std::uint8_t minutesValue(const QString& text);

private slots:
    // Enables the period and duration controls the strategy uses.
    void applyStrategyChoice();
    // "Значения по умолчанию": the strategy and its timing return to their
    // defaults.
    void restoreStrategyDefaults();

private:
    QGroupBox* buildAccessPointGroup(std::vector<QWidget*>& tabChain);
    QGroupBox* buildDnsGroup(std::vector<QWidget*>& tabChain);
    QGroupBox* buildConnectionGroup(std::vector<QWidget*>& tabChain);
    QGroupBox* buildSourcesGroup(std::vector<QWidget*>& tabChain);
    void bindFields();
    void fillTimeLists();

    MaskEdit* dns1Edit_ = nullptr;
    MaskEdit* dns2Edit_ = nullptr;
    SelectList* strategyList_ = nullptr;
    SelectList* pingPeriodList_ = nullptr;
    SelectList* connectingTriesList_ = nullptr;
    MaskEdit* blockTimeEdit_ = nullptr;
    QLabel* periodLabel_ = nullptr;
    MaskEdit* periodEdit_ = nullptr;
    QLabel* durationLabel_ = nullptr;
    SelectList* durationList_ = nullptr;
    SelectList* deliveryTimeList_ = nullptr;
    EventSourceBoxes sources_;

    // Hidden in the window design; the page entry shows them.
    std::vector<QWidget*> shownOnEntry_;
    FieldBindings fields_;
    // The image the page was last loaded from or stored to: the default
    // button stores, restores and reloads the page in it.
    ConfigImage* image_ = nullptr;
};
