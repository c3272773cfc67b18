#pragma once

#include "ui/assistant_panel/QyroPanelState.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QStackedLayout;
class QHBoxLayout;

namespace velmora {

class QyroResultView;
class SettingsSmallButton;

// What the panel's controls ask of the controller.
struct QyroPanelCallbacks {
    std::function<void(const QyroActionChoice&)> onRun;
    std::function<void()> onCopy;
    std::function<void()> onReplace;
    std::function<void()> onRetry;
    std::function<void()> onStop;
    std::function<void()> onClose;
    std::function<void(const QUrl&)> onOpenLink;
    // The user ended a resize of the result card (the new content size).
    std::function<void(QSize)> onResultResized;
};

// Draws the panel state: the action bar, the running pill, the result card or the error card. It
// decides nothing; every control calls back. Controls carry object names for keyboard use and tests:
// "qyroAction:<id>", "qyroMore", "qyroStop", "qyroClose", "qyroCopy", "qyroReplace", "qyroRetry",
// "qyroEdit", "qyroResult", "qyroEditor", "qyroStatus", "qyroFooter", "qyroError", "qyroTitle".
class QyroPanelContent final : public QWidget {
    Q_OBJECT
public:
    QyroPanelContent(QyroPanelState& state, QyroPanelCallbacks callbacks, QWidget* parent = nullptr);

    // Width of the action bar for these pinned choices, as laid out.
    static int menuWidth(const std::vector<QyroActionChoice>& actions, QyroActionDisplayMode mode);
    static int choiceWidth(const QyroActionChoice& choice, QyroActionDisplayMode mode);
    // Placeholder shown instead of a stored replace reason, while the button is disabled.
    void setReplaceUnavailable(const std::optional<QString>& reason);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void rebuildMenu();
    QWidget* makeMenuPage();
    QWidget* makeRunningPage();
    QWidget* makeResultPage();
    QWidget* makeErrorPage();

    QyroPanelState& state_;
    QyroPanelCallbacks callbacks_;
    QStackedLayout* pages_ = nullptr;
    QWidget* menuPage_ = nullptr;
    QHBoxLayout* menuRow_ = nullptr;
    std::vector<QyroActionChoice> shownActions_;
    std::vector<QyroActionChoice> shownMore_;
    QyroActionDisplayMode shownMode_ = QyroActionDisplayMode::text;
    bool menuBuilt_ = false;
    QLabel* runningTitle_ = nullptr;
    QLabel* resultTitle_ = nullptr;
    QyroResultView* resultView_ = nullptr;
    QPlainTextEdit* editor_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* footer_ = nullptr;
    SettingsSmallButton* copy_ = nullptr;
    SettingsSmallButton* replace_ = nullptr;
    SettingsSmallButton* retry_ = nullptr;
    SettingsSmallButton* edit_ = nullptr;
    SettingsSmallButton* footerStop_ = nullptr;
    QLabel* errorText_ = nullptr;
    std::optional<QString> replaceUnavailable_;
};

} // namespace velmora
