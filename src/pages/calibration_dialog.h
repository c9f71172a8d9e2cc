#pragma once
// "Калибровка входа": asks for the value the analog input should read at its
// current position. OK (or Enter in the edit) closes it with modal result 1
// and the wanted value; Cancel and Escape with modal result 2.
#include <QDialog>

class QLineEdit;

class CalibrationDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    explicit CalibrationDialog(QWidget* parent = nullptr);

    // The value taken from the edit by OK; 0 until then.
    double wantedValue() const { return wanted_; }

    void reject() override; // Escape and Cancel: modal result 2

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // OK: takes the wanted value from the edit and closes with modal result 1.
    void confirm();

    QLineEdit* wantedEdit_;
    double wanted_ = 0;
};
