#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace velmora {

// The built-in scripts the script editor offers.
enum class ScriptTemplate { restartDock, copyCurrentPath, clearPasteboardHistory };

QString toString(ScriptTemplate value);
std::optional<ScriptTemplate> scriptTemplateFromString(const QString& raw);
const std::vector<ScriptTemplate>& allScriptTemplates();
QString displayName(ScriptTemplate value); // localized
QString scriptText(ScriptTemplate value);

} // namespace velmora
