/*
 * Checks how application icons are sized, loaded, cached and shown. The fixture gives the cache a
 * loader that records the paths it is asked for and paints an image only for paths in a set the
 * tests can change. Comparing that record with the lookups made tells a cache hit from a load. The
 * view test uses the same cache but waits in the event loop for the result.
 */
#include "ui/kit/AppIconThumbnailCache.h"
#include "ui/kit/AppIconView.h"

#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

struct IconCacheFixture : ::testing::Test {
    QStringList asked;
    QSet<QString> known{QStringLiteral("/apps/editor.desktop")};
    AppIconThumbnailCache cache{[this](const QString& path) -> std::optional<QImage> {
        asked << path;
        if (!known.contains(path)) return std::nullopt;
        QImage image(64, 64, QImage::Format_ARGB32);
        image.fill(Qt::red);
        return image;
    }};
};

TEST(IconPixelMetrics, RoundsScaleAndSizeAndNeverGoesBelowOne) {
    // 12 points at 0.4 make 4.8, which rounds to 5 px, while the scale rounds to 0 and is raised
    // to 1. A size of 0 is raised to 1 px.
    const std::vector<std::tuple<double, double, int, int>> cases = {
        {12, 2, 24, 2}, {12, 1.5, 18, 2}, {12, 0.4, 5, 1}, {0, 2, 1, 2}, {16, 1, 16, 1}};
    for (const auto& [points, display, pixels, scale] : cases) {
        const IconPixelMetrics m = iconPixelMetrics(points, display);
        EXPECT_EQ(m.pixelSize, pixels) << points << "@" << display;
        EXPECT_EQ(m.scale, scale) << points << "@" << display;
    }
}

TEST_F(IconCacheFixture, ThumbnailsAreCachedPerPixelSizeAndScale) {
    const auto small = cache.thumbnail("/apps/editor.desktop", 24, 2);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->size(), QSize(24, 24));
    EXPECT_EQ(small->deviceIndependentSize(), QSizeF(12, 12));
    EXPECT_EQ(AppIconThumbnailCache::cacheKey("/apps/editor.desktop", 24, 2), "/apps/editor.desktop#24@2");
    cache.thumbnail("/apps/editor.desktop", 24, 2);
    cache.thumbnail("/apps/editor.desktop", 48, 2);
    EXPECT_EQ(asked.size(), 2); // the second 24 px lookup was a hit
    EXPECT_EQ(cache.cachedCount(), 2);
}

TEST_F(IconCacheFixture, FailedPathsAreRememberedUpToTheLimitAndForgottenUnderPressure) {
    EXPECT_FALSE(cache.thumbnail("/missing/0", 16, 1));
    EXPECT_FALSE(cache.thumbnail("/missing/0", 32, 1));
    EXPECT_EQ(asked.count("/missing/0"), 1); // not asked again, at any size
    for (int i = 1; i <= AppIconThumbnailCache::negativeLimit; ++i)
        cache.thumbnail(QStringLiteral("/missing/%1").arg(i), 16, 1);
    EXPECT_FALSE(cache.isNegative("/missing/0")); // the 129th failure pushed out the oldest
    EXPECT_TRUE(cache.isNegative("/missing/1"));

    // A known path that later fails: the negative test wins over its cached thumbnail.
    ASSERT_TRUE(cache.thumbnail("/apps/editor.desktop", 24, 1));
    // The 24 px thumbnail is still cached, but 48 px is a new key, so the loader runs, fails and
    // marks the whole path.
    known.clear();
    EXPECT_FALSE(cache.thumbnail("/apps/editor.desktop", 48, 1));
    EXPECT_FALSE(cache.thumbnail("/apps/editor.desktop", 24, 1));

    cache.removeAll();
    known.insert("/apps/editor.desktop");
    EXPECT_TRUE(cache.thumbnail("/apps/editor.desktop", 24, 1)); // tried again after the pressure event
}

TEST_F(IconCacheFixture, ViewShowsTheFallbackUntilTheIconArrives) {
    auto* fallback = new QLabel("?");
    AppIconView view(QStringLiteral("/apps/editor.desktop"), std::nullopt, 16, fallback, cache);
    // The spy is attached after construction, so the view has to publish from the event loop, not
    // inside its constructor.
    QSignalSpy published(&view, &AppIconView::imageChanged);
    ASSERT_TRUE(published.wait(5000));
    ASSERT_TRUE(view.image());
    EXPECT_TRUE(fallback->isHidden());

    auto* other = new QLabel("?");
    AppIconView nothing(std::nullopt, QStringLiteral("com.example.editor"), 16, other, cache);
    // The signal comes even when no icon was found, so a listener learns that the lookup has
    // ended.
    QSignalSpy none(&nothing, &AppIconView::imageChanged);
    ASSERT_TRUE(none.wait(5000));
    EXPECT_FALSE(nothing.image());
    // isVisible() would be false here in any case, because the view itself is not shown.
    EXPECT_FALSE(other->isHidden());
}

} // namespace
