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
      deviceName_(valueLabel("iDeviceNameLabel", this)),
      modification_(valueLabel("iModificationLabel", this)),
      hardware_(valueLabel("iHardVerLabel", this)), firmware_(valueLabel("iSoftVerLabel", this)),
      loader_(valueLabel("iBLLabel", this)), date_(valueLabel("iDateLabel", this)),
      countryCode_(valueLabel("iLabelCountryCode", this)),
      uniqueId_(valueLabel("iLabelDevSN", this)), boundId_(valueLabel("iLabelDevSNLocked", this)),
      imei_(valueLabel("iGSMIMEILabel", this)) {
    // The group and its captions keep the names a language file addresses;
    // "GSM IMEI:" needs no translation and has none.
    setObjectName(QStringLiteral("GroupBox15"));
    const struct {
        const char* name;
        QString caption;
        QLabel* value;
    } rows[] = {
        {"Label48", tr("Устройство:"), deviceName_},
        {"Label51", tr("Модификация:"), modification_},
        {"Label52", tr("Аппаратная вер.:"), hardware_},
        {"Label54", tr("Микропрограмма:"), firmware_},
        {"Label68", tr("Версия загрузчика:"), loader_},
        {"Label22", tr("Дата:"), date_},
        {"Label55", tr("Код страны:"), countryCode_},
        {"LabelGSMIMEI", "GSM IMEI:", imei_},
        {"Label105", tr("Уникальный идентификатор:"), uniqueId_},
        {"Label56", tr("Привязка к идентификатору:"), boundId_},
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
    const QFontMetrics fm = uniqueId_->fontMetrics();
    int room = 0;
    for (const QString& widest : {QString(11, QLatin1Char('W')), QString(15, QLatin1Char('0')),
                                  QStringLiteral("  0000000000 0000000000"), BoundIdPlaceholder()})
        room = std::max(room, fm.boundingRect(widest).width() + 2);
    grid->setColumnMinimumWidth(1, room);
    for (QLabel* twoLines : {uniqueId_, boundId_})
        twoLines->setMinimumHeight(2 * fm.lineSpacing());
    showPlaceholder();
}

void IdentificationGroup::showIdentification(const DeviceIdentity& id) {
    shown_ = id;
    deviceName_->setText(id.deviceName);
    modification_->setText(id.modification);
    hardware_->setText(id.hardware);
    firmware_->setText(id.firmware);
    loader_->setText(id.loader);
    date_->setText(id.date);
    countryCode_->setText(id.countryCode);
    boundId_->setText(displayed(id.boundId));
    imei_->setText(id.imei);
    uniqueId_->setText(displayed(id.uniqueId));
}
