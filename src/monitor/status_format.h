#pragma once
// The live values as the status displays show them: their texts and gauge
// positions (status_text.h) and the colours of the indicators.
#include "status/status_text.h"

#include <QColor>

QColor ActiveColour();   // bright green: an active input or output
QColor InactiveColour(); // dark green
QColor WarningColour();  // pure red
QColor ButtonFaceColour();
