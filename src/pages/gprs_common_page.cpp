#include "pages/gprs_common_page.h"
#include "config/schema/shown_text.h"

#include "config/defaults.h"
#include "config/schema/fields_connections.h"
#include "pages/form_builder.h"
#include "widgets/mask_edit.h"
#include "widgets/select_list.h"
#include "widgets/tri_state_box.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using form::make;

namespace {

namespace c = schema::connections;

constexpr std::size_t byteOf(const schema::Field& f, int record = 0) {
    return schema::FieldAt{&f, record}.byte();
}

constexpr std::size_t kDns1 = byteOf(c::dns1), kDns2 = byteOf(c::dns2);
constexpr std::size_t kStrategy = byteOf(c::strategy), kTries = byteOf(c::connectingTries);
constexpr std::size_t kBlockTime = byteOf(c::blockTime), kDuration = byteOf(c::onlineTime);
// Byte 40 of each server record carries the delivery time in bits 4..7.
constexpr std::size_t kDelivery[3] = {byteOf(c::deliveryTime, 0), byteOf(c::deliveryTime, 1),
                                      byteOf(c::deliveryTime, 2)};

constexpr std::uint8_t kAlwaysConnected = 255;
constexpr std::uint8_t kOnEvent = 0;
enum Strategy { StrategyAlways = 0, StrategyPeriodic = 1, StrategyOnEvent = 2 };

const char* const kIpv4Mask = "!999\\.999\\.999\\.999;1; ";
// A mask: its translation keeps "!9999\\ " and ";1; " and changes the word only.
const char* const kMinutesMask = QT_TRANSLATE_NOOP("GprsCommonPage", "!9999\\ Мин.;1; ");

QString numbered(const char* prefix, int n) {
    return n == 1 ? QString::fromLatin1(prefix) : QString::fromLatin1(prefix) + QString::number(n);
}

unsigned minutesOf(const MaskEdit* edit) {
    return fieldtext::leadingNumber(fieldtext::trim(edit->maskedText()));
}

// Keeps a minutes edit within 5..1260; a value that is no multiple of 5 stays.
void limitMinutes(MaskEdit* edit) {
    const unsigned q = minutesOf(edit) / 5;
    if (q >= 253)
        edit->setMaskedText(QStringLiteral("1260"));
    else if (q == 0)
        edit->setMaskedText(QStringLiteral("5"));
}

} // namespace

std::uint8_t GprsCommonPage::minutesValue(const QString& text) {
    const unsigned q = fieldtext::leadingNumber(fieldtext::trim(text)) / 5;
    return static_cast<std::uint8_t>(q >= 253 ? 252 : q == 0 ? 1 : q);
}

GprsCommonPage::GprsCommonPage(const UiTexts& texts, QWidget* parent)
    : Page(QStringLiteral("PanelGPRSSharedPAr"), texts, parent) {
    auto* top = form::pageLayout(this);
    auto* title = form::label("LabelGPRSTitle", tr("Общие параметры GPRS"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.15);
    title->setFont(titleFont);
    top->addWidget(title);

    // Access point and DNS servers, side by side. The access point edits are
    // as wide as their longest text in wide letters.
    auto* apnGroup = form::group("GroupBoxAPN", tr(" Параметры APN "));
    EditAPN = make<LineEdit>("EditAPN");
    EditAPN->setMaxLength(32);
    EditAPN->setFixedWidth(form::editWidth(EditAPN, 32));
    EditGPRSUserName = make<LineEdit>("EditGPRSUserName");
    EditGPRSUserName->setMaxLength(16);
    EditGPRSUserName->setFixedWidth(form::editWidth(EditGPRSUserName, 16));
    EditGPRSPassword = make<LineEdit>("EditGPRSPassword");
    EditGPRSPassword->setMaxLength(16);
    EditGPRSPassword->setFixedWidth(form::editWidth(EditGPRSPassword, 16));
    auto* apn = new QGridLayout(apnGroup);
    form::groupSpacing(apn);
    apn->addWidget(form::label("LabelAPN", tr("Имя APN")), 0, 0);
    apn->addWidget(EditAPN, 0, 1, Qt::AlignLeft);
    apn->addWidget(form::label("LabelGPRSUserName", tr("Логин")), 1, 0);
    apn->addWidget(EditGPRSUserName, 1, 1, Qt::AlignLeft);
    apn->addWidget(form::label("LabelGPRSPassword", tr("Пароль")), 2, 0);
    apn->addWidget(EditGPRSPassword, 2, 1, Qt::AlignLeft);
    apn->setColumnStretch(1, 1);

    auto* dnsGroup = form::group("GroupBoxDNS", tr(" DNS серверы "));
    MaskEditDNS1 = make<MaskEdit>("MaskEditDNS1", QString::fromUtf8(kIpv4Mask));
    MaskEditDNS2 = make<MaskEdit>("MaskEditDNS2", QString::fromUtf8(kIpv4Mask));
    const int ipWidth = form::editWidth(MaskEditDNS1, 15, QLatin1Char('0'));
    auto* dns = new QGridLayout(dnsGroup);
    form::groupSpacing(dns);
    form::addRow(dns, form::label("LabelDNS1", tr("Адрес первичного DNS сервера"), true),
                 MaskEditDNS1, ipWidth);
    form::addRow(dns, form::label("LabelDNS2", tr("Адрес вторичного DNS сервера"), true),
                 MaskEditDNS2, ipWidth);
    auto* row1 = new QHBoxLayout;
    row1->addWidget(apnGroup, 0);
    row1->addWidget(dnsGroup, 1);
    top->addLayout(row1);

    // Connection strategy and timing.
    auto* connGroup = form::group("GroupBoxGPRSConnection", tr(" Параметры подключения "));
    ComboBoxGPRSConnectionStrategy = make<SelectList>(
        "ComboBoxGPRSConnectionStrategy", schema::shown(schema::lists::gprsStrategies()));
    ComboBoxPingPeriod_min = make<SelectList>("ComboBoxPingPeriod_min");
    ComboBoxConnectingTryNum = make<SelectList>("ComboBoxConnectingTryNum",
                                                schema::shown(schema::lists::connectingTries()));
    MaskEditBlockTimeAtConnFault_min =
        make<MaskEdit>("MaskEditBlockTimeAtConnFault_min", tr(kMinutesMask));
    Label147 = form::label("Label147", tr("Период подключения к серверу, [5:1260] Мин."), true);
    MaskEditConnectingPeriod_x5m = make<MaskEdit>("MaskEditConnectingPeriod_x5m", tr(kMinutesMask));
    Label146 = form::label("Label146", tr("Длительность соединения, [0:30] Мин."), true);
    ComboBoxOnlineTime_min = make<SelectList>("ComboBoxOnlineTime_min");
    Button41 = make<QPushButton>("Button41", tr("Значения по умолчанию"));
    fillTimeLists();

    const int minutesWidth = form::textWidth(MaskEditConnectingPeriod_x5m, 11);
    auto* conn = new QGridLayout(connGroup);
    form::groupSpacing(conn);
    conn->addWidget(ComboBoxGPRSConnectionStrategy, 0, 0, 1, 2);
    form::addRow(conn, form::label("LabelPingPeriod", tr("Период PINGа, [1:30] Мин."), true),
                 ComboBoxPingPeriod_min, minutesWidth);
    form::addRow(conn,
                 form::label("LabelConnectingTryNum", tr("Количество попыток подключения"), true),
                 ComboBoxConnectingTryNum, minutesWidth);
    form::addRow(conn,
                 form::label("LabelBlockTime",
                             tr("При недоступности сервера, прекратить попытки подключения на "
                                "время, [5:1260] Мин."),
                             true),
                 MaskEditBlockTimeAtConnFault_min, minutesWidth);
    form::addRow(conn, Label147, MaskEditConnectingPeriod_x5m, minutesWidth);
    form::addRow(conn, Label146, ComboBoxOnlineTime_min, minutesWidth);
    conn->addWidget(Button41, conn->rowCount(), 0, 1, 2, Qt::AlignLeft);

    // Delivery time and sources.
    ComboBoxGPRSTranspWaitTime = make<SelectList>(
        "ComboBoxGPRSTranspWaitTime", schema::shown(schema::lists::gprsDeliveryTimes()));
    ComboBoxGPRSTranspWaitTime->setFixedWidth(minutesWidth);
    auto* delivery =
        form::captionRow(form::label("LabelGPRSTranspWaitTime",
                                     tr("Снять данные с передачи, если не переданны за"), true),
                         ComboBoxGPRSTranspWaitTime);

    // The sources as on the connection pages: the inputs in four columns,
    // each perimeter's two mode boxes on one row, then the events.
    GroupBoxGPRSSources =
        form::group("GroupBoxGPRSSources", tr(" Передавать сообщения от следующих источников "));
    auto* sources = new QGridLayout(GroupBoxGPRSSources);
    form::groupSpacing(sources);
    sources->setVerticalSpacing(2);
    for (int n = 1; n <= 16; ++n) {
        CheckBoxMaskGInput[n - 1] = make<TriStateBox>(
            qPrintable(QStringLiteral("CheckBoxMaskGInput%1").arg(n)), tr("Вх. %1").arg(n));
        sources->addWidget(CheckBoxMaskGInput[n - 1], (n - 1) / 4, (n - 1) % 4);
    }
    for (int p = 1; p <= 4; ++p) {
        CheckBoxMaskGArm[p - 1] =
            make<QCheckBox>(qPrintable(numbered("CheckBoxMaskGArm", p)), tr("ОХРАНА %1").arg(p));
        CheckBoxMaskGDisarm[p - 1] = make<QCheckBox>(qPrintable(numbered("CheckBoxMaskGDisarm", p)),
                                                     tr("НАБЛЮДЕНИЕ %1").arg(p));
        sources->addWidget(CheckBoxMaskGArm[p - 1], 3 + p, 0, 1, 2);
        sources->addWidget(CheckBoxMaskGDisarm[p - 1], 3 + p, 2, 1, 2);
    }
    CheckBoxMaskGRestrictedArm = make<QCheckBox>("CheckBoxMaskGRestrictedArm", tr("ЗАЩИТА"));
    CheckBoxMaskGPwrBlcTermo = make<QCheckBox>("CheckBoxMaskGPwrBlcTermo", tr("Системные события"));
    CheckBoxMaskGTest = make<QCheckBox>("CheckBoxMaskGTest", tr("Тестовое / инфо. сообщения"));
    CheckBoxMaskGProfile = make<QCheckBox>("CheckBoxMaskGProfile", tr("Профиль"));
    sources->addWidget(CheckBoxMaskGRestrictedArm, 8, 0, 1, 2);
    sources->addWidget(CheckBoxMaskGProfile, 8, 2, 1, 2);
    sources->addWidget(CheckBoxMaskGPwrBlcTermo, 9, 0, 1, 4);
    sources->addWidget(CheckBoxMaskGTest, 10, 0, 1, 4);
    for (int c = 0; c < 4; ++c)
        sources->setColumnStretch(c, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(connGroup);
    left->addLayout(delivery);
    left->addStretch();
    auto* row2 = new QHBoxLayout;
    row2->addLayout(left, 1);
    row2->addWidget(GroupBoxGPRSSources, 1, Qt::AlignTop);
    top->addLayout(row2);
    top->addStretch();

    // Row by row: the access point, the DNS servers, the connection, then
    // the sources.
    std::vector<QWidget*> chain = {EditAPN,
                                   EditGPRSUserName,
                                   EditGPRSPassword,
                                   MaskEditDNS1,
                                   MaskEditDNS2,
                                   ComboBoxGPRSConnectionStrategy,
                                   ComboBoxPingPeriod_min,
                                   ComboBoxConnectingTryNum,
                                   MaskEditBlockTimeAtConnFault_min,
                                   MaskEditConnectingPeriod_x5m,
                                   ComboBoxOnlineTime_min,
                                   Button41,
                                   ComboBoxGPRSTranspWaitTime};
    chain.insert(chain.end(), CheckBoxMaskGInput.begin(), CheckBoxMaskGInput.end());
    for (int p = 0; p < 4; ++p)
        chain.insert(chain.end(), {CheckBoxMaskGArm[p], CheckBoxMaskGDisarm[p]});
    chain.insert(chain.end(), {CheckBoxMaskGRestrictedArm, CheckBoxMaskGProfile,
                               CheckBoxMaskGPwrBlcTermo, CheckBoxMaskGTest});
    form::setTabChain(chain);

    // Hidden in the window design; the page entry shows them.
    for (int n = 4; n < 16; ++n)
        shownOnEntry_.push_back(CheckBoxMaskGInput[n]);
    for (int p = 1; p < 4; ++p) {
        shownOnEntry_.push_back(CheckBoxMaskGArm[p]);
        shownOnEntry_.push_back(CheckBoxMaskGDisarm[p]);
    }
    shownOnEntry_.push_back(CheckBoxMaskGProfile);
    for (QWidget* w : shownOnEntry_)
        w->hide();

    connect(ComboBoxGPRSConnectionStrategy, &QComboBox::activated, this,
            &GprsCommonPage::ComboBoxGPRSConnectionStrategyChange);
    connect(MaskEditConnectingPeriod_x5m, &LineEdit::exited, this,
            &GprsCommonPage::MaskEditConnectingPeriod_x5mExit);
    connect(MaskEditBlockTimeAtConnFault_min, &LineEdit::exited, this,
            &GprsCommonPage::MaskEditBlockTimeAtConnFault_minExit);
    connect(Button41, &QPushButton::clicked, this, &GprsCommonPage::Button41Click);

    bindFields();
}

void GprsCommonPage::bindFields() {
    // Access point texts are stored as typed, blanks included.
    fields_.bind(EditAPN, c::apn);
    fields_.bind(EditGPRSUserName, c::apnLogin);
    fields_.bind(EditGPRSPassword, c::apnPassword);
    fields_.bind(CheckBoxMaskGInput, c::gprsInputs);
    fields_.bindEach(CheckBoxMaskGArm, c::gprsArm);
    fields_.bindEach(CheckBoxMaskGDisarm, c::gprsDisarm);
    fields_.bind(CheckBoxMaskGRestrictedArm, c::gprsProtection);
    fields_.bind(CheckBoxMaskGPwrBlcTermo, c::gprsSystemEvents);
    fields_.bind(CheckBoxMaskGTest, c::gprsTest);
    fields_.bind(CheckBoxMaskGProfile, c::gprsProfile);
    // The page's own rules below: the addresses from their masked text; the
    // strategy with its period from MaskEditConnectingPeriod_x5m; attempts and
    // ping period stored as index + 1 (0 loads as the first item); the block
    // time in 5-minute steps; the duration forced to 30 when always
    // connected; the delivery time written into all three server records.
    for (const schema::Field* f : {&c::dns1, &c::dns2, &c::strategy, &c::connectingTries,
                                   &c::pingPeriod, &c::blockTime, &c::onlineTime, &c::deliveryTime})
        fields_.custom(*f);
}

GprsCommonPage::~GprsCommonPage() = default;

void GprsCommonPage::fillTimeLists() {
    ComboBoxPingPeriod_min->setItems(
        schema::shown(schema::lists::pingPeriods())); // index k: k + 1 minutes
    ComboBoxOnlineTime_min->setItems(
        schema::shown(schema::lists::onlineTimes())); // index k: k minutes
}

void GprsCommonPage::prepare(int pageIndex) {
    (void)pageIndex;
    for (QWidget* w : shownOnEntry_)
        w->show();
    fillTimeLists();
}

void GprsCommonPage::storePage(ConfigImage& image, int pageIndex) {
    (void)pageIndex;
    image_ = &image;
    fields_.store(image, 0);
    image.setIpv4(kDns1, fieldtext::ipv4FromMaskedText(MaskEditDNS1->maskedText()));
    image.setIpv4(kDns2, fieldtext::ipv4FromMaskedText(MaskEditDNS2->maskedText()));

    // An empty list (a value without an item was loaded) stores all ones.
    const int ping = ComboBoxPingPeriod_min->currentIndex();
    image.setBits(kTries, 3, 7, ping < 0 ? 0x1Fu : unsigned(ping + 1));
    const auto duration = static_cast<unsigned>(ComboBoxOnlineTime_min->currentIndex());
    switch (ComboBoxGPRSConnectionStrategy->currentIndex()) {
    case StrategyAlways:
        image.setU8(kStrategy, kAlwaysConnected);
        image.setBits(kDuration, 0, 4, 30);
        break;
    case StrategyOnEvent:
        image.setU8(kStrategy, kOnEvent);
        image.setBits(kDuration, 0, 4, duration);
        break;
    default:
        image.setU8(kStrategy, minutesValue(MaskEditConnectingPeriod_x5m->maskedText()));
        image.setBits(kDuration, 0, 4, duration);
        break;
    }
    image.setBits(kTries, 0, 2, unsigned(ComboBoxConnectingTryNum->currentIndex() + 1));
    image.setU8(kBlockTime, minutesValue(MaskEditBlockTimeAtConnFault_min->maskedText()));
    for (std::size_t off : kDelivery)
        image.setBits(off, 4, 7, static_cast<unsigned>(ComboBoxGPRSTranspWaitTime->currentIndex()));
}

void GprsCommonPage::loadPage(ConfigImage& image, int pageIndex) {
    (void)pageIndex;
    image_ = &image;
    fields_.load(image, 0);
    MaskEditDNS1->setMaskedText(image.ipv4Text(kDns1));
    MaskEditDNS2->setMaskedText(image.ipv4Text(kDns2));

    const std::uint8_t strategy = image.u8(kStrategy);
    ComboBoxGPRSConnectionStrategy->selectIndex(strategy == kOnEvent           ? StrategyOnEvent
                                                : strategy == kAlwaysConnected ? StrategyAlways
                                                                               : StrategyPeriodic);
    MaskEditConnectingPeriod_x5m->setMaskedText(QString::number(5 * strategy));
    const unsigned tries = image.bits(kTries, 0, 2);
    ComboBoxConnectingTryNum->selectIndex(tries == 0 ? 0 : int(tries) - 1);
    MaskEditBlockTimeAtConnFault_min->setMaskedText(QString::number(5 * image.u8(kBlockTime)));
    const unsigned ping = image.bits(kTries, 3, 7);
    ComboBoxPingPeriod_min->selectIndex(ping == 0 ? 0 : int(ping) - 1);
    ComboBoxOnlineTime_min->selectIndex(image.bits(kDuration, 0, 4));
    ComboBoxGPRSConnectionStrategyChange();
    ComboBoxGPRSTranspWaitTime->selectIndex(image.bits(kDelivery[0], 4, 7));
}

void GprsCommonPage::ComboBoxGPRSConnectionStrategyChange() {
    const int strategy = ComboBoxGPRSConnectionStrategy->currentIndex();
    const bool periodic = strategy == StrategyPeriodic;
    Label147->setEnabled(periodic);
    MaskEditConnectingPeriod_x5m->setEnabled(periodic);
    if (periodic)
        limitMinutes(MaskEditConnectingPeriod_x5m);
    else
        MaskEditConnectingPeriod_x5m->setMaskedText(QStringLiteral("5"));
    const bool always = strategy == StrategyAlways;
    Label146->setEnabled(!always);
    ComboBoxOnlineTime_min->setEnabled(!always);
    if (always)
        ComboBoxOnlineTime_min->setCurrentIndex(0);
}

void GprsCommonPage::MaskEditConnectingPeriod_x5mExit() {
    limitMinutes(MaskEditConnectingPeriod_x5m);
}

void GprsCommonPage::MaskEditBlockTimeAtConnFault_minExit() {
    limitMinutes(MaskEditBlockTimeAtConnFault_min);
}

void GprsCommonPage::Button41Click() {
    if (!image_)
        return;
    storePage(*image_, 10);
    RestoreGprsConnectionDefaults(*image_);
    loadPage(*image_, 10);
}
