#pragma once

#include "core_kit/SerialQueue.h"
#include "ui/assistant_panel/QyroSelectionPanel.h"

#include <functional>

namespace velmora {

class AccessibilityMessaging;

// Puts a result where the selection was: by a paste keystroke where the session lets the program paste
// (on X11: a Wayland client sets the clipboard only while it has the keyboard), else through
// accessibility where the selection's element takes edits of its text.
class SelectionReplacer final : public QyroResultReplacing {
public:
    struct Roads {
        AccessibilityMessaging* accessibility = nullptr;
        // Why no paste keystroke can carry the result (also shown where accessibility can't edit
        // either); nothing when one can.
        std::function<std::optional<QString>()> pasteUnavailable;
        // Pastes plain text and HTML into the application with the keyboard; nothing when it was sent.
        std::function<QCoro::Task<std::optional<QString>>(QString plainText, QString html)> paste;
    };

    explicit SelectionReplacer(Roads roads);

    std::optional<QString> unavailableReason(const QyroSelectionSnapshot& selection) override;
    QCoro::Task<std::optional<QString>> replace(QyroSelectionSnapshot selection, QString plainText,
                                                QString html) override;

    // Why Replace is off in a session without the paste road where the element takes no edits.
    static QString noEditableTextReason();

private:
    static bool editsThroughAccessibility(const QyroSelectionSnapshot& selection);

    Roads roads_;
    SerialQueue edits_{QStringLiteral("com.harbex.Velmora.qyro-replace")};
};

} // namespace velmora
