/*
 * Builds a fixed-size dialog with one edit and OK/Cancel buttons. OK and Enter both go through
 * `confirm()`, which stores the edit's leading number and closes with result 1. Cancel and Escape
 * go through `reject()` with result 2. Result 2 is neither `QDialog::Accepted` nor `Rejected`, so
 * a caller compares the result with `kOk`/`kCancel` and then reads `wantedValue()`.
 */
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
    wantedEdit_ = make<LineEdit>("MaskEditNeedVal");
    wantedEdit_->setMaxLength(10);
    wantedEdit_->setText(QStringLiteral("0"));
    wantedEdit_->setFixedWidth(form::editWidth(wantedEdit_, 10, QLatin1Char('0')));
    // The filter is how Enter in the edit reaches `confirm()`.
    wantedEdit_->installEventFilter(this);
    auto* okButton = make<QPushButton>("Button1", QStringLiteral("OK"));
    auto* cancelButton = make<QPushButton>("Button2", QStringLiteral("Cancel"));
    // Enter is the edit's (see eventFilter), not a default button's.
    for (QPushButton* b : {okButton, cancelButton})
        b->setAutoDefault(false);

    auto* row = new QHBoxLayout;
    row->addWidget(form::label("Label1", tr("Введите желаемое значение ")));
    row->addWidget(wantedEdit_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* top = new QVBoxLayout(this);
    top->addLayout(row);
    top->addLayout(buttons);
    // With `SetFixedSize` the dialog takes the layout's size hint and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(okButton, &QPushButton::clicked, this, &CalibrationDialog::confirm);
    connect(cancelButton, &QPushButton::clicked, this, &CalibrationDialog::reject);

    // Centred on the desktop rather than over the window.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void CalibrationDialog::confirm() {
    // The text goes through `readout::leadingNumber`, not a strict parse.
    wanted_ = readout::leadingNumber(wantedEdit_->text());
    done(kOk);
}

void CalibrationDialog::reject() {
    done(kCancel);
}

bool CalibrationDialog::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the edit does what OK does.
    if (watched == wantedEdit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            confirm();
            // Returning true consumes the key, so neither the edit nor the dialog also handles it.
            return true;
        }
    }
    // All other events go on to the base filter.
    return QDialog::eventFilter(watched, event);
}
