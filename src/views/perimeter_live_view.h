#pragma once
// The live side of the perimeter pages (pages 16..19): the key indicator, the
// description line and the capture of a key presented to the reader.
#include "views/live_view.h"

#include <QString>

class PerimeterLiveView : public LiveView {
public:
    // The key indicator (the page's title) red while a key is presented, its
    // parent's colour otherwise.
    virtual void showKeyPresented(bool presented) = 0;
    // The page's description line shows `text` (the monitoring's own messages).
    virtual void showActionDescription(const QString& text) = 0;
    // A key presented to the reader: `code` is its 16 upper-case hexadecimal
    // digits. Outcome on the page: a code already in the touch-key grid only
    // sets the description line to the key-code text, the code and the
    // key-exists text; otherwise the code goes to the first empty row (named
    // "KEY" and the row number, both permissions of this perimeter ticked) and
    // the description line is emptied; with no empty row the description line
    // shows the memory-full text.
    virtual void addCapturedKey(const QString& code) = 0;
};
