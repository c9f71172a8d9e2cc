// What the program's style takes from Qt's workings beyond its documented
// interface (widgets/fusion_internals.h), checked against this Qt: a change
// in an upgrade must fail here, loudly, rather than quietly slow the pages
// down or change how they look.
#include "widgets/app_style.h"
#include "widgets/fusion_internals.h"

#include "support/image_compare.h"
#include <QFile>
#include <QGroupBox>
#include <QPainter>
#include <QPixmap>
#include <QSemaphore>
#include <QStyleFactory>
#include <QStyleOption>
#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(FusionInternals, TheGroupFrameImageIsInQtsResourcesInNineUniformParts) {
    ASSERT_TRUE(QFile::exists(fusion::groupFrameResource()))
        << "Qt no longer has Fusion's group frame image at "
        << fusion::groupFrameResource().toStdString()
        << ": the style would leave every group frame to Fusion's slow stretch";
    const fusion::GroupFrame& frame = fusion::groupFrame();
    EXPECT_TRUE(frame.usable) << "Fusion's group frame image (" << frame.image.width() << "x"
                              << frame.image.height()
                              << ") is no longer corners around uniform edges and centre";
    // The reading itself refuses what it cannot draw: an image too small for
    // its corners, and one whose edge changes along its length.
    EXPECT_FALSE(fusion::readGroupFrame(QImage()).usable);
    QImage streaked = frame.image.copy();
    ASSERT_FALSE(streaked.isNull());
    streaked.setPixel(streaked.width() / 2 + 1, 0, qRgba(255, 0, 0, 255));
    EXPECT_FALSE(fusion::readGroupFrame(streaked).usable);
}

// Fusion's own frame primitive and the style's drawing of it, on the same
// group boxes, the frame rectangle measured the way the style measures it.
TEST(FusionInternals, TheGroupFrameDrawnFromItsPartsIsFusionsFrame) {
    ASSERT_TRUE(fusion::groupFrame().usable);
    std::unique_ptr<QStyle> stock(QStyleFactory::create(QStringLiteral("fusion")));
    AppStyle style(QStyleFactory::create(QStringLiteral("fusion")));
    struct Case {
        const char* name;
        QString title;
        bool checkable;
        QSize size;
    };
    const Case cases[] = {
        {"titled", QStringLiteral(" SMS "), false, {300, 200}},
        {"untitled", QString(), false, {240, 120}},
        {"checkable", QStringLiteral("Периметр 1"), true, {260, 90}},
        {"tall", QStringLiteral("Входы"), false, {200, 500}},
    };
    for (const Case& c : cases) {
        QGroupBox box(c.title);
        box.setCheckable(c.checkable);
        box.setStyle(stock.get());
        box.resize(c.size);
        QStyleOptionGroupBox option;
        option.initFrom(&box);
        option.rect = box.rect();
        option.text = box.title();
        const auto paint = [&](const std::function<void(QPainter&)>& draw) {
            QImage image(c.size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            draw(p);
            return image;
        };
        const QImage expected = paint([&](QPainter& p) {
            stock->drawPrimitive(QStyle::PE_FrameGroupBox, &option, &p, &box);
        });
        const QImage ours = paint([&](QPainter& p) {
            fusion::drawGroupFrame(&p, fusion::groupFrameRect(&style, &option, &box),
                                   fusion::groupFrame());
        });
        EXPECT_EQ(differingPixels(ours, expected, 1), 0) << c.name;
    }
}

// The thread pool the raster engine hands its large fills to (the global one
// in Qt 6.4), held busy by tasks that wait for a gate: a fill handed to the
// pool cannot finish until the gate opens.
class BlockedPool {
public:
    BlockedPool() : pool_(QThreadPool::globalInstance()) {
        if (!pool_)
            return;
        threads_ = pool_->maxThreadCount();
        for (int i = 0; i < threads_; ++i)
            pool_->start([this] {
                started_.release();
                gate_.acquire();
            });
        blocked_ = started_.tryAcquire(threads_, 10000);
    }
    ~BlockedPool() { open(); }
    bool blocked() const { return blocked_; }
    void open() {
        if (pool_ && !opened_) {
            gate_.release(threads_);
            opened_ = true;
            pool_->waitForDone();
        }
    }

private:
    QThreadPool* pool_;
    int threads_ = 0;
    QSemaphore started_, gate_;
    bool blocked_ = false, opened_ = false;
};

// The raster engine's hand-over, and the style's bands that stay below it:
// with the pool held busy, painting that goes through the pool waits, painting
// that does not finishes.
TEST(FusionInternals, TheRasterEngineHandsLargeFillsToItsPoolAndTheStylesBandsStayBelow) {
    const QColor translucent(40, 80, 160, 128);
    const auto fill = [translucent](int rows) {
        return [translucent, rows](QPainter& p) { p.fillRect(QRect(0, 0, 50, rows), translucent); };
    };
    const auto clipped = [](std::function<void(QPainter&)> paint) {
        return [paint](QPainter& p) {
            p.setClipRegion(QRegion(0, 0, 50, 200) + QRegion(0, 200, 30, 200));
            paint(p);
        };
    };
    QImage source(50, 400, QImage::Format_ARGB32_Premultiplied);
    source.fill(translucent);
    const QPixmap translucentImage = QPixmap::fromImage(source);
    struct Case {
        const char* name;
        std::function<void(QPainter&)> paint;
        bool throughThePool;
    };
    const Case cases[] = {
        {"a plain fill just below the threshold", fill(fusion::kThreadedFillSpans - 1), false},
        {"a plain fill at the threshold", fill(fusion::kThreadedFillSpans), true},
        // An image copy is a blit while nothing clips it; under a clip that is
        // no rectangle (a control partly covered) it is blended span by span.
        {"an image copy of 400 rows under a clip of two rectangles",
         clipped([&](QPainter& p) { p.drawPixmap(0, 0, translucentImage); }), true},
        {"the style's banded fill of 400 rows",
         [&](QPainter& p) { fusion::fillInBands(&p, QRect(0, 0, 50, 400), translucent); }, false},
        {"the style's banded copy of 400 rows under that clip", clipped([&](QPainter& p) {
             fusion::drawPixmapInBands(&p, QPoint(0, 0), translucentImage);
         }),
         false},
    };
    // The painting runs here, on the GUI thread, as a page's does; a helper
    // opens the pool once the painting has ended or after two seconds,
    // whichever comes first. A painting that ends before the pool is opened
    // did not go through it; one that goes through it ends only after.
    for (const Case& c : cases) {
        BlockedPool pool;
        ASSERT_TRUE(pool.blocked()) << "the raster engine's thread pool could not be held busy";
        std::mutex mutex;
        std::condition_variable ended;
        bool paintingEnded = false;
        std::atomic<bool> opened = false;
        std::thread opener([&] {
            std::unique_lock lock(mutex);
            ended.wait_for(lock, 2s, [&] { return paintingEnded; });
            opened = true;
            pool.open();
        });
        QImage target(50, 400, QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::white);
        {
            QPainter p(&target);
            c.paint(p);
        }
        const bool waitedForThePool = opened;
        {
            std::lock_guard lock(mutex);
            paintingEnded = true;
        }
        ended.notify_one();
        opener.join();
        if (c.throughThePool)
            EXPECT_TRUE(waitedForThePool)
                << c.name << " no longer goes through the raster engine's thread pool";
        else
            EXPECT_FALSE(waitedForThePool)
                << c.name << " waited for the raster engine's thread pool";
        EXPECT_NE(target.pixel(10, 10), qRgb(255, 255, 255)) << c.name << " painted nothing";
    }
}

} // namespace
