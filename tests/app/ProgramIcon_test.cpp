#include "app/ProgramIcon.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Windows and the tray item get the picture compiled in, each size drawn at that size (a tray asks for
// 16 or 22 px, a window switcher for 48 or more), when the icon theme has none.
TEST(ProgramIcon, EverySizeIsCompiledInAtItsOwnSize) {
    const QIcon icon = programIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage image(QStringLiteral(":/icons/%1/velmora.png").arg(size));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(size, size));
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        EXPECT_TRUE(image.hasAlphaChannel()); // the rounded corners are see-through
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        // Asked at a shipped size, the icon gives that very picture, not one scaled from another.
        const auto premultiplied = QImage::Format_ARGB32_Premultiplied;
        EXPECT_EQ(icon.pixmap(size, size).toImage().convertToFormat(premultiplied),
                  image.convertToFormat(premultiplied));
    }
}

// The pictures are decoded on demand: any size asked for still comes out whole, at that size, in every
// look the tray and the windows use.
TEST(ProgramIcon, SizesBetweenAndBeyondTheShippedOnesAndOtherLooks) {
    const QIcon icon = programIcon();
    const struct { int asked, given; } cases[] = {{20, 20}, {40, 40}, {256, 256}, {300, 256}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Selected}) {
            const QImage picture = icon.pixmap(c.asked, c.asked, mode).toImage();
            ASSERT_FALSE(picture.isNull());
            EXPECT_EQ(picture.size(), QSize(c.given, c.given));
            if (c.given >= 16) { // opaque in the middle, see-through at the corner
                EXPECT_EQ(qAlpha(picture.pixel(c.given / 2, c.given / 2)), 255);
                EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
            }
        }
    }
    QImage painted(QSize(32, 32), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    QPainter painter(&painted);
    icon.paint(&painter, QRect(0, 0, 32, 32));
    painter.end();
    EXPECT_EQ(qAlpha(painted.pixel(16, 16)), 255);
}

} // namespace
