/*
 * An accessibility tree held in memory that answers queries from what its caller has put in.
 * add(), set() and fail() fill the nodes, keyed by process id and address; most queries first log
 * a line through record() and then answer from the node or from a preset result. record() takes
 * and releases the mutex itself, so it must run before a query takes the lock. The hook it calls
 * runs between the two and can still change the tree the answer is read from.
 */
#include "platform/sim/SimAccessibility.h"

namespace velmora {

AccessibilityElement SimAccessibility::add(qint32 pid, const QString& address, const QString& role,
                                           std::optional<AccessibilityElement> parent) {
    const AccessibilityElement element{pid, address};
    std::lock_guard lock(mutex_);
    // Adding the same pid and address again goes back to the same node: the role is replaced, and
    // with a parent given the element is listed among its children once more.
    Node& node = nodes_[element];
    node.attributes.insert(QStringLiteral("AXRole"), role);
    if (parent) {
        node.parent = parent;
        node.attributes.insert(QStringLiteral("AXParent"), *parent);
        // A parent not added yet gets a node here, without a role. As that insertion may move
        // other nodes, node is not used after it.
        nodes_[*parent].children.push_back(element);
    }
    return element;
}

void SimAccessibility::set(const AccessibilityElement& element, const QString& name,
                           AccessibilityValue value) {
    std::lock_guard lock(mutex_);
    // An element never added gets a node here, and from then on queries find it.
    nodes_[element].attributes.insert(name, std::move(value));
}

void SimAccessibility::fail(const AccessibilityElement& element, const QString& name,
                            AccessibilityError error) {
    std::lock_guard lock(mutex_);
    // The error outranks a value of the same name, and a later set() does not clear it.
    nodes_[element].errors.insert(name, error);
}

void SimAccessibility::record(const QString& request) {
    std::function<void()> hook;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        // Copied so it can be called after the lock is released; a hook that calls back into this
        // object would otherwise wait for a mutex its own thread holds.
        hook = onRequest_;
    }
    if (hook) hook();
}

int SimAccessibility::requestCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(requests_.size());
}

std::vector<QString> SimAccessibility::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<float> SimAccessibility::timeouts() const {
    std::lock_guard lock(mutex_);
    return timeouts_;
}

AccessibilityAnswer<QRectF> SimAccessibility::rangeBoundsInWindow(const AccessibilityElement& element,
                                                                  const AccessibilityRange&) {
    // The range is neither logged nor used: every element, known or not, gets the same preset
    // bounds.
    record(QStringLiteral("bounds @ ") + element.address);
    std::lock_guard lock(mutex_);
    return rangeBounds_;
}

AccessibilityAnswer<AccessibilityElement> SimAccessibility::findApplication(qint32 processID) {
    // Succeeds for any process id and is not logged. The address is fixed, so the application's
    // attributes have to be set on a node with that pid and the address "app".
    return {AccessibilityError::success, AccessibilityElement{processID, QStringLiteral("app")}};
}

AccessibilityError SimAccessibility::setTimeout(const AccessibilityElement&, float seconds) {
    std::lock_guard lock(mutex_);
    // Kept apart from the requests: it does not add to requestCount() or run the hook.
    timeouts_.push_back(seconds);
    return timeoutResult_;
}

AccessibilityAnswer<AccessibilityValue> SimAccessibility::attribute(const AccessibilityElement& element,
                                                                    const QString& name) {
    record(QStringLiteral("attribute %1 @ %2").arg(name, element.address));
    std::lock_guard lock(mutex_);
    // constFind, unlike the [] used when filling the tree, does not create a node for an unknown
    // element. The checks go from there to a preset error and then to a missing value.
    const auto node = nodes_.constFind(element);
    if (node == nodes_.constEnd()) return {AccessibilityError::invalidElement, std::nullopt};
    if (node->errors.contains(name)) return {node->errors.value(name), std::nullopt};
    if (!node->attributes.contains(name)) return {AccessibilityError::noValue, std::nullopt};
    return {AccessibilityError::success, node->attributes.value(name)};
}

AccessibilityAnswer<AccessibilityValue> SimAccessibility::parameter(const AccessibilityElement& element,
                                                                    const QString& name,
                                                                    const AccessibilityValue& parameter) {
    record(QStringLiteral("parameter %1 @ %2").arg(name, element.address));
    std::lock_guard lock(mutex_);
    const auto node = nodes_.constFind(element);
    if (node == nodes_.constEnd()) return {AccessibilityError::invalidElement, std::nullopt};
    if (node->errors.contains(name)) return {node->errors.value(name), std::nullopt};
    const auto* range = std::get_if<AccessibilityRange>(&parameter);
    const AccessibilityValue value = node->attributes.value(QStringLiteral("AXValue"));
    const auto* text = std::get_if<QString>(&value);
    // Only this one parameter is answered, cut from the node's AXValue: "hello" with location 1
    // and length 3 gives "ell". A range past the end gives a shorter text.
    if (name != QLatin1String("AXStringForRange") || !range || !text)
        return {AccessibilityError::noValue, std::nullopt};
    return {AccessibilityError::success, text->mid(range->location, range->length)};
}

AccessibilityAnswer<std::vector<AccessibilityValue>>
SimAccessibility::children(const AccessibilityElement& element, int maximum) {
    record(QStringLiteral("children @ %1").arg(element.address));
    std::lock_guard lock(mutex_);
    const auto node = nodes_.constFind(element);
    if (node == nodes_.constEnd()) return {AccessibilityError::invalidElement, std::nullopt};
    std::vector<AccessibilityValue> list;
    for (const AccessibilityElement& child : node->children) {
        // Tested before adding, so a maximum of 0 or less gives success with an empty list.
        // Children come in the order they were added.
        if (static_cast<int>(list.size()) >= maximum) break;
        list.emplace_back(child);
    }
    return {AccessibilityError::success, list};
}

AccessibilityAnswer<AccessibilityValue> SimAccessibility::hit(const AccessibilityElement&, QPointF) {
    record(QStringLiteral("hit"));
    std::lock_guard lock(mutex_);
    // The point plays no part; the answer is the preset hit wherever it lies.
    if (!hit_) return {AccessibilityError::noValue, std::nullopt};
    return {AccessibilityError::success, *hit_};
}

AccessibilityError SimAccessibility::enableAccessibility(const AccessibilityElement&, const QString& name) {
    record(QStringLiteral("enable %1").arg(name));
    std::lock_guard lock(mutex_);
    return enableResult_;
}

AccessibilityTextEdit SimAccessibility::replaceText(const AccessibilityElement& element,
                                                    const AccessibilityRange& range, const QString&,
                                                    const QString& text) {
    // The edit is logged but not carried out, so AXValue keeps its old text. Text and address go
    // in through one arg() call, which keeps a "%4" inside the text from being filled in as a
    // placeholder.
    record(QStringLiteral("replace %1+%2 %3 @ %4")
               .arg(range.location)
               .arg(range.length)
               .arg(text, element.address));
    return editResult_;
}

} // namespace velmora
