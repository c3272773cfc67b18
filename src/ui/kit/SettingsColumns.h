#pragma once

#include "ui/kit/KitText.h"

#include <QAbstractButton>
#include <QMargins>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QBoxLayout;
class QScrollArea;

namespace velmora {

// Title block at the top of a page's context column.
class SettingsCategorySidebarHeader : public QWidget {
    Q_OBJECT
public:
    SettingsCategorySidebarHeader(const QString& title, const QString& detail, QWidget* parent = nullptr);
};

// A page's context column begun: its header, a caption over its categories, and the box their rows go
// in. What comes below the rows (a stretch, a status card) goes into `layout`.
struct SettingsCategoryColumn {
    QWidget* column;
    QBoxLayout* layout;
    QBoxLayout* rows;
};
SettingsCategoryColumn makeSettingsCategoryColumn(const QString& title, const QString& detail,
                                                  const QString& caption,
                                                  QMargins captionMargins = QMargins(14, 0, 14, 6));

// One selectable category row: exactly 46 px high, clickable everywhere (an empty `action`: the click
// does nothing).
class SettingsCategoryNavigationRow : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int rowHeight = 46;
    SettingsCategoryNavigationRow(const QString& title, const QString& detail, bool isSelected,
                                  std::function<void()> action, QWidget* trailing = nullptr,
                                  QWidget* parent = nullptr);
    bool isSelected() const { return selected_; }
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool selected_;
};

// A header over a divider over content that starts at the top-leading corner.
class SettingsContentColumn : public QWidget {
    Q_OBJECT
public:
    SettingsContentColumn(QWidget* header, QWidget* content, QWidget* parent = nullptr);
};

// Sections 16 px apart, 15 px side and 16 px top and bottom padding.
class SettingsContentStack : public QWidget {
    Q_OBJECT
public:
    explicit SettingsContentStack(QWidget* parent = nullptr);
    void addWidget(QWidget* child);

private:
    QBoxLayout* layout_;
};

// The kit's placeholder: `page` centres it in all the space given, `compact` is a leading note.
class SettingsEmptyState : public QWidget {
    Q_OBJECT
public:
    enum class Style { page, compact };
    SettingsEmptyState(std::optional<QString> icon, const QString& title, std::optional<QString> detail,
                       Style style, QWidget* action = nullptr, QWidget* parent = nullptr);
};

// A vertical scroll area around content, transparent. The settings window shows no scroll indicators.
// The area is a Tab stop (the keyboard scrolls it): `name` is what a screen reader says there, the
// title of the column or panel it scrolls.
QScrollArea* makeVerticalScroll(QWidget* content, bool showIndicators = false,
                                const QString& name = QString());
// An inspector's body: `content` 15 px in from every side, at the top of a vertical scroll.
QScrollArea* makeInspectorScroll(QWidget* content, bool showIndicators = false,
                                 const QString& name = QString());

// Where a view was scrolled to and which of its controls (by object name) had the focus, taken before
// the view is rebuilt and given to its replacement, so a reload keeps the reader's place.
class ViewPlace {
public:
    static ViewPlace of(const QWidget* view);
    // Scroll areas take their offsets once their content is laid out; the user scrolling first wins.
    void restoreIn(QWidget* view) const;

private:
    std::vector<int> offsets_; // by scroll area, in creation order
    QString focusedName_;
    Qt::FocusReason focusReason_ = Qt::OtherFocusReason;
};

// Puts next in holder's layout where slot's view was, at the same place; the old view is deleted on a
// later turn, since it may be running the very handler that caused this.
void replaceColumnView(QWidget*& slot, QWidget* holder, QWidget* next);

} // namespace velmora
