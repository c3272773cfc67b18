/*
 * Maps a settings page to three strings: a fixed identifier, a title and a symbol name. Reading an
 * identifier back compares it with toString for each entry of allSettingsPages, so both directions
 * share one spelling. A new page therefore needs a case in each switch and an entry in that array,
 * or it cannot be read back.
 */
#include "ui/settings/SettingsPage.h"

#include "ui/kit/KitText.h"

#include <QCoreApplication>

namespace velmora {

QString toString(SettingsPage page) {
    switch (page) {
    case SettingsPage::mouse:
        return QStringLiteral("mouse");
    case SettingsPage::keyboard:
        return QStringLiteral("keyboard");
    case SettingsPage::inputSources:
        return QStringLiteral("inputSources");
    case SettingsPage::home:
        return QStringLiteral("home");
    case SettingsPage::general:
        return QStringLiteral("general");
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return {};
}

// The match is exact, so "Mouse" or an empty string gives nothing and the caller chooses the
// fallback.
std::optional<SettingsPage> settingsPageFromString(const QString& raw) {
    for (SettingsPage page : allSettingsPages)
        if (toString(page) == raw) return page;
    return std::nullopt;
}

// Translated at each call, so a title already handed out does not change when the language does.
QString settingsPageTitle(SettingsPage page) {
    switch (page) {
    case SettingsPage::mouse:
        return QCoreApplication::translate("velmora::SettingsPage", "Mouse");
    case SettingsPage::keyboard:
        return QCoreApplication::translate("velmora::SettingsPage", "Keyboard");
    case SettingsPage::inputSources:
        return QCoreApplication::translate("velmora::SettingsPage", "Input Sources");
    case SettingsPage::home:
        return QStringLiteral("Qyro");
    case SettingsPage::general:
        return QCoreApplication::translate("velmora::SettingsPage", "General");
    }
    return {};
}

QString settingsPageSymbol(SettingsPage page) {
    switch (page) {
    case SettingsPage::mouse:
        return QStringLiteral("computermouse");
    case SettingsPage::keyboard:
        return QStringLiteral("keyboard");
    case SettingsPage::inputSources:
        return QStringLiteral("character.cursor.ibeam");
    case SettingsPage::home:
        return QStringLiteral("sparkles");
    case SettingsPage::general:
        return QStringLiteral("gearshape");
    }
    return {};
}

} // namespace velmora
