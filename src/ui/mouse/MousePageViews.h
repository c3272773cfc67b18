#pragma once

#include "devices/MouseDevice.h"

#include <QAbstractButton>
#include <QPointF>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace velmora {

// The marker of one button slot on the mouse picture: its code in a small rounded chip, filled when
// configured, ringed when selected, orange when an application overrides it.
class SlotButtonView final : public QAbstractButton {
    Q_OBJECT
public:
    SlotButtonView(const QString& slot, bool isConfigured, bool isSelected, bool isConfigurable,
                   bool isOverridden, QWidget* parent = nullptr);
    const QString& slot() const { return slot_; }
    bool isConfigured() const { return configured_; }
    bool isSelected() const { return selected_; }
    bool isOverridden() const { return overridden_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString slot_;
    bool configured_;
    bool selected_;
    bool overridden_;
};

// A drawing of a generic mouse with one chip per slot, placed from the profile's button positions
// where it has them, else at the usual places of that slot; other slots line up under the picture.
class VirtualMouseView final : public QWidget {
    Q_OBJECT
public:
    struct Slot {
        QString code;
        bool isConfigured = false;
        bool isConfigurable = true;
        bool isOverridden = false;
        std::optional<QPointF> position; // 0..1 across and down the body, from the profile
    };
    VirtualMouseView(std::vector<Slot> slotList, std::optional<QString> selected,
                     std::function<void(const QString&)> onSelect, QWidget* parent = nullptr);
    SlotButtonView* chip(const QString& code) const;
    QSize sizeHint() const override { return {196, 250}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRectF bodyRect() const;
    void placeChips();

    std::vector<Slot> slotList_;
    std::map<QString, SlotButtonView*> chips_;
};

// One row of the mapping list: the gesture's symbol, "<slot> · <gesture>", a badge and the action.
class GestureRowButton final : public QAbstractButton {
    Q_OBJECT
public:
    GestureRowButton(const QString& symbol, const QString& title, const QString& badge, bool badgeIsOverride,
                     const QString& subtitle, bool hasAction, bool isSelected, QWidget* parent = nullptr);
    QString subtitle() const { return subtitle_; }
    QString badge() const { return badge_; }
    bool isSelectedRow() const { return selected_; }
    QSize sizeHint() const override { return {300, 54}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
    QString title_;
    QString badge_;
    bool badgeIsOverride_;
    QString subtitle_;
    bool hasAction_;
    bool selected_;
};

} // namespace velmora
