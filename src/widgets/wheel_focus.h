#pragma once
// The wheel rule of the controls that hold a value (lists, spin boxes, track
// bars): a wheel turn never edits. A control takes the wheel only once the user
// has given it the focus by a click or the Tab key; over any other control the
// wheel goes on to the parent, so the page or the grid around it scrolls.
class QWheelEvent;
class QWidget;

namespace wheelfocus {
// Focus by Tab and click only (Qt::StrongFocus): a wheel turn over the control
// does not give it the focus, as Qt::WheelFocus would.
void prepare(QWidget* control);
// True when `control` has the focus and may use `event`; otherwise the event
// is marked ignored, which passes it on to the parent.
bool takes(const QWidget* control, QWheelEvent* event);
// The same rule for a stock Qt control that is not one of ours (an editable
// drop-down list, say): prepares it and filters its wheel events.
void guard(QWidget* control);
} // namespace wheelfocus
