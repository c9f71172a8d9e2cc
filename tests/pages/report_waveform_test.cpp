// The report draws each scenario's waveform as the scenario page's grid draws
// it: the same points, row by row, for the default scenarios and a cyclic one.
#include "config/defaults.h"
#include "pages/scenario_grid.h"
#include "pages/scenario_page.h"
#include "report/report_builder.h"
#include "texts/ui_texts.h"

#include "support/page_ui.h"
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(ReportWaveform, EveryRowHasTheShapeTheScenarioGridDraws) {
    ConfigImage image = DefaultImage();
    // Scenario 14: cyclic, 3 times: low 4, high 7, low 1.
    const std::size_t base = 2196 + 34 * 13;
    image.setU16(base, 3);
    image.setU16(base + 2, 4);
    image.setU16(base + 4, 0x8000 | 7);
    image.setU16(base + 6, 1);
    image.setU16(base + 8, 0);

    UiTexts texts = UiTexts::russian();
    ScenarioPage page{texts};
    // The page is shown and exposed before loading, so the grid lays out at this size and works
    // out its waveforms on screen.
    page.resize(925 - 212, 520);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.prepare(45);
    page.loadPage(image, 45);

    report::ReportInput input;
    input.texts = texts;
    input.pageCaptions = texts.PageCaptions;
    // everything is set so that the report includes page 45's section and its grid.
    input.everything = true;
    const report::Document doc = report::buildDocument(image, input);
    const report::Grid* grid = nullptr;
    for (const report::Section& s : doc.sections)
        if (s.page == 45)
            grid = &s.grids.at(0);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->waveforms.size(), 14u);
    ScenarioGrid* onPage = PageUi(&page).get<ScenarioGrid>("StringGrid2");
    int drawn = 0;
    for (int row = 1; row <= 14; ++row) {
        SCOPED_TRACE(row);
        // Selecting column 1 of a row makes the grid compute that row's waveform, which must equal
        // the report's waveform for the same row.
        onPage->setCurrentGridCell(1, row);
        const scenario::Waveform onScreen = onPage->currentWaveform();
        EXPECT_EQ(grid->rows[std::size_t(row - 1)], onPage->rowCells(row));
        EXPECT_EQ(grid->waveforms[std::size_t(row - 1)], onScreen);
        // Counting rows with a level line checks that more than one row actually drew something,
        // so empty waveforms cannot pass the comparison on both sides.
        drawn += onScreen.levelLine.empty() ? 0 : 1;
    }
    EXPECT_GT(drawn, 1);
    EXPECT_FALSE(grid->waveforms[13].arrowShaft.isNull()) << "the cyclic row's repeat arrow";
}

} // namespace
