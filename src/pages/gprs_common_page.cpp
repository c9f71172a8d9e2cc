/*
 * Builds and runs the page of shared GPRS parameters: access point, DNS servers, connection
 * strategy and timings, delivery time, and the event sources sent over GPRS. The constructor
 * builds four groups that push their controls onto one tab chain in reading order. It registers in
 * fields_ the controls the generic bindings can store and names the rest with custom(). storePage
 * and loadPage first run the generic bindings on record 0, then encode the custom fields by hand
 * at byte offsets computed at compile time. The last image seen is kept in image_, so the defaults
 * button can store, reset and reload it.
 */
#include "pages/gprs_common_page.h"

#include "config/defaults.h"
#include "config/schema/fields_connections.h"
#include "pages/connection_captions.h"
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

// The byte offset of field `f` in record `record`; it is constexpr, so the offsets below are
// constants.
constexpr std::size_t byteOf(const schema::Field& f, int record = 0) {
    return schema::FieldAt{&f, record}.byte();
}

constexpr std::size_t kDns1 = byteOf(c::dns1), kDns2 = byteOf(c::dns2);
// The attempts and the ping period share the byte at kTries (bits 0..2 and 3..7), so these fields
// are written with setBits at fixed offsets rather than through bindings.
constexpr std::size_t kStrategy = byteOf(c::strategy), kTries = byteOf(c::connectingTries);
constexpr std::size_t kBlockTime = byteOf(c::blockTime), kDuration = byteOf(c::onlineTime);
// Byte 40 of each server record carries the delivery time in bits 4..7.
constexpr std::size_t kDelivery[3] = {byteOf(c::deliveryTime, 0), byteOf(c::deliveryTime, 1),
                                      byteOf(c::deliveryTime, 2)};

// The strategy byte holds 255 for always connected, 0 for on event, and otherwise the period in
// 5-minute steps; loadPage decodes it in that order.
constexpr std::uint8_t kAlwaysConnected = 255;
constexpr std::uint8_t kOnEvent = 0;
// These are indices of the strategy list, not the stored byte values above; storePage and loadPage
// translate between the two.
enum Strategy { StrategyAlways = 0, StrategyPeriodic = 1, StrategyOnEvent = 2 };

const char* const kIpv4Mask = "!999\\.999\\.999\\.999;1; ";
// A mask: its translation keeps "!9999\\ " and ";1; " and changes the word only.
const char* const kMinutesMask = QT_TRANSLATE_NOOP("GprsCommonPage", "!9999\\ Мин.;1; ");

// Perimeter 1's boxes carry no number in their names, the others do.
QString perimeterBoxName(const char* prefix, int perimeter) {
    // For example, ("CheckBoxMaskGArm", 1) gives the prefix alone, and perimeter 3 gives
    // "CheckBoxMaskGArm3".
    return perimeter == 1 ? QString::fromLatin1(prefix)
                          : QString::fromLatin1(prefix) + QString::number(perimeter);
}

unsigned minutesOf(const MaskEdit* edit) {
    return fieldtext::leadingNumber(fieldtext::trim(edit->maskedText()));
}

// Keeps a minutes edit within 5..1260; a value that is no multiple of 5 stays.
void limitMinutes(MaskEdit* edit) {
    // Integer division by 5: "1264" gives 252 and stays, "1265" gives 253 and becomes "1260", and
    // "4" gives 0 and becomes "5". For the period, these bounds keep the stored byte off 0 and
    // 255, which loadPage reads as on event and always connected.
    const unsigned q = minutesOf(edit) / 5;
    if (q >= 253)
        edit->setMaskedText(QStringLiteral("1260"));
    else if (q == 0)
        edit->setMaskedText(QStringLiteral("5"));
}

} // namespace

// Converts minutes text to 5-minute steps in 1..252: "600" gives 120, "7" gives 1 (it loads back
// as "5"), "0" gives 1, and "2000" gives 400, which is capped to 252.
std::uint8_t GprsCommonPage::minutesValue(const QString& text) {
    const unsigned q = fieldtext::leadingNumber(fieldtext::trim(text)) / 5;
    return static_cast<std::uint8_t>(q >= 253 ? 252 : q == 0 ? 1 : q);
}

// Order matters: buildConnectionGroup creates periodEdit_, whose font sizes the delivery list, and
// buildSourcesGroup fills shownOnEntry_ and sources_, which the end of the constructor hides and
// binds.
GprsCommonPage::GprsCommonPage(const UiTexts& texts, QWidget* parent)
    : Page(QStringLiteral("PanelGPRSSharedPAr"), texts, parent) {
    auto* top = form::pageLayout(this);
    auto* title = form::label("LabelGPRSTitle", tr("Общие параметры GPRS"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.15);
    title->setFont(titleFont);
    top->addWidget(title);

    // Row by row: the access point, the DNS servers, the connection, then
    // the sources.
    std::vector<QWidget*> tabChain;
    QGroupBox* accessPoint = buildAccessPointGroup(tabChain);
    QGroupBox* dns = buildDnsGroup(tabChain);
    auto* row1 = new QHBoxLayout;
    // The access point group keeps the size of its fixed-width edits; the DNS group takes the rest
    // of the row.
    row1->addWidget(accessPoint, 0);
    row1->addWidget(dns, 1);
    top->addLayout(row1);

    QGroupBox* connection = buildConnectionGroup(tabChain);
    // The delivery time of the three servers, written into each of their
    // records; the caption leaves out "GPRS", which the page is about.
    deliveryTimeList_ = make<SelectList>("ComboBoxGPRSTranspWaitTime",
                                         schema::shown(schema::lists::gprsDeliveryTimes()));
    // Given the same width as the minutes controls of the connection group, measured in
    // periodEdit_'s font.
    deliveryTimeList_->setFixedWidth(form::textWidth(periodEdit_, 11));
    auto* delivery =
        form::captionRow(fieldcaption::label("LabelGPRSTranspWaitTime",
                                             tr("Снять данные с передачи, если не переданны за"),
                                             deliveryTimeList_, true),
                         deliveryTimeList_);
    // Pushed between the connection controls and the sources, so tabbing follows the layout.
    tabChain.push_back(deliveryTimeList_);
    QGroupBox* sources = buildSourcesGroup(tabChain);

    auto* left = new QVBoxLayout;
    left->addWidget(connection);
    left->addLayout(delivery);
    // The stretch keeps the connection group and the delivery row at the top of the left column
    // when the sources group is taller.
    left->addStretch();
    auto* row2 = new QHBoxLayout;
    row2->addLayout(left, 1);
    row2->addWidget(sources, 1, Qt::AlignTop);
    top->addLayout(row2);
    top->addStretch();
    // Set once all parts are pushed: access point, DNS, connection, delivery time, then sources.
    form::setTabChain(tabChain);

    // These stay hidden until prepare shows them on page entry.
    for (QWidget* w : shownOnEntry_)
        w->hide();

    bindFields();
}

QGroupBox* GprsCommonPage::buildAccessPointGroup(std::vector<QWidget*>& tabChain) {
    // The edits are as wide as their longest text in wide letters.
    auto* group = form::group("GroupBoxAPN", tr(" Параметры APN "));
    auto* apn = make<LineEdit>("EditAPN");
    apn->setMaxLength(32);
    apn->setFixedWidth(form::editWidth(apn, 32));
    auto* login = make<LineEdit>("EditGPRSUserName");
    login->setMaxLength(16);
    login->setFixedWidth(form::editWidth(login, 16));
    auto* password = make<LineEdit>("EditGPRSPassword");
    password->setMaxLength(16);
    password->setFixedWidth(form::editWidth(password, 16));
    auto* grid = new QGridLayout(group);
    form::groupSpacing(grid);
    grid->addWidget(fieldcaption::label("LabelAPN", c::apn, apn), 0, 0);
    grid->addWidget(apn, 0, 1, Qt::AlignLeft);
    grid->addWidget(fieldcaption::label("LabelGPRSUserName", c::apnLogin, login), 1, 0);
    grid->addWidget(login, 1, 1, Qt::AlignLeft);
    grid->addWidget(fieldcaption::label("LabelGPRSPassword", c::apnPassword, password), 2, 0);
    grid->addWidget(password, 2, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);

    // These three texts are bound here rather than in bindFields, so the generic store writes them
    // before the page's custom fields.
    tabChain.insert(tabChain.end(), {apn, login, password});
    // Access point texts are stored as typed, blanks included.
    fields_.bind(apn, c::apn);
    fields_.bind(login, c::apnLogin);
    fields_.bind(password, c::apnPassword);
    return group;
}

QGroupBox* GprsCommonPage::buildDnsGroup(std::vector<QWidget*>& tabChain) {
    auto* group = form::group("GroupBoxDNS", tr(" DNS серверы "));
    dns1Edit_ = make<MaskEdit>("MaskEditDNS1", QString::fromUtf8(kIpv4Mask));
    dns2Edit_ = make<MaskEdit>("MaskEditDNS2", QString::fromUtf8(kIpv4Mask));
    const int ipWidth = form::editWidth(dns1Edit_, 15, QLatin1Char('0'));
    auto* grid = new QGridLayout(group);
    form::groupSpacing(grid);
    form::addRow(grid, fieldcaption::label("LabelDNS1", c::dns1, dns1Edit_, true), dns1Edit_,
                 ipWidth);
    form::addRow(grid, fieldcaption::label("LabelDNS2", c::dns2, dns2Edit_, true), dns2Edit_,
                 ipWidth);
    // The DNS edits are not bound; storePage and loadPage convert their masked text to and from
    // the image themselves.
    tabChain.insert(tabChain.end(), {dns1Edit_, dns2Edit_});
    return group;
}

QGroupBox* GprsCommonPage::buildConnectionGroup(std::vector<QWidget*>& tabChain) {
    auto* group = form::group("GroupBoxGPRSConnection", tr(" Параметры подключения "));
    strategyList_ = make<SelectList>("ComboBoxGPRSConnectionStrategy",
                                     schema::shown(schema::lists::gprsStrategies()));
    // The ping and duration lists start empty; fillTimeLists fills them here and again on each
    // page entry in prepare.
    pingPeriodList_ = make<SelectList>("ComboBoxPingPeriod_min");
    connectingTriesList_ = make<SelectList>("ComboBoxConnectingTryNum",
                                            schema::shown(schema::lists::connectingTries()));
    blockTimeEdit_ = make<MaskEdit>("MaskEditBlockTimeAtConnFault_min", tr(kMinutesMask));
    periodEdit_ = make<MaskEdit>("MaskEditConnectingPeriod_x5m", tr(kMinutesMask));
    // The period is the strategy's value in minutes: the caption names the
    // period, not the strategy the field holds.
    periodLabel_ = fieldcaption::label(
        "Label147", tr("Период подключения к серверу, [5:1260] Мин."), periodEdit_, true);
    durationList_ = make<SelectList>("ComboBoxOnlineTime_min");
    durationLabel_ = fieldcaption::label("Label146", c::onlineTime, durationList_, true);
    auto* defaults = make<QPushButton>("Button41", tr("Значения по умолчанию"));
    fillTimeLists();

    const int minutesWidth = form::textWidth(periodEdit_, 11);
    auto* grid = new QGridLayout(group);
    form::groupSpacing(grid);
    // The strategy list spans both columns above the caption and control rows.
    grid->addWidget(strategyList_, 0, 0, 1, 2);
    form::addRow(grid, fieldcaption::label("LabelPingPeriod", c::pingPeriod, pingPeriodList_, true),
                 pingPeriodList_, minutesWidth);
    form::addRow(grid,
                 fieldcaption::label("LabelConnectingTryNum", c::connectingTries,
                                     connectingTriesList_, true),
                 connectingTriesList_, minutesWidth);
    // The window shows the block time in minutes, the field holds 5-minute
    // steps.
    form::addRow(grid,
                 fieldcaption::label("LabelBlockTime",
                                     tr("При недоступности сервера, прекратить попытки "
                                        "подключения на время, [5:1260] Мин."),
                                     blockTimeEdit_, true),
                 blockTimeEdit_, minutesWidth);
    form::addRow(grid, periodLabel_, periodEdit_, minutesWidth);
    form::addRow(grid, durationLabel_, durationList_, minutesWidth);
    // The button goes on the next free row, spanning both columns.
    grid->addWidget(defaults, grid->rowCount(), 0, 1, 2, Qt::AlignLeft);

    tabChain.insert(tabChain.end(), {strategyList_, pingPeriodList_, connectingTriesList_,
                                     blockTimeEdit_, periodEdit_, durationList_, defaults});
    // activated is QComboBox's signal for a choice made by the user; loadPage calls
    // applyStrategyChoice itself after selecting the loaded strategy.
    connect(strategyList_, &QComboBox::activated, this, &GprsCommonPage::applyStrategyChoice);
    // On leaving either minutes edit, its value is pulled into 5..1260 at once, before the page is
    // stored.
    connect(periodEdit_, &LineEdit::exited, this, [this] { limitMinutes(periodEdit_); });
    connect(blockTimeEdit_, &LineEdit::exited, this, [this] { limitMinutes(blockTimeEdit_); });
    connect(defaults, &QPushButton::clicked, this, &GprsCommonPage::restoreStrategyDefaults);
    return group;
}

QGroupBox* GprsCommonPage::buildSourcesGroup(std::vector<QWidget*>& tabChain) {
    // The sources as on the connection pages: the inputs in four columns,
    // each perimeter's two mode boxes on one row, then the events. Their
    // captions leave out "GPRS", which the page is about.
    auto* group =
        form::group("GroupBoxGPRSSources", tr(" Передавать сообщения от следующих источников "));
    auto* grid = new QGridLayout(group);
    form::groupSpacing(grid);
    // Tighter vertical spacing for the eleven rows of boxes.
    grid->setVerticalSpacing(2);
    EventSourceBoxes& s = sources_;
    // Inputs 1..16 fill rows 0..3, four to a row: input 6 goes to row 1, column 1.
    for (int n = 1; n <= 16; ++n) {
        s.inputs[n - 1] =
            make<TriStateBox>(qPrintable(QStringLiteral("CheckBoxMaskGInput%1").arg(n)),
                              fieldcaption::element(c::gprsInputs, n - 1));
        grid->addWidget(s.inputs[n - 1], (n - 1) / 4, (n - 1) % 4);
    }
    // Perimeter p takes row 3 + p (rows 4..7), with its arm box over columns 0-1 and its disarm
    // box over columns 2-3.
    for (int p = 1; p <= 4; ++p) {
        s.armed[p - 1] = make<QCheckBox>(qPrintable(perimeterBoxName("CheckBoxMaskGArm", p)),
                                         fieldcaption::element(c::gprsArm, p - 1));
        s.disarmed[p - 1] = make<QCheckBox>(qPrintable(perimeterBoxName("CheckBoxMaskGDisarm", p)),
                                            fieldcaption::element(c::gprsDisarm, p - 1));
        grid->addWidget(s.armed[p - 1], 3 + p, 0, 1, 2);
        grid->addWidget(s.disarmed[p - 1], 3 + p, 2, 1, 2);
    }
    s.protection = make<QCheckBox>("CheckBoxMaskGRestrictedArm", tr("ЗАЩИТА"));
    s.systemEvents = make<QCheckBox>("CheckBoxMaskGPwrBlcTermo", tr("Системные события"));
    s.test = make<QCheckBox>("CheckBoxMaskGTest", tr("Тестовое / инфо. сообщения"));
    s.profile = make<QCheckBox>("CheckBoxMaskGProfile", tr("Профиль"));
    // The event boxes take rows 8 to 10, below the perimeters.
    grid->addWidget(s.protection, 8, 0, 1, 2);
    grid->addWidget(s.profile, 8, 2, 1, 2);
    grid->addWidget(s.systemEvents, 9, 0, 1, 4);
    grid->addWidget(s.test, 10, 0, 1, 4);
    for (int col = 0; col < 4; ++col)
        grid->setColumnStretch(col, 1);

    // The tab order follows the rows: inputs 1..16, then each perimeter's arm and disarm boxes,
    // then the events left to right and top to bottom.
    tabChain.insert(tabChain.end(), s.inputs.begin(), s.inputs.end());
    for (int p = 0; p < 4; ++p)
        tabChain.insert(tabChain.end(), {s.armed[p], s.disarmed[p]});
    tabChain.insert(tabChain.end(), {s.protection, s.profile, s.systemEvents, s.test});

    // Hidden in the window design; the page entry shows them.
    for (int n = 4; n < 16; ++n)
        shownOnEntry_.push_back(s.inputs[n]);
    for (int p = 1; p < 4; ++p) {
        shownOnEntry_.push_back(s.armed[p]);
        shownOnEntry_.push_back(s.disarmed[p]);
    }
    shownOnEntry_.push_back(s.profile);
    return group;
}

void GprsCommonPage::bindFields() {
    // The 16 input boxes form one three-state mask binding; bindEach gives perimeter box k its own
    // binding to element or bit k of the arm and disarm fields.
    fields_.bind(sources_.inputs, c::gprsInputs);
    fields_.bindEach(sources_.armed, c::gprsArm);
    fields_.bindEach(sources_.disarmed, c::gprsDisarm);
    fields_.bind(sources_.protection, c::gprsProtection);
    fields_.bind(sources_.systemEvents, c::gprsSystemEvents);
    fields_.bind(sources_.test, c::gprsTest);
    fields_.bind(sources_.profile, c::gprsProfile);
    // The page's own rules below: the addresses from their masked text; the
    // strategy with its period from the period edit; attempts and ping
    // period stored as index + 1 (0 loads as the first item); the block time
    // in 5-minute steps; the duration forced to 30 when always connected;
    // the delivery time written into all three server records.
    for (const schema::Field* f : {&c::dns1, &c::dns2, &c::strategy, &c::connectingTries,
                                   &c::pingPeriod, &c::blockTime, &c::onlineTime, &c::deliveryTime})
        fields_.custom(*f);
}

GprsCommonPage::~GprsCommonPage() = default;

// Called from the constructor and from prepare, so both lists are refilled on each entry to the
// page.
void GprsCommonPage::fillTimeLists() {
    pingPeriodList_->setItems(
        schema::shown(schema::lists::pingPeriods()));                     // index k: k + 1 minutes
    durationList_->setItems(schema::shown(schema::lists::onlineTimes())); // index k: k minutes
}

void GprsCommonPage::prepare(int pageIndex) {
    (void)pageIndex;
    // Shows what the constructor hid.
    for (QWidget* w : shownOnEntry_)
        w->show();
    fillTimeLists();
}

void GprsCommonPage::storePage(ConfigImage& image, int pageIndex) {
    (void)pageIndex;
    // Kept for restoreStrategyDefaults, which has no image of its own.
    image_ = &image;
    // Generic bindings first, on record 0; the custom fields follow by hand.
    fields_.store(image, 0);
    image.setIpv4(kDns1, fieldtext::ipv4FromMaskedText(dns1Edit_->maskedText()));
    image.setIpv4(kDns2, fieldtext::ipv4FromMaskedText(dns2Edit_->maskedText()));

    // An empty list (a value without an item was loaded) stores all ones.
    const int ping = pingPeriodList_->currentIndex();
    // The ping period goes into bits 3..7 of the attempts byte as index + 1: index 4 stores 5, and
    // no selection (-1) stores 0x1F, all five bits set.
    image.setBits(kTries, 3, 7, ping < 0 ? 0x1Fu : unsigned(ping + 1));
    // The duration index is stored as it is, index k meaning k minutes.
    const auto duration = static_cast<unsigned>(durationList_->currentIndex());
    // Always connected stores 255 and forces the duration to 30 in bits 0..4. On event stores 0
    // with the chosen duration. Periodic, and any other index, stores the period in 5-minute steps
    // from minutesValue.
    switch (strategyList_->currentIndex()) {
    case StrategyAlways:
        image.setU8(kStrategy, kAlwaysConnected);
        image.setBits(kDuration, 0, 4, 30);
        break;
    case StrategyOnEvent:
        image.setU8(kStrategy, kOnEvent);
        image.setBits(kDuration, 0, 4, duration);
        break;
    default:
        image.setU8(kStrategy, minutesValue(periodEdit_->maskedText()));
        image.setBits(kDuration, 0, 4, duration);
        break;
    }
    // The attempts go into bits 0..2 as index + 1: index 2 stores 3.
    image.setBits(kTries, 0, 2, unsigned(connectingTriesList_->currentIndex() + 1));
    // Minutes become steps as for the period: "60" stores 12.
    image.setU8(kBlockTime, minutesValue(blockTimeEdit_->maskedText()));
    // The same list index goes into bits 4..7 of each of the three server records; loadPage reads
    // only record 0's copy.
    for (std::size_t off : kDelivery)
        image.setBits(off, 4, 7, static_cast<unsigned>(deliveryTimeList_->currentIndex()));
}

void GprsCommonPage::loadPage(ConfigImage& image, int pageIndex) {
    (void)pageIndex;
    image_ = &image;
    // The same order as storePage: generic bindings first, then the custom fields.
    fields_.load(image, 0);
    dns1Edit_->setMaskedText(image.ipv4Text(kDns1));
    dns2Edit_->setMaskedText(image.ipv4Text(kDns2));

    const std::uint8_t strategy = image.u8(kStrategy);
    // A byte of 0 means on event, 255 means always connected, and any other value means periodic.
    strategyList_->selectIndex(strategy == kOnEvent           ? StrategyOnEvent
                               : strategy == kAlwaysConnected ? StrategyAlways
                                                              : StrategyPeriodic);
    // The period shows as 5 times the byte even when the byte is 0 or 255 ("0", "1275");
    // applyStrategyChoice below replaces it with "5" for those strategies.
    periodEdit_->setMaskedText(QString::number(5 * strategy));
    const unsigned tries = image.bits(kTries, 0, 2);
    // Stored attempts of 3 select index 2; a stored 0 selects the first item, as 1 does.
    connectingTriesList_->selectIndex(tries == 0 ? 0 : int(tries) - 1);
    blockTimeEdit_->setMaskedText(QString::number(5 * image.u8(kBlockTime)));
    // The ping period in bits 3..7 follows the same rule as the attempts.
    const unsigned ping = image.bits(kTries, 3, 7);
    pingPeriodList_->selectIndex(ping == 0 ? 0 : int(ping) - 1);
    durationList_->selectIndex(image.bits(kDuration, 0, 4));
    // Runs after the period text and duration are in place, because it clamps or replaces the
    // period text and, for always connected, selects duration index 0.
    applyStrategyChoice();
    // storePage writes the same value into all three records, so record 0's copy stands for them
    // all.
    deliveryTimeList_->selectIndex(image.bits(kDelivery[0], 4, 7));
}

void GprsCommonPage::applyStrategyChoice() {
    const int strategy = strategyList_->currentIndex();
    // Only the periodic strategy lets the period be edited.
    const bool periodic = strategy == StrategyPeriodic;
    periodLabel_->setEnabled(periodic);
    periodEdit_->setEnabled(periodic);
    // Periodic clamps the period to 5..1260 as on exit; the other strategies show a fixed "5",
    // which storePage does not write for them.
    if (periodic)
        limitMinutes(periodEdit_);
    else
        periodEdit_->setMaskedText(QStringLiteral("5"));
    const bool always = strategy == StrategyAlways;
    durationLabel_->setEnabled(!always);
    durationList_->setEnabled(!always);
    // When always connected, the duration shows index 0 and cannot be changed, while storePage
    // writes 30 for it regardless.
    if (always)
        durationList_->setCurrentIndex(0);
}

void GprsCommonPage::restoreStrategyDefaults() {
    // There is nothing to reset before the page has been loaded or stored once.
    if (!image_)
        return;
    // Stores first, so the page's current edits reach the image before the defaults routine
    // changes it, and loadPage then shows the result.
    storePage(*image_, pages::kGprsCommon);
    RestoreGprsConnectionDefaults(*image_);
    loadPage(*image_, pages::kGprsCommon);
}
