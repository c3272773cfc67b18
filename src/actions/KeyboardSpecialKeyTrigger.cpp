/*
 * Connects mappings to special-key events and converts the trigger to and from JSON. Registering
 * subscribes a handler at the centre and files the returned token under the mapping id;
 * unregistering takes the token out and unsubscribes it. The tokens live in one process-wide
 * registry, not in the trigger, so a different trigger object can undo a registration if it uses
 * the same centre.
 */
#include "actions/KeyboardSpecialKeyTrigger.h"

#include "actions/TriggerJson.h"
#include "core_kit/SerialQueue.h"
#include "keyboard/KeyboardSpecialKeyCenter.h"

#include <map>

namespace velmora {

namespace {

// The centre's token of every bound mapping, confined to its own queue.
class TokenRegistry {
public:
    static TokenRegistry& shared() {
        static TokenRegistry registry;
        return registry;
    }

    // Finding and erasing happen in one queue job, so two callers can't both receive the same
    // token; the second gets nullopt, as for an unknown id.
    std::optional<QUuid> take(const QUuid& mappingID) {
        std::optional<QUuid> token;
        queue_.sync([&] {
            if (auto it = tokensByMappingID_.find(mappingID); it != tokensByMappingID_.end()) {
                token = it->second;
                tokensByMappingID_.erase(it);
            }
        });
        return token;
    }

    void store(const QUuid& mappingID, const QUuid& token) {
        queue_.sync([&] { tokensByMappingID_[mappingID] = token; });
    }

private:
    SerialQueue queue_{QStringLiteral("com.harbex.Velmora.KeyboardSpecialKeyTrigger.TokenRegistry")};
    std::map<QUuid, QUuid> tokensByMappingID_;
};

} // namespace

KeyboardSpecialKeyCenter& KeyboardSpecialKeyTrigger::subscriptionCenter() const {
    // A token is stored without its centre, so a mapping has to be unregistered through the centre
    // it was registered with.
    return center ? *center : KeyboardSpecialKeyCenter::shared();
}

void KeyboardSpecialKeyTrigger::registerHandler(const QUuid& mappingID, Handler handler) const {
    // The registry's queue is never held while the centre is called.
    if (const auto old = TokenRegistry::shared().take(mappingID)) subscriptionCenter().unsubscribe(*old);
    // Any earlier subscription of this mapping is gone by now; otherwise one key event would run
    // both the old and the new handler. The handler is moved into the callback, so it does not
    // depend on this trigger staying alive.
    const QUuid token = subscriptionCenter().subscribe(
        keyID, phase,
        [handler = std::move(handler)](const KeyboardSpecialKeyEvent&) { runTriggerHandlerOnMain(handler); });
    TokenRegistry::shared().store(mappingID, token);
}

// An id that was never registered, or was already removed, yields no token and the call does
// nothing.
void KeyboardSpecialKeyTrigger::unregister(const QUuid& mappingID) const {
    if (const auto token = TokenRegistry::shared().take(mappingID)) subscriptionCenter().unsubscribe(*token);
}

QJsonObject KeyboardSpecialKeyTrigger::toJson() const {
    return QJsonObject{{QStringLiteral("keyID"), keyID}, {QStringLiteral("phase"), toString(phase)}};
}

KeyboardSpecialKeyTrigger KeyboardSpecialKeyTrigger::decode(const QJsonObject& json) {
    const QString keyID = TriggerJson::readString(json, "keyID", {});
    const QString phaseText = TriggerJson::readString(json, "phase", {});
    const auto phase = specialKeyPhaseFromString(phaseText);
    // The phase is dereferenced right after this check, so fail() must leave by throwing.
    if (!phase)
        TriggerJson::fail(QStringLiteral("Cannot initialize Phase from invalid String value ") + phaseText,
                          QStringLiteral("phase"));
    return KeyboardSpecialKeyTrigger(keyID, *phase);
}

std::optional<KeyboardSpecialKeyTrigger> KeyboardSpecialKeyTrigger::fromJson(const QJsonObject& json,
                                                                             QString* error) {
    return TriggerJson::decodeOrNothing<KeyboardSpecialKeyTrigger>(json, error);
}

} // namespace velmora
