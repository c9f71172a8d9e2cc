#include "widgets/app_style.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStaticText>
#include <QStyleFactory>
#include <QStyleOption>
#include <vector>

namespace {

// --- Captions laid out once -------------------------------------------------

struct TextKey {
    QString text;
    QFont font;
    int width; // the width lines wrap at; -1: one line
    bool operator==(const TextKey& o) const {
        return width == o.width && text == o.text && font == o.font;
    }
};

size_t qHash(const TextKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.text, k.font, k.width);
}

// Layouts of the captions seen so far. A program has a few thousand captions;
// the bound only guards against texts that change without end.
class TextLayouts {
public:
    const QStaticText& get(const QString& text, const QFont& font, int width) {
        const TextKey key{text, font, width};
        auto it = cache_.find(key);
        if (it != cache_.end())
            return *it;
        if (cache_.size() >= kMaxEntries)
            cache_.clear();
        QStaticText layout(text);
        layout.setTextFormat(Qt::PlainText);
        if (width >= 0) {
            layout.setTextOption(QTextOption(Qt::AlignLeft));
            layout.setTextWidth(width);
        }
        layout.prepare(QTransform(), font);
        return *cache_.insert(key, layout);
    }

private:
    static constexpr qsizetype kMaxEntries = 8192;
    QHash<TextKey, QStaticText> cache_;
};

TextLayouts& textLayouts() {
    static TextLayouts layouts;
    return layouts;
}

// A caption the cached layout draws exactly as QPainter::drawText would: no
// line breaks of its own, nothing to underline or expand, no justification.
bool simpleCaption(const QString& text, int flags) {
    if (flags & Qt::AlignJustify)
        return false;
    const bool mnemonics = flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic);
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n' || u == u'\r' || u == u'\t' || u == QChar::LineSeparator ||
            u == QChar::ParagraphSeparator || (mnemonics && u == u'&'))
            return false;
        // Scripts written right to left lay out differently within the rect.
        if (c.direction() == QChar::DirR || c.direction() == QChar::DirAL)
            return false;
    }
    return true;
}

bool plainDevice(const QPainter* painter) {
    return painter->worldTransform().type() <= QTransform::TxTranslate &&
           painter->device()->devicePixelRatio() == 1.0 &&
           painter->layoutDirection() == Qt::LeftToRight;
}

// --- The framed group's frame -----------------------------------------------

// Fusion's frame: a nine-part image, its corners 6 px square, its edges and
// centre the same along their length, stretched over the frame rectangle.
constexpr int kCorner = 6;
constexpr int kGroupBoxTopMargin = 3; // Fusion's room above the frame line

struct FramePieces {
    QImage image; // premultiplied
    bool usable = false;
    // Colours of the edge lines, outside in, and of the centre.
    std::vector<QColor> top, bottom, left, right;
    QColor centre;
};

QColor colourAt(const QImage& image, int x, int y) {
    return QColor::fromRgba(qUnpremultiply(image.pixel(x, y)));
}

// Every pixel of an edge line the same along the line, as stretching needs.
bool uniformRow(const QImage& image, int y) {
    for (int x = kCorner + 1; x < image.width() - kCorner; ++x)
        if (image.pixel(x, y) != image.pixel(kCorner, y))
            return false;
    return true;
}

bool uniformColumn(const QImage& image, int x) {
    for (int y = kCorner + 1; y < image.height() - kCorner; ++y)
        if (image.pixel(x, y) != image.pixel(x, kCorner))
            return false;
    return true;
}

FramePieces loadFramePieces() {
    FramePieces f;
    f.image =
        QPixmap(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"))
            .toImage()
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = f.image.width(), h = f.image.height();
    if (w < 2 * kCorner + 2 || h < 2 * kCorner + 2)
        return f;
    const int mx = w / 2, my = h / 2;
    bool uniform = true;
    for (int i = 0; i < kCorner; ++i) {
        uniform = uniform && uniformRow(f.image, i) && uniformRow(f.image, h - kCorner + i) &&
                  uniformColumn(f.image, i) && uniformColumn(f.image, w - kCorner + i);
        f.top.push_back(colourAt(f.image, mx, i));
        f.bottom.push_back(colourAt(f.image, mx, h - kCorner + i));
        f.left.push_back(colourAt(f.image, i, my));
        f.right.push_back(colourAt(f.image, w - kCorner + i, my));
    }
    for (int y = kCorner; y < h - kCorner && uniform; ++y)
        uniform = uniformRow(f.image, y) && f.image.pixel(kCorner, y) == f.image.pixel(mx, my);
    f.centre = colourAt(f.image, mx, my);
    f.usable = uniform;
    return f;
}

const FramePieces& framePieces() {
    static const FramePieces pieces = loadFramePieces();
    return pieces;
}

// Rows per fill: the raster engine hands a blended fill of 96 spans or more
// (a span per row, more where the clip cuts a row) to its thread pool in pieces
// and waits for them, a hand-over that costs far more than these thin, small
// fills (a page's paint took a third longer on two cores).
constexpr int kRowsPerFill = 32;

void fillIfVisible(QPainter* p, const QRect& r, const QColor& c) {
    if (c.alpha() == 0 || !r.isValid())
        return;
    for (int top = r.top(); top <= r.bottom(); top += kRowsPerFill)
        p->fillRect(QRect(r.left(), top, r.width(), qMin(kRowsPerFill, r.bottom() - top + 1)), c);
}

void drawFrame(QPainter* p, const QRect& r, const FramePieces& f) {
    const int w = f.image.width(), h = f.image.height();
    p->drawImage(QPoint(r.left(), r.top()), f.image, QRect(0, 0, kCorner, kCorner));
    p->drawImage(QPoint(r.right() - kCorner + 1, r.top()), f.image,
                 QRect(w - kCorner, 0, kCorner, kCorner));
    p->drawImage(QPoint(r.left(), r.bottom() - kCorner + 1), f.image,
                 QRect(0, h - kCorner, kCorner, kCorner));
    p->drawImage(QPoint(r.right() - kCorner + 1, r.bottom() - kCorner + 1), f.image,
                 QRect(w - kCorner, h - kCorner, kCorner, kCorner));
    const int innerW = r.width() - 2 * kCorner, innerH = r.height() - 2 * kCorner;
    for (int i = 0; i < kCorner; ++i) {
        fillIfVisible(p, QRect(r.left() + kCorner, r.top() + i, innerW, 1), f.top[i]);
        fillIfVisible(p, QRect(r.left() + kCorner, r.bottom() - kCorner + 1 + i, innerW, 1),
                      f.bottom[i]);
        fillIfVisible(p, QRect(r.left() + i, r.top() + kCorner, 1, innerH), f.left[i]);
        fillIfVisible(p, QRect(r.right() - kCorner + 1 + i, r.top() + kCorner, 1, innerH),
                      f.right[i]);
    }
    fillIfVisible(p, QRect(r.left() + kCorner, r.top() + kCorner, innerW, innerH), f.centre);
}

// --- Group box parts, measured once -------------------------------------------

struct GroupRectKey {
    QRect rect;
    int alignment = 0;
    int subControls = 0;
    int direction = 0;
    int sub = 0;
    QFontMetrics metrics;
    QRect result;
};

class GroupRects {
public:
    const QRect* find(const QString& text, const GroupRectKey& k) const {
        auto it = cache_.find(text);
        if (it == cache_.end())
            return nullptr;
        for (const GroupRectKey& e : *it)
            if (e.rect == k.rect && e.alignment == k.alignment && e.subControls == k.subControls &&
                e.direction == k.direction && e.sub == k.sub && e.metrics == k.metrics)
                return &e.result;
        return nullptr;
    }
    void add(const QString& text, const GroupRectKey& k) {
        if (cache_.size() >= 4096)
            cache_.clear();
        std::vector<GroupRectKey>& list = cache_[text];
        if (list.size() >= 64)
            list.clear();
        list.push_back(k);
    }

private:
    QHash<QString, std::vector<GroupRectKey>> cache_;
};

GroupRects& groupRects() {
    static GroupRects rects;
    return rects;
}

} // namespace

AppStyle::AppStyle(QStyle* base) : QProxyStyle(base) {
    fusion_ = baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

void AppStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal,
                            bool enabled, const QString& text, QPalette::ColorRole textRole) const {
    if (!fusion_ || text.isEmpty() || !plainDevice(painter) || !simpleCaption(text, flags)) {
        QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
        return;
    }
    const QFont& font = painter->font();
    const QStaticText* layout = &textLayouts().get(text, font, -1);
    QSizeF size = layout->size();
    if (size.width() > rect.width() && (flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere))) {
        // Wrapped onto several lines: kept as well, for lines set from the left.
        if ((flags & Qt::TextWrapAnywhere) || (flags & (Qt::AlignRight | Qt::AlignHCenter))) {
            QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
            return;
        }
        layout = &textLayouts().get(text, font, rect.width());
        size = layout->size();
    }
    qreal x = 0, y = 0;
    if (flags & Qt::AlignRight)
        x = rect.width() - size.width();
    else if (flags & Qt::AlignHCenter)
        x = (rect.width() - size.width()) / 2;
    if (flags & Qt::AlignBottom)
        y = rect.height() - size.height();
    else if (flags & Qt::AlignVCenter)
        y = (rect.height() - size.height()) / 2;
    // Like drawText, a caption that does not fit its room is cut at its edges.
    const bool clip =
        !(flags & Qt::TextDontClip) &&
        (x < 0 || y < 0 || x + size.width() > rect.width() || y + size.height() > rect.height());
    const QPen saved = painter->pen();
    if (clip) {
        painter->save();
        painter->setClipRect(rect, Qt::IntersectClip);
    }
    // The pen as Fusion sets it for captions.
    if (textRole != QPalette::NoRole)
        painter->setPen(QPen(pal.brush(textRole), saved.widthF()));
    painter->drawStaticText(QPointF(rect.x() + x, rect.y() + y), *layout);
    if (clip)
        painter->restore();
    else
        painter->setPen(saved);
}

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                             QPainter* painter, const QWidget* widget) const {
    if (fusion_ && element == PE_FrameGroupBox && plainDevice(painter) && framePieces().usable) {
        // The frame starts below the caption (or a little below the top without one).
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const int topMargin =
            box && !box->isCheckable() && box->title().isEmpty()
                ? kGroupBoxTopMargin
                : qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) +
                      kGroupBoxTopMargin;
        const QRect frame = option->rect.adjusted(0, topMargin, 0, 0);
        if (frame.width() >= 2 * kCorner && frame.height() >= 2 * kCorner) {
            drawFrame(painter, frame, framePieces());
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// A scroll bar as Fusion draws it, kept by everything its look depends on.
QString scrollBarKey(const QStyleOptionSlider& o) {
    return QStringLiteral("rzn-scrollbar-%1x%2-%3-%4-%5-%6-%7-%8-%9-%10-%11")
        .arg(o.rect.width())
        .arg(o.rect.height())
        .arg(int(o.state))
        .arg(int(o.orientation))
        .arg(o.minimum)
        .arg(o.maximum)
        .arg(o.sliderPosition)
        .arg(o.pageStep)
        .arg(int(o.activeSubControls) ^ (int(o.subControls) << 16))
        .arg(o.palette.cacheKey())
        .arg(int(o.upsideDown) + 2 * int(o.direction));
}

void AppStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                  QPainter* painter, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!fusion_ || control != CC_ScrollBar || !bar || !plainDevice(painter) ||
        option->rect.isEmpty()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Its gradients are fills of a span per row, which the raster engine hands
    // to its thread pool once a bar is 96 rows tall: drawn once into an image,
    // the bar is then copied in bands of rows below that.
    const QString key = scrollBarKey(*bar);
    QPixmap image;
    if (!QPixmapCache::find(key, &image)) {
        QImage canvas(option->rect.size(), QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QStyleOptionSlider atOrigin = *bar;
        atOrigin.rect.moveTo(0, 0);
        QPainter p(&canvas);
        QProxyStyle::drawComplexControl(control, &atOrigin, &p, widget);
        p.end();
        image = QPixmap::fromImage(canvas);
        QPixmapCache::insert(key, image);
    }
    const QRect r = option->rect;
    for (int y = 0; y < r.height(); y += kRowsPerFill)
        painter->drawPixmap(QPoint(r.left(), r.top() + y), image,
                            QRect(0, y, r.width(), qMin(kRowsPerFill, r.height() - y)));
}

QRect AppStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                               SubControl sub, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (!fusion_ || control != CC_GroupBox || !box)
        return QProxyStyle::subControlRect(control, option, sub, widget);
    // Measuring the caption lays it out: keep what each measurement gave.
    GroupRectKey key{option->rect,
                     int(box->textAlignment),
                     int(option->subControls),
                     int(option->direction),
                     int(sub),
                     option->fontMetrics,
                     QRect()};
    if (const QRect* known = groupRects().find(box->text, key))
        return *known;
    key.result = QProxyStyle::subControlRect(control, option, sub, widget);
    groupRects().add(box->text, key);
    return key.result;
}

void applyApplicationStyle() {
    if (dynamic_cast<AppStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new AppStyle(QStyleFactory::create(QApplication::style()->name())));
}
