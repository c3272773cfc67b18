#pragma once

#include "platform/DesktopCommands.h"

#include <map>
#include <vector>

namespace velmora {

class SimDesktopCommands final : public DesktopCommands {
public:
    DesktopCommandResult run(DesktopCommand command) override {
        ran.push_back(command);
        if (const auto found = results.find(command); found != results.end()) return found->second;
        return DesktopCommandResult::done();
    }

    std::map<DesktopCommand, DesktopCommandResult> results; // absent: done
    std::vector<DesktopCommand> ran;
};

} // namespace velmora
