// The status texts a language file gives the window's TransactionMessages
// table reach every place that shows them, against the simulated controller:
// the monitoring's polling (status panel 3), a direct command of the root page
// (panel 3) and a device operation (the root page's status line).
#include "app/main_window.h"
#include "config/language_file.h"
#include "monitor/main_status_page.h"

#include "support/app_fixture.h"
#include "support/qt_print.h"
#include "support/sim_process.h"
#include "support/window_ui.h"
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The language file: the program's own texts, with the twenty transaction
// texts replaced by marked ones ("T0 ..." .. "T19 ...").
QStringList markedLines() {
    TempWorkDir dir;
    MainWindow w;
    const QString path = dir.path(QStringLiteral("template.txt"));
    EXPECT_TRUE(w.writeLanguageFile(path));
    auto lines = language_file::read(path);
    EXPECT_TRUE(lines.has_value());
    QStringList out = lines.value_or(QStringList());
    for (int i = 0; i < 20; ++i)
        out[389 + i] = QStringLiteral("T%1 %2").arg(i).arg(out.value(389 + i));
    return out;
}

QString marked(int index) {
    return QStringLiteral("T%1 ").arg(index) + UiTexts::russian().TransactionMessages.value(index);
}

} // namespace

TEST(LanguageMessages, ReachTheMonitoringACommandAndAnOperation) {
    const QStringList lines = markedLines();
    TempWorkDir dir;
    ASSERT_TRUE(language_file::write(dir.path(language_file::fileName()), lines));
    SimProcess sim;
    QString error;
    ASSERT_TRUE(sim.start({"--baud", "0"}, &error)) << error;
    {
        MainWindow w(sim.path());
        w.show();
        ASSERT_EQ(w.texts().TransactionMessages.value(10), marked(10));

        // The monitoring's identification: "Версия устройства считана", marked.
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.statusPanelText(3) == marked(10); }, 10000))
            << w.statusPanelText(3);

        // A command of the root page: "Данные переданы", marked.
        auto* on = w.page(0)->findChild<QPushButton*>(QStringLiteral("Button4"));
        ASSERT_NE(on, nullptr);
        on->click(); // the whole command sequence
        EXPECT_EQ(w.statusPanelText(3), marked(11));

        // An operation: "Данные считаны", marked, in the root page's status line.
        window_ui::action(w, "ReadConf")->trigger();
        auto* action = w.page(0)->findChild<QLabel*>(QStringLiteral("ActionName"));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), marked(7));
        // The monitoring goes on with the replaced texts after the operation.
        w.setStatusPanelText(3, QString());
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.statusPanelText(3) == marked(10); }, 10000))
            << w.statusPanelText(3);
    }
    sim.stop();
}
