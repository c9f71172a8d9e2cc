/*
 * Builds the default table of twenty status texts, one per TransactionText index and in that
 * order, and the separate text for a bad memory area identifier. QT_TRANSLATE_NOOP only marks each
 * literal for translation tools under the "texts" context, so both functions return the wording
 * exactly as written here.
 */
#include "link/transaction_messages.h"

// A fresh list on each call, where position i is the text for TransactionText index i.
// TransactionThread::setMessages starts from this list and overwrites it by position, so
// reordering it would change which default each replaced entry stands in for.
QStringList DefaultTransactionMessages() {
    return {
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Невозможно открыть ")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Идентификация...")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Передача данных в память контроллера...")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Ошибка порта ")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Чтение данных из памяти контроллера...")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Программирование завершено успешно")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Ошибка, найдены несоответствия в данных")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Данные считаны")),
        QStringLiteral(
            QT_TRANSLATE_NOOP("texts", "Данные в памяти контроллера аналогичны текущим")),
        QStringLiteral(
            QT_TRANSLATE_NOOP("texts", "Данные в памяти контроллера отличаются от текущих")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Версия устройства считана")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Данные переданы")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Перезагрузка устройства инициированна")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Нет корректного ответа от устройства")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Нет ответа от устройства")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Ошибка передачи данных, код 1")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Ошибка передачи данных, код 2")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Ошибка передачи данных, код 3")),
        QStringLiteral(
            QT_TRANSLATE_NOOP("texts", "Внутренняя ошибка взаимодействия с FLASH памятью")),
        QStringLiteral(QT_TRANSLATE_NOOP(
            "texts", "Взаимодействие запрещено без указания пароля, команды чтения/записи и ряд "
                     "управляющих команд не могут быть выполнены")),
    };
}

// Kept out of the table, so a list given to setMessages can never replace it.
QString FlashAreaIdErrorText() {
    return QStringLiteral(QT_TRANSLATE_NOOP("texts", "Ошибка идентификатора области FLASH памяти"));
}
