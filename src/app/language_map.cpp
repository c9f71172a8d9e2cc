#include "app/language_map.h"

namespace language {

// The test depends on the order of the enum: each kind declared up to and including SpacedHeader
// takes lines, and each one after it is a rule. So Kind::Table gives true and Kind::Hide gives
// false. A kind that takes lines must therefore be declared before SpacedHeader, or it is treated
// as a rule.
bool takesLines(Kind kind) {
    // Enum classes compare by their declared position, so `<=` is enough here and no list of kinds
    // is needed.
    return kind <= Kind::SpacedHeader;
}

// Reads the target with `first`, or, when `source` is true, the source with `sourceFirst`. A
// CopyCaption or TableCaption entry can therefore be expanded twice with the same count: once for
// the controls that receive a text and once for where each text comes from. The two lists then
// pair up one to one.
QStringList names(const Entry& entry, bool source) {
    // Only the pattern changes with `source`. The same `count` numbers both sides, which is why a
    // numbered source always yields as many names as a numbered target.
    const QString pattern = QString::fromLatin1(source ? entry.source : entry.target);
    if (!pattern.contains(QLatin1String("%1")))
        return pattern.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A numbered pattern is not split on blanks, so it must be a single name with "%1" in it.
    QStringList out;
    // For a numbered pattern, `first` is the first number. For Item, Table and the other indexed
    // kinds the same field is an index instead, and it only becomes a number in a name when the
    // pattern holds "%1".
    const int first = source ? entry.sourceFirst : entry.first;
    // `count` 0 still yields one name, because of std::max with 1. For {158, 16, Caption,
    // "CheckBoxMaskDInput%1", 1} the loop runs for i = 0..15 and gives "CheckBoxMaskDInput1" ..
    // "CheckBoxMaskDInput16". For the source of {200, 7, CopyCaption, …, "Label%1", 121} it gives
    // "Label121" .. "Label127".
    for (int i = 0; i < std::max(entry.count, 1); ++i)
        out << pattern.arg(first + i);
    // The names come back in numbering order, or in the order the list names them, which is the
    // order in which consecutive lines or source entries are matched to them.
    return out;
}

namespace {

using K = Kind;

// The texts of the lines are noted where the map itself does not say it.
const std::vector<Entry> kMap = {
    {0, 0, K::Hide, "GroupBoxRsOutsStimulus"},
    {1, 1, K::WindowCaption, nullptr},
    // The main menu: "Файл" .. "Восстановить заводскую конфигурацию", then
    // "О программе..."; the toolbar takes the captions of the device items.
    {3, 15, K::Caption,
     "N1 N2 N3 N13 N7 N8 COMPortSetup N9 N10 N11 N12 ReadIMEICode1 Reconfigurate1 Reset1 N5"},
    {18, 1, K::Caption, "N15"},
    {18, 0, K::CopyCaption, "Programm ReadConf CompareConf Reconfigurate Reset", 0,
     "N10 N11 N12 Reconfigurate1 Reset1"},
    {18, 0, K::ToolbarHints, nullptr},
    // The tree: 44 entries; entry 16 (line 36) is not used, nodes 43..55 keep
    // their captions.
    {20, 16, K::TreeNode, nullptr, 0},
    {37, 4, K::TreeNode, nullptr, 16},
    {41, 17, K::TreeNode, nullptr, 20},
    {58, 1, K::TreeNode, nullptr, 37},
    {59, 5, K::TreeNode, nullptr, 38},
    {63, 0, K::RootCaption, "Label30"},
    // The main status page.
    {65, 1, K::Wrapped, "GroupBox15"},
    {66, 10, K::Caption,
     "Label48 Label51 Label52 Label54 Label22 Label55 Label105 Label56 Label68 Button21"},
    {76, 1, K::Wrapped, "GroupBoxPerimetersInfo GroupBoxMaunPerimInfo"},
    {77, 1, K::Caption, "Button18 Button23"},
    {78, 1, K::Caption, "Button19 Button24"},
    {79, 1, K::Caption, "Button22"},
    {80, 1, K::Caption, "Label111"},
    {81, 2, K::Wrapped, "GroupBoxInputIndicator GroupBoxOutIndicator"},
    {83, 1, K::Caption, "Button4 Button6 Button8 Button10 Button12 Button14 Button16"},
    {84, 1, K::Caption, "Button5 Button7 Button9 Button11 Button13 Button15 Button17"},
    {85, 1, K::Wrapped, "GroupBox28"},
    {86, 1, K::Caption, "Button20"},
    {87, 1, K::Caption, "CheckBoxClearSaveArea"},
    {87, 0, K::Hide, "Label112"},
    {88, 7, K::Table, "OutputNames", 0},
    {95, 17, K::Table, "OutputActionNames", 0},
    // Common connection parameters.
    {113, 1, K::Wrapped, "GroupBox6"},
    {114, 10, K::Caption,
     "CheckBoxSysPassword Label84 Label72 Label73 Label70 Label8 CheckBoxDTMFControlOnlyList "
     "CheckBoxControlOnlyList CheckBoxACK Label131"},
    {124, 1, K::Wrapped, "GroupBox13"},
    {124, 0, K::Hide, "GroupBox16"},
    {125, 5, K::Caption, "Label49 Label50 Label41 Label42 StaticText1"},
    {130, 1, K::Wrapped, "GroupBox12"},
    {131, 1, K::Caption, "Label128"},
    {131, 0, K::Clear, "ComboBoxDialPriority"},
    {132, 4, K::AppendItem, "ComboBoxDialPriority"},
    {136, 1, K::Caption, "Label129"},
    // Connections 1-8.
    {138, 3, K::Caption, "Label75 Label161 Label85"},
    {141, 3, K::Item, "ComboBoxTransportPriority", 0},
    {143, 0, K::SelectFirst, "ComboBoxTransportPriority"},
    {144, 1, K::Caption, "Label32"},
    {145, 3, K::Item, "ComboBoxIncomungCallAction", 0},
    {147, 0, K::SelectFirst, "ComboBoxIncomungCallAction"},
    {149, 1, K::Wrapped, "GroupBoxInCallToOutsAction"},
    {149, 0, K::Refill, "ComboBoxICToOUOutN", 0, "OutputNames"},
    {149, 0, K::Refill, "ComboBoxICToOUScnN", 0, "OutputActionNames"},
    {150, 1, K::Wrapped, "GroupBoxConSharD"},
    {151, 1, K::Caption, "CheckBoxCallEn CheckBoxSMSEn"},
    {152, 1, K::Caption, "Label81"},
    {153, 2, K::Item, "ComboBoxOnLineTime", 0},
    {155, 1, K::Caption, "CheckBoxNotACK"},
    {156, 1, K::Caption, "Label77 Label78"},
    {157, 1, K::Wrapped, "GroupBoxConDial GroupBoxConSMS"},
    {158, 16, K::Caption, "CheckBoxMaskDInput%1", 1},
    {174, 11, K::Caption,
     "CheckBoxMaskDPower CheckBoxMaskDTest CheckBoxMaskDArm CheckBoxMaskDDisarm "
     "CheckBoxMaskCRestrictedArm CheckBoxMaskDArm2 CheckBoxMaskDDisarm2 CheckBoxMaskDArm3 "
     "CheckBoxMaskDDisarm3 CheckBoxMaskDArm4 CheckBoxMaskDDisarm4"},
    {184, 16, K::CopyCaption, "CheckBoxMaskSInput%1", 1, "CheckBoxMaskDInput%1", 1},
    {184, 0, K::CopyCaption,
     "CheckBoxMaskSPower CheckBoxMaskSTest CheckBoxMaskSArm CheckBoxMaskSDisarm "
     "CheckBoxMaskSRestrictedArm CheckBoxMaskSArm2 CheckBoxMaskSArm3 CheckBoxMaskSArm4 "
     "CheckBoxMaskSDisarm2 CheckBoxMaskSDisarm3 CheckBoxMaskSDisarm4",
     0,
     "CheckBoxMaskDPower CheckBoxMaskDTest CheckBoxMaskDArm CheckBoxMaskDDisarm "
     "CheckBoxMaskCRestrictedArm CheckBoxMaskDArm2 CheckBoxMaskDArm3 CheckBoxMaskDArm4 "
     "CheckBoxMaskDDisarm2 CheckBoxMaskDDisarm3 CheckBoxMaskDDisarm4"},
    {185, 1, K::Caption, "LabelProtocolAlias"},
    {186, 2, K::Item, "ComboBoxLang", 0}, // items 2 and 3 stay "Kolvex" and "zWatch"
    {188, 1, K::Caption, "Label67"},
    {189, 2, K::Item, "ComboBoxUserId", 0},
    {191, 1, K::Caption, "CheckBoxDebugMode"},
    // Clock and task scheduler.
    {193, 1, K::Wrapped, "GroupBox8"},
    {194, 4, K::Caption, "Label16 Label28 Button2 Button3"},
    {198, 1, K::Caption, "Label130"},
    {198, 0, K::TimeZones, "ComboBoxTimeZone"},
    {199, 1, K::Caption, "CheckBoxDSTEnable"},
    {200, 1, K::Wrapped, "GroupBoxInfoMsgContent"},
    {200, 16, K::CopyCaption, "CheckBoxInfoIn%1", 1, "CheckBoxMaskDInput%1", 1},
    {200, 7, K::CopyCaption, "CheckBoxInfoR%1", 1, "Label%1", 121}, // "R1" .. "O5"
    {201, 1, K::Wrapped, "GroupBox3"},
    {202, 1, K::SpacedHeader, "StringGrid3", 0},
    {202, 0, K::HeaderText, "StringGrid3", 1, ""},
    {203, 12, K::GridHeader, "StringGrid3", 2},
    {215, 10, K::Table, "SchedulerActionNames", 0},
    {224, 0, K::TaskLists, "StringGrid3"},
    // Power, temperature, indication and tamper.
    {226, 1, K::Wrapped, "GroupBox9"},
    {227, 4, K::Caption, "CheckBoxExtPowerFault CheckBoxExtPowerRec Label2 Label3"},
    {231, 2, K::Wrapped, "GroupBox21 GroupBox29"},
    {233, 5, K::Caption, "CheckBoxTemperatureEvent Label133 LabelTemperature Label132 Label134"},
    {238, 1, K::Caption, "Label135"},
    {238, 0, K::Refill, "ComboBoxHiBorderOut ComboBoxLoBorderOut ComboBoxTamperActOutN", 0,
     "OutputNames"},
    {238, 0, K::Refill, "ComboBoxHiBorderScn ComboBoxLoBorderScn ComboBoxTamperActScnN", 0,
     "OutputActionNames"},
    {239, 1, K::Wrapped, "GroupBox1"},
    {240, 2, K::Caption,
     "CheckBoxBatteryDischargeWarnEventEn CheckBoxBatteryDischargeAlarmEventEn"},
    {242, 1, K::Wrapped, "GroupBox42"},
    {243, 2, K::Caption, "CheckBoxTamperEnable Label157"},
    {245, 1, K::Wrapped, "GroupBox23"},
    {246, 1, K::Caption, "CheckBoxDisableLedsAtCoverClose"},
    {247, 7, K::Table, "IndicatorFunctionNames", 0}, // entry 7 keeps its text
    {254, 1, K::Caption, "CheckBoxAlarmBlinking"},
    // Perimeters.
    {259, 3, K::Wrapped, "GroupBox48 GroupBox49 GroupBox47"},
    {263, 2, K::GridHeader, "StringGridPerimTouch", 1},
    {265, 3, K::Text, "KeyCodeText KeyExistsText MemoryFullText"},
    {269, 1, K::Caption, "Label164"},
    {270, 1, K::Wrapped, "GroupBox46"},
    {271, 1, K::Caption, "RadioButtonPerimPulsAD RadioButtonPerimPulsARM"},
    {272, 1, K::Caption, "Label192"},
    {273, 1, K::Caption, "Label166 RadioButtonPerimTouchAD"},
    {274, 2, K::Caption, "Label165 LabelRedirectToOut"},
    {276, 1, K::Text, "ModeOnOutputText"},
    {277, 1, K::Wrapped, "GroupBoxLinkedInsToPers"},
    {277, 16, K::CopyCaption, "CheckBoxInput%1LinkType", 1, "CheckBoxMaskDInput%1", 1},
    // ("GroupBox48", "GroupBox49" and "GroupBox47" keep lines 259..261.)
    {277, 0, K::TableCaption, "Label175 Label174 Label176 Label177 Label178 Label179 Label180", 0,
     "OutputNames"},
    {277, 0, K::TableCaption, "Label182 Label181 Label183 Label184 Label185 Label186 Label187", 0,
     "OutputNames"},
    {277, 0, K::TableCaption, "Label168 Label167 Label169 Label170 Label171 Label172 Label173", 0,
     "OutputNames"},
    {277, 0, K::Refill,
     "ComboBoxPCDtoRele1 ComboBoxPCDtoRele2 ComboBoxPCDtoRele3 ComboBoxPCDtoRele4 "
     "ComboBoxPCDtoRele5 ComboBoxPCDtoRele6 ComboBoxPCDtoRele7",
     0, "OutputActionNames"},
    {277, 0, K::Refill,
     "ComboBoxPArmToRele1 ComboBoxPArmToRele2 ComboBoxPArmToRele3 ComboBoxPArmToRele4 "
     "ComboBoxPArmToRele5 ComboBoxPArmToRele6 ComboBoxPArmToRele7",
     0, "OutputActionNames"},
    {277, 0, K::Refill,
     "ComboBoxPDisarmToRele1 ComboBoxPDisarmToRele2 ComboBoxPDisarmToRele3 ComboBoxPDisarmToRele4 "
     "ComboBoxPDisarmToRele5 ComboBoxPDisarmToRele6 ComboBoxPDisarmToRele7",
     0, "OutputActionNames"},
    {277, 0, K::HeaderText, "StringGridPerimTouch", 0, "#"},
    // Inputs.
    {278, 0, K::NodeCaption, "Label69", 20},
    {279, 1, K::Wrapped, "GroupBox45"},
    {280, 1, K::Caption, "Label162"},
    {281, 1, K::Wrapped, "GroupBox17"},
    {282, 1, K::Caption, "Label82"},
    {283, 1, K::Wrapped, "GroupBox18"},
    {284, 1, K::Caption, "Label96"},
    {285, 2, K::Item, "ComboBoxPortPwrSensAllOn", 0},
    {288, 4, K::Caption, "Label87 Label12 Label19 Label26"},
    {292, 5, K::Item, "ComboBoxSensType", 0},
    {296, 0, K::Clear, "ComboBoxSensName ComboBoxSensActSt ComboBoxSensPassSt"},
    {297, 1, K::Wrapped, "GroupBox2"},
    {298, 6, K::Item, "ComboBoxSensActLevel", 0},
    {304, 1, K::Wrapped, "GroupBox10"},
    {305, 6, K::Caption, "Label152 Label151 Label93 Label94 Label95 Label80"},
    {311, 3, K::Item, "ComboBoxSensorPwrSource", 0},
    {314, 2, K::Caption, "CheckBox24HZone Label88"},
    {316, 1, K::Wrapped, "GroupBoxFiltr"},
    {317, 6, K::Caption, "Label100 Label103 Label99 Label89 Label91 Label76"},
    {323, 4, K::Item, "ComboBoxAlarmTry", 0},
    {327, 1, K::Caption, "CheckBoxNotArmingAsActive"},
    {328, 1, K::Wrapped, "GroupBox14"},
    {329, 3, K::Caption, "StaticText2 Label35 Label193"},
    {332, 3, K::Item, "ComboBoxReleToAlarm", 0},
    {335, 2, K::Wrapped, "GroupBoxInActActions GroupBoxInPasActions"},
    {336, 0, K::TableCaption, "Label102 Label101 Label24 Label27 Label31 Label33 Label34", 0,
     "OutputNames"},
    {336, 0, K::TableCaption, "Label98 Label97 Label36 Label37 Label38 Label39 Label40", 0,
     "OutputNames"},
    {336, 0, K::Refill,
     "ComboBoxActRele1 ComboBoxActRele2 ComboBoxActRele3 ComboBoxActRele4 ComboBoxActRele5 "
     "ComboBoxActRele6 ComboBoxActRele7",
     0, "OutputActionNames"},
    {336, 0, K::Refill,
     "ComboBoxPassRele1 ComboBoxPassRele2 ComboBoxPassRele3 ComboBoxPassRele4 ComboBoxPassRele5 "
     "ComboBoxPassRele6 ComboBoxPassRele7",
     0, "OutputActionNames"},
    // Relays and outputs.
    {338, 1, K::Table, "EnabledWords", 0},
    {338, 1, K::Table, "EnabledWords", 1},
    {339, 1, K::Caption, "CheckBoxReleInversion"},
    {340, 3, K::Caption, "Label7 Label92 Label104"},
    {342, 0, K::Clear, "ComboBoxReleName ComboBoxReleNameAct ComboBoxReleNameDeact"},
    {343, 1, K::Caption, "CheckBoxRemoteControlEn"},
    {344, 1, K::Caption, "Label90"},
    // "ComboBoxCommType": item 0 the line, items 1..14 the scenario names.
    {345, 1, K::Item, "ComboBoxCommType", 0},
    {345, 0, K::Refill, "ComboBoxCommType", 1, "OutputActionNames", 3},
    {346, 2, K::WrappedTable, "OutputEventsCaptions", 0},
    // Control scenarios.
    {349, 5, K::Text, "SignalShapeText ScenarioNumberText CycleText HighText LowText"},
    {354, 1, K::Caption, "Memo2"},
    // System parameters.
    {356, 4, K::Caption, "Button1 Label108 Label110 Label109"},
    {360, 1, K::Wrapped, "GroupBox24"},
    {361, 2, K::Caption, "Label106 Label107"},
    {363, 2, K::Item, "ComboBoxCALDIR", 0},
    {365, 1, K::Wrapped, "GroupBox41"},
    {366, 2, K::Item, "ComboBoxBatteryType", 0},
    {367, 0, K::CopyCaption, "BitBtnProgSysPar BitBtnReadSysPar", 0, "N10 N11"},
    {368, 1, K::Caption, "CheckBoxFWUpdateEnable"},
    // Dialog texts and the tables of the link and the monitoring.
    {370, 2, K::Text, "ComPortDialogTitle ComPortOpenErrorText"},
    {373, 2, K::Text, "AboutTitle AboutVersionsText"},
    {376, 12, K::Table, "GsmStateTexts", 0},
    {389, 20, K::Table, "TransactionMessages", 0},
};

} // namespace

const std::vector<Entry>& lineMap() {
    return kMap;
}

} // namespace language
