#pragma once

#include "actions/ActionExecutable.h"

#include <memory>

namespace velmora {

class InputSourceCatalog;

// Selects a keyboard input source through the shared input-source catalog. JSON: {"sourceID": "..."}.
class SwitchInputSourceAction final : public ActionExecutable {
public:
    explicit SwitchInputSourceAction(QString sourceID) : sourceID(std::move(sourceID)) {}

    QString sourceID;

    QString displayName() const override; // "Switch to <source name>"
    QString icon() const override { return QStringLiteral("keyboard"); }
    // Throws ActionError::inputSourceNotFound when the source could not be selected.
    QCoro::Task<void> execute() const override;
    // The source is among the installed ones.
    bool isValid() const override;
    QString toJSONString() const override;
    bool showsFeedback() const override { return true; }

    static std::shared_ptr<SwitchInputSourceAction> fromJSONString(const QString& json);

    // Name of the first installed source with the id, else the localized "Unknown input source".
    static QString sourceName(const QString& sourceID, const InputSourceCatalog& catalog);
    static void switchTo(const QString& sourceID, InputSourceCatalog& catalog);
};

} // namespace velmora
