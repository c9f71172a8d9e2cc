/*
 * Builds the shared connection settings page: security with the administrative password and the
 * SMS and DTMF settings, the order and pause of outgoing voice calls, the modem protocol with a
 * hidden Modbus address, and the balance check. Each build method creates its group's widgets,
 * appends them to one tab chain and binds them to schema fields in fields_. storePage and loadPage
 * then copy those bound fields to and from the configuration image at index 0. The password check
 * box has no field binding here: applyAdminPasswordChoice derives the edit's enabled state and the
 * warning from it, and storePage blanks the password before storing when the box is off. The
 * operator template buttons only fill the request and key word edits.
 */
#include "pages/connection_common_page.h"

#include "config/schema/fields_connections.h"
#include "pages/connection_captions.h"
#include "pages/form_builder.h"
#include "widgets/mask_edit.h"
#include "widgets/select_list.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

using form::make;
namespace c = schema::connections;

namespace {

// Marked for translation only; it is translated through tr when shown, so the context must stay
// the class name for tr to find it.
const char* const kWarning = QT_TRANSLATE_NOOP(
    "ConnectionCommonPage",
    "Административный пароль необходим для использования расширенного набора команд через SMS, "
    "а так же для защиты конфигурации устройства от модификации. После процедуры установки, "
    "запись и чтение конфигурации будут невозможны, без указания этого пароля. Действие нового "
    "пароля начнется с момента повторного запуска конфигуратора. Будьте внимательны, в случае "
    "утраты пароля его отмена возможна с помощью длительной процедуры, около 30 минут, при этом "
    "ранее настроенная конфигурация будет очищена, все параметры сбросятся к заводским. Этот "
    "пароль не сохраняется в файле конфигурации его нужно будет вводить при каждом запуске "
    "программы.");

// Like the warning, translated through tr when the balance group places it under the edits.
const char* const kBalanceNote = QT_TRANSLATE_NOOP(
    "ConnectionCommonPage",
    "Предустановленные шаблоны параметров запроса баланса могут отличаться в разных регионах. "
    "Уточните USSD команду для запроса баланса у вашего оператора. Ключевое слово - это "
    "ближайшие восемь символов слева от числового значения баланса.");

// The balance request templates, one radio button each, in their row order.
struct OperatorTemplate {
    // The key that applyOperatorTemplate matches; the command text is put in the edit as it
    // stands, untranslated.
    ConnectionCommonPage::Operator op;
    const char* buttonName;
    const char* caption;
    const char* command;
    const char* keyWord; // translated: the word the operator's reply carries
};
// The table order is the order of the radio buttons in their row and in the tab chain.
const OperatorTemplate kOperators[] = {
    {ConnectionCommonPage::Operator::Mts, "RadioButton1",
     QT_TRANSLATE_NOOP("ConnectionCommonPage", "МТС"), "*100#",
     QT_TRANSLATE_NOOP("ConnectionCommonPage", "Баланс:")},
    {ConnectionCommonPage::Operator::Beeline, "RadioButton2",
     QT_TRANSLATE_NOOP("ConnectionCommonPage", "Билайн"), "*102#",
     QT_TRANSLATE_NOOP("ConnectionCommonPage", "Баланс ")},
    {ConnectionCommonPage::Operator::Megafon, "RadioButton3",
     QT_TRANSLATE_NOOP("ConnectionCommonPage", "Мегафон"), "*100#", ""},
    {ConnectionCommonPage::Operator::Tele2, "RadioButton4",
     QT_TRANSLATE_NOOP("ConnectionCommonPage", "Теле 2"), "*105#", "OCTATOK "},
};

} // namespace

ConnectionCommonPage::ConnectionCommonPage(const UiTexts& texts, QWidget* parent)
    : Page(QStringLiteral("Panel1"), texts, parent) {
    // Down the left column, then the right one.
    std::vector<QWidget*> tabChain;
    // The groups are built in tab order, since each appends its controls to tabChain; building
    // them in another order would reorder the tab chain even though the layout below stays the
    // same.
    QGroupBox* security = buildSecurityGroup(tabChain);
    QGroupBox* voice = buildVoiceGroup(tabChain);
    QGroupBox* modem = buildModemGroup(tabChain);
    QGroupBox* balance = buildBalanceGroup(tabChain);

    // The warning about the administrative password appears at the top of the
    // right column, beside the box that shows it; while empty it keeps the
    // height of the title, so the two columns' groups start level.
    adminPasswordWarning_ = form::label("LabelSharedParWarningMsg", QString(), true);
    adminPasswordWarning_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A dark red colour sets the warning apart from the captions.
    adminPasswordWarning_->setStyleSheet(QStringLiteral("color: #b00000;"));

    // Left: security, voice notifications and the modem; right: the warning
    // and the balance check.
    auto* top = form::pageLayout(this);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(6);
    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    left->addWidget(makeTitle(QStringLiteral("Label15")));
    left->addWidget(security);
    left->addWidget(voice);
    left->addWidget(modem);
    left->addStretch(1);
    adminPasswordWarning_->setMinimumHeight(title_->sizeHint().height());
    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(adminPasswordWarning_);
    right->addWidget(balance);
    right->addStretch(1);
    // Stretch 0 for the left column and 1 for the right, so extra width goes to the right column
    // with the warning and the balance check.
    columns->addLayout(left, 0);
    columns->addLayout(right, 1);
    top->addLayout(columns, 1);
    // The chain collected by the four build methods is applied once, after every control exists.
    form::setTabChain(tabChain);

    applyAdminPasswordChoice(); // the box starts unchecked: the edit starts disabled
}

QGroupBox* ConnectionCommonPage::buildSecurityGroup(std::vector<QWidget*>& tabChain) {
    auto* group = form::group("GroupBox6", tr(" Безопасность "));
    adminPasswordBox_ =
        make<QCheckBox>("CheckBoxSysPassword", tr("Использовать административный пароль"));
    // Both password edits and the phone number edits share one width, computed below once all of
    // them exist.
    adminPasswordEdit_ = make<MaskEdit>("MaskEditSysPassword", QStringLiteral("aaaaaaaa;1; "));
    adminPasswordLabel_ =
        fieldcaption::label("Label84", c::systemPassword, adminPasswordEdit_, true);
    auto* pin = make<MaskEdit>("MaskEditPIN", QStringLiteral("99999999;1; "));
    auto* smsCentre = make<MaskEdit>("MaskEditSMSCA", QStringLiteral("#99999999999999;1; "));
    auto* smsPassword = make<MaskEdit>("MaskEditPassword", QStringLiteral("aaaaaaaa;1; "));
    auto* dtmfPassword = make<MaskEdit>("MaskEditDTMFPass", QStringLiteral("9999;1; "));
    auto* dtmfOnlyList = fieldcaption::box("CheckBoxDTMFControlOnlyList", c::dtmfControlOnlyList);
    auto* smsOnlyList = fieldcaption::box("CheckBoxControlOnlyList", c::smsControlOnlyList);
    auto* acknowledge = fieldcaption::box("CheckBoxACK", c::acknowledge);
    auto* outdated = make<SelectList>("ComboBoxOutdatedMsgTime",
                                      schema::shown(schema::lists::outdatedMsgTimes()));
    // One width for the edits of the group: eight wide letters (the
    // passwords) or the fifteen places of a phone number, whichever is wider.
    const int editWidth = std::max(form::editWidth(adminPasswordEdit_, 8),
                                   form::editWidth(smsCentre, 15, QLatin1Char('0')));
    auto* box = new QVBoxLayout(group);
    form::groupSpacing(box);
    box->addWidget(adminPasswordBox_);
    auto* passwords = new QGridLayout;
    passwords->setVerticalSpacing(4);
    // The same width for each row keeps the edits of the group aligned in one column.
    form::addRow(passwords, adminPasswordLabel_, adminPasswordEdit_, editWidth);
    form::addRow(passwords, fieldcaption::label("Label72", c::pin, pin), pin, editWidth);
    form::addRow(passwords, fieldcaption::label("Label73", c::smsCentre, smsCentre, true),
                 smsCentre, editWidth);
    form::addRow(passwords, fieldcaption::label("Label70", c::smsPassword, smsPassword, true),
                 smsPassword, editWidth);
    form::addRow(passwords, fieldcaption::label("Label8", c::dtmfPassword, dtmfPassword, true),
                 dtmfPassword, editWidth);
    box->addLayout(passwords);
    box->addWidget(dtmfOnlyList);
    box->addWidget(smsOnlyList);
    box->addWidget(acknowledge);
    auto* outdatedRow = new QGridLayout;
    form::fitToItems(outdated);
    form::addRow(outdatedRow, fieldcaption::label("Label131", c::outdatedMsgTime, outdated, true),
                 outdated);
    box->addLayout(outdatedRow);

    tabChain.insert(tabChain.end(),
                    {adminPasswordBox_, adminPasswordEdit_, pin, smsCentre, smsPassword,
                     dtmfPassword, dtmfOnlyList, smsOnlyList, acknowledge, outdated});
    // Connected to clicked, which only a user click emits; a programmatic change of the box does
    // not emit it, which is why storePage and loadPage call applyAdminPasswordChoice themselves.
    connect(adminPasswordBox_, &QCheckBox::clicked, this,
            &ConnectionCommonPage::applyAdminPasswordChoice);
    fields_.bind(acknowledge, c::acknowledge);
    fields_.bind(smsOnlyList, c::smsControlOnlyList);
    fields_.bind(dtmfOnlyList, c::dtmfControlOnlyList);
    fields_.bind(outdated, c::outdatedMsgTime);
    fields_.bind(adminPasswordEdit_, c::systemPassword);
    fields_.bind(pin, c::pin);
    fields_.bind(dtmfPassword, c::dtmfPassword);
    fields_.bind(smsPassword, c::smsPassword);
    fields_.bind(smsCentre, c::smsCentre);
    return group;
}

QGroupBox* ConnectionCommonPage::buildVoiceGroup(std::vector<QWidget*>& tabChain) {
    // Each caption over its list, the rotation list as wide as its longest
    // item.
    auto* group = form::group("GroupBox12", tr(" Исходящие голосовые оповещения "));
    auto* rotation =
        make<SelectList>("ComboBoxDialPriority", schema::shown(schema::lists::dialPriorities()));
    auto* pause =
        make<SelectList>("ComboBoxCall2CallPauseX10S", schema::shown(schema::lists::callPauses()));
    form::fitToItems(rotation);
    form::fitToItems(pause);
    auto* grid = new QGridLayout(group);
    form::groupSpacing(grid);
    // The caption spans both columns of row 0, and the list sits left-aligned beneath it instead
    // of beside it.
    grid->addWidget(fieldcaption::label("Label128", c::dialPriority, rotation, true), 0, 0, 1, 2);
    grid->addWidget(rotation, 1, 0, 1, 2, Qt::AlignLeft);
    form::addRow(grid, fieldcaption::label("Label129", c::callPause, pause, true), pause);

    tabChain.insert(tabChain.end(), {rotation, pause});
    fields_.bind(pause, c::callPause);
    fields_.bind(rotation, c::dialPriority);
    return group;
}

QGroupBox* ConnectionCommonPage::buildModemGroup(std::vector<QWidget*>& tabChain) {
    // Modem protocol of outgoing data calls; hidden in the window design and
    // always shown by this tool.
    auto* group =
        form::group("GroupBoxOutDataParam", tr(" Тип модемного соединения для исходящих вызовов "));
    auto* protocol =
        make<SelectList>("ComboBoxDATAProtocol", schema::shown(schema::lists::dataProtocols()));
    form::fitToItems(protocol);
    auto* row = new QHBoxLayout(group);
    form::groupSpacing(row);
    row->addWidget(protocol);
    row->addStretch();

    // The Modbus address is never shown; its field is still stored and loaded.
    modbusAddressEdit_ = make<LineEdit>("EditModBusAddress", group);
    // At most three characters can be typed, so at most 999 reaches limitModbusAddress, which
    // brings it into 1..247.
    modbusAddressEdit_->setMaxLength(3);
    modbusAddressEdit_->hide();
    auto* modbusLabel =
        fieldcaption::label("LabelModBusAddress", c::modbusAddress, modbusAddressEdit_);
    // The label is placed in no layout, so it is given the group as parent and hidden along with
    // the edit.
    modbusLabel->setParent(group);
    modbusLabel->hide();

    tabChain.push_back(protocol);
    // The address is limited when the edit is left, not on each keystroke, so partial input is not
    // rewritten while typing.
    connect(modbusAddressEdit_, &LineEdit::exited, this, &ConnectionCommonPage::limitModbusAddress);
    fields_.bind(protocol, c::dataProtocol);
    fields_.bind(modbusAddressEdit_, c::modbusAddress, IntRule::Clamp);
    return group;
}

QGroupBox* ConnectionCommonPage::buildBalanceGroup(std::vector<QWidget*>& tabChain) {
    auto* group = form::group("GroupBox13", tr(" Контроль баланса "));
    auto* templates = form::group("GroupBox16", tr(" Предустановленные шаблоны "));
    auto* templateRow = new QHBoxLayout(templates);
    form::groupSpacing(templateRow);
    // One radio button per template; a click only fills the edits, and nothing stores which
    // template was chosen.
    for (const OperatorTemplate& t : kOperators) {
        auto* button = make<QRadioButton>(t.buttonName, tr(t.caption));
        templateRow->addWidget(button);
        tabChain.push_back(button);
        connect(button, &QRadioButton::clicked, this,
                [this, op = t.op] { applyOperatorTemplate(op); });
    }
    templateRow->addStretch();
    balanceRequestEdit_ = make<MaskEdit>("MaskEditBalansReqCMD");
    // Eight characters, the length the note gives for the key word; the request edit has the same
    // limit.
    balanceRequestEdit_->setMaxLength(8);
    balanceKeyWordEdit_ = make<MaskEdit>("MaskEditBalansIdWord");
    balanceKeyWordEdit_->setMaxLength(8);
    auto* minimum = make<LineEdit>("EditBalansMinVal");
    minimum->setMaxLength(5);
    auto* period = make<LineEdit>("EditReqPeriodH");
    period->setMaxLength(3);
    // The two texts take eight wide letters, the numbers their digits; each
    // caption takes the rest of its row, the edits line up at the right.
    balanceRequestEdit_->setFixedWidth(form::editWidth(balanceRequestEdit_, 8));
    balanceKeyWordEdit_->setFixedWidth(form::editWidth(balanceKeyWordEdit_, 8));
    minimum->setFixedWidth(form::editWidth(minimum, 6, QLatin1Char('0')));
    // Both number edits get the width of six zeros, so they line up at the right with each other.
    period->setFixedWidth(form::editWidth(period, 6, QLatin1Char('0')));
    auto* box = new QVBoxLayout(group);
    form::groupSpacing(box);
    box->addWidget(templates);
    box->addLayout(form::captionRow(
        fieldcaption::label("Label49", c::balanceRequest, balanceRequestEdit_, true),
        balanceRequestEdit_));
    box->addLayout(form::captionRow(
        fieldcaption::label("Label50", c::balanceKeyWord, balanceKeyWordEdit_, true),
        balanceKeyWordEdit_));
    box->addLayout(form::captionRow(
        fieldcaption::label("Label41", c::balanceMinimum, minimum, true), minimum));
    box->addLayout(
        form::captionRow(fieldcaption::label("Label42", c::balancePeriod, period, true), period));
    auto* note = form::label("StaticText1", tr(kBalanceNote), true);
    // A sunken panel sets the note apart from the edits above it.
    note->setFrameShape(QFrame::Panel);
    note->setFrameShadow(QFrame::Sunken);
    note->setMargin(2);
    box->addWidget(note);

    tabChain.insert(tabChain.end(), {balanceRequestEdit_, balanceKeyWordEdit_, minimum, period});
    fields_.bind(balanceRequestEdit_, c::balanceRequest);
    fields_.bind(balanceKeyWordEdit_, c::balanceKeyWord);
    fields_.bind(minimum, c::balanceMinimum);
    fields_.bind(period, c::balancePeriod);
    return group;
}

ConnectionCommonPage::~ConnectionCommonPage() = default;

// The page index is unused: the fields are always stored at index 0.
void ConnectionCommonPage::storePage(ConfigImage& image, int pageIndex) {
    (void)pageIndex;
    // Without the box the password is discarded, whatever was loaded.
    if (!adminPasswordBox_->isChecked())
        adminPasswordEdit_->setMaskedText(QString());
    // Clearing the password first means the image receives an empty password; the enabled state is
    // then refreshed from the box.
    applyAdminPasswordChoice();
    fields_.store(image, 0);
}

void ConnectionCommonPage::loadPage(ConfigImage& image, int pageIndex) {
    (void)pageIndex;
    // The enabled state and the warning follow the box as it stands before the bound fields are
    // loaded.
    applyAdminPasswordChoice();
    fields_.load(image, 0);
}

void ConnectionCommonPage::applyAdminPasswordChoice() {
    const bool on = adminPasswordBox_->isChecked();
    adminPasswordEdit_->setEnabled(on);
    adminPasswordLabel_->setEnabled(on);
    // Once shown, the warning stays.
    if (on)
        adminPasswordWarning_->setText(tr(kWarning));
}

// Fills the request command and the key word of the chosen operator, overwriting whatever was
// typed in those edits.
void ConnectionCommonPage::applyOperatorTemplate(Operator op) {
    for (const OperatorTemplate& t : kOperators) {
        // Only the matching template is applied; an operator with no entry in the table leaves
        // both edits unchanged.
        if (t.op != op)
            continue;
        balanceRequestEdit_->setMaskedText(QString::fromLatin1(t.command));
        // An empty key word in the table leaves the edit empty instead of passing an empty string
        // to tr.
        balanceKeyWordEdit_->setMaskedText(*t.keyWord ? tr(t.keyWord) : QString());
    }
}

void ConnectionCommonPage::limitModbusAddress() {
    // Surrounding spaces are trimmed and written back before the range test, so the edit always
    // shows the trimmed text.
    const QString text = fieldtext::trim(modbusAddressEdit_->text());
    modbusAddressEdit_->setText(text);
    // Keeps the address in 1..247: "300" becomes 247, "0" becomes 1, "42" stays. The fallbacks
    // differ, 1 for the upper test and 0 for the lower, so a text with no number passes the upper
    // test and becomes 1.
    if (fieldtext::toIntOr(text, 1) > 247)
        modbusAddressEdit_->setText(QStringLiteral("247"));
    else if (fieldtext::toIntOr(text, 0) < 1)
        modbusAddressEdit_->setText(QStringLiteral("1"));
}
