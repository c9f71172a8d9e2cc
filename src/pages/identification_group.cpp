#include "pages/identification_group.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <algorithm>

namespace {

QLabel* valueLabel(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// A label shows "\r\n" as a plain line break.
QString displayed(const QString& text) {
    QString t = text;
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

IdentificationGroup::IdentificationGroup(QWidget* parent)
    : QGroupBox(tr(" Идентификатор устройства "), parent),
      iDeviceNameLabel(valueLabel("iDeviceNameLabel", this)),
      iModificationLabel(valueLabel("iModificationLabel", this)),
      iHardVerLabel(valueLabel("iHardVerLabel", this)),
      iSoftVerLabel(valueLabel("iSoftVerLabel", this)), iBLLabel(valueLabel("iBLLabel", this)),
      iDateLabel(valueLabel("iDateLabel", this)),
      iLabelCountryCode(valueLabel("iLabelCountryCode", this)),
      iLabelDevSN(valueLabel("iLabelDevSN", this)),
      iLabelDevSNLocked(valueLabel("iLabelDevSNLocked", this)),
      iGSMIMEILabel(valueLabel("iGSMIMEILabel", this)) {
    // The group and its captions keep the names a language file addresses;
    // "GSM IMEI:" needs no translation and has none.
    setObjectName(QStringLiteral("GroupBox15"));
    const struct {
        const char* name;
        QString caption;
        QLabel* value;
    } rows[] = {
        {"Label48", tr("Устройство:"), iDeviceNameLabel},
        {"Label51", tr("Модификация:"), iModificationLabel},
        {"Label52", tr("Аппаратная вер.:"), iHardVerLabel},
        {"Label54", tr("Микропрограмма:"), iSoftVerLabel},
        {"Label68", tr("Версия загрузчика:"), iBLLabel},
        {"Label22", tr("Дата:"), iDateLabel},
        {"Label55", tr("Код страны:"), iLabelCountryCode},
        {"LabelGSMIMEI", "GSM IMEI:", iGSMIMEILabel},
        {"Label105", tr("Уникальный идентификатор:"), iLabelDevSN},
        {"Label56", tr("Привязка к идентификатору:"), iLabelDevSNLocked},
    };
    auto* grid = new QGridLayout(this);
    int row = 0;
    for (const auto& r : rows) {
        auto* c = new QLabel(r.caption, this);
        c->setObjectName(QLatin1String(r.name));
        c->setBuddy(r.value);
        grid->addWidget(c, row, 0, Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(r.value, row, 1, Qt::AlignLeft | Qt::AlignTop);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    // The values take room for the widest a block can hold (eleven wide
    // letters of the date, a row of the identifiers, the bound identifier's
    // placeholder), and the identifiers two lines, so that an identification
    // coming or going moves nothing on the page.
    const QFontMetrics fm = iLabelDevSN->fontMetrics();
    int room = 0;
    for (const QString& widest : {QString(11, QLatin1Char('W')), QString(15, QLatin1Char('0')),
                                  QStringLiteral("  0000000000 0000000000"), BoundIdPlaceholder()})
        room = std::max(room, fm.boundingRect(widest).width() + 2);
    grid->setColumnMinimumWidth(1, room);
    for (QLabel* twoLines : {iLabelDevSN, iLabelDevSNLocked})
        twoLines->setMinimumHeight(2 * fm.lineSpacing());
    showPlaceholder();
}

void IdentificationGroup::showIdentification(const DeviceIdentity& id) {
    shown_ = id;
    iDeviceNameLabel->setText(id.deviceName);
    iModificationLabel->setText(id.modification);
    iHardVerLabel->setText(id.hardware);
    iSoftVerLabel->setText(id.firmware);
    iBLLabel->setText(id.loader);
    iDateLabel->setText(id.date);
    iLabelCountryCode->setText(id.countryCode);
    iLabelDevSNLocked->setText(displayed(id.boundId));
    iGSMIMEILabel->setText(id.imei);
    iLabelDevSN->setText(displayed(id.uniqueId));
}
