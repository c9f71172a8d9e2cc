#pragma once
// "Отчёт о конфигурации": what the report shows, only the values that differ
// from the standard configuration (the default) or every value. The file and
// its type (PDF or HTML) are chosen after it, in a file dialog.
#include <QDialog>

class QRadioButton;

class ReportDialog : public QDialog {
    Q_OBJECT
public:
    explicit ReportDialog(QWidget* parent = nullptr);

    bool everything() const;

    QRadioButton* RadioButtonDifferences = nullptr;
    QRadioButton* RadioButtonEverything = nullptr;
};
