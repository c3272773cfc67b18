#include "app/ProgramIcon.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>

namespace velmora {

namespace {

constexpr std::array<int, 8> shippedSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The compiled-in pictures, decoded only when a window or the tray asks for one and not kept: the
// icon is asked for rarely (a window's creation, the tray's drawing), and holding every size decoded
// would keep about 360 KB for the whole run.
class CompiledInIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // A one-picture icon of the best size gives the disabled and selected looks Qt's own way.
        const int edge = bestEdge(size);
        // Qt's own PNG reader, named: a reader left to look for one loads every image plugin to ask each.
        QImageReader reader(fileFor(edge), "png");
        reader.setAutoDetectImageFormat(false);
        const QIcon one(QPixmap::fromImage(reader.read()));
        return one.pixmap(actualSize(size, mode, state), mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const QPixmap picture = pixmap(rect.size(), mode, state);
        const QSize shown = picture.size().scaled(rect.size(), Qt::KeepAspectRatio);
        QRect target(QPoint(), shown);
        target.moveCenter(rect.center());
        painter->drawPixmap(target, picture);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int edge = std::min({bestEdge(size), size.width(), size.height()});
        return {edge, edge};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int edge : shippedSizes)
            sizes.append(QSize(edge, edge));
        return sizes;
    }

    QString key() const override { return QStringLiteral("velmora-compiled-in"); }
    QIconEngine* clone() const override { return new CompiledInIconEngine; }

private:
    // The smallest picture that fills the size, else the largest.
    static int bestEdge(const QSize& size) {
        const int wanted = std::max(size.width(), size.height());
        for (int edge : shippedSizes)
            if (edge >= wanted) return edge;
        return shippedSizes.back();
    }
    static QString fileFor(int edge) { return QStringLiteral(":/icons/%1/velmora.png").arg(edge); }
};

} // namespace

QIcon programIcon() {
    return QIcon::fromTheme(QStringLiteral("velmora"), QIcon(new CompiledInIconEngine));
}

} // namespace velmora
