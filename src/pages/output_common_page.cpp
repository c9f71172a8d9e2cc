#include "pages/output_common_page.h"

#include "pages/form_builder.h"
#include "pages/output_wiring_picture.h"

OutputCommonPage::OutputCommonPage(const UiTexts& texts, QWidget* parent)
    : Page(QStringLiteral("Panel8"), texts, parent) {
    auto* top = form::pageLayout(this);
    top->addWidget(makeTitle(QStringLiteral("Label1")));
    // Hidden in the window design; the page entry shows it.
    ImageRZN460OutsTB407 = form::make<OutputWiringPicture>("ImageRZN460OutsTB407");
    ImageRZN460OutsTB407->hide();
    top->addSpacing(8);
    top->addWidget(ImageRZN460OutsTB407);
    top->addStretch(1);
}

void OutputCommonPage::prepare(int pageIndex) {
    (void)pageIndex;
    ImageRZN460OutsTB407->show();
}
