#pragma once
// Page 1, "Общие параметры соединений": passwords, PIN, SMS centre, rotation of
// voice notifications, age limit of SMS commands and the balance check.
#include "pages/field_bindings.h"
#include "pages/page.h"

#include <vector>

class QCheckBox;
class QGroupBox;
class LineEdit;
class MaskEdit;

class ConnectionCommonPage : public Page {
    Q_OBJECT
public:
    explicit ConnectionCommonPage(const UiTexts& texts, QWidget* parent = nullptr);
    ~ConnectionCommonPage() override;

    void storePage(ConfigImage& image, int pageIndex) override;
    void loadPage(ConfigImage& image, int pageIndex) override;

    const FieldBindings* fieldBindings() const override { return &fields_; }

    // The operators whose balance request the page offers as a template.
    enum class Operator { Mts, Beeline, Megafon, Tele2 };

private slots:
    // Enables the administrative password edit while its box is checked, and
    // shows the warning once the box is checked.
    void applyAdminPasswordChoice();
    // Fills the balance request and key word of `op`; nothing else changes.
    void applyOperatorTemplate(Operator op);
    // Brings the Modbus address into 1..247 when the edit is left.
    void limitModbusAddress();

private:
    QGroupBox* buildSecurityGroup(std::vector<QWidget*>& tabChain);
    QGroupBox* buildVoiceGroup(std::vector<QWidget*>& tabChain);
    QGroupBox* buildModemGroup(std::vector<QWidget*>& tabChain);
    QGroupBox* buildBalanceGroup(std::vector<QWidget*>& tabChain);

    QCheckBox* adminPasswordBox_ = nullptr;
    QLabel* adminPasswordLabel_ = nullptr;
    MaskEdit* adminPasswordEdit_ = nullptr;
    QLabel* adminPasswordWarning_ = nullptr;
    MaskEdit* balanceRequestEdit_ = nullptr;
    MaskEdit* balanceKeyWordEdit_ = nullptr;
    LineEdit* modbusAddressEdit_ = nullptr; // hidden, still stored and loaded
    FieldBindings fields_;
};
