#pragma once
// A user's hand on a ControlGrid's list cells: a choice made with the mouse
// in the list dropped down by a click on the cell, or with the keys of the
// list F2 opens. Both go through the window system (see real_input.h).
#include "support/real_input.h"
#include "widgets/control_grid.h"
#include "widgets/select_list.h"

#include <QAbstractItemView>

namespace gridinput {

// A click on the cell, then on item `index` of the list it drops down;
// false when no list dropped down.
inline bool chooseByMouse(ControlGrid* grid, int row, int column, int index) {
    grid->scrollToCell(row, column);
    realinput::clickCell(grid, row, column);
    SelectList* list = grid->listEditor(row, column);
    if (!list || !list->view()->isVisible())
        return false;
    QAbstractItemView* items = list->view();
    const QModelIndex item = items->model()->index(index, 0);
    items->scrollTo(item);
    realinput::click(items->viewport(), items->visualRect(item).center());
    return true;
}

// The cell made current, F2, Up or Down to item `index`, Enter; false when
// no list opened.
inline bool chooseByKeys(ControlGrid* grid, int row, int column, int index) {
    grid->setCurrentCell(row, column);
    grid->setFocus(Qt::OtherFocusReason);
    realinput::key(grid, Qt::Key_F2);
    SelectList* list = grid->listEditor(row, column);
    if (!list)
        return false;
    for (int at = list->currentIndex(); at < index; ++at)
        realinput::key(grid, Qt::Key_Down);
    for (int at = list->currentIndex(); at > index; --at)
        realinput::key(grid, Qt::Key_Up);
    realinput::key(grid, Qt::Key_Return);
    return true;
}

} // namespace gridinput
