#pragma once
// "Различия": the fields whose values differ between two configurations, one
// row each: the tree page that edits the field, its caption, and its value in
// each configuration as a user reads it. Double-clicking a row asks for its
// page; closing the dialog changes nothing.
#include "config/schema/differences.h"

#include <QDialog>
#include <QStringList>
#include <vector>

class DifferencesDialog : public QDialog {
    Q_OBJECT
public:
    // `pageCaptions`: the tree's caption of each PageIndex. `firstLabel` and
    // `secondLabel` head the value columns of a and b.
    DifferencesDialog(const std::vector<schema::FieldDifference>& differences,
                      const QStringList& pageCaptions, const QString& firstLabel,
                      const QString& secondLabel, QWidget* parent = nullptr);

    // The page that edits a field element: the first of its pages, -1 for
    // bytes no page edits.
    static int pageOf(const schema::FieldAt& at);

signals:
    // A row was double-clicked: the window should show this page.
    void pageRequested(int pageIndex);
};
