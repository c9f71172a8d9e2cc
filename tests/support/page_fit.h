#pragma once
// Measures of a page as laid out on screen: the room it needs, controls that
// overlap or are cut, lists that cut their text, and whether the page area
// scrolls. Each check fails through GoogleTest, naming what it looked at.
#include <QRect>
#include <QSize>
#include <string>

class QWidget;
class QStackedWidget;
class Page;

namespace pagefit {

// Fails unless the program's font is a real one of its size with Cyrillic
// letters: with a stand-in font every measure below would be meaningless.
void expectRealFont();

// The rectangle of `w` in `page` coordinates, clipped by every ancestor below
// the page: a control scrolled inside a grid counts only where it shows.
QRect shownRect(const QWidget* w, const QWidget* page);

// The room the page needs: its minimum size, its height at the area's width
// when it holds wrapping text, and the extent of its visible controls as laid
// out.
QSize needOf(const Page* page, const QSize& area);

// Fails for every two visible neighbours (children of one parent) of `page`
// that overlap. Plain container widgets are left out: a cover lies over the
// controls it covers by design.
void expectNoOverlap(const Page* page, const std::string& what);

// Fails for every visible control of `page` laid out smaller than it needs:
// its minimum (within the limits set on it; a caption of one line its whole
// text whatever the limits), and for wrapping text the height of its lines
// at the width it got.
void expectNothingClipped(const Page* page, const std::string& what);

// Fails for every item of a visible select-only list of `page` that the
// closed list would cut: wider than its field, or for a list that shows two
// lines, more lines than the field holds.
void expectListsShowTheirItems(const Page* page, const std::string& what);

// All of the above for the page on screen in `area`, and that the frame in
// the area does not scroll. `what` names the page and its state.
void expectFits(QStackedWidget* area, const Page* page, const std::string& what);

} // namespace pagefit
