// Status texts take their colours from the palette: the design's black, blue
// and red on a light palette, readable colours of the same meaning on a dark
// one, on the status lines of the root page and of the system parameters page.
#include "app/main_window.h"
#include "config/schema/page_numbers.h"
#include "monitor/main_status_page.h"
#include "pages/status_colour.h"
#include "pages/system_parameters_page.h"
#include "support/app_fixture.h"
#include "support/page_ui.h"
#include "support/qt_print.h"

#include <QApplication>
#include <QLabel>
#include <functional>

namespace {

QPalette darkPalette(const QColor& link) {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Link, link);
    return p;
}

// Sets the application's palette for one test and puts the old one back.
class ScopedPalette {
public:
    explicit ScopedPalette(const QPalette& p) : saved_(QApplication::palette()) {
        QApplication::setPalette(p);
    }
    ~ScopedPalette() { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

const StatusColour kAll[] = {StatusColour::Progress, StatusColour::Success, StatusColour::Error};

} // namespace

TEST(StatusColour, ALightPaletteGivesTheDesignsBlackBlueAndRed) {
    QPalette light;
    light.setColor(QPalette::Window, QColor(0xf0, 0xf0, 0xf0));
    light.setColor(QPalette::WindowText, Qt::black);
    light.setColor(QPalette::Link, Qt::blue);
    EXPECT_EQ(statusColour(StatusColour::Progress, light), QColor(Qt::black));
    EXPECT_EQ(statusColour(StatusColour::Success, light), QColor(Qt::blue));
    EXPECT_EQ(statusColour(StatusColour::Error, light), QColor(Qt::red));
    // The program's own palette, as the tests run it, is such a palette.
    const QPalette app = QApplication::palette();
    EXPECT_EQ(statusColour(StatusColour::Success, app), QColor(Qt::blue));
    EXPECT_EQ(statusColour(StatusColour::Error, app), QColor(Qt::red));
}

TEST(StatusColour, ADarkPaletteKeepsEveryStatusReadableAndDistinct) {
    // A dark palette that left the link colour pure blue, and one that set a
    // light blue of its own (kept as it is: it can be read already).
    const QColor lightBlue(0x5d, 0xa9, 0xf6);
    for (const QColor& link : {QColor(Qt::blue), lightBlue}) {
        const QPalette dark = darkPalette(link);
        const QColor window = dark.color(QPalette::Window);
        for (StatusColour c : kAll)
            EXPECT_GE(contrastRatio(statusColour(c, dark), window), 3.0)
                << int(c) << " on link " << link.name().toStdString();
        EXPECT_EQ(statusColour(StatusColour::Progress, dark), dark.color(QPalette::WindowText));
        const QColor success = statusColour(StatusColour::Success, dark);
        const QColor error = statusColour(StatusColour::Error, dark);
        EXPECT_GT(success.blue(), success.red()) << success.name().toStdString();
        EXPECT_GT(error.red(), error.blue()) << error.name().toStdString();
        EXPECT_GT(error.red(), error.green()) << error.name().toStdString();
        if (link == lightBlue) {
            EXPECT_EQ(success, lightBlue);
        }
    }
    // Pure blue on that grey could not be read (the reason for all this).
    EXPECT_LT(contrastRatio(Qt::blue, QColor(0x2b, 0x2b, 0x2b)), 3.0);
}

TEST(StatusColour, TheWindowsStatusLinesFollowADarkPalette) {
    ScopedPalette scoped(darkPalette(Qt::blue));
    TempWorkDir dir;
    MainWindow w;
    auto* root = dynamic_cast<MainStatusPage*>(w.page(pages::kRoot));
    auto* system = dynamic_cast<SystemParametersPage*>(w.page(pages::kSystemParameters));
    ASSERT_NE(root, nullptr);
    ASSERT_NE(system, nullptr);
    const struct {
        const char* what;
        QLabel* label;
        std::function<void(const QString&, StatusColour)> show;
    } lines[] = {
        {"ActionName", PageUi(root).get<QLabel>("ActionName"),
         [root](const QString& t, StatusColour c) { root->showAction(t, c); }},
        {"LabelSysParMsg", PageUi(system).get<QLabel>("LabelSysParMsg"),
         [system](const QString& t, StatusColour c) { system->showMessage(t, c); }},
    };
    const QPalette dark = QApplication::palette();
    for (const auto& line : lines) {
        // Error, then progress: the progress text is the palette's text
        // colour again, not the red it followed.
        for (StatusColour c :
             {StatusColour::Error, StatusColour::Success, StatusColour::Progress}) {
            line.show(QStringLiteral("Текст"), c);
            const QColor shown = line.label->palette().color(QPalette::WindowText);
            EXPECT_EQ(shown, statusColour(c, dark)) << line.what << " " << int(c);
            EXPECT_GE(contrastRatio(shown, line.label->palette().color(QPalette::Window)), 3.0)
                << line.what << " " << int(c);
        }
    }
}
