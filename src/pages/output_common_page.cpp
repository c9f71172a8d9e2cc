/*
 * Builds the outputs group page from a title and the wiring picture and binds no field. The
 * picture stays hidden from construction until prepare runs on page entry.
 */
#include "pages/output_common_page.h"

#include "pages/form_builder.h"
#include "pages/output_wiring_picture.h"

OutputCommonPage::OutputCommonPage(const UiTexts& texts, QWidget* parent)
    : Page(QStringLiteral("Panel8"), texts, parent) {
    auto* top = form::pageLayout(this);
    top->addWidget(makeTitle(QStringLiteral("Label1")));
    // Hidden in the window design; the page entry shows it.
    wiringPicture_ = form::make<OutputWiringPicture>("ImageRZN460OutsTB407");
    wiringPicture_->hide();
    top->addSpacing(8);
    top->addWidget(wiringPicture_);
    // The stretch takes the spare height below the picture, so the title and the picture stay at
    // the top.
    top->addStretch(1);
}

void OutputCommonPage::prepare(int pageIndex) {
    (void)pageIndex;
    wiringPicture_->show();
}
