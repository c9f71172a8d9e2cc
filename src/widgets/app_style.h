#pragma once
// The program's style: the platform's style unchanged in looks, with two costs
// of painting a page taken away where the style is Fusion. Every caption of a
// label, box, button or list used to be laid out (shaped) again at each paint:
// single-line captions are now laid out once and kept. And a framed group's
// frame was a nine-part pixmap stretched at each paint: it is now drawn from
// its corners and edge lines, the same to within one colour level. Scroll bars
// are drawn once per look and kept as images.
#include <QProxyStyle>

class AppStyle : public QProxyStyle {
public:
    // Wraps `base` (by default the application's style on this platform).
    explicit AppStyle(QStyle* base = nullptr);

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget = nullptr) const override;

    // False when the base style is not Fusion: then everything is the base's own.
    bool accelerated() const { return fusion_; }

private:
    bool fusion_ = false;
};

// Makes AppStyle the application's style (after the QApplication exists).
void applyApplicationStyle();
