#pragma once

#include <QPointF>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

class SlotButtonView;

// The picture of the selected mouse: the drawing of its family (a generic mouse when its profile names
// none) with one chip per button slot. A chip goes to the profile's place for its button, else to the
// drawing's own anchor for the slot, else to the usual place of the slot; slots with none of these
// stand in a column at the right edge. The two main buttons get no chip.
class VirtualMouseView final : public QWidget {
    Q_OBJECT
public:
    struct Slot {
        QString code;
        bool isConfigured = false;
        bool isConfigurable = true;
        bool isOverridden = false;
        std::optional<QPointF> position; // fractions of the drawing's width and height, from the profile
        bool extraColumn = false;        // drawn in the right-hand column whatever places it
    };

    // Every drawing is 256 by 379; the page shows it 180 wide, with 4 points around it.
    static constexpr double drawingAspect = 256.0 / 379.0;
    static constexpr double displayWidth = 180;
    static constexpr double padding = 4;
    static inline const QString genericDrawing = QStringLiteral("MouseLine");

    VirtualMouseView(std::vector<Slot> slotList, std::optional<QString> selected,
                     std::function<void(const QString&)> onSelect, QWidget* parent = nullptr);
    ~VirtualMouseView() override;

    // The drawing named by the profile ("imageName"); nothing, or a name without a drawing, shows the
    // generic mouse.
    void setDrawing(const std::optional<QString>& imageName);
    const QString& drawingName() const { return drawing_; }
    static bool hasDrawing(const QString& name);

    SlotButtonView* chip(const QString& code) const;
    // Where a chip's centre lies, as fractions of the drawing; nothing for a slot without a chip.
    std::optional<QPointF> chipPlace(const QString& code) const;
    // The usual place of a slot on a mouse drawing (the generic one's), for slots placed by nothing else.
    static std::optional<QPointF> fallbackPosition(const QString& code);
    // The i-th of n slots in the right-hand column: centred on the middle height, 0.12 apart at most.
    static QPointF extraAnchor(int index, int count);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QRectF drawingRect() const;
    // Chips are placed once the drawing is known and again on every resize, so the drawing is read
    // once however the view is set up.
    void ensurePlaced();
    void placeChips();
    struct Drawing;
    // The drawing shown, in the palette's colours; nothing when its file is missing.
    Drawing* drawing();

    std::vector<Slot> slotList_;
    std::map<QString, SlotButtonView*> chips_;
    std::map<QString, QPointF> places_;
    bool placesDirty_ = true;
    QString drawing_ = genericDrawing;
    std::unique_ptr<Drawing> shown_;
    QString shownKey_; // the drawing and colours it was read for
};

} // namespace velmora
