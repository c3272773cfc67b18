#pragma once

#include "platform/InputSourceSelector.h"

#include <QStringList>

namespace velmora {

class SimInputSourceSelector final : public InputSourceSelector {
public:
    std::vector<InputSourceInfo> keyboardInputSources() override { return sources; }
    int select(const QString& id) override {
        selectRequests << id;
        if (selectStatus == 0) selected = id;
        return selectStatus;
    }

    std::vector<InputSourceInfo> sources;
    int selectStatus = 0;
    QString selected;
    QStringList selectRequests;
};

} // namespace velmora
