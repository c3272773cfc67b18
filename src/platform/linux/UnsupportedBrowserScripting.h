#pragma once

#include "platform/BrowserScripting.h"

namespace velmora {

// Linux browsers take no inter-application scripting events: no definition, no permission, no send.
class UnsupportedBrowserScripting final : public BrowserScripting {
public:
    bool isSupported() const override { return false; }
    std::optional<QByteArray> scriptingDefinition(const QString&) override { return std::nullopt; }
    int determinePermission(std::int32_t, std::uint32_t, std::uint32_t, bool) override {
        return noSuchProcess;
    }
    BrowserScriptReply send(const BrowserScriptEvent&, double) override {
        BrowserScriptReply reply;
        reply.sendError = -1708; // the event was not handled
        reply.sendErrorMessage = QStringLiteral("browser scripting is not available on Linux");
        return reply;
    }
};

} // namespace velmora
