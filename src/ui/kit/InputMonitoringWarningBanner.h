#pragma once

#include <QWidget>

namespace velmora {

// A full-width orange strip saying that the two input permissions are still missing. Informs only.
class InputMonitoringWarningBanner : public QWidget {
    Q_OBJECT
public:
    explicit InputMonitoringWarningBanner(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace velmora
