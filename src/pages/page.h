#pragma once
// One page panel of the main window. Several PageIndex values may share a
// panel; the panel tells them apart by the index it is given.
#include "config/config_image.h"

#include <QWidget>

class LiveView;
class FieldBindings;
class QLabel;
struct UiTexts;

class Page : public QWidget {
    Q_OBJECT
public:
    // `panelName` becomes the objectName (for example "Panel1").
    Page(const QString& panelName, const UiTexts& texts, QWidget* parent = nullptr);

    // The label that receives the selected node's caption, or nullptr.
    virtual QLabel* titleLabel() const { return title_; }
    // Preparation steps run on entry, before the load.
    virtual void prepare(int pageIndex) { (void)pageIndex; }
    // Controls into the image.
    virtual void storePage(ConfigImage& image, int pageIndex) {
        (void)image;
        (void)pageIndex;
    }
    // Image into controls. May write the image (it forces terminators).
    virtual void loadPage(ConfigImage& image, int pageIndex) {
        (void)image;
        (void)pageIndex;
    }
    // Runs after the panel is aligned, before it is brought to the front.
    virtual void aligned(int pageIndex) { (void)pageIndex; }
    // The controls bound to the schema fields the page edits; nullptr for
    // pages that edit no field.
    virtual const FieldBindings* fieldBindings() const { return nullptr; }
    // The page's live view, which the monitoring drives while one of its page
    // indexes is shown; nullptr for pages without live fields. A live page
    // derives from its kind (ClockLiveView, PowerLiveView, PerimeterLiveView,
    // InputLiveView in views/) and returns `this`. One accessor rather than
    // one per kind: the window's lookup stays a single page index -> view
    // function, and the monitoring checks the kind it needs for that index.
    virtual LiveView* liveView() { return nullptr; }

protected:
    // Creates the title label under `name` at the top of the page.
    QLabel* makeTitle(const QString& name);

    const UiTexts& texts_;
    QLabel* title_ = nullptr;
};
