/*
 * Builds the table of user-facing texts in two steps. russian fills every list and string with
 * source texts, marked with QT_TRANSLATE_NOOP so translation tools collect them under "texts"
 * without translating them here; shown takes that result and passes each of them through
 * schema::shown. Some lists are not literals but come from the schema item lists or the
 * transaction messages, so they match what those modules use. A member added to russian must also
 * be added to one of the two loops in shown, or it reaches the display without passing through
 * schema::shown.
 */
#include "texts/ui_texts.h"

#include "config/schema/item_lists.h"
#include "config/schema/shown_text.h"
#include "link/transaction_messages.h"

namespace {

// numbered("Профиль ", 2) gives "Профиль 1" and "Профиль 2": the word carries its own trailing
// space, and a count of 0 gives an empty list.
QStringList numbered(const QString& word, int count) {
    QStringList l;
    for (int n = 1; n <= count; ++n)
        l << word + QString::number(n);
    return l;
}

} // namespace

UiTexts UiTexts::russian() {
    UiTexts t;
    t.OutputNames = schema::lists::outputNames();
    t.OutputActionNames = schema::lists::outputActionNames();
    // The window's table is the first ten items of the task grid's action list.
    t.SchedulerActionNames = schema::lists::taskActions().mid(0, 10);
    t.IndicatorFunctionNames = {
        QT_TRANSLATE_NOOP("texts", "Показывать состояние входов 1-8 на индикаторах In1-In8"),
        QT_TRANSLATE_NOOP("texts", "Показывать уровень GSM сигнала на индикаторах In1-In8"),
        QT_TRANSLATE_NOOP("texts", "Показывать состояние входов 9-16 на индикаторах In1-In8"),
        QT_TRANSLATE_NOOP("texts", "Показывать состояние входов на индикаторах In1-In4"),
        QT_TRANSLATE_NOOP("texts", "Показывать уровень GSM сигнала на индикаторах In1-In4"),
        QT_TRANSLATE_NOOP("texts", "Показывать состояние выходов на индикаторах In1-In4"),
        QT_TRANSLATE_NOOP("texts", "Показывать информацию попеременно"),
        QT_TRANSLATE_NOOP("texts", "Установлена плата расширенной индикации")};
    t.EnabledWords = {QT_TRANSLATE_NOOP("texts", "Разрешено"),
                      QT_TRANSLATE_NOOP("texts", "Разрешен")};
    t.OutputEventsCaptions = {
        QT_TRANSLATE_NOOP("texts",
                          " События воздействующие на это реле [Вкладка | Воздействие | Событие] "),
        QT_TRANSLATE_NOOP(
            "texts", " События воздействующие на этот выход [Вкладка | Воздействие | Событие] ")};
    // Twelve entries, 0..11: GsmStateText clamps any state byte into this range, so the last entry
    // must stay the unknown-state text.
    t.GsmStateTexts = {
        QT_TRANSLATE_NOOP("texts", "Инициализация модема"),
        QT_TRANSLATE_NOOP("texts", "Сервисный режим, обновление микропрограммы GSM модуля"),
        QT_TRANSLATE_NOOP("texts",
                          "Основное питание отсутствует, регистрация в сети GSM невозможна"),
        QT_TRANSLATE_NOOP("texts", "SIM карта не установлена"),
        QT_TRANSLATE_NOOP("texts", "SIM карта неисправна или отсутствует"),
        QT_TRANSLATE_NOOP("texts", "Не верный PIN-код"),
        QT_TRANSLATE_NOOP("texts", "SIM карта заблокирована, требуется PUK-код"),
        QT_TRANSLATE_NOOP("texts", "PIN-код принят"),
        QT_TRANSLATE_NOOP("texts", "Зарегистрирован в домашней сети"),
        QT_TRANSLATE_NOOP("texts", "Регистрация в процессе..."),
        QT_TRANSLATE_NOOP("texts", "Зарегистрирован в роуменге"),
        QT_TRANSLATE_NOOP("texts", "Неизвестное состояние GSM модуля")};
    // Taken from the link module's defaults and later passed through schema::shown like the other
    // lists.
    t.TransactionMessages = DefaultTransactionMessages();
    // 56 captions in top-to-bottom order: the controller, the connections and their 8 pages, GPRS
    // and its 3 servers, clock, power, 4 perimeters, the inputs and their 16 pages, the outputs, 2
    // relays and 5 outputs, scenarios, the profiles and their 8 pages, system parameters.
    // Inserting an entry moves every later caption's position.
    t.PageCaptions << QT_TRANSLATE_NOOP("texts", "GSM контроллер RZN460-KL+T407")
                   << QT_TRANSLATE_NOOP("texts", "Общие параметры соединений")
                   << numbered(QT_TRANSLATE_NOOP("texts", "Соединение "), 8)
                   << QT_TRANSLATE_NOOP("texts", "Общие параметры GPRS")
                   << numbered(QT_TRANSLATE_NOOP("texts", "Сервер "), 3)
                   << QT_TRANSLATE_NOOP("texts", "Часы, планировщик задач")
                   << QT_TRANSLATE_NOOP("texts",
                                        "Питание, температура, индикация, контроль вскрытия")
                   << numbered(QT_TRANSLATE_NOOP("texts", "Периметр "), 4)
                   << QT_TRANSLATE_NOOP("texts", "Входы")
                   << numbered(QT_TRANSLATE_NOOP("texts", "Вход "), 16)
                   << QT_TRANSLATE_NOOP("texts", "Выходы") << QT_TRANSLATE_NOOP("texts", "Реле 1")
                   << QT_TRANSLATE_NOOP("texts", "Реле 2")
                   << numbered(QT_TRANSLATE_NOOP("texts", "Выход "), 5)
                   << QT_TRANSLATE_NOOP("texts", "Сценарии управления")
                   << QT_TRANSLATE_NOOP("texts", "Профили")
                   << numbered(QT_TRANSLATE_NOOP("texts", "Профиль "), 8)
                   << QT_TRANSLATE_NOOP("texts", "Системные параметры");
    t.TaskOutputActions = schema::lists::outputActions();

    // The single strings are marked the same way; shown converts them in its second loop.
    t.SignalShapeText = QT_TRANSLATE_NOOP("texts", "Форма сигнала");
    t.ScenarioNumberText = QT_TRANSLATE_NOOP("texts", "Сценарий №");
    t.CycleText = QT_TRANSLATE_NOOP("texts", "ЦИКЛ");
    t.HighText = QT_TRANSLATE_NOOP("texts", "ВЫС");
    t.LowText = QT_TRANSLATE_NOOP("texts", "НИЗ");
    t.ComPortDialogTitle = QT_TRANSLATE_NOOP("texts", "Выбор COM порта");
    t.ComPortOpenErrorText = QT_TRANSLATE_NOOP(
        "texts", "Не возможно открыть указанный COM порт, возможно он занят другим приложением.");
    t.AboutVersionsText = QT_TRANSLATE_NOOP("texts", "для версий устройства");
    t.AboutTitle = QT_TRANSLATE_NOOP("texts", "О программе");
    t.MemoryFullText = QT_TRANSLATE_NOOP("texts", "Вся память использована");
    t.KeyCodeText = QT_TRANSLATE_NOOP("texts", "Ключ с кодом: ");
    t.KeyExistsText = QT_TRANSLATE_NOOP("texts", ", уже внесен в таблицу");
    t.ModeOnOutputText =
        QT_TRANSLATE_NOOP("texts", "Отображать режим (ОХРАНА/НАБЛЮДЕНИЕ) на выходе ");
    return t;
}

// Works on its own copy from russian(); the first loop rewrites the ten lists and the second the
// thirteen strings that russian sets, each in place through a pointer.
UiTexts UiTexts::shown() {
    UiTexts t = russian();
    // A braced list of pointers lets one loop body cover every list; schema::shown is applied to
    // each list as a whole.
    for (QStringList* table :
         {&t.OutputNames, &t.OutputActionNames, &t.SchedulerActionNames, &t.IndicatorFunctionNames,
          &t.EnabledWords, &t.OutputEventsCaptions, &t.GsmStateTexts, &t.TransactionMessages,
          &t.PageCaptions, &t.TaskOutputActions})
        *table = schema::shown(*table);
    for (QString* text :
         {&t.SignalShapeText, &t.ScenarioNumberText, &t.CycleText, &t.HighText, &t.LowText,
          &t.ComPortDialogTitle, &t.ComPortOpenErrorText, &t.AboutVersionsText, &t.AboutTitle,
          &t.MemoryFullText, &t.KeyCodeText, &t.KeyExistsText, &t.ModeOnOutputText})
        *text = schema::shown(*text);
    return t;
}
