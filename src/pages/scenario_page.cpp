/*
 * Lays out the scenario page, with its title, the grid and a selectable explanation, and moves the
 * scenarios between the configuration image and the grid one row at a time through
 * scenario::storeRow and scenario::loadRow. prepare, storePage and loadPage each do nothing for
 * any page index other than pages::kScenarios.
 */
#include "pages/scenario_page.h"

#include "config/schema/fields_scenarios.h"
#include "config/schema/page_numbers.h"
#include "pages/form_builder.h"
#include "pages/scenario_grid.h"
#include "texts/ui_texts.h"

namespace {

// The explanation under the grid, translated whole; its last line gives the
// limits a typed value must keep (a value beyond them is refused).
const char* const kInfoText = QT_TRANSLATE_NOOP(
    "ScenarioPage",
    "Включенный параметр \"ЦИКЛ\" позволяет сделать сценарий управления циклически "
    "повторяющимся. В соседней колонке вводится "
    "количество повторений, значение 0 обеспечит бесконечный цикл. Значение 1 эквивалентно "
    "нециклическому сценарию."
    "\nПараметр \"ВЫС\"/\"НИЗ\" задает начальный уровень выходного сигнала, соответственно "
    "высокий или низкий."
    "\nВремя импульса указывается с шагом 100 мС. (10 = 1 сек., 600 = 1 мин., 18000 = 30 мин.)"
    "\nДопустимые значения: время импульса от 1 до 32767, количество повторений от 0 до 65535.");

} // namespace

ScenarioPage::ScenarioPage(const UiTexts& texts, QWidget* parent)
    : Page(QStringLiteral("Panel12"), texts, parent) {
    grid_ = new ScenarioGrid(texts, this);
    QLabel* info = form::label("Memo2", tr(kInfoText), true);
    info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    info->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* top = form::pageLayout(this);
    top->addWidget(makeTitle(QStringLiteral("Label79")));
    top->addWidget(grid_);
    top->addWidget(info);
    top->addStretch(1);

    // The grid's own rules store and load both fields.
    fields_.custom(schema::scenarios::repetitions);
    fields_.custom(schema::scenarios::segment);
}

// Puts the current cell on column 1 of row 1, so the waveform shown is that of the first scenario.
void ScenarioPage::prepare(int pageIndex) {
    if (pageIndex != pages::kScenarios)
        return;
    grid_->setCornerText(texts_.SignalShapeText);
    grid_->setCurrentGridCell(1, 1);
}

void ScenarioPage::storePage(ConfigImage& image, int pageIndex) {
    if (pageIndex != pages::kScenarios)
        return;
    // Rows 1..kScenarios are stored in turn, each as the cells rowCells returns.
    for (int j = 1; j <= scenario::kScenarios; ++j)
        scenario::storeRow(image, j, grid_->rowCells(j), texts_);
}

void ScenarioPage::loadPage(ConfigImage& image, int pageIndex) {
    if (pageIndex != pages::kScenarios)
        return;
    for (int j = 1; j <= scenario::kScenarios; ++j)
        grid_->setRowCells(j, scenario::loadRow(image, j, texts_));
    // Every row was set first; then the cells and the waveform are repainted once.
    grid_->viewport()->update();
    grid_->redrawWaveform();
}
