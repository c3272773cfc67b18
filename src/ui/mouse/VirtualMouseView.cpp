/*
 * Shows an SVG mouse drawing recoloured to the palette, with chip widgets laid over it that report
 * clicks by slot code. The chips are made in the constructor; their places are kept as fractions
 * of the drawing and turned into widget geometry at layout, so they follow the picture as it grows
 * or shrinks. Painting and layout share one cached drawing, keyed by its name and colours, and the
 * same drawing rectangle. A change of drawing marks the places dirty, and they are worked out
 * again once the view is visible, resized or asked for a place.
 */
#include "ui/mouse/VirtualMouseView.h"

#include "core/AppLog.h"
#include "ui/kit/SettingsPalette.h"
#include "ui/mouse/MousePageViews.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// The drawings are made in these three colours; the view paints them in the palette's.
constexpr char drawingBodyColour[] = "#F5F5F7";
constexpr char drawingInkColour[] = "#48484A";
constexpr char drawingDetailColour[] = "#D8D8DC";

QString drawingResource(const QString& name) {
    return QStringLiteral(":/mice/") + name + QStringLiteral(".svg");
}

// The drawing's user units: its viewBox, else its width and height.
QRectF viewBoxOf(const QXmlStreamAttributes& attributes) {
    // Spaces, commas or both may separate the four numbers, so "0 0 256 379" and "0,0,256,379"
    // read alike. Text that is not a plain number, such as a width of "100%", becomes 0, and the
    // constructor of Drawing then marks the drawing unreadable.
    const QStringList box = attributes.value(QLatin1String("viewBox"))
                                .toString()
                                .split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    if (box.size() == 4) return {box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble()};
    return {0, 0, attributes.value(QLatin1String("width")).toDouble(),
            attributes.value(QLatin1String("height")).toDouble()};
}

} // namespace

// A drawing in the palette's colours. Its anchors are read from the file: invisible circles named
// "slot-<code>", outside any transform. Its picture comes from Qt's SVG image reader, which loads the SVG
// library when a drawing is first shown rather than at every start of the program.
struct VirtualMouseView::Drawing {
    QByteArray svg;
    QRectF viewBox;
    std::map<QString, QPointF> anchors; // centres, in the drawing's units
    bool readable = false;
    QImage picture; // drawn for the size last painted
    bool pictureFailed = false;

    // One pass over the XML: the first start element supplies the units, later circles the
    // anchors. If an id is repeated, the last circle's centre stays.
    explicit Drawing(QByteArray text) : svg(std::move(text)) {
        QXmlStreamReader xml(svg);
        bool root = true;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            const QXmlStreamAttributes attributes = xml.attributes();
            if (root) {
                root = false;
                viewBox = viewBoxOf(attributes);
                continue;
            }
            const QString id = attributes.value(QLatin1String("id")).toString();
            if (xml.name() != QLatin1String("circle") || !id.startsWith(QLatin1String("slot-"))) continue;
            anchors[id.mid(5)] = QPointF(attributes.value(QLatin1String("cx")).toDouble(),
                                         attributes.value(QLatin1String("cy")).toDouble());
        }
        // A parse error ends the loop, but anchors met before it stay in the map, so this flag is
        // what keeps them from being used. The size test also keeps anchor() from dividing by
        // zero.
        readable = !xml.hasError() && viewBox.width() > 0 && viewBox.height() > 0;
    }

    // A slot's anchor as fractions of the drawing.
    std::optional<QPointF> anchor(const QString& code) const {
        const auto it = anchors.find(code);
        if (!readable || it == anchors.end()) return std::nullopt;
        // In a viewBox of 0 0 256 379, a circle at cx 64 and cy 189.5 gives 64 / 256 = 0.25 and
        // 189.5 / 379 = 0.5. The origin is subtracted because a viewBox may start elsewhere than
        // at 0.
        return QPointF((it->second.x() - viewBox.left()) / viewBox.width(),
                       (it->second.y() - viewBox.top()) / viewBox.height());
    }

    // The picture for an area of the view at the screen's scale; null when it cannot be drawn (said
    // once).
    const QImage& pictureOf(QSizeF area, qreal scale, const QString& name) {
        // Rendered in device pixels to stay sharp on dense screens: 180 by 266.48 at scale 2
        // becomes 360 by 533.
        const QSize pixels = (area * scale).toSize();
        // After a failure the null picture is returned without another try, until drawing() builds
        // a new Drawing.
        if (!readable || pictureFailed || (picture.size() == pixels && picture.devicePixelRatio() == scale))
            return picture;
        QBuffer buffer(&svg);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "svg");
        reader.setScaledSize(pixels);
        picture = reader.read();
        if (picture.isNull()) {
            pictureFailed = true;
            logError(QStringLiteral("Mouse drawing cannot be drawn: ") + name + QStringLiteral(" (") +
                     reader.errorString() + QStringLiteral(")"));
        }
        picture.setDevicePixelRatio(scale);
        return picture;
    }
};

namespace {

// The primary and secondary buttons need no chip: they cannot be given gestures.
bool drawingSlotHasNoChip(const QString& code) {
    return code == QLatin1String("L") || code == QLatin1String("R");
}

} // namespace

// A repeated code keeps its first slot's chip. The chips are children of this widget, so Qt
// deletes them and chips_ merely points at them. An empty selection equals no code and leaves
// every chip unselected. onSelect is copied into each connection and called unchecked, so it must
// hold a function.
VirtualMouseView::VirtualMouseView(std::vector<Slot> slotList, std::optional<QString> selected,
                                   std::function<void(const QString&)> onSelect, QWidget* parent)
    : QWidget(parent), slotList_(std::move(slotList)) {
    setMinimumSize(sizeHint());
    for (const auto& slot : slotList_) {
        if (drawingSlotHasNoChip(slot.code) || chips_.count(slot.code)) continue;
        auto* chip = new SlotButtonView(slot.code, slot.isConfigured, selected == slot.code,
                                        slot.isConfigurable, slot.isOverridden, this);
        chip->setObjectName(QStringLiteral("slot-") + slot.code);
        connect(chip, &QAbstractButton::clicked, this, [onSelect, code = slot.code] { onSelect(code); });
        chips_[slot.code] = chip;
    }
}

// Defined here because deleting shown_ needs the complete Drawing, which the header only declares.
VirtualMouseView::~VirtualMouseView() = default;

QSize VirtualMouseView::sizeHint() const {
    // 180 / (256 / 379) is about 266.48; with 4 on both sides that makes 188 by 275. Rounding the
    // height up leaves the width as the limiting side in drawingRect(), so the drawing gets its
    // full 180.
    return {int(displayWidth + 2 * padding), int(std::ceil(displayWidth / drawingAspect + 2 * padding))};
}

bool VirtualMouseView::hasDrawing(const QString& name) {
    return !name.isEmpty() && QFile::exists(drawingResource(name));
}

void VirtualMouseView::setDrawing(const std::optional<QString>& imageName) {
    QString wanted = imageName.value_or(genericDrawing);
    if (!hasDrawing(wanted)) {
        logWarning(QStringLiteral("Mouse drawing not found: ") + wanted + QStringLiteral("; showing ") +
                   genericDrawing);
        wanted = genericDrawing;
    }
    // Compared after the fallback, so a second unknown name changes nothing while the generic
    // drawing is already shown.
    if (wanted == drawing_) return;
    drawing_ = wanted;
    placesDirty_ = true; // a profile without button list takes the places the drawing gives
    // A hidden view leaves the flag set for showEvent(), resizeEvent() or chipPlace() to act on.
    if (isVisible()) ensurePlaced();
    update();
}

SlotButtonView* VirtualMouseView::chip(const QString& code) const {
    const auto it = chips_.find(code);
    return it == chips_.end() ? nullptr : it->second;
}

std::optional<QPointF> VirtualMouseView::chipPlace(const QString& code) const {
    // Lets a caller ask before the view is first shown. The cast is needed because placing moves
    // the chips and may fill the drawing cache.
    const_cast<VirtualMouseView*>(this)->ensurePlaced();
    const auto it = places_.find(code);
    if (it == places_.end()) return std::nullopt;
    return it->second;
}

std::optional<QPointF> VirtualMouseView::fallbackPosition(const QString& code) {
    static const std::map<QString, QPointF> places = {
        {"WL", {0.47, 0.21}},  {"WR", {0.75, 0.21}}, {"L", {0.39, 0.21}},  {"R", {0.81, 0.25}},
        {"M", {0.605, 0.11}},  {"S1", {0.27, 0.63}}, {"S2", {0.26, 0.40}}, {"S3", {0.61, 0.47}},
        {"SM", {0.605, 0.45}}, {"T", {0.11, 0.70}},  {"AR", {0.11, 0.70}}, {"G7", {0.26, 0.30}},
        {"G8", {0.26, 0.20}},  {"G9", {0.605, 0.45}}};
    const auto it = places.find(code);
    if (it == places.end()) return std::nullopt;
    return it->second;
}

QPointF VirtualMouseView::extraAnchor(int index, int count) {
    const double n = std::max(count, 1);
    // From seven slots on the step shrinks, which keeps the column within 0.8 of the height: three
    // slots stand at 0.38, 0.5 and 0.62, while ten are 0.08 apart, from 0.14 to 0.86.
    const double step = std::min(0.8 / n, 0.12);
    return {0.94, 0.5 + step * (index - (n - 1) / 2)};
}

QRectF VirtualMouseView::drawingRect() const {
    // The drawing keeps its proportions inside the padded frame, centred.
    const QRectF frame = QRectF(rect()).adjusted(padding, padding, -padding, -padding);
    // The tighter side decides: a frame of 300 by 379 gives a drawing of 256 by 379, with 22 free
    // at the left and right.
    const double width = std::min(frame.width(), frame.height() * drawingAspect);
    const double height = width / drawingAspect;
    return {frame.center().x() - width / 2, frame.center().y() - height / 2, width, height};
}

void VirtualMouseView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeChips();
}

void VirtualMouseView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ensurePlaced();
}

void VirtualMouseView::ensurePlaced() {
    if (placesDirty_) placeChips();
}

void VirtualMouseView::placeChips() {
    placesDirty_ = false;
    places_.clear();
    std::vector<QString> unplaced;
    for (const auto& slot : slotList_) {
        if (!chip(slot.code) || places_.count(slot.code)) continue;
        if (slot.extraColumn) {
            // The column's spacing depends on how many codes it holds, so they are gathered first,
            // without repeats, and placed after the loop.
            if (std::find(unplaced.begin(), unplaced.end(), slot.code) == unplaced.end())
                unplaced.push_back(slot.code);
            continue;
        }
        auto place = slot.position;
        if (!place) {
            if (Drawing* shown = drawing()) place = shown->anchor(slot.code);
        }
        if (!place) place = fallbackPosition(slot.code);
        if (place) {
            places_[slot.code] = *place;
        } else if (std::find(unplaced.begin(), unplaced.end(), slot.code) == unplaced.end()) {
            unplaced.push_back(slot.code);
        }
    }
    for (std::size_t i = 0; i < unplaced.size(); ++i)
        places_[unplaced[i]] = extraAnchor(int(i), int(unplaced.size()));

    const QRectF area = drawingRect();
    for (const auto& [code, place] : places_) {
        // Not null: only codes that have a chip get into places_.
        SlotButtonView* marker = chip(code);
        const QSize size = marker->sizeHint();
        // A place is the chip's centre, so half the chip's size is taken off below to get its top
        // left corner.
        const QPointF centre(area.left() + place.x() * area.width(), area.top() + place.y() * area.height());
        marker->setGeometry(
            QRect(QPoint(int(centre.x() - size.width() / 2.0), int(centre.y() - size.height() / 2.0)), size));
    }
}

VirtualMouseView::Drawing* VirtualMouseView::drawing() {
    const QString body = SettingsPalette::color(PaletteColor::insetFill).name();
    const QString ink = SettingsPalette::system(SystemColor::secondaryLabel).name();
    const QString detail = SettingsPalette::color(PaletteColor::controlBorder).name();
    // A palette change alters the key, so the next call reads the file again. The new Drawing
    // replaces the old one and its picture, and pointers returned earlier are then no longer
    // valid.
    const QString key = drawing_ + body + ink + detail;
    if (shown_ && shownKey_ == key) return shown_.get();
    QFile file(drawingResource(drawing_));
    // Nothing is cached here, so the next call tries again. Meanwhile layout goes on with the
    // fallback places and paintEvent() draws nothing.
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    QString svg = QString::fromUtf8(file.readAll());
    // This is plain text replacement, so a drawing follows the palette only where it spells these
    // exact hex codes, in either letter case.
    svg.replace(QLatin1String(drawingBodyColour), body, Qt::CaseInsensitive);
    svg.replace(QLatin1String(drawingInkColour), ink, Qt::CaseInsensitive);
    svg.replace(QLatin1String(drawingDetailColour), detail, Qt::CaseInsensitive);
    shown_ = std::make_unique<Drawing>(svg.toUtf8());
    shownKey_ = key;
    // The unreadable Drawing stays cached, which keeps this message from being repeated at every
    // paint.
    if (!shown_->readable) logError(QStringLiteral("Mouse drawing cannot be read: ") + drawing_);
    return shown_.get();
}

void VirtualMouseView::paintEvent(QPaintEvent*) {
    Drawing* shown = drawing();
    if (!shown) return;
    const QRectF area = drawingRect();
    const QImage& picture = shown->pictureOf(area.size(), devicePixelRatioF(), drawing_);
    if (picture.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(area, picture);
}

} // namespace velmora
