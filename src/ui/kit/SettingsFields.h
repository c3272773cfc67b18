#pragma once

#include <QAbstractButton>
#include <QWidget>

class QMenu;

namespace velmora {

// An upper-case caption (with an optional trailing accessory) above any control.
class SettingsFlatField : public QWidget {
    Q_OBJECT
public:
    SettingsFlatField(const QString& title, QWidget* trailing, QWidget* content, QWidget* parent = nullptr);
};

// A full-width pop-up menu drawn as a framed text field with a chevron; the text is shown verbatim.
class SettingsMenuField : public QAbstractButton {
    Q_OBJECT
public:
    // The field takes ownership of the menu; choosing an item runs that item's own action.
    SettingsMenuField(const QString& selection, const QString& accessibilityLabel, bool isDisabled,
                      QMenu* menu, QWidget* parent = nullptr);
    QMenu* menu() const { return menu_; }
    // Where the selection's text is drawn, left of the chevron.
    QRect textRect() const;
    QSize sizeHint() const override;
    // The whole selection and the chevron: the field never gets narrower than its text.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateElisionTip();

    QMenu* menu_;
};

// The tiny "Global" / "Override" tag. In an application's scope it names the application it edits, and
// whether the value shown is its own or the one it takes from Global.
class SettingsScopeTag : public QWidget {
    Q_OBJECT
public:
    explicit SettingsScopeTag(bool isOverride, const QString& scopeName = QString(),
                              QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool override_;
    QString text_;
};

} // namespace velmora
