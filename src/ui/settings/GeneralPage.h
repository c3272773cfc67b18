#pragma once

#include "ui/settings/GeneralPanels.h"

#include <QUrl>
#include <QWidget>

#include <optional>
#include <vector>

namespace velmora {

class InspectorPresentation;
class SettingsServices;
struct ConnectedMouse;

enum class GeneralSettingsCategory { general, permissions, about, support };

// The links of the General page; the paths are fixed, the host is the product's web site.
namespace GeneralLinks {
inline constexpr const char* webSite = "https://velmora.app";
inline constexpr const char* supportAddress = "support@velmora.app";
inline constexpr const char* xProfile = "https://x.com/velmoraapp";
QUrl page(const QString& path);
// mailto: with the subject and body percent-encoded as query values.
QUrl supportEmail(const QString& systemInformation);
} // namespace GeneralLinks

// Mice that count: every device except the two built-in pointing devices of one vendor.
qint64 countedMice(const std::vector<ConnectedMouse>& mice);
// Keyboard mappings that are shortcuts: every one whose action is not an input-source switch.
qint64 countedShortcuts(const std::vector<std::optional<QString>>& actionTypes);

// The General page: application switches, permissions, product facts and support, in the three
// columns of every page. Holds its category and support inspector; everything else is read from the
// services each time it is drawn.
class GeneralPage : public QWidget {
    Q_OBJECT
public:
    explicit GeneralPage(SettingsServices& services, QWidget* parent = nullptr);

    GeneralSettingsCategory category() const { return category_; }
    // The category rows' action: a different category closes the support inspector first.
    void selectCategory(GeneralSettingsCategory category);
    std::optional<SupportInspector> supportInspector() const { return supportInspector_; }
    void setSupportInspector(std::optional<SupportInspector> inspector);

    AppReadiness readiness() const;
    AppStatusCounts counts() const;
    SupportInformation supportInformation() const;

    // The write side of "Show Menu Bar Icon": hiding asks first.
    void confirmMenuBarIconVisibility(bool visible);
    // Asks the system; a change that did not take is said in an alert.
    void setLaunchAtLogin(bool on);
    void openSupportEmail();
    void refresh();

private:
    QWidget* buildContext();
    QWidget* buildContent();
    QWidget* buildInspector();
    QWidget* generalContent();
    QWidget* desktopServicesSection();
    QWidget* permissionsContent();
    QWidget* aboutContent();
    QWidget* supportContent();

    SettingsServices& services_;
    GeneralSettingsCategory category_ = GeneralSettingsCategory::general;
    std::optional<SupportInspector> supportInspector_;
    QWidget* contextHolder_ = nullptr;
    QWidget* contentHolder_ = nullptr;
    QWidget* inspectorHolder_ = nullptr;
    QWidget* context_ = nullptr;
    QWidget* content_ = nullptr;
    QWidget* inspector_ = nullptr;
    InspectorPresentation* supportPresentation_ = nullptr;
};

} // namespace velmora
