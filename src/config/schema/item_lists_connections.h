#pragma once
// Item lists of the connection, GPRS, server and system parameter pages, part
// of the catalogue of item_lists.h.
#include <QStringList>

namespace schema::lists {

// Page 1.
const QStringList& callPauses();       // "0", "10" .. "70"
const QStringList& dialPriorities();   // rotation of voice notifications
const QStringList& outdatedMsgTimes(); // "---", "2 Min." .. "30 Min."
const QStringList& dataProtocols();    // "V.32 (9600 bps)", "V.110 (9600 bps)"
// Pages 2..9.
const QStringList& groupNumbers(); // "1" .. "8"
const QStringList& transportPriorities();
const QStringList& incomingCallActions();
const QStringList& onLineTimes(); // "По длине сообщения", "Задается DTMF упр.", "2 Sec." ..
const QStringList& connectionTypes(); // "Голосовое", "Kolvex", "Голосовое KX"
const QStringList& messageProtocols(); // "Английский", "Русский", "Kolvex", "zWatch"
const QStringList& userIds(); // "Код ключа TouchMem", "Имя пользователя"
// Page 10.
const QStringList& gprsStrategies();
const QStringList& connectingTries();   // "1" .. "7"
const QStringList& pingPeriods();       // "1 Мин." .. "30 Мин."
const QStringList& onlineTimes();       // "0 Мин." .. "30 Мин."
const QStringList& gprsDeliveryTimes(); // "1 Мин." .. "16 Мин."
// Pages 11..13.
const QStringList& addressTypes(); // "IP адрес", "Доменное имя (требуется DNS)"
// Page 55.
const QStringList& clockCorrections(); // "добавить 1 секунду", "вычесть 1 секунду"
const QStringList& batteryTypes();

} // namespace schema::lists
