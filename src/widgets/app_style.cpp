#include "widgets/app_style.h"

#include "widgets/fusion_internals.h"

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
    if (fusion_ && element == PE_FrameGroupBox && plainDevice(painter) &&
        fusion::groupFrame().usable) {
        const QRect frame = fusion::groupFrameRect(this, option, widget);
        if (frame.width() >= 2 * fusion::GroupFrame::kCorner &&
            frame.height() >= 2 * fusion::GroupFrame::kCorner) {
            fusion::drawGroupFrame(painter, frame, fusion::groupFrame());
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
    // to its thread pool once a bar is tall: drawn once into an image, the bar
    // is then copied in bands of rows below that (fusion_internals.h).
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
    fusion::drawPixmapInBands(painter, option->rect.topLeft(), image);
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
