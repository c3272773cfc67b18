#pragma once

#include "ui/settings/SettingsPage.h"

#include <QWidget>

namespace velmora {

// Stands in for a page whose views are not built yet, and says so plainly.
class PlaceholderPage : public QWidget {
    Q_OBJECT
public:
    explicit PlaceholderPage(SettingsPage page, QWidget* parent = nullptr);
};

} // namespace velmora
