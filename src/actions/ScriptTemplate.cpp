#include "actions/ScriptTemplate.h"

#include <QCoreApplication>

namespace velmora {

QString toString(ScriptTemplate value) {
    switch (value) {
    case ScriptTemplate::restartDock:
        return QStringLiteral("restartDock");
    case ScriptTemplate::copyCurrentPath:
        return QStringLiteral("copyCurrentPath");
    case ScriptTemplate::clearPasteboardHistory:
        return QStringLiteral("clearPasteboardHistory");
    }
    return {};
}

std::optional<ScriptTemplate> scriptTemplateFromString(const QString& raw) {
    for (auto value : allScriptTemplates())
        if (toString(value) == raw) return value;
    return std::nullopt;
}

const std::vector<ScriptTemplate>& allScriptTemplates() {
    static const std::vector<ScriptTemplate> all = {
        ScriptTemplate::restartDock, ScriptTemplate::copyCurrentPath, ScriptTemplate::clearPasteboardHistory};
    return all;
}

QString displayName(ScriptTemplate value) {
    switch (value) {
    case ScriptTemplate::restartDock:
        return QCoreApplication::translate("velmora::ScriptTemplate", "Restart Dock", "Script template name");
    case ScriptTemplate::copyCurrentPath:
        return QCoreApplication::translate("velmora::ScriptTemplate", "Copy Current Path",
                                           "Script template name");
    case ScriptTemplate::clearPasteboardHistory:
        return QCoreApplication::translate("velmora::ScriptTemplate", "Clear Pasteboard",
                                           "Script template name");
    }
    return {};
}

QString scriptText(ScriptTemplate value) {
    switch (value) {
    case ScriptTemplate::restartDock:
        return QStringLiteral("do shell script \"killall Dock\"");
    case ScriptTemplate::clearPasteboardHistory:
        return QStringLiteral("do shell script \"pbcopy < /dev/null\"");
    case ScriptTemplate::copyCurrentPath:
        return QStringLiteral(
            "tell application \"System Events\"\n"
            "    set frontApp to name of first application process whose frontmost is true\n"
            "    if frontApp is \"Finder\" then\n"
            "        tell application \"Finder\"\n"
            "            set thePath to POSIX path of (target of front window as alias)\n"
            "            set the clipboard to thePath\n"
            "        end tell\n"
            "    end if\n"
            "end tell");
    }
    return {};
}

} // namespace velmora
