#include "core/UserDefaults.h"
#include "devices/MouseDeviceDatabase.h"
#include "devices/MouseProfileBindingStore.h"
#include "devices/ReceiverIdentityStore.h"
#include "support/LogWatch.h"
#include "ui/mouse/MousePageViews.h"
#include "ui/mouse/VirtualMouseView.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// A drawing rendered at its own size (256 × 379), on a transparent ground.
QImage drawingImage(const QString& name) {
    QImage image(256, 379, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QFile file(QStringLiteral(":/mice/") + name + QStringLiteral(".svg"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QSvgRenderer renderer(file.readAll());
    if (!renderer.isValid() || renderer.defaultSize() != QSize(256, 379)) return {};
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// A slot's anchor in a drawing, read straight from the file: the centre of "slot-<code>", as fractions.
std::optional<QPointF> drawingAnchorOf(const QString& name, const QString& code) {
    QFile file(QStringLiteral(":/mice/") + name + QStringLiteral(".svg"));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QSvgRenderer renderer(file.readAll());
    const QString id = QStringLiteral("slot-") + code;
    if (!renderer.elementExists(id)) return std::nullopt;
    const QPointF centre = renderer.boundsOnElement(id).center();
    return QPointF(centre.x() / 256.0, centre.y() / 379.0);
}

// Some of the drawing lies within a few units of the place: the chip sits on the mouse, not beside it.
bool drawingCovers(const QImage& image, QPointF place) {
    const int cx = int(place.x() * image.width());
    const int cy = int(place.y() * image.height());
    for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -6; dx <= 6; ++dx)
            if (image.rect().contains(cx + dx, cy + dy) && qAlpha(image.pixel(cx + dx, cy + dy)) > 0)
                return true;
    return false;
}

struct VirtualMouseViewTest : ::testing::Test {
    QTemporaryDir dir;
    UserDefaults defaults{dir.path() + "/defaults.json"};
    MouseProfileBindingStore bindings{defaults};
    ReceiverIdentityStore receivers{defaults};
};

TEST_F(VirtualMouseViewTest, EveryProfileHasADrawingAndItsButtonsSitOnIt) {
    MouseDeviceDatabase shipped(MouseDeviceDatabase::resourcePath, bindings, receivers);
    shipped.load();
    ASSERT_TRUE(shipped.databaseRoot());
    std::map<QString, QImage> images;
    std::set<QString> families;
    for (const MouseProfile& profile : shipped.databaseRoot()->devices) {
        const std::string what = profile.model.toStdString();
        ASSERT_TRUE(profile.imageName && VirtualMouseView::hasDrawing(*profile.imageName)) << what;
        families.insert(*profile.imageName);
        if (!images.count(*profile.imageName)) images[*profile.imageName] = drawingImage(*profile.imageName);
        const QImage& image = images[*profile.imageName];
        ASSERT_FALSE(image.isNull()) << profile.imageName->toStdString() << " does not render at 256 x 379";
        // The drawing alone places the shipped buttons: each slot has its anchor, on the mouse, and the
        // chip stands on it.
        std::vector<VirtualMouseView::Slot> slotList;
        for (const auto& button : profile.buttons) {
            EXPECT_FALSE(button.position) << what << ": a place in the database besides the drawing's";
            VirtualMouseView::Slot chip;
            chip.code = *button.slot;
            slotList.push_back(chip);
        }
        VirtualMouseView view(slotList, std::nullopt, [](const QString&) {});
        view.setDrawing(profile.imageName);
        for (const auto& button : profile.buttons) {
            const std::string slot = button.slot->toStdString();
            const auto anchor = drawingAnchorOf(*profile.imageName, *button.slot);
            ASSERT_TRUE(anchor) << what << " " << slot << " has no anchor";
            EXPECT_TRUE(drawingCovers(image, *anchor)) << what << " " << slot << " lies off the drawing";
            if (view.chip(*button.slot)) {
                EXPECT_EQ(view.chipPlace(*button.slot), anchor) << what << " " << slot;
            }
        }
    }
    EXPECT_EQ(families, (std::set<QString>{"mouse-full", "mouse-compact", "mouse-vertical", "mouse-trackball",
                                           "mouse-ambidextrous", "mouse-gaming"}));
    // A mouse without profile: the generic drawing, with the usual places of the slots on it.
    const QImage generic = drawingImage(VirtualMouseView::genericDrawing);
    ASSERT_FALSE(generic.isNull());
    for (const char* slot : {"M", "S1", "S2", "SM", "T", "WL", "WR"})
        EXPECT_TRUE(drawingCovers(generic, *VirtualMouseView::fallbackPosition(slot))) << slot;
}

// The view paints each drawing where Qt's own SVG renderer draws it: its shape covers the same pixels, in
// the palette's colours, whatever scale the screen has. An empty view (no drawing could be painted) or a
// shifted or stretched one does not.
TEST_F(VirtualMouseViewTest, EachDrawingIsPaintedWhereTheSvgRendererDrawsIt) {
    for (const char* name : {"MouseLine", "mouse-full", "mouse-compact", "mouse-vertical", "mouse-trackball",
                             "mouse-ambidextrous", "mouse-gaming"}) {
        for (const qreal scale : {1.0, 2.0}) {
            VirtualMouseView view({}, std::nullopt, [](const QString&) {});
            view.setDrawing(QString::fromLatin1(name));
            view.resize(view.sizeHint());
            QImage painted(view.size() * scale, QImage::Format_ARGB32_Premultiplied);
            painted.setDevicePixelRatio(scale);
            painted.fill(Qt::transparent);
            view.render(&painted, {}, {}, QWidget::RenderFlags());
            // The drawing's frame: padded, its proportions kept, centred.
            const QRectF frame = QRectF(view.rect())
                                     .adjusted(VirtualMouseView::padding, VirtualMouseView::padding,
                                               -VirtualMouseView::padding, -VirtualMouseView::padding);
            const double width = std::min(frame.width(), frame.height() * VirtualMouseView::drawingAspect);
            const QRectF area(frame.center().x() - width / 2,
                              frame.center().y() - width / VirtualMouseView::drawingAspect / 2, width,
                              width / VirtualMouseView::drawingAspect);
            QImage expected(painted.size(), QImage::Format_ARGB32_Premultiplied);
            expected.setDevicePixelRatio(scale);
            expected.fill(Qt::transparent);
            QFile file(QStringLiteral(":/mice/") + name + QStringLiteral(".svg"));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
            QSvgRenderer renderer(file.readAll());
            QPainter painter(&expected);
            renderer.render(&painter, area);
            painter.end();
            int shape = 0, differing = 0;
            for (int y = 0; y < expected.height(); ++y)
                for (int x = 0; x < expected.width(); ++x) {
                    const bool drawn = qAlpha(expected.pixel(x, y)) > 128;
                    shape += drawn;
                    differing += drawn != (qAlpha(painted.pixel(x, y)) > 128);
                }
            ASSERT_GT(shape, 1000) << name;
            EXPECT_LT(differing, shape / 50)
                << name << " at scale " << scale << ": " << differing << " of " << shape << " pixels differ";
        }
    }
}

TEST_F(VirtualMouseViewTest, TheProfileNamesTheDrawingAndAnUnknownNameShowsTheGenericMouse) {
    struct Case {
        std::optional<QString> imageName;
        QString shown;
        bool warns;
    };
    const Case cases[] = {
        {QStringLiteral("mouse-vertical"), QStringLiteral("mouse-vertical"), false},
        {std::nullopt, VirtualMouseView::genericDrawing, false},
        {QStringLiteral("mouse-sideways"), VirtualMouseView::genericDrawing, true},
        {QStringLiteral("../MouseDatabase"), VirtualMouseView::genericDrawing, true},
    };
    for (const Case& c : cases) {
        VirtualMouseView view({}, std::nullopt, [](const QString&) {});
        const QString marker = QStringLiteral("drawing ") + c.imageName.value_or("none");
        velmora::testing::markLog(marker);
        view.setDrawing(QStringLiteral("mouse-gaming"));
        view.setDrawing(c.imageName);
        EXPECT_EQ(view.drawingName(), c.shown) << marker.toStdString();
        EXPECT_EQ(!velmora::testing::logLinesSince(marker).isEmpty(), c.warns) << marker.toStdString();
    }
}

TEST_F(VirtualMouseViewTest, ChipsGoToTheProfilePlaceThenTheUsualPlaceThenTheRightColumn) {
    using Slot = VirtualMouseView::Slot;
    QStringList selected;
    VirtualMouseView view({Slot{"L", false, false, false, QPointF(0.3, 0.2)},
                           Slot{"R", false, false, false, {}},
                           Slot{"M", true, true, false, QPointF(0.5, 0.14)},
                           Slot{"S1", false, true, false, {}}, Slot{"WL", false, false, false, {}},
                           Slot{"X1", false, true, true, {}}, Slot{"B9", false, true, false, {}}},
                          QStringLiteral("M"), [&](const QString& code) { selected << code; });
    view.resize(view.sizeHint());
    view.show(); // a hidden widget gets its resize event only when shown
    EXPECT_EQ(view.sizeHint(), QSize(188, 275)) << "180 wide in the drawing's proportions, 4 around";

    struct Case {
        const char* slot;
        std::optional<QPointF> place; // nothing = no chip
    };
    const Case cases[] = {
        {"L", std::nullopt},         // the main buttons get no chip
        {"R", std::nullopt},         //
        {"M", QPointF(0.5, 0.14)},   // the profile's place
        {"S1", QPointF(0.27, 0.63)}, // the usual place of the slot
        {"WL", QPointF(0.47, 0.21)}, //
        {"X1", QPointF(0.94, 0.44)}, // no place: the right column, in order
        {"B9", QPointF(0.94, 0.56)}, //
    };
    for (const Case& c : cases) {
        const auto place = view.chipPlace(c.slot);
        ASSERT_EQ(place.has_value(), c.place.has_value()) << c.slot;
        EXPECT_EQ(view.chip(c.slot) != nullptr, c.place.has_value()) << c.slot;
        if (!c.place) continue;
        EXPECT_NEAR(place->x(), c.place->x(), 1e-9) << c.slot;
        EXPECT_NEAR(place->y(), c.place->y(), 1e-9) << c.slot;
        // The chip's centre on screen: inside the 4-point frame, at the fraction of the drawing.
        const QPoint centre = view.chip(c.slot)->geometry().center();
        EXPECT_NEAR(centre.x(), 4 + c.place->x() * 180, 2) << c.slot;
        EXPECT_NEAR(centre.y(), 4 + c.place->y() * (180 / VirtualMouseView::drawingAspect), 2) << c.slot;
    }
    EXPECT_TRUE(view.chip("M")->isSelected());
    EXPECT_TRUE(view.chip("X1")->isOverridden());
    view.chip("WL")->click(); // not configurable: nothing happens
    view.chip("S1")->click();
    EXPECT_EQ(selected, QStringList{"S1"});
}

// A gaming mouse has a profile (its name, its drawing) but no button list: the chips of the buttons it
// reports go where its drawing places them, not where a generic mouse has them.
TEST_F(VirtualMouseViewTest, ChipsWithoutAProfilePlaceTakeTheDrawingsOwnPlace) {
    struct Case {
        std::optional<QString> drawing;
        const char* slot;
        QPointF place;
    };
    const Case cases[] = {
        {QStringLiteral("mouse-gaming"), "M", {132.0 / 256, 54.0 / 379}},
        {QStringLiteral("mouse-gaming"), "S1", {49.0 / 256, 209.0 / 379}},
        {QStringLiteral("mouse-gaming"), "SM", {0.605, 0.45}}, // not on that drawing: the usual place
        {std::nullopt, "M", {0.605, 0.11}},
        {QStringLiteral("mouse-compact"), "WL", {74.0 / 256, 53.0 / 379}},
    };
    for (const Case& c : cases) {
        VirtualMouseView view({VirtualMouseView::Slot{c.slot, false, true, false, {}}}, std::nullopt,
                              [](const QString&) {});
        view.setDrawing(c.drawing);
        const auto place = view.chipPlace(c.slot);
        ASSERT_TRUE(place) << c.slot;
        EXPECT_NEAR(place->x(), c.place.x(), 0.005)
            << c.drawing.value_or("generic").toStdString() << " " << c.slot;
        EXPECT_NEAR(place->y(), c.place.y(), 0.005)
            << c.drawing.value_or("generic").toStdString() << " " << c.slot;
    }
}

TEST_F(VirtualMouseViewTest, TheRightColumnCentresItsChipsAndTightensForMany) {
    struct Case {
        int count;
        double first;
        double pitch;
    };
    const Case cases[] = {{1, 0.5, 0}, {2, 0.44, 0.12}, {5, 0.26, 0.12}, {8, 0.15, 0.1}};
    for (const Case& c : cases) {
        for (int i = 0; i < c.count; ++i) {
            const QPointF anchor = VirtualMouseView::extraAnchor(i, c.count);
            EXPECT_NEAR(anchor.x(), 0.94, 1e-9);
            EXPECT_NEAR(anchor.y(), c.first + i * c.pitch, 1e-9) << c.count << " chips, chip " << i;
        }
    }
}

} // namespace
