// The program's style paints every control pixel for pixel as the stock
// Fusion style does: its caption layouts kept between paints, its cheaper
// group frame and its scroll bars kept as images must not show.
#include "widgets/app_style.h"

#include "support/image_compare.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One control to paint: how to build it, the size it is grabbed at, and how many pixels may differ
// from Fusion's image before the case fails.
struct Case {
    const char* name;
    // Called once for every paint, so each paint starts from a new, unpolished widget and nothing
    // a previous paint left on the widget itself carries over.
    std::function<QWidget*()> make;
    // The widget is resized to this before grabbing, so both styles' images come out with these
    // dimensions and can be compared pixel by pixel.
    QSize size;
    // Captions must come out identical. A frame's edges may differ by one
    // level where Fusion's stretched image blends a column with its neighbour.
    int tolerance = 0;
};

// Returns a label with no parent: the caller owns it, which here ends in paintWith's unique_ptr.
// Word wrap stays off unless a case asks for it.
QLabel* label(const QString& text, Qt::Alignment align, bool wrap = false) {
    auto* l = new QLabel(text);
    l->setAlignment(align);
    l->setWordWrap(wrap);
    return l;
}

// A checkable box draws a check indicator in its title, which gives the style one more element to
// paint.
QGroupBox* group(const QString& title, bool checkable) {
    auto* g = new QGroupBox(title);
    g->setCheckable(checkable);
    return g;
}

// The range and page step are set before the value because QScrollBar clamps the value to the
// current range: with the default 0..99, setting 137 first would leave 99. With a maximum of 0,
// any value clamps to 0.
QScrollBar* scrollBar(Qt::Orientation orientation, int maximum, int value, int pageStep) {
    auto* b = new QScrollBar(orientation);
    b->setRange(0, maximum);
    b->setPageStep(pageStep);
    b->setValue(value);
    return b;
}

// Returns the widget it was given, so a factory can disable its result inline and still hand back
// a QWidget*.
template <typename T> QWidget* disabled(T* w) {
    w->setEnabled(false);
    return w;
}

// Builds a fresh widget, gives it the style, sizes it and renders it offscreen with grab(). The
// widget is never shown, and it is deleted on return while the style stays with the caller.
QImage paintWith(QStyle* style, const Case& c) {
    std::unique_ptr<QWidget> w(c.make());
    w->setStyle(style);
    w->resize(c.size);
    // Polishing here applies the style's polish before the first paint, as showing the widget
    // would.
    w->ensurePolished();
    return w->grab().toImage();
}

} // namespace

// The reference and AppStyle each get their own Fusion instance, so no style object is shared
// between the two sides of the comparison.
TEST(AppStyle, PaintsEveryControlAsFusionDoes) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    AppStyle style(QStyleFactory::create(QStringLiteral("fusion")));
    // ASSERT stops the test at once when accelerated() is false, rather than comparing paints made
    // without it.
    ASSERT_TRUE(style.accelerated());
    // Shared by the cases whose lambdas capture by reference. It lives in the same scope as the
    // table, so it outlives every call to make.
    const QString longText = QStringLiteral("Использовать административный пароль при входе");
    const std::vector<Case> cases = {
        {"label left",
         [] { return label(QStringLiteral("Номер телефона"), Qt::AlignLeft | Qt::AlignVCenter); },
         {160, 23}},
        {"label centred", [] { return label(QStringLiteral("Вх.1"), Qt::AlignCenter); }, {61, 31}},
        {"label right bottom",
         [] { return label(QStringLiteral("12,5 В"), Qt::AlignRight | Qt::AlignBottom); },
         {97, 40}},
        {"label top",
         [] { return label(QStringLiteral("ОХРАНА"), Qt::AlignLeft | Qt::AlignTop); },
         {90, 30}},
        {"label too narrow",
         [&] { return label(longText, Qt::AlignLeft | Qt::AlignVCenter); },
         {120, 20}},
        {"label wrapped",
         [&] { return label(longText, Qt::AlignLeft | Qt::AlignTop, true); },
         {150, 60}},
        {"label wrapped, centred vertically",
         [&] { return label(longText, Qt::AlignLeft | Qt::AlignVCenter, true); },
         {130, 70}},
        {"label wrapped, cut at the bottom",
         [&] { return label(longText, Qt::AlignLeft | Qt::AlignTop, true); },
         {110, 30}},
        {"label wrapped, centred",
         [&] { return label(longText, Qt::AlignCenter, true); },
         {150, 60}},
        {"label a little too wide",
         [] {
             // The leading and trailing spaces are part of the text and count towards its width.
             return label(QStringLiteral(" Состояние выходов "), Qt::AlignLeft | Qt::AlignVCenter);
         },
         {110, 16}},
        {"label centred, too wide",
         [] { return label(QStringLiteral(" Состояние выходов "), Qt::AlignCenter); },
         {90, 10}},
        {"label wrap fits",
         [] { return label(QStringLiteral("Короткий"), Qt::AlignLeft | Qt::AlignTop, true); },
         {150, 40}},
        {"label two lines",
         [] { return label(QStringLiteral("Тестирование АКБ,\nподождите"), Qt::AlignLeft); },
         {160, 40}},
        {"label ampersand",
         [] { return label(QStringLiteral("Вход & выход"), Qt::AlignLeft); },
         {120, 20}},
        {"label disabled",
         [] { return disabled(label(QStringLiteral("Период"), Qt::AlignLeft)); },
         {80, 20}},
        {"check box", [] { return new QCheckBox(QStringLiteral("Разрешить")); }, {120, 22}},
        {"check box mnemonic", [] { return new QCheckBox(QStringLiteral("&Файл")); }, {120, 22}},
        {"check box disabled",
         [] { return disabled(new QCheckBox(QStringLiteral("Разрешить"))); },
         {120, 22}},
        {"radio", [] { return new QRadioButton(QStringLiteral("Голос")); }, {100, 22}},
        {"button", [] { return new QPushButton(QStringLiteral("Установить")); }, {100, 27}},
        {"combo",
         [] {
             // A combo box shows its first item, so a caption is painted in the field.
             auto* c = new QComboBox;
             c->addItems({QStringLiteral("Не используется"), QStringLiteral("Вход 1")});
             return c;
         },
         {150, 24}},
        {"group titled", [] { return group(QStringLiteral(" SMS "), false); }, {300, 200}, 1},
        {"group untitled", [] { return group(QString(), false); }, {240, 120}, 1},
        {"group checkable", [] { return group(QStringLiteral("Периметр 1"), true); }, {260, 90}, 1},
        {"group caption wider than the box",
         [] { return group(QStringLiteral(" Выполнить сценарий на выходе "), false); },
         {120, 60},
         1},
        {"group small", [] { return group(QStringLiteral("Узкая"), false); }, {30, 30}, 1},
        {"group disabled",
         [] { return disabled(group(QStringLiteral("Выходы"), false)); },
         {200, 150},
         1},
        // Scroll bars are kept as images: every position and size its own.
        {"scroll bar at the top", [] { return scrollBar(Qt::Vertical, 300, 0, 50); }, {16, 480}},
        {"scroll bar in the middle",
         [] { return scrollBar(Qt::Vertical, 300, 137, 50); },
         {16, 480}},
        {"scroll bar at the end, short",
         [] { return scrollBar(Qt::Vertical, 20, 20, 10); },
         {16, 70}},
        {"scroll bar horizontal", [] { return scrollBar(Qt::Horizontal, 90, 45, 30); }, {209, 16}},
        {"scroll bar with nothing to scroll",
         [] { return scrollBar(Qt::Vertical, 0, 0, 10); },
         {16, 200}},
        {"scroll bar disabled",
         [] { return disabled(scrollBar(Qt::Vertical, 300, 100, 50)); },
         {16, 300}},
    };
    // Fusion's image is painted once for each case, and AppStyle is then compared with it on two
    // successive paints.
    for (const Case& c : cases) {
        const QImage expected = paintWith(fusion.get(), c);
        // Twice: the second paint uses what the first one kept.
        for (int round = 0; round < 2; ++round)
            EXPECT_EQ(differingPixels(paintWith(&style, c), expected, c.tolerance), 0)
                << c.name << ", paint " << round + 1;
    }
}
