/*
 * Builds the report choice: two radio buttons in one group box, so checking one clears the other,
 * and Ok/Cancel buttons tied to accept and reject. After exec returns Accepted, everything() reads
 * the second button.
 */
#include "app/report_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

ReportDialog::ReportDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormReport"));
    setWindowTitle(tr("Отчёт о конфигурации"));
    auto* group = new QGroupBox(tr("Показать в отчёте"), this);
    RadioButtonDifferences =
        new QRadioButton(tr("&Только отличия от стандартной конфигурации"), group);
    RadioButtonDifferences->setObjectName(QStringLiteral("RadioButtonDifferences"));
    RadioButtonEverything = new QRadioButton(tr("&Все параметры"), group);
    RadioButtonEverything->setObjectName(QStringLiteral("RadioButtonEverything"));
    // Differences is preset, so accepting without a change makes everything() false.
    RadioButtonDifferences->setChecked(true);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(RadioButtonDifferences);
    groupLayout->addWidget(RadioButtonEverything);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The renamed Ok button still emits accepted, so "Сохранить..." makes exec return Accepted.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Сохранить..."));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
}

bool ReportDialog::everything() const {
    return RadioButtonEverything->isChecked();
}
