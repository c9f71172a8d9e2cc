#pragma once
// What the monitoring drives on a live page. Every kind of live page has its
// own small interface below this one (clock, power, perimeter, input); a page
// offers its view through Page::liveView(), and the monitoring's display side
// asks for the kind the page index needs. All calls are made on the UI thread,
// for the page on screen, and carry values, never widgets.
class LiveView {
public:
    virtual ~LiveView() = default;

protected:
    LiveView() = default;
    LiveView(const LiveView&) = default;
    LiveView& operator=(const LiveView&) = default;
};
