#include "app/ProgramIcon.h"

#include <QImage>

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
    }
}

} // namespace
