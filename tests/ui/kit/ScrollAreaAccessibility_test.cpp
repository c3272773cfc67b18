#include "ui/kit/ScrollAreaAccessibility.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// A screen reader asks for children by the count it read before: a scroll bar that hid meanwhile leaves
// its index past the list. Qt's own object read past its list there (the program crashed).
TEST(ScrollAreaAccessibility, AChildPastTheShownOnesIsNoneAndTheShownOnesAreListed) {
    installScrollAreaAccessibility();
    QScrollArea area;
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QLabel(QStringLiteral("content"));
    content->setMinimumSize(400, 800);
    area.setWidget(content);
    area.resize(200, 200);
    area.show();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&area);
    ASSERT_NE(iface, nullptr);
    ASSERT_EQ(iface->childCount(), 2) << "the viewport and the shown scroll bar's container";
    EXPECT_EQ(iface->child(0)->object(), area.viewport());
    EXPECT_EQ(iface->child(1)->object(), area.verticalScrollBar()->parentWidget());
    EXPECT_EQ(iface->indexOfChild(iface->child(1)), 1);

    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // hides as a new page's layout does
    EXPECT_EQ(iface->childCount(), 1);
    for (int stale : {1, 2, 40, -1})
        EXPECT_EQ(iface->child(stale), nullptr) << "index " << stale;
    EXPECT_EQ(iface->child(0)->object(), area.viewport());
}

// Only plain scroll areas: an item view, a scroll area too, keeps Qt's object (its rows as children).
TEST(ScrollAreaAccessibility, AnItemViewKeepsQtsOwnObject) {
    installScrollAreaAccessibility();
    QListWidget list;
    list.addItems({QStringLiteral("one"), QStringLiteral("two")});
    list.show();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::List);
}

} // namespace
