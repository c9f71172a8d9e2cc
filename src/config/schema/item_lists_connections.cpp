#include "config/schema/item_lists_connections.h"

namespace schema::lists {
namespace {

// `first` .. `last` as "<n><tail>", n stepping by `step`.
QStringList counted(int first, int last, const QString& tail, int step = 1) {
    QStringList items;
    for (int n = first; n <= last; n += step)
        items << QString::number(n) + tail;
    return items;
}

} // namespace

const QStringList& callPauses() {
    static const QStringList items = counted(0, 70, QString(), 10);
    return items;
}

const QStringList& dialPriorities() {
    static const QStringList items{
        QStringLiteral("Чередование от 1 до 8 по кольцу, без приоритета."),
        QStringLiteral("Приоритет у соединения с меньшим номером."),
        QStringLiteral("Приоритет у текущего соединения, до полной передачи."),
        QStringLiteral("Приоритет у текущего соединения, до первой неудачи.")};
    return items;
}

const QStringList& outdatedMsgTimes() {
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
    static const QStringList items = counted(1, 8, QString());
    return items;
}

const QStringList& transportPriorities() {
    static const QStringList items{
        QStringLiteral("Голосовое и SMS оповещения равнозначны"),
        QStringLiteral("Посылать SMS только если не доставлено голосовое оповещ."),
        QStringLiteral("Голосовое оповещение только если не отправлено SMS")};
    return items;
}

const QStringList& incomingCallActions() {
    static const QStringList items{
        QStringLiteral("Принять и перейти в голосовое меню, с паролем (DTMF управление)"),
        QStringLiteral("Принять и перейти в голосовое меню, без пароля (DTMF управление)"),
        QStringLiteral("Отбить (DTMF управление невозможно)")};
    return items;
}

const QStringList& onLineTimes() {
    static const QStringList items =
        QStringList{QStringLiteral("По длине сообщения"), QStringLiteral("Задается DTMF упр.")} +
        counted(2, 61, QStringLiteral(" Sec."));
    return items;
}

const QStringList& connectionTypes() {
    static const QStringList items{QStringLiteral("Голосовое"), QStringLiteral("Kolvex"),
                                   QStringLiteral("Голосовое KX")};
    return items;
}

const QStringList& messageProtocols() {
    static const QStringList items{QStringLiteral("Английский"), QStringLiteral("Русский"),
                                   QStringLiteral("Kolvex"), QStringLiteral("zWatch")};
    return items;
}

const QStringList& userIds() {
    static const QStringList items{QStringLiteral("Код ключа TouchMem"),
                                   QStringLiteral("Имя пользователя")};
    return items;
}

const QStringList& gprsStrategies() {
    static const QStringList items{QStringLiteral("Всегда подключен к серверу"),
                                   QStringLiteral("Подключаться периодически или по событию"),
                                   QStringLiteral("Подключаться по событию")};
    return items;
}

const QStringList& connectingTries() {
    static const QStringList items = counted(1, 7, QString());
    return items;
}

const QStringList& pingPeriods() {
    static const QStringList items = counted(1, 30, QStringLiteral(" Мин."));
    return items;
}

const QStringList& onlineTimes() {
    static const QStringList items = counted(0, 30, QStringLiteral(" Мин."));
    return items;
}

const QStringList& gprsDeliveryTimes() {
    static const QStringList items = counted(1, 16, QStringLiteral(" Мин."));
    return items;
}

const QStringList& addressTypes() {
    static const QStringList items{QStringLiteral("IP адрес"),
                                   QStringLiteral("Доменное имя (требуется DNS)")};
    return items;
}

const QStringList& clockCorrections() {
    static const QStringList items{QStringLiteral("добавить 1 секунду"),
                                   QStringLiteral("вычесть 1 секунду")};
    return items;
}

const QStringList& batteryTypes() {
    static const QStringList items{QStringLiteral("Литий-фосфатная LiFePO4 - (12В; 1,3 А/ч)"),
                                   QStringLiteral("Свинцово-кислотная Pb (12В; от 3,5 А/ч)")};
    return items;
}

} // namespace schema::lists
