#pragma once

#include "assistant/QyroActionLibrary.h"

#include <QWidget>

namespace velmora {

// The "How it works" picture: a mail window with a selected sentence, the selection menu beside
// it (the user's titles or icons) and a result card, with numbered steps. Decoration only: it
// takes no clicks and changes nothing.
class SelectionMenuPreview : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 24;

    SelectionMenuPreview(const QyroActionLibrary& library, QyroActionDisplayMode mode,
                         QWidget* parent = nullptr);

    // The natural size of the selection menu for these pinned actions.
    static QSize menuSize(const std::vector<QyroActionChoice>& actions, QyroActionDisplayMode mode,
                          const QFontMetrics& metrics);
    // The sample actions that fit the width, dropping from the end.
    std::vector<QyroActionChoice> shownActions(int width) const;

    QSize sizeHint() const override { return {250, heightForWidth(250)}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QyroActionChoice> samples_;
    QyroActionDisplayMode mode_;
};

} // namespace velmora
