/*
 * Replaces the accessible object Qt would give a plain scroll area. scrollAreaFactory, registered
 * once, makes a ScrollAreaAccessible for such an area, and its child queries work from
 * accessibleChildren, which builds the list anew each time. Counts, indexes and hit tests thus
 * follow the children shown at the moment of the call, and an index kept from an earlier count has
 * to pass the bounds check in child.
 */
#include "ui/kit/ScrollAreaAccessibility.h"

#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QScrollBar>

#include <utility>

namespace velmora {

namespace {

class ScrollAreaAccessible final : public QAccessibleWidget {
public:
    explicit ScrollAreaAccessible(QAbstractScrollArea* area) : QAccessibleWidget(area, QAccessible::Client) {}

    QAccessibleInterface* child(int index) const override {
        const QWidgetList children = accessibleChildren();
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int childCount() const override { return int(accessibleChildren().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // An object that is not a widget casts to null, which the list never holds, so it gives -1
        // as well.
        if (!child || !child->object()) return -1;
        return int(accessibleChildren().indexOf(qobject_cast<QWidget*>(child->object())));
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (!area() || !area()->isVisible()) return nullptr;
        for (QWidget* child : accessibleChildren()) {
            // The point comes in screen coordinates, so the child's rectangle is mapped to them.
            const QRect frame(child->mapToGlobal(QPoint(0, 0)), child->size());
            if (frame.contains(x, y)) return QAccessible::queryAccessibleInterface(child);
        }
        return nullptr;
    }

private:
    QAbstractScrollArea* area() const { return qobject_cast<QAbstractScrollArea*>(object()); }

    // What Qt's own scroll area lists, in its order.
    QWidgetList accessibleChildren() const {
        QWidgetList children;
        QAbstractScrollArea* scrollArea = area();
        // Once the area is gone the list is empty, and child answers null for any index.
        if (!scrollArea) return children;
        if (QWidget* viewport = scrollArea->viewport()) children.append(viewport);
        // A bar is listed through its parent widget, so hiding the bar takes that container off
        // the list.
        for (QScrollBar* bar : {scrollArea->horizontalScrollBar(), scrollArea->verticalScrollBar()})
            if (bar && bar->isVisible() && bar->parentWidget()) children.append(bar->parentWidget());
        if (QWidget* corner = scrollArea->cornerWidget(); corner && corner->isVisible())
            children.append(corner);
        return children;
    }
};

// Asked for each class of an object's chain, most derived first, before Qt's own factory: only the plain
// scroll areas are ours (item views, text edits and the others keep Qt's objects).
QAccessibleInterface* scrollAreaFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QScrollArea") && className != QLatin1String("QAbstractScrollArea"))
        return nullptr;
    auto* area = qobject_cast<QAbstractScrollArea*>(object);
    return area ? new ScrollAreaAccessible(area) : nullptr;
}

} // namespace

void installScrollAreaAccessibility() {
    static bool installed = false;
    // exchange returns the old value: false on the first call, which goes on to install, and true
    // on later ones.
    if (std::exchange(installed, true)) return;
    QAccessible::installFactory(scrollAreaFactory);
}

} // namespace velmora
