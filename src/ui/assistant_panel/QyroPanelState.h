#pragma once

#include "assistant/QyroActionLibrary.h"
#include "assistant/QyroWorkspaceModel.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace velmora {

// Everything the floating panel shows. The panel controller is its only writer apart from the result
// editor (the text) and the edit toggle; every change is followed by changed().
class QyroPanelState final : public QObject {
    Q_OBJECT
public:
    enum class Mode { menu, running, result, error };

    Mode mode = Mode::menu;
    QString title; // the action's title; the message in the error card
    std::vector<QyroActionChoice> actions;
    std::vector<QyroActionChoice> moreActions;
    QyroActionDisplayMode displayMode = QyroActionDisplayMode::text;
    bool isEditingResult = false;
    bool didCopy = false;
    std::optional<QString> actionMessage; // replaces the status text (a failed copy or replace)
    bool isBusy = false;
    QyroResultState resultState = QyroResultState::idle;
    // Where a run's text goes, shown in the footer: the hosted service or the own endpoint's address.
    QString providerLabel;

    const QString& resultText() const { return resultText_; }
    // A different text clears didCopy, whoever sets it.
    void setResultText(const QString& text);
    // Mode menu and everything empty; the display mode stays.
    void reset();
    // The status line: the action message, else the result state's status text.
    std::optional<QString> statusMessage() const;
    void publish() { emit changed(); }

signals:
    void changed();

private:
    QString resultText_;
};

} // namespace velmora
