/*
 * Declares the schema of the connection settings as five record types with absolute bases: common
 * at 12, eight connections at 68, balance at 2820, gprs at 2852 and three servers at 2940. Each
 * field inside them gives an offset relative to its record, a bit range or byte size, a codec and,
 * for lists, an item table. Records that use perRecord map record n to page first + n through
 * firstPageOf. A second namespace describes the system parameters at 5304. kRecords and kFields
 * are the tables the schema code reads.
 */
#pragma once
// Fields of the connection pages: the common connection settings and the
// balance check (page 1), connections 1..8 (pages 2..9), the GPRS settings
// (page 10), servers 1..3 (pages 11..13); and the system parameters of page 55,
// which lie outside the settings block.
#include "config/schema/page_numbers.h"
#include "config/schema/schema.h"

namespace schema::connections {

// Bytes 12..67. Record bytes 3..7 (image 15..19) have no field here; block::unused15 covers them,
// just as block::tag and block::unused9 cover bytes 0..11 before this record.
inline constexpr Record common{.name = "common",
                               .base = 12,
                               .size = 56,
                               .pages = onPage(pages::kConnectionCommon),
                               .caption = QT_TRANSLATE_NOOP("texts", "Общие параметры соединений")};
// Bytes 2820..2840. The gap at 2818..2819 before it and byte 2841 after it are fields of the block
// record.
inline constexpr Record balance{.name = "balance",
                                .base = 2820,
                                .size = 21,
                                .pages = onPage(pages::kConnectionCommon),
                                .caption = QT_TRANSLATE_NOOP("texts", "Контроль баланса")};
// Connection n starts at 68 + 36 * n, so the records fill 68..355. The third connection (n = 2)
// begins at 140 and is edited on page kConnectionFirst + 2.
inline constexpr Record connection{.name = "connection",
                                   .base = 68,
                                   .size = 36,
                                   .count = 8,
                                   .pages = perRecord(pages::kConnectionFirst),
                                   .caption = QT_TRANSLATE_NOOP("texts", "Соединение")};
// Bytes 2852..2937. Byte 2851 before it is block::unused2851, and 2938..2939 after it are
// block::unused2938.
inline constexpr Record gprs{.name = "gprs",
                             .base = 2852,
                             .size = 86,
                             .pages = onPage(pages::kGprsCommon),
                             .caption = QT_TRANSLATE_NOOP("texts", "Общие параметры GPRS")};
// Three 44-byte records at 2940..3071. They end exactly where block::reserved3072 begins.
inline constexpr Record server{.name = "server",
                               .base = 2940,
                               .size = 44,
                               .count = 3,
                               .pages = perRecord(pages::kServerFirst),
                               .caption = QT_TRANSLATE_NOOP("texts", "Сервер")};

// Page 1: byte 12..14, the passwords, PIN and SMS centre at 20..67.
inline constexpr Field callPause{
    .record = &common,
    .name = "callPause",
    .offset = 0,
    .codec = Codec::List,
    .lo = 0,
    .hi = 2,
    .caption = QT_TRANSLATE_NOOP("texts",
                                 "Пауза между окончанием одного соединения и началом нового, Сек."),
    .items = lists::callPauses};
// Byte 12 is shared by five fields: callPause in bits 0..2, three one-bit flags in bits 3, 4 and
// 5, and dialPriority in bits 6..7.
inline constexpr Field acknowledge{
    .record = &common,
    .name = "acknowledge",
    .offset = 0,
    .codec = Codec::Bit,
    .lo = 3,
    .hi = 3,
    .caption = QT_TRANSLATE_NOOP("texts", "Всегда подтверждать выполнение SMS команды")};
// Bit 4 of byte 12.
inline constexpr Field smsControlOnlyList{
    .record = &common,
    .name = "smsControlOnlyList",
    .offset = 0,
    .codec = Codec::Bit,
    .lo = 4,
    .hi = 4,
    .caption = QT_TRANSLATE_NOOP("texts", "SMS управление только с телефонов из списка")};
// Bit 5 of byte 12.
inline constexpr Field dtmfControlOnlyList{
    .record = &common,
    .name = "dtmfControlOnlyList",
    .offset = 0,
    .codec = Codec::Bit,
    .lo = 5,
    .hi = 5,
    .caption = QT_TRANSLATE_NOOP("texts", "DTMF управление только с телефонов из списка")};
// The two top bits of byte 12 give four stored values, which index lists::dialPriorities.
inline constexpr Field dialPriority{
    .record = &common,
    .name = "dialPriority",
    .offset = 0,
    .codec = Codec::List,
    .lo = 6,
    .hi = 7,
    .caption =
        QT_TRANSLATE_NOOP("texts", "Принцип чередования соединений при голосовом оповещении"),
    .items = lists::dialPriorities};
// Bits 0..3 of byte 13 give up to 16 stored values, which index lists::outdatedMsgTimes.
inline constexpr Field outdatedMsgTime{
    .record = &common,
    .name = "outdatedMsgTime",
    .offset = 1,
    .codec = Codec::List,
    .lo = 0,
    .hi = 3,
    .caption = QT_TRANSLATE_NOOP(
        "texts",
        "SMS команды полученные позднее указанного времени, с момента отправки, не выполнять"),
    .items = lists::outdatedMsgTimes};
// Bit 4 of byte 13 gives a two-way choice from lists::dataProtocols.
inline constexpr Field dataProtocol{
    .record = &common,
    .name = "dataProtocol",
    .offset = 1,
    .codec = Codec::List,
    .lo = 4,
    .hi = 4,
    .caption = QT_TRANSLATE_NOOP("texts", "Тип модемного соединения для исходящих вызовов"),
    .items = lists::dataProtocols};
// Bits 5..7 of byte 13.
inline constexpr Field unused13{
    .record = &common, .name = "unused13", .offset = 1, .codec = Codec::Reserved, .lo = 5, .hi = 7};
// Byte 14, limited to 1..247, the range of Modbus device addresses. 0 and 248..255 fall outside
// min and max.
inline constexpr Field modbusAddress{
    .record = &common,
    .name = "modbusAddress",
    .offset = 2,
    .codec = Codec::Unsigned,
    .caption = QT_TRANSLATE_NOOP("texts", "Адрес устройства в сети Modbus"),
    .min = 1,
    .max = 247};
// Nine bytes at 20..28, the same span as layout::kAdminPasswordOffset and kAdminPasswordSize.
// differences() reads secret: when two different stored passwords read as the same text, it
// appends only a marker instead of their bytes.
inline constexpr Field systemPassword{
    .record = &common,
    .name = "systemPassword",
    .offset = 8,
    .codec = Codec::Text,
    .size = 9,
    .caption = QT_TRANSLATE_NOOP("texts", "Административный пароль и пароль защиты конфигурации"),
    .text = TextRule{TextCopy::Padded, Trim::Both},
    .secret = true};
// Offset 17 is image bytes 29..37, directly after the password.
inline constexpr Field pin{.record = &common,
                           .name = "pin",
                           .offset = 17,
                           .codec = Codec::Text,
                           .size = 9,
                           .caption = QT_TRANSLATE_NOOP("texts", "PIN код"),
                           .text = TextRule{TextCopy::Padded, Trim::Both}};
// Five bytes at 38..42.
inline constexpr Field dtmfPassword{
    .record = &common,
    .name = "dtmfPassword",
    .offset = 26,
    .codec = Codec::Text,
    .size = 5,
    .caption = QT_TRANSLATE_NOOP("texts", "Пароль доступа для DTMF управления"),
    .text = TextRule{TextCopy::Padded, Trim::Both}};
// Nine bytes at 43..51.
inline constexpr Field smsPassword{
    .record = &common,
    .name = "smsPassword",
    .offset = 31,
    .codec = Codec::Text,
    .size = 9,
    .caption = QT_TRANSLATE_NOOP("texts", "Пароль доступа для SMS управления"),
    .text = TextRule{TextCopy::Padded, Trim::Both}};
// Sixteen bytes at 52..67 reach the end of the record. This field and connection::phone are the
// only fields here whose TextRule sets a third member, true.
inline constexpr Field smsCentre{.record = &common,
                                 .name = "smsCentre",
                                 .offset = 40,
                                 .codec = Codec::Text,
                                 .size = 16,
                                 .caption = QT_TRANSLATE_NOOP("texts", "Номер телефона SMS центра"),
                                 .text = TextRule{TextCopy::Padded, Trim::Both, true}};

// Page 1: the balance check at 2820..2840. The key word keeps its trailing blanks.
inline constexpr Field balanceRequest{.record = &balance,
                                      .name = "request",
                                      .offset = 0,
                                      .codec = Codec::Text,
                                      .size = 9,
                                      .caption = QT_TRANSLATE_NOOP("texts", "USSD команда запроса"),
                                      .text = TextRule{TextCopy::Padded, Trim::Both}};
// Bytes 2829..2837. Every other padded text here trims both ends.
inline constexpr Field balanceKeyWord{
    .record = &balance,
    .name = "keyWord",
    .offset = 9,
    .codec = Codec::Text,
    .size = 9,
    .caption = QT_TRANSLATE_NOOP("texts", "Ключевое слово для идентификации сообщения о балансе"),
    .text = TextRule{TextCopy::Padded, Trim::Leading}};
// Bytes 2838..2839, the full range of an unsigned 16-bit value.
inline constexpr Field balanceMinimum{
    .record = &balance,
    .name = "minimum",
    .offset = 18,
    .codec = Codec::Unsigned,
    .size = 2,
    .caption = QT_TRANSLATE_NOOP(
        "texts", "Формировать оповещение при значении равном или меньше (0 - 65535)"),
    .min = 0,
    .max = 65535};
// Byte 2840, the last byte of the balance record.
inline constexpr Field balancePeriod{
    .record = &balance,
    .name = "period",
    .offset = 20,
    .codec = Codec::Unsigned,
    .caption = QT_TRANSLATE_NOOP("texts", "Период запроса информации о балансе в часах (0 - 255)"),
    .min = 0,
    .max = 255,
    .unit = QT_TRANSLATE_NOOP("texts", "ч")};

// Pages 2..9: one connection record each.
inline constexpr Field phone{.record = &connection,
                             .name = "phone",
                             .offset = 0,
                             .codec = Codec::Text,
                             .size = 16,
                             .caption = QT_TRANSLATE_NOOP("texts", "Номер"),
                             .text = TextRule{TextCopy::Padded, Trim::Both, true}};
// Byte 16 of each connection packs transportPriority in bits 0..1, group in bits 2..5 and unused16
// in bits 6..7.
inline constexpr Field transportPriority{.record = &connection,
                                         .name = "transportPriority",
                                         .offset = 16,
                                         .codec = Codec::List,
                                         .lo = 0,
                                         .hi = 1,
                                         .caption =
                                             QT_TRANSLATE_NOOP("texts", "Приоритет транспорта"),
                                         .items = lists::transportPriorities};
// Four bits allow up to 16 stored values. defaults::WriteConnections stores n for connection n +
// 1, so connection 5 stores 4.
inline constexpr Field group{.record = &connection,
                             .name = "group",
                             .offset = 16,
                             .codec = Codec::List,
                             .lo = 2,
                             .hi = 5,
                             .caption = QT_TRANSLATE_NOOP("texts", "принадлежит группе"),
                             .items = lists::groupNumbers};
// Bits 6..7 of byte 16.
inline constexpr Field unused16{.record = &connection,
                                .name = "unused16",
                                .offset = 16,
                                .codec = Codec::Reserved,
                                .lo = 6,
                                .hi = 7};
// Bits 0..3 of byte 17 index lists::minutes16. The default stores 9, which the defaults describe
// as 10 minutes.
inline constexpr Field voiceDeliveryTime{
    .record = &connection,
    .name = "voiceDeliveryTime",
    .offset = 17,
    .codec = Codec::List,
    .lo = 0,
    .hi = 3,
    .caption =
        QT_TRANSLATE_NOOP("texts", "Голосовое: снять данные с передачи, если не переданны за"),
    .items = lists::minutes16};
// Bits 4..5 of byte 17.
inline constexpr Field incomingCallAction{
    .record = &connection,
    .name = "incomingCallAction",
    .offset = 17,
    .codec = Codec::List,
    .lo = 4,
    .hi = 5,
    .caption = QT_TRANSLATE_NOOP("texts", "Реакция на входящий вызов"),
    .items = lists::incomingCallActions};
// Bits 6..7 of byte 17.
inline constexpr Field unused17{.record = &connection,
                                .name = "unused17",
                                .offset = 17,
                                .codec = Codec::Reserved,
                                .lo = 6,
                                .hi = 7};
// Bits 0..2 of byte 18 give eight stored values, which index lists::outputNames.
inline constexpr Field incomingCallOutput{
    .record = &connection,
    .name = "incomingCallOutput",
    .offset = 18,
    .codec = Codec::List,
    .lo = 0,
    .hi = 2,
    .caption =
        QT_TRANSLATE_NOOP("texts", "Воздействие на реле/выходы при входящем вызове: реле/выход"),
    .items = lists::outputNames};
// Bits 3..7 of byte 18 index lists::outputActions, the same list that the scheduler's outputAction
// keeps in a whole byte.
inline constexpr Field incomingCallOutputAction{
    .record = &connection,
    .name = "incomingCallOutputAction",
    .offset = 18,
    .codec = Codec::List,
    .lo = 3,
    .hi = 7,
    .caption =
        QT_TRANSLATE_NOOP("texts", "Воздействие на реле/выходы при входящем вызове: действие"),
    .items = lists::outputActions};
// Byte 19 packs two flags in bits 0 and 1 and onLineTime in bits 2..7.
inline constexpr Field rejectedIsDelivered{
    .record = &connection,
    .name = "rejectedIsDelivered",
    .offset = 19,
    .codec = Codec::Bit,
    .lo = 0,
    .hi = 0,
    .caption =
        QT_TRANSLATE_NOOP("texts", "Отбой вызова, без соединения, считать успешной доставкой")};
// Bit 1 of byte 19.
inline constexpr Field voiceEnabled{
    .record = &connection,
    .name = "voiceEnabled",
    .offset = 19,
    .codec = Codec::Bit,
    .lo = 1,
    .hi = 1,
    .caption = QT_TRANSLATE_NOOP("texts", "Голосовое оповещение: разрешено")};
// Six bits give up to 64 stored values, which index lists::onLineTimes.
inline constexpr Field onLineTime{
    .record = &connection,
    .name = "onLineTime",
    .offset = 19,
    .codec = Codec::List,
    .lo = 2,
    .hi = 7,
    .caption = QT_TRANSLATE_NOOP("texts", "Продолжительность исходящего голосового соединения"),
    .items = lists::onLineTimes};
// Bits 0..1 of byte 20.
inline constexpr Field connectionType{.record = &connection,
                                      .name = "connectionType",
                                      .offset = 20,
                                      .codec = Codec::List,
                                      .lo = 0,
                                      .hi = 1,
                                      .caption = QT_TRANSLATE_NOOP("texts", "Тип соединения"),
                                      .items = lists::connectionTypes};
// Bits 2..7 of byte 20.
inline constexpr Field unused20{.record = &connection,
                                .name = "unused20",
                                .offset = 20,
                                .codec = Codec::Reserved,
                                .lo = 2,
                                .hi = 7};
// Byte 21, between the connection type and the voice input mask.
inline constexpr Field unused21{
    .record = &connection, .name = "unused21", .offset = 21, .codec = Codec::Reserved};
// Four bytes at 22..25 with the TriStateMask codec over lists::inputNumbers. The SMS mask (30..33)
// and the GPRS mask (76..79) have the same size, codec and list.
inline constexpr Field voiceInputs{
    .record = &connection,
    .name = "voiceInputs",
    .offset = 22,
    .codec = Codec::TriStateMask,
    .size = 4,
    .caption = QT_TRANSLATE_NOOP("texts", "Голосовое: передавать сообщения от входов"),
    .items = lists::inputNumbers};
// With count 4 this field has four elements, which firstPageOf and the differences list address by
// element. voiceDisarm starts at bit 4 of the same byte 26.
inline constexpr Field voiceArm{.record = &connection,
                                .name = "voiceArm",
                                .offset = 26,
                                .codec = Codec::Bit,
                                .lo = 0,
                                .hi = 0,
                                .count = 4,
                                .caption =
                                    QT_TRANSLATE_NOOP("texts", "Голосовое: ОХРАНА периметра"),
                                .items = lists::armNames};
// Bit 4 of byte 26, also with four elements.
inline constexpr Field voiceDisarm{
    .record = &connection,
    .name = "voiceDisarm",
    .offset = 26,
    .codec = Codec::Bit,
    .lo = 4,
    .hi = 4,
    .count = 4,
    .caption = QT_TRANSLATE_NOOP("texts", "Голосовое: НАБЛЮДЕНИЕ периметра"),
    .items = lists::disarmNames};
// Byte 27 holds four event flags in bits 0..3 (protection, system events, test/info and GPS).
// unused27 takes bits 4..7.
inline constexpr Field voiceProtection{.record = &connection,
                                       .name = "voiceProtection",
                                       .offset = 27,
                                       .codec = Codec::Bit,
                                       .lo = 0,
                                       .hi = 0,
                                       .caption = QT_TRANSLATE_NOOP("texts", "Голосовое: ЗАЩИТА")};
// Bit 1 of byte 27.
inline constexpr Field voiceSystemEvents{
    .record = &connection,
    .name = "voiceSystemEvents",
    .offset = 27,
    .codec = Codec::Bit,
    .lo = 1,
    .hi = 1,
    .caption = QT_TRANSLATE_NOOP("texts", "Голосовое: Системные события")};
// Bit 2 of byte 27.
inline constexpr Field voiceTest{
    .record = &connection,
    .name = "voiceTest",
    .offset = 27,
    .codec = Codec::Bit,
    .lo = 2,
    .hi = 2,
    .caption = QT_TRANSLATE_NOOP("texts", "Голосовое: Тестовое / инфо. сообщения")};
// Bit 3 of byte 27, the last voice event flag.
inline constexpr Field voiceGps{.record = &connection,
                                .name = "voiceGps",
                                .offset = 27,
                                .codec = Codec::Bit,
                                .lo = 3,
                                .hi = 3,
                                .caption = QT_TRANSLATE_NOOP("texts", "Голосовое: GPS")};
// Bits 4..7 of byte 27.
inline constexpr Field unused27{.record = &connection,
                                .name = "unused27",
                                .offset = 27,
                                .codec = Codec::Reserved,
                                .lo = 4,
                                .hi = 7};
// Bits 0..3 of byte 28 index lists::minutes16, the same list as voiceDeliveryTime. The default is
// again 9.
inline constexpr Field smsDeliveryTime{
    .record = &connection,
    .name = "smsDeliveryTime",
    .offset = 28,
    .codec = Codec::List,
    .lo = 0,
    .hi = 3,
    .caption = QT_TRANSLATE_NOOP("texts", "SMS: снять данные с передачи, если не переданны за"),
    .items = lists::minutes16};
// Bits 4..7 of byte 28.
inline constexpr Field unused28{.record = &connection,
                                .name = "unused28",
                                .offset = 28,
                                .codec = Codec::Reserved,
                                .lo = 4,
                                .hi = 7};
// Byte 29 packs messageProtocol in bits 0..1, userId in bit 2, three flags in bits 3..5 and
// unused29 in bits 6..7. The defaults set this field to 1 and userId to 1.
inline constexpr Field messageProtocol{.record = &connection,
                                       .name = "messageProtocol",
                                       .offset = 29,
                                       .codec = Codec::List,
                                       .lo = 0,
                                       .hi = 1,
                                       .caption = QT_TRANSLATE_NOOP("texts", "Протокол обмена"),
                                       .items = lists::messageProtocols};
// A one-bit list, so exactly two choices from lists::userIds.
inline constexpr Field userId{.record = &connection,
                              .name = "userId",
                              .offset = 29,
                              .codec = Codec::List,
                              .lo = 2,
                              .hi = 2,
                              .caption = QT_TRANSLATE_NOOP("texts", "В сообщении передавать"),
                              .items = lists::userIds};
// Bit 3 of byte 29.
inline constexpr Field debugMode{
    .record = &connection,
    .name = "debugMode",
    .offset = 29,
    .codec = Codec::Bit,
    .lo = 3,
    .hi = 3,
    .caption = QT_TRANSLATE_NOOP("texts", "Контроль ошибок управляющих сообщений")};
// Bit 4 of byte 29.
inline constexpr Field smsEnabled{.record = &connection,
                                  .name = "smsEnabled",
                                  .offset = 29,
                                  .codec = Codec::Bit,
                                  .lo = 4,
                                  .hi = 4,
                                  .caption = QT_TRANSLATE_NOOP("texts", "SMS: разрешено")};
// Bit 5 of byte 29.
inline constexpr Field jointUse{
    .record = &connection,
    .name = "jointUse",
    .offset = 29,
    .codec = Codec::Bit,
    .lo = 5,
    .hi = 5,
    .caption = QT_TRANSLATE_NOOP("texts", "Режим управления подчиненным контроллером")};
// Bits 6..7 of byte 29.
inline constexpr Field unused29{.record = &connection,
                                .name = "unused29",
                                .offset = 29,
                                .codec = Codec::Reserved,
                                .lo = 6,
                                .hi = 7};
// Four bytes at 30..33, laid out like voiceInputs.
inline constexpr Field smsInputs{
    .record = &connection,
    .name = "smsInputs",
    .offset = 30,
    .codec = Codec::TriStateMask,
    .size = 4,
    .caption = QT_TRANSLATE_NOOP("texts", "SMS: передавать сообщения от входов"),
    .items = lists::inputNumbers};
// Byte 34, four elements starting at bit 0, like voiceArm.
inline constexpr Field smsArm{.record = &connection,
                              .name = "smsArm",
                              .offset = 34,
                              .codec = Codec::Bit,
                              .lo = 0,
                              .hi = 0,
                              .count = 4,
                              .caption = QT_TRANSLATE_NOOP("texts", "SMS: ОХРАНА периметра"),
                              .items = lists::armNames};
// Four elements starting at bit 4 of byte 34.
inline constexpr Field smsDisarm{.record = &connection,
                                 .name = "smsDisarm",
                                 .offset = 34,
                                 .codec = Codec::Bit,
                                 .lo = 4,
                                 .hi = 4,
                                 .count = 4,
                                 .caption = QT_TRANSLATE_NOOP("texts", "SMS: НАБЛЮДЕНИЕ периметра"),
                                 .items = lists::disarmNames};
// Byte 35 holds five SMS event flags in bits 0..4. unused35 takes bits 5..7.
inline constexpr Field smsProtection{.record = &connection,
                                     .name = "smsProtection",
                                     .offset = 35,
                                     .codec = Codec::Bit,
                                     .lo = 0,
                                     .hi = 0,
                                     .caption = QT_TRANSLATE_NOOP("texts", "SMS: ЗАЩИТА")};
// Bit 1 of byte 35.
inline constexpr Field smsSystemEvents{.record = &connection,
                                       .name = "smsSystemEvents",
                                       .offset = 35,
                                       .codec = Codec::Bit,
                                       .lo = 1,
                                       .hi = 1,
                                       .caption =
                                           QT_TRANSLATE_NOOP("texts", "SMS: Системные события")};
// Bit 2 of byte 35.
inline constexpr Field smsTest{.record = &connection,
                               .name = "smsTest",
                               .offset = 35,
                               .codec = Codec::Bit,
                               .lo = 2,
                               .hi = 2,
                               .caption =
                                   QT_TRANSLATE_NOOP("texts", "SMS: Тестовое / инфо. сообщения")};
// Bit 3 of byte 35.
inline constexpr Field smsGps{.record = &connection,
                              .name = "smsGps",
                              .offset = 35,
                              .codec = Codec::Bit,
                              .lo = 3,
                              .hi = 3,
                              .caption = "SMS: GPS"};
// Bit 4. The SMS and GPRS event sets carry a profile flag, while the voice set ends with GPS in
// bit 3.
inline constexpr Field smsProfile{.record = &connection,
                                  .name = "smsProfile",
                                  .offset = 35,
                                  .codec = Codec::Bit,
                                  .lo = 4,
                                  .hi = 4,
                                  .caption = QT_TRANSLATE_NOOP("texts", "SMS: Профиль")};
// Bits 5..7 of byte 35, the last byte of the 36-byte connection record.
inline constexpr Field unused35{.record = &connection,
                                .name = "unused35",
                                .offset = 35,
                                .codec = Codec::Reserved,
                                .lo = 5,
                                .hi = 7};

// Page 10: access point, DNS servers, event sources, connection strategy.
inline constexpr Field apn{.record = &gprs,
                           .name = "apn",
                           .offset = 0,
                           .codec = Codec::Text,
                           .size = 33,
                           .caption = QT_TRANSLATE_NOOP("texts", "Имя APN"),
                           .text = TextRule{TextCopy::Bounded, Trim::None}};
// Bytes 2885..2901, copied bounded and untrimmed like the APN at 2852..2884. The defaults put
// their login text here.
inline constexpr Field apnLogin{.record = &gprs,
                                .name = "apnLogin",
                                .offset = 33,
                                .codec = Codec::Text,
                                .size = 17,
                                .caption = QT_TRANSLATE_NOOP("texts", "Логин"),
                                .text = TextRule{TextCopy::Bounded, Trim::None}};
// Bytes 2902..2918.
inline constexpr Field apnPassword{.record = &gprs,
                                   .name = "apnPassword",
                                   .offset = 50,
                                   .codec = Codec::Text,
                                   .size = 17,
                                   .caption = QT_TRANSLATE_NOOP("texts", "Пароль"),
                                   .text = TextRule{TextCopy::Bounded, Trim::None}};
// Offset 67 is image byte 2919; the schema name uses the image address.
inline constexpr Field unused2919{
    .record = &gprs, .name = "unused2919", .offset = 67, .codec = Codec::Reserved};
// Bytes 2920..2923.
inline constexpr Field dns1{.record = &gprs,
                            .name = "dns1",
                            .offset = 68,
                            .codec = Codec::Ipv4,
                            .size = 4,
                            .caption = QT_TRANSLATE_NOOP("texts", "Адрес первичного DNS сервера")};
// Bytes 2924..2927.
inline constexpr Field dns2{.record = &gprs,
                            .name = "dns2",
                            .offset = 72,
                            .codec = Codec::Ipv4,
                            .size = 4,
                            .caption = QT_TRANSLATE_NOOP("texts", "Адрес вторичного DNS сервера")};
// Bytes 2928..2931, laid out like the voice and SMS input masks.
inline constexpr Field gprsInputs{
    .record = &gprs,
    .name = "inputs",
    .offset = 76,
    .codec = Codec::TriStateMask,
    .size = 4,
    .caption = QT_TRANSLATE_NOOP("texts", "GPRS: передавать сообщения от входов"),
    .items = lists::inputNumbers};
// Byte 2932, four elements starting at bit 0.
inline constexpr Field gprsArm{.record = &gprs,
                               .name = "arm",
                               .offset = 80,
                               .codec = Codec::Bit,
                               .lo = 0,
                               .hi = 0,
                               .count = 4,
                               .caption = QT_TRANSLATE_NOOP("texts", "GPRS: ОХРАНА периметра"),
                               .items = lists::armNames};
// Four elements starting at bit 4 of byte 2932.
inline constexpr Field gprsDisarm{.record = &gprs,
                                  .name = "disarm",
                                  .offset = 80,
                                  .codec = Codec::Bit,
                                  .lo = 4,
                                  .hi = 4,
                                  .count = 4,
                                  .caption =
                                      QT_TRANSLATE_NOOP("texts", "GPRS: НАБЛЮДЕНИЕ периметра"),
                                  .items = lists::disarmNames};
// Byte 2933. Unlike the voice and SMS sets, bit 3 (GPS there) is reserved here, and bit 4 holds
// the profile flag.
inline constexpr Field gprsProtection{.record = &gprs,
                                      .name = "protection",
                                      .offset = 81,
                                      .codec = Codec::Bit,
                                      .lo = 0,
                                      .hi = 0,
                                      .caption = QT_TRANSLATE_NOOP("texts", "GPRS: ЗАЩИТА")};
// Bit 1 of byte 2933.
inline constexpr Field gprsSystemEvents{.record = &gprs,
                                        .name = "systemEvents",
                                        .offset = 81,
                                        .codec = Codec::Bit,
                                        .lo = 1,
                                        .hi = 1,
                                        .caption =
                                            QT_TRANSLATE_NOOP("texts", "GPRS: Системные события")};
// Bit 2 of byte 2933.
inline constexpr Field gprsTest{.record = &gprs,
                                .name = "test",
                                .offset = 81,
                                .codec = Codec::Bit,
                                .lo = 2,
                                .hi = 2,
                                .caption =
                                    QT_TRANSLATE_NOOP("texts", "GPRS: Тестовое / инфо. сообщения")};
// Bit 3 of byte 2933, where the other event sets keep GPS.
inline constexpr Field unused2933bit3{.record = &gprs,
                                      .name = "unused2933bit3",
                                      .offset = 81,
                                      .codec = Codec::Reserved,
                                      .lo = 3,
                                      .hi = 3};
// Bit 4 of byte 2933.
inline constexpr Field gprsProfile{.record = &gprs,
                                   .name = "profile",
                                   .offset = 81,
                                   .codec = Codec::Bit,
                                   .lo = 4,
                                   .hi = 4,
                                   .caption = QT_TRANSLATE_NOOP("texts", "GPRS: Профиль")};
// Bits 5..7 of byte 2933.
inline constexpr Field unused2933{.record = &gprs,
                                  .name = "unused2933",
                                  .offset = 81,
                                  .codec = Codec::Reserved,
                                  .lo = 5,
                                  .hi = 7};
// 255 = always connected, 0 = on event, 1..252 = periodically every 5 * value minutes.
inline constexpr Field strategy{
    .record = &gprs,
    .name = "strategy",
    .offset = 82,
    .codec = Codec::Unsigned,
    .caption = QT_TRANSLATE_NOOP(
        "texts",
        "Стратегия подключения к серверу (255 - всегда, 0 - по событию, иначе период в 5 Мин.)"),
    .min = 0,
    .max = 255};
// Bits 0..2 of byte 2935. A Biased map separates the stored value from the list index by the bias,
// as timeZone does: there list index 12 is stored as offset 0.
inline constexpr Field connectingTries{
    .record = &gprs,
    .name = "connectingTries",
    .offset = 83,
    .codec = Codec::List,
    .lo = 0,
    .hi = 2,
    .caption = QT_TRANSLATE_NOOP("texts", "Количество попыток подключения"),
    .items = lists::connectingTries,
    .map = {MapKind::Biased, 1}};
// Bits 3..7 of byte 2935 use the same bias of 1 as connectingTries.
inline constexpr Field pingPeriod{.record = &gprs,
                                  .name = "pingPeriod",
                                  .offset = 83,
                                  .codec = Codec::List,
                                  .lo = 3,
                                  .hi = 7,
                                  .caption =
                                      QT_TRANSLATE_NOOP("texts", "Период PINGа, [1:30] Мин."),
                                  .items = lists::pingPeriods,
                                  .map = {MapKind::Biased, 1}};
// Byte 2936, counted in 5-minute units according to its caption and limited to 1..252. The default
// 3 is the 15-minute pause.
inline constexpr Field blockTime{
    .record = &gprs,
    .name = "blockTime",
    .offset = 84,
    .codec = Codec::Unsigned,
    .caption = QT_TRANSLATE_NOOP(
        "texts", "При недоступности сервера, прекратить попытки подключения на время (в 5 Мин.)"),
    .min = 1,
    .max = 252};
// Bits 0..4 of byte 2937 index lists::onlineTimes. The default stores 3.
inline constexpr Field onlineTime{
    .record = &gprs,
    .name = "onlineTime",
    .offset = 85,
    .codec = Codec::List,
    .lo = 0,
    .hi = 4,
    .caption = QT_TRANSLATE_NOOP("texts", "Длительность соединения, [0:30] Мин."),
    .items = lists::onlineTimes};
// Bits 5..7 of byte 2937, the last byte of the gprs record.
inline constexpr Field unused2937{.record = &gprs,
                                  .name = "unused2937",
                                  .offset = 85,
                                  .codec = Codec::Reserved,
                                  .lo = 5,
                                  .hi = 7};

// Pages 11..13. The address is IPv4 in +0..+3 for address type 0 (the other
// bytes keep their contents) and a domain name by bounded copy for type 1.
inline constexpr Field addressType{.record = &server,
                                   .name = "addressType",
                                   .offset = 38,
                                   .codec = Codec::List,
                                   .lo = 0,
                                   .hi = 0,
                                   .caption = QT_TRANSLATE_NOOP("texts", "Тип адреса"),
                                   .items = lists::addressTypes};
// Bytes 0..33 of each server. It is declared after addressType because it takes that field's
// address in ipv4Unless, which ties how these bytes are read to addressType's bit.
inline constexpr Field address{.record = &server,
                               .name = "address",
                               .offset = 0,
                               .codec = Codec::Text,
                               .size = 34,
                               .caption = QT_TRANSLATE_NOOP("texts", "Адрес сервера"),
                               .text = TextRule{TextCopy::Bounded, Trim::None},
                               .ipv4Unless = &addressType};
// Bytes 34..35 of each server.
inline constexpr Field unused34{
    .record = &server, .name = "unused34", .offset = 34, .codec = Codec::Reserved, .size = 2};
// Bytes 36..37, the full range of an unsigned 16-bit value.
inline constexpr Field port{.record = &server,
                            .name = "port",
                            .offset = 36,
                            .codec = Codec::Unsigned,
                            .size = 2,
                            .caption = QT_TRANSLATE_NOOP("texts", "Порт"),
                            .min = 0,
                            .max = 65535};
// Bits 1..7 of byte 38, beside addressType in bit 0.
inline constexpr Field unused38{.record = &server,
                                .name = "unused38",
                                .offset = 38,
                                .codec = Codec::Reserved,
                                .lo = 1,
                                .hi = 7};
// Byte 39 of each server.
inline constexpr Field unused39{
    .record = &server, .name = "unused39", .offset = 39, .codec = Codec::Reserved};
// Bit 0 of byte 40. Server k keeps it at 2940 + 44 * k + 40, so the third server's flag is at byte
// 3068.
inline constexpr Field enabled{.record = &server,
                               .name = "enabled",
                               .offset = 40,
                               .codec = Codec::Bit,
                               .lo = 0,
                               .hi = 0,
                               .caption = QT_TRANSLATE_NOOP("texts", "Разрешен")};
// Bits 1..3 of byte 40, between the enabled flag and deliveryTime.
inline constexpr Field unused40{.record = &server,
                                .name = "unused40",
                                .offset = 40,
                                .codec = Codec::Reserved,
                                .lo = 1,
                                .hi = 3};
// Written into all three records from page 10; the page shows the first.
inline constexpr Field deliveryTime{
    .record = &server,
    .name = "deliveryTime",
    .offset = 40,
    .codec = Codec::List,
    .lo = 4,
    .hi = 7,
    .caption = QT_TRANSLATE_NOOP("texts", "GPRS: снять данные с передачи, если не переданны за"),
    .pages = onPage(pages::kGprsCommon),
    .items = lists::gprsDeliveryTimes};
// Bytes 41..43 complete the 44-byte server record.
inline constexpr Field unused41{
    .record = &server, .name = "unused41", .offset = 41, .codec = Codec::Reserved, .size = 3};

// Not in image order: balance at 2820 is listed after connection at 68. elementsInImageOrder sorts
// elements by first bit, so comparisons still come out in image order.
inline constexpr const Record* kRecords[] = {&common, &connection, &balance, &gprs, &server};
// Listed by record. In the server record, address, unused34 and port come before addressType,
// although addressType is declared first.
inline constexpr const Field* kFields[] = {&callPause,
                                           &acknowledge,
                                           &smsControlOnlyList,
                                           &dtmfControlOnlyList,
                                           &dialPriority,
                                           &outdatedMsgTime,
                                           &dataProtocol,
                                           &unused13,
                                           &modbusAddress,
                                           &systemPassword,
                                           &pin,
                                           &dtmfPassword,
                                           &smsPassword,
                                           &smsCentre,
                                           &balanceRequest,
                                           &balanceKeyWord,
                                           &balanceMinimum,
                                           &balancePeriod,
                                           &phone,
                                           &transportPriority,
                                           &group,
                                           &unused16,
                                           &voiceDeliveryTime,
                                           &incomingCallAction,
                                           &unused17,
                                           &incomingCallOutput,
                                           &incomingCallOutputAction,
                                           &rejectedIsDelivered,
                                           &voiceEnabled,
                                           &onLineTime,
                                           &connectionType,
                                           &unused20,
                                           &unused21,
                                           &voiceInputs,
                                           &voiceArm,
                                           &voiceDisarm,
                                           &voiceProtection,
                                           &voiceSystemEvents,
                                           &voiceTest,
                                           &voiceGps,
                                           &unused27,
                                           &smsDeliveryTime,
                                           &unused28,
                                           &messageProtocol,
                                           &userId,
                                           &debugMode,
                                           &smsEnabled,
                                           &jointUse,
                                           &unused29,
                                           &smsInputs,
                                           &smsArm,
                                           &smsDisarm,
                                           &smsProtection,
                                           &smsSystemEvents,
                                           &smsTest,
                                           &smsGps,
                                           &smsProfile,
                                           &unused35,
                                           &apn,
                                           &apnLogin,
                                           &apnPassword,
                                           &unused2919,
                                           &dns1,
                                           &dns2,
                                           &gprsInputs,
                                           &gprsArm,
                                           &gprsDisarm,
                                           &gprsProtection,
                                           &gprsSystemEvents,
                                           &gprsTest,
                                           &unused2933bit3,
                                           &gprsProfile,
                                           &unused2933,
                                           &strategy,
                                           &connectingTries,
                                           &pingPeriod,
                                           &blockTime,
                                           &onlineTime,
                                           &unused2937,
                                           &address,
                                           &unused34,
                                           &port,
                                           &addressType,
                                           &unused38,
                                           &unused39,
                                           &enabled,
                                           &unused40,
                                           &deliveryTime,
                                           &unused41};

} // namespace schema::connections

// Page 55: the system parameters at 5304..5327, set per unit at production and
// transferred on their own; not part of the settings block or of files.
namespace schema::systemParameters {

// Bytes 5304..5327, matching layout::kSystemParametersOffset and kSystemParametersSize. They lie
// beyond the block record (0..5291), the modes memory (5292..5301) and the gap (5302..5303).
inline constexpr Record record{.name = "system",
                               .base = 5304,
                               .size = 24,
                               .pages = onPage(pages::kSystemParameters),
                               .caption = QT_TRANSLATE_NOOP("texts", "Системные параметры")};

// With calibrationBit16 this makes a 17-bit value. Bytes 5304..5305 hold bits 0..15 and bit 0 of
// byte 5306 holds bit 16, so 70000 is stored as 4464 (70000 - 65536) with bit 16 set.
inline constexpr Field calibration{
    .record = &record,
    .name = "calibration",
    .offset = 0,
    .codec = Codec::Unsigned,
    .size = 2,
    .caption = QT_TRANSLATE_NOOP(
        "texts", "Калибровочное значение хода часов: каждые N секунд (младшие 16 бит)")};
// Bit 0 of byte 5306, the seventeenth bit of the calibration value.
inline constexpr Field calibrationBit16{
    .record = &record,
    .name = "calibrationBit16",
    .offset = 2,
    .codec = Codec::Bit,
    .lo = 0,
    .hi = 0,
    .caption = QT_TRANSLATE_NOOP("texts", "Калибровочное значение хода часов: бит 16")};
// Bit 1 of byte 5306 selects an entry of lists::clockCorrections.
inline constexpr Field calibrationDirection{
    .record = &record,
    .name = "calibrationDirection",
    .offset = 2,
    .codec = Codec::List,
    .lo = 1,
    .hi = 1,
    .caption = QT_TRANSLATE_NOOP("texts", "Калибровочное значение хода часов"),
    .items = lists::clockCorrections};
// Offset 4 is byte 5308. Byte 5307 has no field in this record.
inline constexpr Field batteryType{.record = &record,
                                   .name = "batteryType",
                                   .offset = 4,
                                   .codec = Codec::List,
                                   .lo = 0,
                                   .hi = 0,
                                   .caption = QT_TRANSLATE_NOOP("texts", "Тип резервной батареи"),
                                   .items = lists::batteryTypes};
// Bit 0 of byte 5309.
inline constexpr Field firmwareUpdate{
    .record = &record,
    .name = "firmwareUpdate",
    .offset = 5,
    .codec = Codec::Bit,
    .lo = 0,
    .hi = 0,
    .caption = QT_TRANSLATE_NOOP("texts",
                                 "Разрешено входить в режим обновления микропрограммы GSM модуля")};
// Bit 0 of byte 5310.
inline constexpr Field keyCrcCheckOff{
    .record = &record,
    .name = "keyCrcCheckOff",
    .offset = 6,
    .codec = Codec::Bit,
    .lo = 0,
    .hi = 0,
    .caption = QT_TRANSLATE_NOOP("texts", "Не проверять CRC при считывании ключей TouchMemory")};

// These six fields describe bytes 5304..5310 apart from 5307. The other bytes of the 24-byte
// record have no field here.
inline constexpr const Field* kFields[] = {&calibration, &calibrationBit16, &calibrationDirection,
                                           &batteryType, &firmwareUpdate,   &keyCrcCheckOff};

} // namespace schema::systemParameters
