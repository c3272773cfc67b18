#pragma once

#include <QWidget>

namespace velmora {

// The product's logo, drawn: an accent rounded square with a white V.
class AppLogo : public QWidget {
    Q_OBJECT
public:
    explicit AppLogo(int edge, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace velmora
