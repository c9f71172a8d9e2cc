/*
 * Builds the profiles' group page: a title over one translated paragraph, with a stretch below
 * them, and no field bound to any control.
 */
#include "pages/profile_main_page.h"

#include "pages/form_builder.h"

namespace {

// One paragraph, translated whole.
const char* const kText = QT_TRANSLATE_NOOP(
    "ProfileMainPage",
    "Профиль - это совокупность параметров объединенных в группу, которые могут быть применены "
    "одновременно по команде SMS или "
    "в указанное время, согласно настройке планировщика задач. Профиль можно использовать для "
    "дистанционного изменения границ "
    "температуры в контуре регулирования, для этого профиль активизируется по имени. При "
    "активизации профиля новые параметры "
    "заменяют ранее установленные, после чего устройство начинает работать с новыми значениями. "
    "Дополнительно, профиль позволяет "
    "включить несколько реле или выходов одновременно, если потребуется.");

} // namespace

ProfileMainPage::ProfileMainPage(const UiTexts& texts, QWidget* parent)
    : Page(QStringLiteral("PanelProfileMain"), texts, parent) {
    // The context given to QT_TRANSLATE_NOOP is this class's own tr context, so the marked
    // paragraph finds its translation here as one whole string.
    const QString text = tr(kText);
    QLabel* info = form::label("LabelProfilesInfo", text, true);
    info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text can be selected and copied with the mouse, but it cannot be edited.
    info->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* top = form::pageLayout(this);
    top->addWidget(makeTitle(QStringLiteral("Label66")));
    top->addWidget(info);
    // The stretch takes the spare height, so the title and the text stay at the top.
    top->addStretch(1);
}
