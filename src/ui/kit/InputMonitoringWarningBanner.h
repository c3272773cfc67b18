#pragma once

#include <QWidget>

namespace velmora {

class ThemedLabel;

// A full-width orange strip saying that the mice cannot be read, and the one step that gives it.
// Informs only.
class InputMonitoringWarningBanner : public QWidget {
    Q_OBJECT
public:
    explicit InputMonitoringWarningBanner(QWidget* parent = nullptr);
    // What is missing and its step, as the permission check says it; hidden when empty.
    void setDetail(const QString& detail);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ThemedLabel* detail_ = nullptr;
};

} // namespace velmora
