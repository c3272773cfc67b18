#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace velmora {

class AlertPresenter;
class Scheduler;
class UserDefaults;

struct Language {
    QString id;
    QString code;
    QString name;
    bool operator==(const Language&) const = default;
};

// The application's own display language: keeps the choice under "AppLanguage", writes the preferred
// languages the next launch reads, and offers to restart. Main thread only.
class LanguageManager : public QObject {
    Q_OBJECT
public:
    static constexpr const char* languageKey = "AppLanguage";
    static constexpr const char* preferredLanguagesKey = "AppleLanguages";
    // The settings page the program opens on after a restart asked for here: the General page, where the
    // language was changed.
    static constexpr const char* pageAfterRestartKey = "SettingsPageAfterRestart";

    LanguageManager(UserDefaults& defaults, AlertPresenter& alerts, Scheduler& scheduler,
                    std::function<void()> relaunch, QObject* parent = nullptr);

    QString currentLanguage() const { return currentLanguage_; }
    // Every assignment stores the choice and asks about a restart, also of the value already held.
    void setCurrentLanguage(const QString& code);
    const std::vector<Language>& supportedLanguages() const { return supportedLanguages_; }

    void applyLanguage(const QString& code);
    // Queues the restart question for a later turn of the event loop.
    void promptRestart();
    void showRestartAlert();
    // The page a restart asked for here should open, once: the key is removed as it is read.
    static std::optional<QString> takePageAfterRestart(UserDefaults& defaults);

signals:
    void currentLanguageChanged(const QString& code);

private:
    UserDefaults& defaults_;
    AlertPresenter& alerts_;
    Scheduler& scheduler_;
    std::function<void()> relaunch_;
    QString currentLanguage_;
    std::vector<Language> supportedLanguages_;
};

} // namespace velmora
