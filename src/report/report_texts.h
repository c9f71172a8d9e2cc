#pragma once
// The translation context of the report's own texts (headings, the title
// block, the summary); lupdate collects ReportText::tr.
#include <QCoreApplication>

struct ReportText {
    Q_DECLARE_TR_FUNCTIONS(ReportText)
};
