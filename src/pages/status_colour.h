#pragma once
// The colours of status texts, taken from the palette they are shown on: the
// palette's text colour while work is in progress, its link colour on success
// and red on error, each made lighter or darker where it would be hard to
// read on the palette's background. On a light palette these are the black,
// blue and red of the window's design; on a dark one they stay readable.
#include "link/transaction_messages.h"

#include <QColor>
#include <QPalette>
#include <QString>

class QLabel;

QColor statusColour(StatusColour colour, const QPalette& palette);

// The contrast ratio of two colours (1 .. 21) as WCAG defines it.
double contrastRatio(const QColor& a, const QColor& b);

// Shows `text` on `label` in the colour of `colour` for the palette the label
// inherits, and paints it at once (the UI thread may be waiting in a transfer).
void showStatusText(QLabel* label, const QString& text, StatusColour colour);
