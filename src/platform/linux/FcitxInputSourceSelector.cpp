/*
 * Lists, selects and reports Fcitx 5 input methods over D-Bus, under ids made of a fixed prefix
 * and the method's unique name. Listing reads the current group first, which sets the contents and
 * their order, then looks up display names in the table of available methods. Selecting checks the
 * method against a fresh read of the group before asking Fcitx to switch. No list is kept between
 * calls, so an answer reflects the bus replies of that moment.
 */
#include "platform/linux/FcitxInputSourceSelector.h"

#include "core/AppLog.h"
#include "platform/linux/DBusCall.h"
#include "platform/linux/DBusChangeNotice.h"

#include <QDBusArgument>
#include <QHash>

namespace velmora {

namespace {

const QString kPath = QStringLiteral("/controller");
const QString kInterface = QStringLiteral("org.fcitx.Fcitx.Controller1");
const QString kPrefix = QStringLiteral("fcitx:");
constexpr int statusNotFound = -2;

QDBusMessage call(const QDBusConnection& bus, const QString& method, const QVariantList& arguments = {}) {
    return callInputSourceService(bus, QString::fromLatin1(FcitxInputSourceSelector::service), kPath,
                                  kInterface, method, arguments);
}

// AvailableInputMethods: a(ssssssb) of unique name, name, native name, icon, label, language, configurable.
QHash<QString, QString> methodNames(const QDBusConnection& bus) {
    // Stays empty when the reply is unusable; keyboardInputSources then shows unique names, so a
    // failure here costs labels but no entries.
    QHash<QString, QString> names;
    const QDBusMessage reply = call(bus, QStringLiteral("AvailableInputMethods"));
    const auto list = checkedDBusReply(reply, "a(ssssssb)", QStringLiteral("Fcitx AvailableInputMethods"));
    if (!list) return names;
    const auto argument = list->value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        QString unique, name, native, icon, label, language;
        bool configurable = false;
        argument.beginStructure();
        // Fields come out in signature order, so these variables must keep this order; unique and
        // name alone are kept.
        argument >> unique >> name >> native >> icon >> label >> language >> configurable;
        argument.endStructure();
        names.insert(unique, name);
    }
    argument.endArray();
    return names;
}

// InputMethodGroupInfo(group): (s layout, a(ss) of method name and its layout).
std::optional<QStringList> groupMethods(const QDBusConnection& bus) {
    // The group's name is fetched first because InputMethodGroupInfo takes it as its argument.
    // Failure of either call gives nullopt, which is distinct from a group with no methods.
    const auto group = checkedDBusReply(call(bus, QStringLiteral("CurrentInputMethodGroup")), "s",
                                        QStringLiteral("Fcitx CurrentInputMethodGroup"));
    if (!group) return std::nullopt;
    const auto info = checkedDBusArguments(call(bus, QStringLiteral("InputMethodGroupInfo"), {*group}),
                                           "sa(ss)", QStringLiteral("Fcitx InputMethodGroupInfo"));
    if (!info) return std::nullopt;
    // Argument 0 is the group's own layout; the method list is argument 1.
    const auto argument = info->at(1).value<QDBusArgument>();
    QStringList methods;
    argument.beginArray();
    while (!argument.atEnd()) {
        QString name, layout;
        argument.beginStructure();
        argument >> name >> layout;
        argument.endStructure();
        methods << name;
    }
    argument.endArray();
    return methods;
}

} // namespace

FcitxInputSourceSelector::FcitxInputSourceSelector(QDBusConnection bus) : bus_(std::move(bus)) {}

bool FcitxInputSourceSelector::isAvailable() const {
    return hasOwner(bus_, QString::fromLatin1(service));
}

std::vector<InputSourceInfo> FcitxInputSourceSelector::keyboardInputSources() {
    std::vector<InputSourceInfo> sources;
    const auto methods = groupMethods(bus_);
    if (!methods) {
        logError(QStringLiteral("Fcitx 5: cannot read the input methods of the current group"));
        return sources;
    }
    const auto names = methodNames(bus_);
    for (const QString& method : *methods) {
        const bool isLayout = method.startsWith(QLatin1String("keyboard-"));
        // For example, "keyboard-us" becomes "fcitx:keyboard-us" with the layout type, while
        // "pinyin" becomes "fcitx:pinyin" with the input-mode type. A method missing from the name
        // table is labelled with its unique name.
        sources.push_back({kPrefix + method, isLayout ? keyboardLayoutType : keyboardInputModeType,
                           names.value(method, method), QString::fromLatin1(service), true, true});
    }
    return sources;
}

int FcitxInputSourceSelector::select(const QString& id) {
    if (!id.startsWith(kPrefix)) return statusNotFound;
    const QString method = id.mid(kPrefix.size());
    const auto methods = groupMethods(bus_);
    if (!methods) return statusCallFailed;
    if (!methods->contains(method)) return statusNotFound;
    const QDBusMessage reply = call(bus_, QStringLiteral("SetCurrentIM"), {method});
    // 0 means Fcitx answered without an error; the current method is not read back.
    return reply.type() == QDBusMessage::ReplyMessage ? 0 : statusCallFailed;
}

std::optional<QString> FcitxInputSourceSelector::currentSourceID() {
    const auto current = checkedDBusReply(call(bus_, QStringLiteral("CurrentInputMethod")), "s",
                                          QStringLiteral("Fcitx CurrentInputMethod"));
    if (!current) return std::nullopt;
    const QString method = current->toString();
    // A bare prefix would be an id that names no method, so an empty name counts as unknown.
    if (method.isEmpty()) return std::nullopt;
    return kPrefix + method;
}

// Defined here because the unique_ptr member needs DBusChangeNotice complete to delete it, and the
// header only declares it.
FcitxInputSourceSelector::~FcitxInputSourceSelector() = default;

// Fcitx's controller announces a changed list of input-method groups (InputMethodGroupsChanged), and
// nothing when the current input method changes: that, and Fcitx starting, restarting or leaving the
// bus, is what is heard.
void FcitxInputSourceSelector::observeSourcesChanged(std::function<void()> observer) {
    // The old notice goes before a new one is made, so at most one observer is registered; an
    // empty function just unregisters.
    notice_.reset();
    if (!observer) return;
    notice_ = std::make_unique<DBusChangeNotice>(bus_, QString::fromLatin1(service), std::move(observer));
    notice_->listen(kPath, kInterface, QStringLiteral("InputMethodGroupsChanged"), "");
}

} // namespace velmora
