#pragma once

#include "core/ApplicationChoices.h"
#include "ui/kit/SettingsFields.h"

#include <functional>
#include <vector>

class QMenu;

namespace velmora {

// The one way the settings pick an application (a rule, a mouse scope, an exclusion): a field showing
// the chosen application's name, opening a menu of the running and the installed applications, each
// by its name and icon.
class ApplicationChooserField final : public SettingsMenuField {
    Q_OBJECT
public:
    ApplicationChooserField(const QString& name, const std::vector<ApplicationChoice>& choices,
                            std::function<void(const ApplicationChoice&)> onChoose,
                            QWidget* parent = nullptr);

    // Adds the choices to a menu that has entries of its own (the mouse page's Global scope): the
    // running ones under "Running", the installed ones under "Installed" (a disabled "No applications
    // found" when there are none). Their icons load off the GUI thread the first time the menu opens.
    static void addChoices(QMenu* menu, const std::vector<ApplicationChoice>& choices,
                           const std::function<void(const ApplicationChoice&)>& onChoose);
};

} // namespace velmora
