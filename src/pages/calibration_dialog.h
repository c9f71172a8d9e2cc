#pragma once
// "Калибровка входа": asks for the value the analog input should read at its
// current position. OK (or Enter in the edit) closes it with modal result 1
// and the wanted value; Cancel and Escape with modal result 2.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class CalibrationDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    explicit CalibrationDialog(QWidget* parent = nullptr);

    // The value taken from the edit by OK; 0 until then.
    double wantedValue() const { return wanted_; }

    QLabel* Label1;
    QLineEdit* MaskEditNeedVal;
    QPushButton* Button1;
    QPushButton* Button2;

public slots:
    void Button1Click();
    void reject() override; // Escape and Cancel: modal result 2

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Enter in the edit does what OK does.
    bool MaskEditNeedValKeyDown(int key);

    double wanted_ = 0;
};
