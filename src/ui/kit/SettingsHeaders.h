#pragma once

#include "ui/kit/SettingsCards.h"

#include <QWidget>

#include <optional>

class QBoxLayout;

namespace velmora {

// Caption line: the upper-case label across the width, then an optional accessory at the trailing end.
class SettingsSectionHeader : public QWidget {
    Q_OBJECT
public:
    SettingsSectionHeader(const QString& title, SettingsCardTone tone = SettingsCardTone::standard,
                          QWidget* accessory = nullptr, QWidget* parent = nullptr);
};

// A caption line over its content, 7 px apart.
class SettingsSection : public QWidget {
    Q_OBJECT
public:
    SettingsSection(const QString& title, SettingsCardTone tone, QWidget* accessory, QWidget* content,
                    QWidget* parent = nullptr);
};

// A titled section whose content sits on a card; a badge text shows as an accent badge.
class SettingsCardSection : public QWidget {
    Q_OBJECT
public:
    SettingsCardSection(const QString& title, std::optional<QString> badge = std::nullopt,
                        SettingsCardTone tone = SettingsCardTone::standard, QWidget* parent = nullptr);
    // Adds a child to the card's vertical stack.
    void addWidget(QWidget* child);
    // Adds a hairline divider between rows.
    void addDivider();
    SettingsCard* card() const { return card_; }

private:
    SettingsCard* card_;
};

enum class SettingsPanelHeaderStyle { primary, inspector };

// The 60 px header of a column or panel: title, subtitle (two lines at most), trailing accessory.
class SettingsPanelHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr int fixedHeight = 60;
    SettingsPanelHeader(const QString& title, const QString& subtitle, SettingsPanelHeaderStyle style,
                        QWidget* accessory = nullptr, QWidget* parent = nullptr);
    const QString& title() const { return title_; }

private:
    QString title_;
};

} // namespace velmora
