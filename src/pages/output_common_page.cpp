#include "pages/output_common_page.h"

#include "pages/form_builder.h"

OutputCommonPage::OutputCommonPage(const UiTexts& texts, QWidget* parent)
    : Page(QStringLiteral("Panel8"), texts, parent) {
    auto* top = form::pageLayout(this);
    top->addWidget(makeTitle(QStringLiteral("Label1")));
    top->addStretch(1);
}
