/*
 * Fills a UiTexts with the built-in Russian strings. Item lists come from the schema's lists, and
 * the rest of the texts are written inline. PageCaptions is built in tree order, so its index is
 * the page number that other code reads it by, such as the pages:: constants in the stimulus list.
 */
#include "pages/ui_texts.h"

#include "config/schema/item_lists.h"
#include "link/transaction_messages.h"

namespace {

// numbered("Вход ", 3) gives "Вход 1", "Вход 2" and "Вход 3"; a count of zero or less gives an
// empty list.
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
    t.IndicatorFunctionNames = {"Показывать состояние входов 1-8 на индикаторах In1-In8",
                                "Показывать уровень GSM сигнала на индикаторах In1-In8",
                                "Показывать состояние входов 9-16 на индикаторах In1-In8",
                                "Показывать состояние входов на индикаторах In1-In4",
                                "Показывать уровень GSM сигнала на индикаторах In1-In4",
                                "Показывать состояние выходов на индикаторах In1-In4",
                                "Показывать информацию попеременно",
                                "Установлена плата расширенной индикации"};
    t.EnabledWords = {"Разрешено", "Разрешен"};
    // Index 0 speaks of a relay and index 1 of an output.
    t.OutputEventsCaptions = {
        " События воздействующие на это реле [Вкладка | Воздействие | Событие] ",
        " События воздействующие на этот выход [Вкладка | Воздействие | Событие] "};
    t.GsmStateTexts = {"Инициализация модема",
                       "Сервисный режим, обновление микропрограммы GSM модуля",
                       "Основное питание отсутствует, регистрация в сети GSM невозможна",
                       "SIM карта не установлена",
                       "SIM карта неисправна или отсутствует",
                       "Не верный PIN-код",
                       "SIM карта заблокирована, требуется PUK-код",
                       "PIN-код принят",
                       "Зарегистрирован в домашней сети",
                       "Регистрация в процессе...",
                       "Зарегистрирован в роуменге",
                       "Неизвестное состояние GSM модуля"};
    t.TransactionMessages = DefaultTransactionMessages();
    // Resulting indexes: 0 controller, 1 connection settings, 2..9 connections, 10 GPRS, 11..13
    // servers, 14 clock, 15 power, 16..19 perimeters, 20 inputs, 21..36 inputs, 37 outputs, 38..39
    // relays, 40..44 outputs, 45 scenarios, 46 profiles, 47..54 profiles, 55 system parameters.
    // That makes 56 entries.
    t.PageCaptions << "GSM контроллер RZN460-KL+T407"
                   << "Общие параметры соединений" << numbered("Соединение ", 8)
                   << "Общие параметры GPRS" << numbered("Сервер ", 3) << "Часы, планировщик задач"
                   << "Питание, температура, индикация, контроль вскрытия"
                   << numbered("Периметр ", 4) << "Входы" << numbered("Вход ", 16) << "Выходы"
                   << "Реле 1"
                   << "Реле 2" << numbered("Выход ", 5) << "Сценарии управления"
                   << "Профили" << numbered("Профиль ", 8) << "Системные параметры";
    // StimulusTexts takes this list as its actions and indexes it by output action code.
    t.TaskOutputActions = schema::lists::outputActions();

    t.SignalShapeText = "Форма сигнала";
    t.ScenarioNumberText = "Сценарий №";
    t.CycleText = "ЦИКЛ";
    t.HighText = "ВЫС";
    t.LowText = "НИЗ";
    t.ComPortDialogTitle = "Выбор COM порта";
    t.ComPortOpenErrorText =
        "Не возможно открыть указанный COM порт, возможно он занят другим приложением.";
    t.AboutVersionsText = "для версий устройства";
    t.AboutTitle = "О программе";
    t.MemoryFullText = "Вся память использована";
    t.KeyCodeText = "Ключ с кодом: ";
    t.KeyExistsText = ", уже внесен в таблицу";
    t.ModeOnOutputText = "Отображать режим (ОХРАНА/НАБЛЮДЕНИЕ) на выходе ";
    return t;
}
