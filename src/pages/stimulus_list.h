#pragma once
// The list of everything in the image that acts on one relay or output: the
// scheduled tasks, the power page's reactions, the perimeters' mode changes,
// the inputs' activations and deactivations, and beyond those the incoming
// calls of the connections and the profiles. One line per configured event:
// where it is set, what it does, when.
#include "config/config_image.h"

#include <QString>
#include <QStringList>

struct UiTexts;

// The texts the lines are made of: the tree captions of the pages that set
// an event and the names of the output actions, taken from the window's
// tables (so they follow the language file).
struct StimulusTexts {
    QString clockNode;       // node 14
    QString powerSource;     // the power page as the lines name it
    QStringList perimeters;  // nodes 16..19
    QStringList inputs;      // nodes 21..36
    QStringList connections; // nodes 2..9
    QStringList profiles;    // nodes 47..54
    QStringList actions;     // OutputAction 0..16, lower case

    // From the tables as they are now.
    static StimulusTexts from(const UiTexts& texts);
    // From the tables as the program starts.
    static StimulusTexts standard();
};

// The text of OutputAction `code`: its name, or the number itself for a code
// without one.
QString stimulusActionText(const StimulusTexts& texts, unsigned code);

// The lines for output `outputIndex` (0..6), in a fixed order: tasks, tamper,
// over- and under-temperature, perimeters (with the mode shown on outputs
// 1..3), inputs, then main power, battery, incoming calls and profiles. The
// three fields of a line (source, action, event) are parted by runs of one
// to four tabs, as the lines were laid out on a fixed grid of tab stops.
QStringList stimulusLines(const ConfigImage& image, int outputIndex, const StimulusTexts& texts);

// The three fields of one line: the source up to the first tab, the event
// after the last one, the action between them after its run of tabs.
QStringList stimulusColumns(const QString& line);
