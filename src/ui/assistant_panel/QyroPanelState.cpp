/*
 * Updates and clears the panel's state and picks its status line; nothing here emits changed(), so
 * the caller must publish() afterwards.
 */
#include "ui/assistant_panel/QyroPanelState.h"

namespace velmora {

void QyroPanelState::setResultText(const QString& text) {
    if (text == resultText_) return;
    resultText_ = text;
    didCopy = false;
}

void QyroPanelState::reset() {
    mode = Mode::menu;
    title.clear();
    actions.clear();
    moreActions.clear();
    isEditingResult = false;
    setResultText(QString());
    // Needed when the text was already empty: setResultText() then returns before clearing the
    // flag.
    didCopy = false;
    actionMessage.reset();
    isBusy = false;
    resultState = QyroResultState::idle;
}

std::optional<QString> QyroPanelState::statusMessage() const {
    // A message that is set but empty still wins over the state's text.
    if (actionMessage) return actionMessage;
    return statusText(resultState);
}

} // namespace velmora
