#pragma once

#include "ui/kit/SettingsPalette.h"

#include <QAbstractButton>

class QVariantAnimation;

namespace velmora {

enum class SettingsSmallButtonKind { primary, secondary, text, destructiveText, icon };

struct SmallButtonState {
    bool enabled = true;
    bool hovered = false;
    bool pressed = false;
    bool increasedContrast = false;
};

// Everything the small button draws for one kind, state and scheme.
struct SmallButtonAppearance {
    QColor fill;
    QColor tint;
    QColor border;
    QColor label;
    double borderWidth = 1.0;
    double opacity = 1.0;
    bool operator==(const SmallButtonAppearance&) const = default;
};

namespace SettingsSmallButtonStyle {
constexpr int height = 20;
constexpr int iconEdge = 20;
constexpr int cornerRadius = 5;
constexpr int labelSpacing = 5;
constexpr double disabledOpacity = 0.42;
constexpr double animationSeconds = 0.12;
int horizontalPadding(SettingsSmallButtonKind kind);
SmallButtonAppearance appearance(SettingsSmallButtonKind kind, SmallButtonState state, ColorScheme scheme);
} // namespace SettingsSmallButtonStyle

// The one push button of the settings views: a 20 px rounded rectangle drawn by kind and state.
class SettingsSmallButton : public QAbstractButton {
    Q_OBJECT
public:
    SettingsSmallButton(const QString& title, SettingsSmallButtonKind kind, bool fillsWidth = false,
                        QWidget* parent = nullptr);
    // A symbol before the title, or alone for the `icon` kind.
    void setSymbol(const QString& symbol);
    // Titles the button may show: its width fits the widest, so it keeps one width in every state.
    void setReservedTitles(const QStringList& titles);
    SettingsSmallButtonKind kind() const { return kind_; }
    bool fillsWidth() const { return fillsWidth_; }
    bool isHovered() const { return hovered_; }
    SmallButtonState currentState() const;
    // What is drawn now (mid-animation values included).
    SmallButtonAppearance shownAppearance() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setHovered(bool hovered);
    void stateMaybeChanged();

    SettingsSmallButtonKind kind_;
    bool fillsWidth_;
    QString symbol_;
    QStringList reservedTitles_;
    bool hovered_ = false;
    SmallButtonAppearance from_;
    SmallButtonAppearance to_;
    double progress_ = 1.0;
    QVariantAnimation* animation_ = nullptr;
};

} // namespace velmora
