#include "pages/connection_page.h"

#include "config/schema/fields_connections.h"
#include "pages/form_builder.h"
#include "pages/ui_texts.h"
#include "widgets/mask_edit.h"
#include "widgets/select_list.h"
#include "widgets/tri_state_box.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using form::make;

namespace {

const char* const kTagProperty = "tag";
const int kVoiceKx = 2; // "Голосовое KX"

QString numbered(const char* prefix, int n) {
    return n == 1 ? QString::fromLatin1(prefix) : QString::fromLatin1(prefix) + QString::number(n);
}

QCheckBox* taggedBox(const QString& name, const QString& caption, int tag) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    box->setProperty(kTagProperty, tag);
    return box;
}

// The sources group: inputs in two rows of eight, the mode boxes in two rows
// of four, then the event boxes.
void layOutSources(QGroupBox* group, const std::array<TriStateBox*, 16>& inputs,
                   const std::array<QCheckBox*, 4>& arm, const std::array<QCheckBox*, 4>& disarm,
                   const std::vector<QCheckBox*>& events, const std::vector<QCheckBox*>& hidden) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);
    for (int n = 0; n < 16; ++n)
        grid->addWidget(inputs[n], n / 8, n % 8);
    for (int p = 0; p < 4; ++p) {
        grid->addWidget(arm[p], 2, 2 * p, 1, 2);
        grid->addWidget(disarm[p], 3, 2 * p, 1, 2);
    }
    int column = 0;
    for (QCheckBox* box : events) {
        const int span = column < 4 ? 3 : 2;
        grid->addWidget(box, 4, column, 1, span);
        column += span;
    }
    for (QCheckBox* box : hidden) {
        box->setParent(group);
        box->hide();
    }
    group->setLayout(grid);
}

} // namespace

int ConnectionPage::recordIndex(int pageIndex) {
    return pageIndex - pages::kConnectionFirst;
}

ConnectionPage::ConnectionPage(const UiTexts& texts, QWidget* parent)
    : Page(QStringLiteral("Panel5"), texts, parent) {
    auto* top = new QVBoxLayout(this);
    top->addWidget(makeTitle(QStringLiteral("Label74")));

    Label75 = form::label("Label75", "Номер");
    MaskEditPhone = make<MaskEdit>("MaskEditPhone", QStringLiteral("#99999999999999;1; "));
    Label161 = form::label("Label161", "принадлежит группе");
    ComboBoxGroupNum = make<SelectList>("ComboBoxGroupNum", schema::lists::groupNumbers());
    Label85 = form::label("Label85", "Приоритет транспорта");
    ComboBoxTransportPriority =
        make<SelectList>("ComboBoxTransportPriority", schema::lists::transportPriorities());
    Label32 = form::label("Label32", "Реакция на входящий вызов");
    // The designed list has a fourth item, "Отбить и изменить режим
    // (ОХРАНА/НАБЛЮДЕНИЕ)", which the controller does not offer here: only the
    // first three are kept.
    ComboBoxIncomungCallAction =
        make<SelectList>("ComboBoxIncomungCallAction", schema::lists::incomingCallActions());

    GroupBoxInCallToOutsAction = form::group("GroupBoxInCallToOutsAction",
                                             " Воздействие на реле/выходы при входящем вызове ");
    ComboBoxICToOUOutN = make<SelectList>("ComboBoxICToOUOutN", texts.OutputNames);
    ComboBoxICToOUScnN = make<SelectList>("ComboBoxICToOUScnN", schema::lists::outputActions());
    auto* inCall = new QHBoxLayout(GroupBoxInCallToOutsAction);
    inCall->addWidget(ComboBoxICToOUOutN, 1);
    inCall->addWidget(ComboBoxICToOUScnN, 1);
    inCall->addStretch(1);

    auto* head = new QGridLayout;
    head->setColumnStretch(3, 1);
    head->addWidget(Label75, 0, 0);
    MaskEditPhone->setFixedWidth(form::textWidth(MaskEditPhone, 17));
    auto* phoneRow = new QHBoxLayout;
    phoneRow->addWidget(MaskEditPhone);
    phoneRow->addSpacing(12);
    phoneRow->addWidget(Label161);
    phoneRow->addWidget(ComboBoxGroupNum);
    phoneRow->addStretch();
    head->addLayout(phoneRow, 0, 1, 1, 3);
    head->addWidget(Label85, 1, 0);
    head->addWidget(ComboBoxTransportPriority, 1, 1, 1, 3);
    head->addWidget(Label32, 2, 0);
    head->addWidget(ComboBoxIncomungCallAction, 2, 1, 1, 3);
    top->addLayout(head);
    top->addWidget(GroupBoxInCallToOutsAction);

    buildVoiceGroup();
    buildSmsGroup();
    top->addWidget(GroupBoxConSharD);
    top->addWidget(GroupBoxConSharS);
    top->addStretch();

    // Hidden in the window design; the page entry shows them.
    shownOnEntry_ = {Label85,
                     ComboBoxTransportPriority,
                     GroupBoxInCallToOutsAction,
                     LabelConnType,
                     ComboBoxConnectionType,
                     CheckBoxJointUse,
                     CheckBoxMaskSProfile};
    for (int n = 4; n < 16; ++n) {
        shownOnEntry_.push_back(CheckBoxMaskDInput[n]);
        shownOnEntry_.push_back(CheckBoxMaskSInput[n]);
    }
    for (int p = 1; p < 4; ++p)
        for (QCheckBox* box : {CheckBoxMaskDArm[p], CheckBoxMaskDDisarm[p], CheckBoxMaskSArm[p],
                               CheckBoxMaskSDisarm[p]})
            shownOnEntry_.push_back(box);
    for (QWidget* w : shownOnEntry_)
        w->hide();

    connect(ComboBoxIncomungCallAction, &QComboBox::activated, this,
            &ConnectionPage::ComboBoxIncomungCallActionChange);
    connect(ComboBoxTransportPriority, &QComboBox::activated, this,
            &ConnectionPage::ComboBoxIncomungCallActionChange);
    connect(ComboBoxConnectionType, &QComboBox::activated, this,
            &ConnectionPage::ComboBoxConnectionTypeChange);
    // `clicked` comes from the user only: loading and the rule itself never
    // run the rule.
    for (QCheckBox* box : voiceOrder_)
        if (box != CheckBoxMaskDGPS)
            connect(box, &QCheckBox::clicked, this, [this, box] { CheckBoxMaskDInput1Click(box); });

    bindFields();
}

void ConnectionPage::bindFields() {
    namespace c = schema::connections;
    fields_.bind(MaskEditPhone, c::phone);
    fields_.bind(ComboBoxTransportPriority, c::transportPriority);
    fields_.bind(ComboBoxGroupNum, c::group);
    fields_.bind(ComboBoxDialTranspWaitTime, c::voiceDeliveryTime);
    fields_.bind(ComboBoxIncomungCallAction, c::incomingCallAction);
    fields_.bind(ComboBoxICToOUOutN, c::incomingCallOutput);
    fields_.bind(ComboBoxICToOUScnN, c::incomingCallOutputAction);
    fields_.bind(CheckBoxNotACK, c::rejectedIsDelivered);
    fields_.bind(CheckBoxCallEn, c::voiceEnabled);
    fields_.bind(ComboBoxOnLineTime, c::onLineTime);
    fields_.bind(ComboBoxConnectionType, c::connectionType);
    fields_.bind(CheckBoxMaskDInput, c::voiceInputs);
    fields_.bindEach(CheckBoxMaskDArm, c::voiceArm);
    fields_.bindEach(CheckBoxMaskDDisarm, c::voiceDisarm);
    fields_.bind(CheckBoxMaskCRestrictedArm, c::voiceProtection);
    fields_.bind(CheckBoxMaskDPower, c::voiceSystemEvents);
    fields_.bind(CheckBoxMaskDTest, c::voiceTest);
    fields_.bind(CheckBoxMaskDGPS, c::voiceGps);
    fields_.bind(ComboBoxSMSTranspWaitTime, c::smsDeliveryTime);
    fields_.bind(ComboBoxLang, c::messageProtocol);
    fields_.bind(ComboBoxUserId, c::userId);
    fields_.bind(CheckBoxDebugMode, c::debugMode);
    fields_.bind(CheckBoxSMSEn, c::smsEnabled);
    fields_.bind(CheckBoxJointUse, c::jointUse);
    fields_.bind(CheckBoxMaskSInput, c::smsInputs);
    fields_.bindEach(CheckBoxMaskSArm, c::smsArm);
    fields_.bindEach(CheckBoxMaskSDisarm, c::smsDisarm);
    fields_.bind(CheckBoxMaskSRestrictedArm, c::smsProtection);
    fields_.bind(CheckBoxMaskSPower, c::smsSystemEvents);
    fields_.bind(CheckBoxMaskSTest, c::smsTest);
    fields_.bind(CheckBoxMaskSGPS, c::smsGps);
    fields_.bind(CheckBoxMaskSProfile, c::smsProfile);
}

ConnectionPage::~ConnectionPage() = default;

void ConnectionPage::buildVoiceGroup() {
    GroupBoxConSharD =
        form::group("GroupBoxConSharD", " Голосовое оповещение или вызов типа DATA ");
    CheckBoxCallEn = make<QCheckBox>("CheckBoxCallEn", QStringLiteral("Разрешено"));
    ComboBoxDialTranspWaitTime =
        make<SelectList>("ComboBoxDialTranspWaitTime", schema::lists::minutes16());
    ComboBoxOnLineTime = make<SelectList>("ComboBoxOnLineTime", schema::lists::onLineTimes());
    CheckBoxNotACK =
        make<QCheckBox>("CheckBoxNotACK",
                        QStringLiteral("Отбой вызова, без соединения, считать успешной доставкой"));
    LabelConnType = form::label("LabelConnType", "Тип соединения");
    ComboBoxConnectionType =
        make<SelectList>("ComboBoxConnectionType", schema::lists::connectionTypes());

    GroupBoxConDial =
        form::group("GroupBoxConDial", " Передавать сообщения от следующих источников ");
    // Created in the group's child order; the tags group the boxes that may be
    // on together under "Голосовое KX".
    const auto input = [this](int n) {
        auto* box = make<TriStateBox>(qPrintable(QStringLiteral("CheckBoxMaskDInput%1").arg(n)),
                                      QStringLiteral("Вх. %1").arg(n));
        box->setProperty(kTagProperty, 4);
        CheckBoxMaskDInput[n - 1] = box;
        voiceOrder_.push_back(box);
    };
    const auto other = [this](QCheckBox*& member, const QString& name, const QString& caption,
                              int tag) {
        member = taggedBox(name, caption, tag);
        voiceOrder_.push_back(member);
    };
    input(1);
    input(2);
    input(4);
    input(3);
    other(CheckBoxMaskDDisarm[0], numbered("CheckBoxMaskDDisarm", 1), "НАБЛЮДЕНИЕ 1", 2);
    other(CheckBoxMaskDPower, "CheckBoxMaskDPower", "Системные события", 4);
    other(CheckBoxMaskDArm[0], numbered("CheckBoxMaskDArm", 1), "ОХРАНА 1", 1);
    other(CheckBoxMaskDTest, "CheckBoxMaskDTest", "Тестовое / инфо. сообщения", 4);
    for (int n = 5; n <= 8; ++n)
        input(n);
    other(CheckBoxMaskCRestrictedArm, "CheckBoxMaskCRestrictedArm", "ЗАЩИТА", 3);
    for (int p = 2; p <= 4; ++p) {
        other(CheckBoxMaskDArm[p - 1], numbered("CheckBoxMaskDArm", p),
              QStringLiteral("ОХРАНА %1").arg(p), 2 * p + 1);
        other(CheckBoxMaskDDisarm[p - 1], numbered("CheckBoxMaskDDisarm", p),
              QStringLiteral("НАБЛЮДЕНИЕ %1").arg(p), 2 * p + 2);
    }
    other(CheckBoxMaskDGPS, "CheckBoxMaskDGPS", "GPS", 0);
    for (int n : {9, 10, 12, 11, 13, 14, 15, 16})
        input(n);
    for (QCheckBox* box : voiceOrder_)
        box->setParent(GroupBoxConDial);
    layOutSources(GroupBoxConDial, CheckBoxMaskDInput, CheckBoxMaskDArm, CheckBoxMaskDDisarm,
                  {CheckBoxMaskDPower, CheckBoxMaskDTest},
                  {CheckBoxMaskCRestrictedArm, CheckBoxMaskDGPS});

    auto* grid = new QGridLayout;
    grid->addWidget(CheckBoxCallEn, 0, 0, 1, 2);
    grid->addWidget(LabelConnType, 0, 2);
    grid->addWidget(ComboBoxConnectionType, 0, 3);
    grid->addWidget(form::label("Label77", "Снять данные с передачи, если не переданны за", true),
                    1, 0);
    grid->addWidget(ComboBoxDialTranspWaitTime, 1, 1);
    grid->addWidget(
        form::label("Label81", "Продолжительность исходящего голосового соединения", true), 1, 2);
    grid->addWidget(ComboBoxOnLineTime, 1, 3);
    grid->addWidget(CheckBoxNotACK, 2, 0, 1, 4);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    auto* box = new QVBoxLayout(GroupBoxConSharD);
    box->addLayout(grid);
    box->addWidget(GroupBoxConDial);
}

void ConnectionPage::buildSmsGroup() {
    GroupBoxConSharS = form::group("GroupBoxConSharS", " SMS ");
    CheckBoxSMSEn = make<QCheckBox>("CheckBoxSMSEn", QStringLiteral("Разрешено"));
    ComboBoxSMSTranspWaitTime =
        make<SelectList>("ComboBoxSMSTranspWaitTime", schema::lists::minutes16());
    LabelProtocolAlias = form::label("LabelProtocolAlias", "Протокол обмена");
    // Two designed languages, then the two message protocols of other systems.
    ComboBoxLang = make<SelectList>("ComboBoxLang", schema::lists::messageProtocols());
    ComboBoxUserId = make<SelectList>("ComboBoxUserId", schema::lists::userIds());
    CheckBoxDebugMode = make<QCheckBox>("CheckBoxDebugMode",
                                        QStringLiteral("Контроль ошибок управляющих сообщений"));
    CheckBoxJointUse = make<QCheckBox>("CheckBoxJointUse",
                                       QStringLiteral("Режим управления подчиненным контроллером"));

    GroupBoxConSMS =
        form::group("GroupBoxConSMS", " Передавать сообщения от следующих источников ");
    for (int n = 1; n <= 16; ++n)
        CheckBoxMaskSInput[n - 1] =
            make<TriStateBox>(qPrintable(QStringLiteral("CheckBoxMaskSInput%1").arg(n)),
                              QStringLiteral("Вх. %1").arg(n));
    for (int p = 1; p <= 4; ++p) {
        CheckBoxMaskSArm[p - 1] = make<QCheckBox>(qPrintable(numbered("CheckBoxMaskSArm", p)),
                                                  QStringLiteral("ОХРАНА %1").arg(p));
        CheckBoxMaskSDisarm[p - 1] = make<QCheckBox>(qPrintable(numbered("CheckBoxMaskSDisarm", p)),
                                                     QStringLiteral("НАБЛЮДЕНИЕ %1").arg(p));
    }
    CheckBoxMaskSRestrictedArm =
        make<QCheckBox>("CheckBoxMaskSRestrictedArm", QStringLiteral("ЗАЩИТА"));
    CheckBoxMaskSPower = make<QCheckBox>("CheckBoxMaskSPower", QStringLiteral("Системные события"));
    CheckBoxMaskSTest =
        make<QCheckBox>("CheckBoxMaskSTest", QStringLiteral("Тестовое / инфо. сообщения"));
    CheckBoxMaskSGPS = make<QCheckBox>("CheckBoxMaskSGPS", QStringLiteral("GPS"));
    CheckBoxMaskSProfile = make<QCheckBox>("CheckBoxMaskSProfile", QStringLiteral("Профиль"));
    layOutSources(GroupBoxConSMS, CheckBoxMaskSInput, CheckBoxMaskSArm, CheckBoxMaskSDisarm,
                  {CheckBoxMaskSPower, CheckBoxMaskSTest, CheckBoxMaskSProfile},
                  {CheckBoxMaskSRestrictedArm, CheckBoxMaskSGPS});

    auto* grid = new QGridLayout;
    grid->addWidget(CheckBoxSMSEn, 0, 0, 1, 2);
    grid->addWidget(form::label("Label67", "В сообщении передавать", true), 0, 2);
    grid->addWidget(ComboBoxUserId, 0, 3);
    grid->addWidget(form::label("Label78", "Снять данные с передачи, если не переданны за", true),
                    1, 0);
    grid->addWidget(ComboBoxSMSTranspWaitTime, 1, 1);
    grid->addWidget(LabelProtocolAlias, 1, 2);
    grid->addWidget(ComboBoxLang, 1, 3);
    grid->addWidget(CheckBoxDebugMode, 2, 0, 1, 2);
    grid->addWidget(CheckBoxJointUse, 2, 2, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    auto* box = new QVBoxLayout(GroupBoxConSharS);
    box->addLayout(grid);
    box->addWidget(GroupBoxConSMS);
}

int ConnectionPage::voiceTag(const QCheckBox* box) {
    return box->property(kTagProperty).toInt();
}

void ConnectionPage::prepare(int pageIndex) {
    (void)pageIndex;
    for (QWidget* w : shownOnEntry_)
        w->show();
    GroupBoxConSharD->setTitle(QStringLiteral(" Голосовое оповещение или вызов типа DATA "));
    LabelProtocolAlias->setText(QStringLiteral("Протокол обмена"));
}

void ConnectionPage::storePage(ConfigImage& image, int pageIndex) {
    fields_.store(image, recordIndex(pageIndex));
}

void ConnectionPage::loadPage(ConfigImage& image, int pageIndex) {
    fields_.load(image, recordIndex(pageIndex));
    ComboBoxIncomungCallAction->setToolTip(ComboBoxIncomungCallAction->currentText());
}

void ConnectionPage::ComboBoxIncomungCallActionChange() {
    ComboBoxIncomungCallAction->setToolTip(ComboBoxIncomungCallAction->currentText());
}

void ConnectionPage::applyExclusivity(QCheckBox* box) {
    const int tag = voiceTag(box);
    for (QCheckBox* other : voiceOrder_)
        if (other != box && voiceTag(other) != tag)
            other->setCheckState(Qt::Unchecked);
}

void ConnectionPage::CheckBoxMaskDInput1Click(QCheckBox* box) {
    if (ComboBoxConnectionType->currentIndex() == kVoiceKx)
        applyExclusivity(box);
}

void ConnectionPage::ComboBoxConnectionTypeChange() {
    if (ComboBoxConnectionType->currentIndex() != kVoiceKx)
        return;
    for (QCheckBox* box : voiceOrder_) {
        if (box->checkState() != Qt::Unchecked) {
            box->setFocus();
            applyExclusivity(box);
            break;
        }
    }
    CheckBoxNotACK->setChecked(true);
}
