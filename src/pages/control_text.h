#pragma once
// The text of an edit control as the store rules read it: the widget side of
// the text rules (page_rules/field_text.h), which build without widgets.
#include <QString>

class QWidget;

namespace fieldtext {
// The masked text of a MaskEdit, the plain text of any other edit.
QString controlText(const QWidget* edit);
void setControlText(QWidget* edit, const QString& text);
} // namespace fieldtext
