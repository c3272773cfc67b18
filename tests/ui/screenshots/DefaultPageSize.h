#pragma once

#include "ui/settings/SettingsSidebar.h"
#include "ui/settings/SettingsWindow.h"

#include <QSize>

namespace velmora::testing {

// What a page gets of the settings window at the size it opens with: the window less the sidebar and the
// toolbar. Texts in every language must fit there, not only in a page drawn larger for the picture.
inline QSize defaultPageSize() {
    return {SettingsWindow::contentWidth - SettingsSidebar::columnWidth,
            SettingsWindow::minimumFrameHeight - SettingsWindow::toolbarHeight};
}

} // namespace velmora::testing
