#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace velmora {

// The built-in scripts the script editor offers: shell scripts that use the desktop's own tools.
enum class ScriptTemplate { restartPanel, copyCurrentPath, clearClipboard };

// What a template's script needs of the session it runs in.
struct ScriptTemplateSession {
    bool wayland = false;
    QStringList desktops; // XDG_CURRENT_DESKTOP's names, e.g. {"XFCE"}
    // Whether a program of that name is on PATH.
    std::function<bool(const QString& program)> hasProgram;

    static ScriptTemplateSession current();
    bool isDesktop(const char* name) const;
};

QString toString(ScriptTemplate value);
std::optional<ScriptTemplate> scriptTemplateFromString(const QString& raw);
const std::vector<ScriptTemplate>& allScriptTemplates();
QString displayName(ScriptTemplate value); // localized
// The script for this session: a "#!/bin/sh" script over the tools it has; nothing when the session
// lacks them (the template is then not offered).
std::optional<QString> scriptText(ScriptTemplate value, const ScriptTemplateSession& session);
// The templates this session can run, in case order.
std::vector<ScriptTemplate> offeredScriptTemplates(const ScriptTemplateSession& session);

} // namespace velmora
