#pragma once

#include "ui/kit/KitText.h"

#include <QWidget>

class QBoxLayout;

namespace velmora {

enum class SettingsCardTone { standard, destructive };

// The rounded surface controls are grouped on: 8 px corners, hairline border, no padding of its own.
class SettingsCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int cornerRadius = 8;
    explicit SettingsCard(SettingsCardTone tone = SettingsCardTone::standard, QWidget* parent = nullptr);
    // Stacks children top to bottom with no spacing.
    void addWidget(QWidget* child);
    SettingsCardTone tone() const { return tone_; }
    static QColor fillColor(SettingsCardTone tone, ColorScheme scheme);
    static QColor borderColor(SettingsCardTone tone, ColorScheme scheme);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SettingsCardTone tone_;
    QBoxLayout* layout_;
};

// A padded row on a card (14 px sides, 10 px top and bottom) that fills the card's width.
class SettingsCardRow : public QWidget {
    Q_OBJECT
public:
    explicit SettingsCardRow(QWidget* content, QWidget* parent = nullptr);
};

// The small upper-case caption over a group.
class SettingsSectionLabel : public ThemedLabel {
    Q_OBJECT
public:
    explicit SettingsSectionLabel(const QString& title, SettingsCardTone tone = SettingsCardTone::standard,
                                  QWidget* parent = nullptr);
};

// A coloured text badge; never truncated.
class SettingsBadge : public QWidget {
    Q_OBJECT
public:
    SettingsBadge(const QString& text, ColorRef color, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    const QString& text() const { return text_; }
    // The text's colour: the badge's own, darkened (or lightened) to 4.5:1 on its tint over the
    // backgrounds a badge sits on.
    QColor textColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    ColorRef color_;
};

// A capsule with a count: at least 22 x 16 px.
class SettingsCountBadge : public QWidget {
    Q_OBJECT
public:
    SettingsCountBadge(qint64 count, bool isSelected, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    bool selected_;
};

} // namespace velmora
