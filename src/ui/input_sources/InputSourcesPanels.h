#pragma once

#include "input_sources/InputSourceService.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <vector>

namespace velmora {

class InputSourcesPageServices;

// A list row that takes clicks on its whole rectangle.
class InputSourcesRowButton final : public QAbstractButton {
    Q_OBJECT
public:
    InputSourcesRowButton(bool isSelected, QWidget* content, std::function<void()> action,
                          QWidget* parent = nullptr);
    bool isRowSelected() const { return selected_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool selected_;
};

// The small square picture of a source: its provider's icon, else its first letter on blue.
class InputSourceMark final : public QWidget {
    Q_OBJECT
public:
    static constexpr int edge = 26;
    explicit InputSourceMark(const SourceProperty& source, QWidget* parent = nullptr);
    QString letter() const { return letter_; }

private:
    QString letter_;
};

// One installed source with its badges and its counts of shortcuts and rules.
class InputSourceSummaryRow final : public QWidget {
    Q_OBJECT
public:
    InputSourceSummaryRow(const SourceProperty& source, bool isDefault, bool isCurrent, int shortcutCount,
                          int ruleCount, QWidget* parent = nullptr);
    // "2 shortcuts · 3 rules".
    static QString countsText(int shortcutCount, int ruleCount);
    // The badge texts, in order.
    QStringList badges() const { return badges_; }

private:
    QStringList badges_;
};

// The inspector's overview while nothing is selected: automatic switching, the default source and the
// two permissions.
class InputSourceSettingsPanel final : public QWidget {
    Q_OBJECT
public:
    InputSourceSettingsPanel(InputSourcesPageServices& services, std::vector<SourceProperty> sources,
                             QWidget* parent = nullptr);
    // The picker's entries: (text, source id), "Unavailable" first when the stored id names no source.
    static std::vector<std::pair<QString, QString>>
    defaultSourceEntries(const std::vector<SourceProperty>& sources, const QString& storedID);
};

} // namespace velmora
