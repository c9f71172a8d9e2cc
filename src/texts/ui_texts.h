#pragma once
// The shared string tables and single texts of the main window. Created with
// the Russian texts; a language file may replace entries, never add or remove.
#include <QStringList>

struct UiTexts {
    QStringList OutputNames;
    QStringList OutputActionNames;
    QStringList SchedulerActionNames;
    QStringList IndicatorFunctionNames;
    QStringList EnabledWords;
    QStringList OutputEventsCaptions;
    QStringList GsmStateTexts;
    QStringList TransactionMessages; // the twenty status texts of a transaction
    // The captions of the 56 tree nodes by PageIndex: the tree is built from
    // them, and whatever names a page by its node (the StimulusList) reads them.
    QStringList PageCaptions;
    // The 17 output actions of a task's parameter list ("нет реакции" ..
    // "сценарий 14", lower case); the language file makes them OutputActionNames.
    QStringList TaskOutputActions;

    QString SignalShapeText;
    QString ScenarioNumberText;
    QString CycleText;
    QString HighText;
    QString LowText;
    QString ComPortDialogTitle;
    QString ComPortOpenErrorText;
    QString AboutVersionsText;
    QString AboutTitle;
    QString MemoryFullText;
    QString KeyCodeText;
    QString KeyExistsText;
    QString ModeOnOutputText;

    // The tables and texts as the program starts.
    static UiTexts russian();
    // The same in the language of the translation the window installed
    // (schema::shown), the Russian texts without one.
    static UiTexts shown();
};
