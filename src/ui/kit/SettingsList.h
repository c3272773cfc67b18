#pragma once

#include <QWidget>

#include <optional>

class QBoxLayout;

namespace velmora {

// A flat full-width scrolling list of sections and rows, 16 px of space after the last row.
class SettingsList : public QWidget {
    Q_OBJECT
public:
    explicit SettingsList(QWidget* parent = nullptr);
    void addWidget(QWidget* child);

private:
    QBoxLayout* layout_;
};

// An optionally titled group of rows; without a title the rows follow directly.
class SettingsListSection : public QWidget {
    Q_OBJECT
public:
    SettingsListSection(std::optional<QString> title, QWidget* accessory = nullptr,
                        QWidget* parent = nullptr);
    void addRow(QWidget* row);

private:
    QBoxLayout* layout_;
};

// One selectable row: at least 54 px high, tinted with the accent when selected.
class SettingsListRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int minimumRowHeight = 54;
    SettingsListRow(bool isSelected, QWidget* content, QWidget* parent = nullptr);
    bool isSelected() const { return selected_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool selected_;
};

} // namespace velmora
