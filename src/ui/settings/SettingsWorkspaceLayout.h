#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class QVariantAnimation;

namespace velmora {

// The three columns of every page: context (224 px), content (at least 318 px, takes all extra
// width) and inspector (280 px), with hairline dividers between them.
class SettingsWorkspaceLayout : public QWidget {
    Q_OBJECT
public:
    static constexpr int contextWidth = 224;
    static constexpr int contentMinimumWidth = 318;
    static constexpr int inspectorWidth = 280;

    SettingsWorkspaceLayout(QWidget* context, QWidget* content, QWidget* inspector,
                            QWidget* parent = nullptr);
    QWidget* contextColumn() const { return context_; }
    QWidget* contentColumn() const { return content_; }
    QWidget* inspectorColumn() const { return inspector_; }

private:
    QWidget* context_;
    QWidget* content_;
    QWidget* inspector_;
};

// Fills the inspector column: the overview while nothing is selected, else the detail of the
// selection. A new selection value is a new view that slides in from the trailing edge (a cross-fade
// with reduced motion); the same value again changes nothing.
class InspectorPresentation : public QWidget {
    Q_OBJECT
public:
    static constexpr int slideMilliseconds = 200;
    static constexpr int reducedMilliseconds = 120;

    using Builder = std::function<QWidget*()>;
    using DetailBuilder = std::function<QWidget*(const QString& selection)>;

    // An empty builder shows an empty view in its place.
    InspectorPresentation(Builder overview, DetailBuilder detail, QWidget* parent = nullptr);
    // `animate` false shows the new view at once (a rebuilt column restoring its state).
    void setSelection(std::optional<QString> selection, bool animate = true);
    const std::optional<QString>& selection() const { return selection_; }
    QWidget* currentView() const { return current_; }
    int transitionCount() const { return transitions_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void present(QWidget* next, bool slide, bool animate);

    Builder overview_;
    DetailBuilder detail_;
    std::optional<QString> selection_;
    QWidget* current_ = nullptr;
    int transitions_ = 0;
};

} // namespace velmora
