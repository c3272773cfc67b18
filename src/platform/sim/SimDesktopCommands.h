/*
 * Answers desktop commands from two maps a test fills, falling back to success and to available
 * for commands not listed. The maps are independent: run() does not consult unavailable, so a
 * command marked there still runs if asked.
 */
#pragma once

#include "platform/DesktopCommands.h"

#include <map>
#include <vector>

namespace velmora {

class SimDesktopCommands final : public DesktopCommands {
public:
    DesktopCommandResult run(DesktopCommand command) override {
        // Recorded before the result is looked up, so commands scripted to fail are listed too.
        ran.push_back(command);
        if (const auto found = results.find(command); found != results.end()) return found->second;
        return DesktopCommandResult::done();
    }

    std::optional<QString> unavailableReason(DesktopCommand command) override {
        if (const auto found = unavailable.find(command); found != unavailable.end()) return found->second;
        return std::nullopt;
    }

    std::map<DesktopCommand, DesktopCommandResult> results; // absent: done
    std::map<DesktopCommand, QString> unavailable;          // absent: available
    std::vector<DesktopCommand> ran;
};

} // namespace velmora
