/*
 * Holds one busy flag and signals each real change of it.
 */
#include "app/busy_state.h"

void BusyState::setBusy(bool busy) {
    if (busy == busy_)
        return;
    busy_ = busy;
    emit changed(busy);
}
