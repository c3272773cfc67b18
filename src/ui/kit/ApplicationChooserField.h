#pragma once

#include "core/ApplicationChoices.h"
#include "ui/kit/SettingsFields.h"

#include <functional>
#include <vector>

class QMenu;

namespace velmora {

// The one way the settings pick an application (a rule, an Open Application action, a mouse scope, an
// exclusion): a field showing the chosen application's name, opening a menu of the running and the
// installed applications, each by its name and icon. The menu reads its choices again each time it
// opens, and while it is open follows applications starting and ending where the desktop tells.
class ApplicationChooserField final : public SettingsMenuField {
    Q_OBJECT
public:
    using ChoiceSource = std::function<std::vector<ApplicationChoice>()>;

    ApplicationChooserField(const QString& name, ChoiceSource source,
                            std::function<void(const ApplicationChoice&)> onChoose,
                            QWidget* parent = nullptr);
    ~ApplicationChooserField() override;

    const std::vector<ApplicationChoice>& choices() const { return choices_; }

    // Adds the choices to a menu that has entries of its own (the mouse page's Global scope): the
    // running ones under "Running", the installed ones under "Installed" (a disabled "No applications
    // found" when there are none). Their icons load off the GUI thread the first time the menu opens.
    static void addChoices(QMenu* menu, const std::vector<ApplicationChoice>& choices,
                           const std::function<void(const ApplicationChoice&)>& onChoose);

private:
    void reread();
    void stopFollowing();

    ChoiceSource source_;
    std::function<void(const ApplicationChoice&)> onChoose_;
    std::vector<ApplicationChoice> choices_;
    int observation_ = 0;
};

} // namespace velmora
