/*
 * Turns an alert request into a message box, blocks until it closes and answers with the position
 * of the pressed title in the request's button list.
 */
#include "ui/kit/WidgetAlertPresenter.h"

#include "ui/kit/KitText.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace velmora {

std::optional<int> WidgetAlertPresenter::runModal(const AlertRequest& request) {
    // Message boxes need a QApplication; with only a core application, or none, nothing is shown
    // and the answer is empty.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return std::nullopt;
    // Over the window the user works in (the settings window), centred on it, not loose on the screen.
    QMessageBox box(QApplication::activeWindow());
    box.setText(request.message);
    box.setInformativeText(request.informativeText);
    switch (request.style) {
    case AlertStyle::informational:
        box.setIcon(QMessageBox::Information);
        break;
    case AlertStyle::warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case AlertStyle::critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    const QStringList titles =
        request.buttons.isEmpty()
            ? QStringList{QCoreApplication::translate("velmora::WidgetAlertPresenter", "OK")}
            : request.buttons;
    QList<QPushButton*> buttons;
    for (const QString& title : titles)
        buttons << box.addButton(title, QMessageBox::AcceptRole);
    box.setDefaultButton(buttons.first());
    // Escape or closing the window counts as the first title: for {"Keep", "Quit"} it answers 0.
    box.setEscapeButton(buttons.first());
    box.exec();
    // The result of exec does not give the position in the list, hence this lookup.
    const int index = static_cast<int>(buttons.indexOf(static_cast<QPushButton*>(box.clickedButton())));
    return index >= 0 ? std::optional<int>(index) : std::nullopt;
}

} // namespace velmora
