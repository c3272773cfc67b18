#pragma once

#include <QString>

#include <array>
#include <optional>

namespace velmora {

// The five pages of the settings window, in sidebar order.
enum class SettingsPage { mouse, keyboard, inputSources, home, general };

inline constexpr std::array<SettingsPage, 5> allSettingsPages = {SettingsPage::mouse, SettingsPage::keyboard,
                                                                 SettingsPage::inputSources,
                                                                 SettingsPage::home, SettingsPage::general};

QString toString(SettingsPage page);
std::optional<SettingsPage> settingsPageFromString(const QString& raw);
// Localized, except the assistant's product name, which is the same in every language.
QString settingsPageTitle(SettingsPage page);
QString settingsPageSymbol(SettingsPage page);

} // namespace velmora
