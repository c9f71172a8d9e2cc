#pragma once
// The root status page as a test sees it: its live displays and command
// controls found by their object names, numbered as the user counts them
// (input 1..16, output 1..7 = relay 1, relay 2, output 1..5, perimeter 1..4).
#include "support/page_ui.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QString>

class StatusPageUi : public PageUi {
public:
    using PageUi::PageUi;

    QLabel* inputLamp(int n) const { return named<QLabel>(name("PanelLed%1", n)); }
    QLabel* outputLamp(int n) const { return named<QLabel>(name("PanelOut%1", n)); }
    QLabel* perimeterMode(int p) const { return named<QLabel>(name("PanelP%1ArmDisarmStatus", p)); }
    QLabel* gsmState() const { return get<QLabel>("LabelGSMState"); }
    QProgressBar* signalLevel() const { return get<QProgressBar>("ProgressBarSignalQuality"); }
    QLabel* balance() const { return get<QLabel>("LabelBalans"); }
    QLabel* actionLine() const { return get<QLabel>("ActionName"); }
    QLabel* deviceName() const { return get<QLabel>("iDeviceNameLabel"); }

    // Chooses the output and scenario of "Выполнить" and the perimeter of
    // "Охрана" / "Наблюдение" (indices into their lists).
    void chooseForCommands(int output, int scenario, int perimeter) const {
        get<QComboBox>("ComboBoxTestOut")->setCurrentIndex(output);
        get<QComboBox>("ComboBoxTestScen")->setCurrentIndex(scenario);
        get<QComboBox>("ComboBoxSelectedPerim")->setCurrentIndex(perimeter);
    }

private:
    static QByteArray name(const char* pattern, int n) {
        return QString::fromLatin1(pattern).arg(n).toLatin1();
    }
    template <class T> T* named(const QByteArray& objectName) const {
        return get<T>(objectName.constData());
    }
};
