#pragma once
// The " Идентификатор устройства " group of the root page: the identification
// labels of the attached controller with their captions. Shows a received
// DeviceIdBlock or the placeholder (dashes) and keeps what it shows, so the
// device and version checks read exactly what the user sees.
#include "link/device_id.h"

#include <QGroupBox>

class QLabel;

class IdentificationGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit IdentificationGroup(QWidget* parent = nullptr);

    void showIdentification(const DeviceIdentity& identity);
    void showBlock(const DeviceIdBlock& block) { showIdentification(ParseDeviceId(block)); }
    void showPlaceholder() { showBlock(DeviceIdBlock::placeholder()); }
    // What is shown now (the label captions, line breaks as "\r\n").
    const DeviceIdentity& identity() const { return shown_; }

private:
    QLabel* deviceName_;
    QLabel* modification_;
    QLabel* hardware_;
    QLabel* firmware_;
    QLabel* loader_;
    QLabel* date_;
    QLabel* countryCode_;
    QLabel* uniqueId_;
    QLabel* boundId_;
    QLabel* imei_;
    DeviceIdentity shown_;
};
