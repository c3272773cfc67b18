#pragma once

#include "ui/kit/KitText.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <optional>

namespace velmora {

enum class SettingsStatusTone { ready, warning, paused, neutral, destructive };
SystemColor statusToneColor(SettingsStatusTone tone);

// A status text (with an optional leading symbol) in its tone's colour.
class SettingsStatusLabel : public QWidget {
    Q_OBJECT
public:
    SettingsStatusLabel(const QString& text, SettingsStatusTone tone,
                        std::optional<QString> systemImage = std::nullopt, QWidget* parent = nullptr);
};

// A mini switch; the title is its accessible name only.
class SettingsSwitch : public QAbstractButton {
    Q_OBJECT
public:
    SettingsSwitch(const QString& title, bool isOn, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {26, 15}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Title and optional detail, then a switch; flipping it calls `onChange` with the new value at once
// (empty: the switch only moves).
class SettingsToggleRow : public QWidget {
    Q_OBJECT
public:
    SettingsToggleRow(const QString& title, std::optional<QString> detail, bool isOn,
                      std::function<void(bool)> onChange, QWidget* parent = nullptr);
    SettingsSwitch* toggle() const { return switch_; }

private:
    SettingsSwitch* switch_;
};

// Title and optional detail with a trailing control; the control moves under the text when narrow.
class SettingsLabeledControlRow : public QWidget {
    Q_OBJECT
public:
    SettingsLabeledControlRow(const QString& title, std::optional<QString> detail, QWidget* control,
                              QWidget* parent = nullptr);
    bool isStacked() const { return stacked_; }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(bool stacked);

    QWidget* text_;
    QWidget* control_;
    bool stacked_ = false;
};

// A small card: a tone dot and a title over a detail (optionally limited in lines).
class SettingsSummaryCard : public QWidget {
    Q_OBJECT
public:
    SettingsSummaryCard(const QString& title, const QString& detail, SettingsStatusTone tone,
                        std::optional<int> detailLineLimit = std::nullopt, QWidget* parent = nullptr);
};

// Title, then at the trailing end a green or orange dot and the value.
class SettingsStatusRow : public QWidget {
    Q_OBJECT
public:
    SettingsStatusRow(const QString& title, const QString& value, bool isReady, QWidget* parent = nullptr);
};

// Title, then at the trailing end the value at medium weight.
class SettingsMetricRow : public QWidget {
    Q_OBJECT
public:
    SettingsMetricRow(const QString& title, const QString& value, QWidget* parent = nullptr);
};

// A filled 6 px circle in a kit colour.
class StatusDot : public QWidget {
    Q_OBJECT
public:
    explicit StatusDot(ColorRef color, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorRef color_;
};

} // namespace velmora
