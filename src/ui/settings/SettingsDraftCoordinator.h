#pragma once

#include <QObject>

namespace velmora {

// Whether the page's inspector has an editor open and whether it holds unsaved changes. Pages set the
// flags; the window and the shell only clear them, never with a prompt. Every assignment publishes,
// even of the value already held. Main thread only.
class SettingsDraftCoordinator : public QObject {
    Q_OBJECT
public:
    static SettingsDraftCoordinator& shared();

    bool isEditing() const { return isEditing_; }
    bool isDirty() const { return isDirty_; }
    void setEditing(bool editing);
    void setDirty(bool dirty);
    // isEditing, then isDirty, set to false without looking at them first.
    void clear();

signals:
    void isEditingChanged(bool editing);
    void isDirtyChanged(bool dirty);

private:
    bool isEditing_ = false;
    bool isDirty_ = false;
};

} // namespace velmora
