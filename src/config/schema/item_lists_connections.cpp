/*
 * Builds the item lists of the connection, GPRS, server and system parameter pages as
 * function-local statics, each filled on the first call and then returned by reference. Runs of
 * numbered items come from counted, which the numeric lists share. Some lists put one or two fixed
 * items in front of the run, which shifts every number's index. The index of an item is the value
 * its control stands for.
 */
#include "config/schema/item_lists_connections.h"

namespace schema::lists {
namespace {

// `first` .. `last` as "<n><tail>", n stepping by `step`.
QStringList counted(int first, int last, const QString& tail, int step = 1) {
    QStringList items;
    // The loop includes last only when last - first is a multiple of step, and it yields an empty
    // list when first > last. For example, callPauses gets "0", "10" .. "70", eight items.
    for (int n = first; n <= last; n += step)
        items << QString::number(n) + tail;
    return items;
}

} // namespace

const QStringList& callPauses() {
    // With no tail the items are bare numbers, and index i is the text of 10·i.
    static const QStringList items = counted(0, 70, QString(), 10);
    return items;
}

const QStringList& dialPriorities() {
    static const QStringList items{
        QStringLiteral(
            QT_TRANSLATE_NOOP("texts", "Чередование от 1 до 8 по кольцу, без приоритета.")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Приоритет у соединения с меньшим номером.")),
        QStringLiteral(
            QT_TRANSLATE_NOOP("texts", "Приоритет у текущего соединения, до полной передачи.")),
        QStringLiteral(
            QT_TRANSLATE_NOOP("texts", "Приоритет у текущего соединения, до первой неудачи."))};
    return items;
}

const QStringList& outdatedMsgTimes() {
    // The "---" item takes index 0, so the counted run starts at index 1. Index i then reads 2·i
    // minutes, 15 items up to "30 Min.", 16 in all.
    static const QStringList items =
        QStringList{QStringLiteral("---")} + counted(2, 30, QStringLiteral(" Min."), 2);
    return items;
}

const QStringList& dataProtocols() {
    static const QStringList items{QStringLiteral("V.32 (9600 bps)"),
                                   QStringLiteral("V.110 (9600 bps)")};
    return items;
}

const QStringList& groupNumbers() {
    // Eight items, where index i reads i + 1; connectingTries below follows the same pattern with
    // seven.
    static const QStringList items = counted(1, 8, QString());
    return items;
}

const QStringList& transportPriorities() {
    static const QStringList items{
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Голосовое и SMS оповещения равнозначны")),
        QStringLiteral(
            QT_TRANSLATE_NOOP("texts", "Посылать SMS только если не доставлено голосовое оповещ.")),
        QStringLiteral(
            QT_TRANSLATE_NOOP("texts", "Голосовое оповещение только если не отправлено SMS"))};
    return items;
}

const QStringList& incomingCallActions() {
    static const QStringList items{
        QStringLiteral(QT_TRANSLATE_NOOP(
            "texts", "Принять и перейти в голосовое меню, с паролем (DTMF управление)")),
        QStringLiteral(QT_TRANSLATE_NOOP(
            "texts", "Принять и перейти в голосовое меню, без пароля (DTMF управление)")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Отбить (DTMF управление невозможно)"))};
    return items;
}

const QStringList& onLineTimes() {
    // Two fixed items come first, so index i ≥ 2 reads i seconds. Index 2 is "2 Sec." and index 61
    // is "61 Sec.", 62 items in all.
    static const QStringList items =
        QStringList{QStringLiteral(QT_TRANSLATE_NOOP("texts", "По длине сообщения")),
                    QStringLiteral(QT_TRANSLATE_NOOP("texts", "Задается DTMF упр."))} +
        counted(2, 61, QStringLiteral(" Sec."));
    return items;
}

const QStringList& connectionTypes() {
    static const QStringList items{QStringLiteral(QT_TRANSLATE_NOOP("texts", "Голосовое")),
                                   QStringLiteral("Kolvex"),
                                   QStringLiteral(QT_TRANSLATE_NOOP("texts", "Голосовое KX"))};
    return items;
}

const QStringList& messageProtocols() {
    // The last two items are plain literals without the translation mark, so translation tools
    // never pick them up.
    static const QStringList items{QStringLiteral(QT_TRANSLATE_NOOP("texts", "Английский")),
                                   QStringLiteral(QT_TRANSLATE_NOOP("texts", "Русский")),
                                   QStringLiteral("Kolvex"), QStringLiteral("zWatch")};
    return items;
}

const QStringList& userIds() {
    static const QStringList items{QStringLiteral(QT_TRANSLATE_NOOP("texts", "Код ключа TouchMem")),
                                   QStringLiteral(QT_TRANSLATE_NOOP("texts", "Имя пользователя"))};
    return items;
}

const QStringList& gprsStrategies() {
    static const QStringList items{
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Всегда подключен к серверу")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Подключаться периодически или по событию")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Подключаться по событию"))};
    return items;
}

const QStringList& connectingTries() {
    static const QStringList items = counted(1, 7, QString());
    return items;
}

const QStringList& pingPeriods() {
    // 30 items, where index i reads i + 1 minutes. The unit text here is marked for translation,
    // unlike the " Min." tail of outdatedMsgTimes.
    static const QStringList items =
        counted(1, 30, QStringLiteral(QT_TRANSLATE_NOOP("texts", " Мин.")));
    return items;
}

const QStringList& onlineTimes() {
    // Starting at 0 makes the index equal to the minutes: 31 items from "0 Мин." to "30 Мин.".
    static const QStringList items =
        counted(0, 30, QStringLiteral(QT_TRANSLATE_NOOP("texts", " Мин.")));
    return items;
}

const QStringList& gprsDeliveryTimes() {
    // 16 items, where index i reads i + 1 minutes.
    static const QStringList items =
        counted(1, 16, QStringLiteral(QT_TRANSLATE_NOOP("texts", " Мин.")));
    return items;
}

const QStringList& addressTypes() {
    static const QStringList items{
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "IP адрес")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Доменное имя (требуется DNS)"))};
    return items;
}

const QStringList& clockCorrections() {
    static const QStringList items{QStringLiteral(QT_TRANSLATE_NOOP("texts", "добавить 1 секунду")),
                                   QStringLiteral(QT_TRANSLATE_NOOP("texts", "вычесть 1 секунду"))};
    return items;
}

const QStringList& batteryTypes() {
    static const QStringList items{
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Литий-фосфатная LiFePO4 - (12В; 1,3 А/ч)")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Свинцово-кислотная Pb (12В; от 3,5 А/ч)"))};
    return items;
}

} // namespace schema::lists
