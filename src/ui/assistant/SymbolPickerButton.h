#pragma once

#include "assistant/QyroActionSymbolPicker.h"

#include <QAbstractButton>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;

namespace velmora {

// The custom action's symbol chooser: the current symbol and a chevron; a click opens a pop-up with
// a search field and the matching symbols. Choosing one (or typing a valid name and Return) calls
// `onChoose` with its name.
class SymbolPickerButton : public QAbstractButton {
    Q_OBJECT
public:
    SymbolPickerButton(const QString& selection, std::function<void(const QString&)> onChoose,
                       QWidget* parent = nullptr);
    const QyroActionSymbolPicker& picker() const { return picker_; }
    QWidget* popup() const { return popup_; }
    // The pop-up's parts, for tests.
    QLineEdit* searchField() const { return search_; }
    QListWidget* symbolList() const { return list_; }
    QLabel* emptyNote() const { return empty_; }
    void choose(const QString& name);
    QSize sizeHint() const override { return {30, 20}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void present();
    void fill();

    QyroActionSymbolPicker picker_;
    std::function<void(const QString&)> onChoose_;
    QWidget* popup_ = nullptr;
    QLineEdit* search_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* empty_ = nullptr;
};

} // namespace velmora
