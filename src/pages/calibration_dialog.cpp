#include "pages/calibration_dialog.h"

#include "pages/form_builder.h"
#include "pages/sensor_readout.h"
#include "widgets/line_edit.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using form::make;

CalibrationDialog::CalibrationDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormCalibration"));
    setWindowTitle(tr("Калибровка входа"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    Label1 = form::label("Label1", tr("Введите желаемое значение "));
    MaskEditNeedVal = make<LineEdit>("MaskEditNeedVal");
    MaskEditNeedVal->setMaxLength(10);
    MaskEditNeedVal->setText(QStringLiteral("0"));
    MaskEditNeedVal->setFixedWidth(form::editWidth(MaskEditNeedVal, 10, QLatin1Char('0')));
    MaskEditNeedVal->installEventFilter(this);
    Button1 = make<QPushButton>("Button1", QStringLiteral("OK"));
    Button2 = make<QPushButton>("Button2", QStringLiteral("Cancel"));
    // Enter is the edit's (MaskEditNeedValKeyDown), not a default button's.
    for (QPushButton* b : {Button1, Button2})
        b->setAutoDefault(false);

    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(MaskEditNeedVal);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* top = new QVBoxLayout(this);
    top->addLayout(row);
    top->addLayout(buttons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, &CalibrationDialog::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &CalibrationDialog::reject);

    // Centred on the desktop rather than over the window.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void CalibrationDialog::Button1Click() {
    wanted_ = readout::leadingNumber(MaskEditNeedVal->text());
    done(kOk);
}

void CalibrationDialog::reject() {
    done(kCancel);
}

bool CalibrationDialog::MaskEditNeedValKeyDown(int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    Button1Click();
    return true;
}

bool CalibrationDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == MaskEditNeedVal && event->type() == QEvent::KeyPress &&
        MaskEditNeedValKeyDown(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QDialog::eventFilter(watched, event);
}
