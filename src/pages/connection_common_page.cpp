#include "pages/connection_common_page.h"
#include "config/schema/shown_text.h"

#include "config/schema/fields_connections.h"
#include "pages/form_builder.h"
#include "widgets/mask_edit.h"
#include "widgets/select_list.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

using form::make;

namespace {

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

const char* const kBalanceNote = QT_TRANSLATE_NOOP(
    "ConnectionCommonPage",
    "Предустановленные шаблоны параметров запроса баланса могут отличаться в разных регионах. "
    "Уточните USSD команду для запроса баланса у вашего оператора. Ключевое слово - это "
    "ближайшие восемь символов слева от числового значения баланса.");

} // namespace

ConnectionCommonPage::ConnectionCommonPage(const UiTexts& texts, QWidget* parent)
    : Page(QStringLiteral("Panel1"), texts, parent) {
    // Security.
    GroupBox6 = form::group("GroupBox6", tr(" Безопасность "));
    CheckBoxSysPassword =
        make<QCheckBox>("CheckBoxSysPassword", tr("Использовать административный пароль"));
    Label84 =
        form::label("Label84", tr("Административный пароль и пароль защиты конфигурации"), true);
    MaskEditSysPassword = make<MaskEdit>("MaskEditSysPassword", QStringLiteral("aaaaaaaa;1; "));
    MaskEditPIN = make<MaskEdit>("MaskEditPIN", QStringLiteral("99999999;1; "));
    MaskEditSMSCA = make<MaskEdit>("MaskEditSMSCA", QStringLiteral("#99999999999999;1; "));
    MaskEditPassword = make<MaskEdit>("MaskEditPassword", QStringLiteral("aaaaaaaa;1; "));
    MaskEditDTMFPass = make<MaskEdit>("MaskEditDTMFPass", QStringLiteral("9999;1; "));
    CheckBoxDTMFControlOnlyList = make<QCheckBox>(
        "CheckBoxDTMFControlOnlyList", tr("DTMF управление только с телефонов из списка"));
    CheckBoxControlOnlyList = make<QCheckBox>("CheckBoxControlOnlyList",
                                              tr("SMS управление только с телефонов из списка"));
    CheckBoxACK = make<QCheckBox>("CheckBoxACK", tr("Всегда подтверждать выполнение SMS команды"));
    ComboBoxOutdatedMsgTime = make<SelectList>("ComboBoxOutdatedMsgTime",
                                               schema::shown(schema::lists::outdatedMsgTimes()));
    // One width for the edits of the group: eight wide letters (the
    // passwords) or the fifteen places of a phone number, whichever is wider.
    const int securityEdit = std::max(form::editWidth(MaskEditSysPassword, 8),
                                      form::editWidth(MaskEditSMSCA, 15, QLatin1Char('0')));
    auto* security = new QVBoxLayout(GroupBox6);
    form::groupSpacing(security);
    security->addWidget(CheckBoxSysPassword);
    auto* passwords = new QGridLayout;
    passwords->setVerticalSpacing(4);
    form::addRow(passwords, Label84, MaskEditSysPassword, securityEdit);
    form::addRow(passwords, form::label("Label72", tr("PIN код")), MaskEditPIN, securityEdit);
    form::addRow(passwords, form::label("Label73", tr("Номер телефона SMS центра"), true),
                 MaskEditSMSCA, securityEdit);
    form::addRow(passwords, form::label("Label70", tr("Пароль доступа для SMS управления"), true),
                 MaskEditPassword, securityEdit);
    form::addRow(passwords, form::label("Label8", tr("Пароль доступа для DTMF управления"), true),
                 MaskEditDTMFPass, securityEdit);
    security->addLayout(passwords);
    security->addWidget(CheckBoxDTMFControlOnlyList);
    security->addWidget(CheckBoxControlOnlyList);
    security->addWidget(CheckBoxACK);
    auto* outdated = new QGridLayout;
    form::fitToItems(ComboBoxOutdatedMsgTime);
    form::addRow(outdated,
                 form::label("Label131",
                             tr("SMS команды полученные позднее указанного времени, с момента "
                                "отправки, не выполнять"),
                             true),
                 ComboBoxOutdatedMsgTime);
    security->addLayout(outdated);

    // Balance check.
    GroupBox13 = form::group("GroupBox13", tr(" Контроль баланса "));
    GroupBox16 = form::group("GroupBox16", tr(" Предустановленные шаблоны "));
    RadioButton1 = make<QRadioButton>("RadioButton1", tr("МТС"));
    RadioButton2 = make<QRadioButton>("RadioButton2", tr("Билайн"));
    RadioButton3 = make<QRadioButton>("RadioButton3", tr("Мегафон"));
    RadioButton4 = make<QRadioButton>("RadioButton4", tr("Теле 2"));
    auto* templates = new QHBoxLayout(GroupBox16);
    form::groupSpacing(templates);
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        templates->addWidget(b);
    templates->addStretch();
    MaskEditBalansReqCMD = make<MaskEdit>("MaskEditBalansReqCMD");
    MaskEditBalansReqCMD->setMaxLength(8);
    MaskEditBalansIdWord = make<MaskEdit>("MaskEditBalansIdWord");
    MaskEditBalansIdWord->setMaxLength(8);
    EditBalansMinVal = make<LineEdit>("EditBalansMinVal");
    EditBalansMinVal->setMaxLength(5);
    EditReqPeriodH = make<LineEdit>("EditReqPeriodH");
    EditReqPeriodH->setMaxLength(3);
    // The two texts take eight wide letters, the numbers their digits; each
    // caption takes the rest of its row, the edits line up at the right.
    MaskEditBalansReqCMD->setFixedWidth(form::editWidth(MaskEditBalansReqCMD, 8));
    MaskEditBalansIdWord->setFixedWidth(form::editWidth(MaskEditBalansIdWord, 8));
    EditBalansMinVal->setFixedWidth(form::editWidth(EditBalansMinVal, 6, QLatin1Char('0')));
    EditReqPeriodH->setFixedWidth(form::editWidth(EditReqPeriodH, 6, QLatin1Char('0')));
    auto* balance = new QVBoxLayout(GroupBox13);
    form::groupSpacing(balance);
    balance->addWidget(GroupBox16);
    balance->addLayout(form::captionRow(form::label("Label49", tr("USSD команда запроса"), true),
                                        MaskEditBalansReqCMD));
    balance->addLayout(form::captionRow(
        form::label("Label50", tr("Ключевое слово для идентификации сообщения о балансе"), true),
        MaskEditBalansIdWord));
    balance->addLayout(form::captionRow(
        form::label("Label41",
                    tr("Формировать оповещение при значении равном или меньше (0 - 65535)"), true),
        EditBalansMinVal));
    balance->addLayout(form::captionRow(
        form::label("Label42", tr("Период запроса информации о балансе в часах (0 - 255)"), true),
        EditReqPeriodH));
    auto* note = form::label("StaticText1", tr(kBalanceNote), true);
    note->setFrameShape(QFrame::Panel);
    note->setFrameShadow(QFrame::Sunken);
    note->setMargin(2);
    balance->addWidget(note);

    // Voice notifications: each caption over its list, the rotation list as
    // wide as its longest item.
    GroupBox12 = form::group("GroupBox12", tr(" Исходящие голосовые оповещения "));
    ComboBoxDialPriority =
        make<SelectList>("ComboBoxDialPriority", schema::shown(schema::lists::dialPriorities()));
    ComboBoxCall2CallPauseX10S =
        make<SelectList>("ComboBoxCall2CallPauseX10S", schema::shown(schema::lists::callPauses()));
    form::fitToItems(ComboBoxDialPriority);
    form::fitToItems(ComboBoxCall2CallPauseX10S);
    auto* voice = new QGridLayout(GroupBox12);
    form::groupSpacing(voice);
    voice->addWidget(form::label("Label128",
                                 tr("Принцип чередования соединений при голосовом оповещении"),
                                 true),
                     0, 0, 1, 2);
    voice->addWidget(ComboBoxDialPriority, 1, 0, 1, 2, Qt::AlignLeft);
    form::addRow(voice,
                 form::label("Label129",
                             tr("Пауза между окончанием одного соединения и началом нового, Сек."),
                             true),
                 ComboBoxCall2CallPauseX10S);

    // Modem protocol of outgoing data calls; hidden in the window design and
    // always shown by this tool.
    GroupBoxOutDataParam =
        form::group("GroupBoxOutDataParam", tr(" Тип модемного соединения для исходящих вызовов "));
    ComboBoxDATAProtocol =
        make<SelectList>("ComboBoxDATAProtocol", schema::shown(schema::lists::dataProtocols()));
    form::fitToItems(ComboBoxDATAProtocol);
    auto* data = new QHBoxLayout(GroupBoxOutDataParam);
    form::groupSpacing(data);
    data->addWidget(ComboBoxDATAProtocol);
    data->addStretch();

    // The Modbus address is never shown; its field is still stored and loaded.
    EditModBusAddress = make<LineEdit>("EditModBusAddress", GroupBoxOutDataParam);
    EditModBusAddress->setMaxLength(3);
    EditModBusAddress->hide();
    auto* modbusLabel = form::label("LabelModBusAddress", tr("Адрес устройства в сети Modbus"));
    modbusLabel->setParent(GroupBoxOutDataParam);
    modbusLabel->hide();

    // The warning about the administrative password appears at the top of the
    // right column, beside the box that shows it; while empty it keeps the
    // height of the title, so the two columns' groups start level.
    LabelSharedParWarningMsg = form::label("LabelSharedParWarningMsg", QString(), true);
    LabelSharedParWarningMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelSharedParWarningMsg->setStyleSheet(QStringLiteral("color: #b00000;"));

    // Left: security, voice notifications and the modem; right: the warning
    // and the balance check.
    auto* top = form::pageLayout(this);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(6);
    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    left->addWidget(makeTitle(QStringLiteral("Label15")));
    left->addWidget(GroupBox6);
    left->addWidget(GroupBox12);
    left->addWidget(GroupBoxOutDataParam);
    left->addStretch(1);
    LabelSharedParWarningMsg->setMinimumHeight(title_->sizeHint().height());
    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(LabelSharedParWarningMsg);
    right->addWidget(GroupBox13);
    right->addStretch(1);
    columns->addLayout(left, 0);
    columns->addLayout(right, 1);
    top->addLayout(columns, 1);

    // Down the left column, then the right one.
    form::setTabChain({CheckBoxSysPassword,
                       MaskEditSysPassword,
                       MaskEditPIN,
                       MaskEditSMSCA,
                       MaskEditPassword,
                       MaskEditDTMFPass,
                       CheckBoxDTMFControlOnlyList,
                       CheckBoxControlOnlyList,
                       CheckBoxACK,
                       ComboBoxOutdatedMsgTime,
                       ComboBoxDialPriority,
                       ComboBoxCall2CallPauseX10S,
                       ComboBoxDATAProtocol,
                       RadioButton1,
                       RadioButton2,
                       RadioButton3,
                       RadioButton4,
                       MaskEditBalansReqCMD,
                       MaskEditBalansIdWord,
                       EditBalansMinVal,
                       EditReqPeriodH});

    connect(CheckBoxSysPassword, &QCheckBox::clicked, this,
            &ConnectionCommonPage::CheckBoxSysPasswordClick);
    connect(RadioButton1, &QRadioButton::clicked, this, &ConnectionCommonPage::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &ConnectionCommonPage::RadioButton2Click);
    connect(RadioButton3, &QRadioButton::clicked, this, &ConnectionCommonPage::RadioButton3Click);
    connect(RadioButton4, &QRadioButton::clicked, this, &ConnectionCommonPage::RadioButton4Click);
    connect(EditModBusAddress, &LineEdit::exited, this,
            &ConnectionCommonPage::EditModBusAddressExit);

    namespace c = schema::connections;
    fields_.bind(ComboBoxCall2CallPauseX10S, c::callPause);
    fields_.bind(CheckBoxACK, c::acknowledge);
    fields_.bind(CheckBoxControlOnlyList, c::smsControlOnlyList);
    fields_.bind(CheckBoxDTMFControlOnlyList, c::dtmfControlOnlyList);
    fields_.bind(ComboBoxDialPriority, c::dialPriority);
    fields_.bind(ComboBoxOutdatedMsgTime, c::outdatedMsgTime);
    fields_.bind(ComboBoxDATAProtocol, c::dataProtocol);
    fields_.bind(EditModBusAddress, c::modbusAddress, IntRule::Clamp);
    fields_.bind(MaskEditSysPassword, c::systemPassword);
    fields_.bind(MaskEditPIN, c::pin);
    fields_.bind(MaskEditDTMFPass, c::dtmfPassword);
    fields_.bind(MaskEditPassword, c::smsPassword);
    fields_.bind(MaskEditSMSCA, c::smsCentre);
    fields_.bind(MaskEditBalansReqCMD, c::balanceRequest);
    fields_.bind(MaskEditBalansIdWord, c::balanceKeyWord);
    fields_.bind(EditBalansMinVal, c::balanceMinimum);
    fields_.bind(EditReqPeriodH, c::balancePeriod);
    CheckBoxSysPasswordClick(); // the box starts unchecked: the edit starts disabled
}

ConnectionCommonPage::~ConnectionCommonPage() = default;

void ConnectionCommonPage::storePage(ConfigImage& image, int pageIndex) {
    (void)pageIndex;
    // Without the box the password is discarded, whatever was loaded.
    if (!CheckBoxSysPassword->isChecked())
        MaskEditSysPassword->setMaskedText(QString());
    CheckBoxSysPasswordClick();
    fields_.store(image, 0);
}

void ConnectionCommonPage::loadPage(ConfigImage& image, int pageIndex) {
    (void)pageIndex;
    CheckBoxSysPasswordClick();
    fields_.load(image, 0);
}

void ConnectionCommonPage::CheckBoxSysPasswordClick() {
    const bool on = CheckBoxSysPassword->isChecked();
    MaskEditSysPassword->setEnabled(on);
    Label84->setEnabled(on);
    // Once shown, the warning stays.
    if (on)
        LabelSharedParWarningMsg->setText(tr(kWarning));
}

void ConnectionCommonPage::setBalanceTemplate(const QString& command, const QString& keyWord) {
    MaskEditBalansReqCMD->setMaskedText(command);
    MaskEditBalansIdWord->setMaskedText(keyWord);
}

void ConnectionCommonPage::RadioButton1Click() {
    setBalanceTemplate(QStringLiteral("*100#"), tr("Баланс:"));
}

void ConnectionCommonPage::RadioButton2Click() {
    setBalanceTemplate(QStringLiteral("*102#"), tr("Баланс "));
}

void ConnectionCommonPage::RadioButton3Click() {
    setBalanceTemplate(QStringLiteral("*100#"), QString());
}

void ConnectionCommonPage::RadioButton4Click() {
    setBalanceTemplate(QStringLiteral("*105#"), QStringLiteral("OCTATOK "));
}

void ConnectionCommonPage::EditModBusAddressExit() {
    const QString text = fieldtext::trim(EditModBusAddress->text());
    EditModBusAddress->setText(text);
    if (fieldtext::toIntOr(text, 1) > 247)
        EditModBusAddress->setText(QStringLiteral("247"));
    else if (fieldtext::toIntOr(text, 0) < 1)
        EditModBusAddress->setText(QStringLiteral("1"));
}
