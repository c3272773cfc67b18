/*
 * Paints symbols by name into small transparent images and counts the inked pixels, so a name that
 * the lookup accepts but the painter leaves blank still fails.
 */
#include "ui/kit/SettingsSymbol.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// The names the pages ask for: each one is drawn, not left as an empty square.
TEST(KitSymbols, EveryNameThePagesUseIsDrawn) {
    for (const char* name : {"keyboard.badge.ellipsis", "app.badge", "globe", "clock", "plus",
                             "keyboard.badge.eye", "gearshape", "pause.fill"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(isKnownSymbol(QString::fromLatin1(name)));
        QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The block ends the painter before the pixels are read.
            QPainter painter(&image);
            paintSymbol(painter, QString::fromLatin1(name), QRectF(0, 0, 24, 24), Qt::black);
        }
        int inked = 0;
        // Only pixels more than half opaque count, so a faint smear cannot pass for a drawing.
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                if (qAlpha(image.pixel(x, y)) > 128) ++inked;
        EXPECT_GT(inked, 20) << "barely anything drawn";
    }
}

} // namespace
