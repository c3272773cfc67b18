/*
 * Carries a value known for each connected mouse, its stored speed or its reported DPI, over to
 * the system's HID pointer services. Both runs take the same path: buildTables() turns the mouse
 * list into lookups by ids and by name, a fresh client lists the services, and speedForService()
 * picks a value for each service or none. A service's position in that list is the handle for the
 * write, so the list and the writes have to come from the same client. No table or client is kept
 * between runs, so a changed mouse list or setting takes effect at the next run.
 */
#include "app/PointerSpeedApplier.h"

#include "core/AppLog.h"
#include "core_kit/MainThread.h"
#include "platform/HIDPointerServices.h"

#include <QHash>
#include <QSet>

#include <cmath>
#include <limits>
#include <utility>

namespace velmora {

namespace {

constexpr int genericDesktopPage = 1;
constexpr int pointerUsage = 1;
constexpr int mouseUsage = 2;

// The separator keeps different pairs apart: 1 and 23 give "1:23", 12 and 3 give "12:3", while
// plain joining would give "123" for both.
QString vendorProductKey(std::int64_t vendorID, std::int64_t productID) {
    return QString::number(vendorID) + QLatin1Char(':') + QString::number(productID);
}

// Tables built afresh for every run, in the order of the connected list. Mice without a name take
// no part in name matching: an empty name would be contained in every product name.
struct SpeedTables {
    QHash<QString, double> byVendorProduct;
    // Kept in list order because speedForName() takes the first related name, so the earlier mouse
    // wins when several match.
    std::vector<std::pair<QString, double>> byName;
    QSet<QString> knownNames;

    // Containment is tried both ways because either side may carry the longer name: "wireless
    // mouse" and "wireless mouse receiver" match in either order. The comparison is
    // case-sensitive, so both sides have to be lower case already.
    static bool related(const QString& a, const QString& b) { return a.contains(b) || b.contains(a); }

    bool nameIsKnown(const QString& lowerProduct) const {
        for (const auto& name : knownNames)
            if (related(lowerProduct, name)) return true;
        return false;
    }
    std::optional<double> speedForName(const QString& lowerProduct) const {
        for (const auto& [name, speed] : byName)
            if (related(lowerProduct, name)) return speed;
        return std::nullopt;
    }
};

// `valueOf` nothing: the mouse takes no part.
SpeedTables buildTables(const std::vector<MouseDevice>& mice,
                        const std::function<std::optional<double>(const MouseDevice&)>& valueOf) {
    SpeedTables tables;
    for (const auto& mouse : mice) {
        const auto value = valueOf(mouse);
        if (!value) continue;
        const double speed = *value;
        // Two mice of the same model share one key, and insert() replaces, so the later one in the
        // list decides the value for both.
        tables.byVendorProduct.insert(vendorProductKey(mouse.vendorID, mouse.productID), speed);
        const QString name = mouse.deviceName.toLower();
        if (name.isEmpty()) continue;
        tables.byName.emplace_back(name, speed);
        tables.knownNames.insert(name);
    }
    return tables;
}

// The speed of the connected mouse the service belongs to, or nothing when it belongs to none.
std::optional<double> speedForService(const HIDPointerServiceInfo& service, const SpeedTables& tables) {
    // A service that reports no usage page counts as page 0 and is turned away here, whatever its
    // ids or name.
    if (service.primaryUsagePage.value_or(0) != genericDesktopPage) return std::nullopt;
    const int usage = service.primaryUsage.value_or(0);
    const bool isPointer = usage == pointerUsage || usage == mouseUsage;
    const QString product = service.product.value_or(QString()).toLower();

    if (isPointer && service.vendorID && service.productID) {
        const auto it =
            tables.byVendorProduct.constFind(vendorProductKey(*service.vendorID, *service.productID));
        if (it != tables.byVendorProduct.constEnd()) return *it;
    }
    // Reached by other usages on this page and by pointers whose ids are missing or unknown. They
    // need a related name first, so matching ids alone do not make a service of another usage
    // count as the mouse.
    if (product.isEmpty() || !tables.nameIsKnown(product)) return std::nullopt;
    // With the name accepted, the ids still go first, since several mice can have related names.
    if (service.vendorID && service.productID) {
        const auto it =
            tables.byVendorProduct.constFind(vendorProductKey(*service.vendorID, *service.productID));
        if (it != tables.byVendorProduct.constEnd()) return *it;
    }
    // This finds a value whenever it is reached: nameIsKnown() has passed, and buildTables() puts
    // each name in both knownNames and byName.
    return tables.speedForName(product);
}

} // namespace

PointerSpeedApplier::PointerSpeedApplier(HIDPointerServices& services, ConnectedMice connectedMice,
                                         StoredSpeed storedSpeed)
    : services_(services), connectedMice_(std::move(connectedMice)), storedSpeed_(std::move(storedSpeed)) {}

std::optional<std::int64_t> PointerSpeedApplier::accelerationFor(double speed) {
    // 1.0 becomes 65536 and 1.5 becomes 98304; 0.3 gives 19660.8, which is cut to 19660.
    const double value = std::trunc(speed * 65536.0);
    // 2^63 is exact as a double; every double below it converts without overflow.
    constexpr double limit = 9223372036854775808.0;
    // The bounds are uneven because -2^63 itself fits the type and 2^63 does not. Casting a value
    // outside them would be undefined behaviour.
    if (!std::isfinite(value) || value >= limit || value < -limit) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

int PointerSpeedApplier::apply() {
    assertMainThread();
    if (!services_.isSupported()) {
        logInfo(QStringLiteral("[PointerSpeed] Per-device pointer speed is not supported on this system"));
        return 0;
    }
    const SpeedTables tables = buildTables(connectedMice_ ? connectedMice_() : std::vector<MouseDevice>{},
                                           [this](const MouseDevice& mouse) -> std::optional<double> {
                                               // A mouse without a stored speed still takes part,
                                               // with 1.0, so its services are written rather than
                                               // skipped.
                                               if (!storedSpeed_) return 1.0;
                                               return storedSpeed_(mouse.logicalDeviceID).value_or(1.0);
                                           });
    auto client = services_.createClient();
    if (!client) {
        logError(QStringLiteral("[PointerSpeed] IOHIDEventSystemClientCreate failed"));
        return 0;
    }
    const auto services = client->services();
    if (!services) {
        logError(QStringLiteral("[PointerSpeed] IOHIDEventSystemClientCopyServices failed"));
        return 0;
    }
    int applied = 0;
    for (std::size_t index = 0; index < services->size(); ++index) {
        const auto& service = (*services)[index];
        const auto speed = speedForService(service, tables);
        if (!speed) continue;
        const auto acceleration = accelerationFor(*speed);
        if (!acceleration) {
            logWarning(
                QStringLiteral("[PointerSpeed] Refused pointer speed %1 for \"%2\": not a usable value")
                    .arg(*speed)
                    .arg(service.product.value_or(QString())));
            // Only this service is passed over and left out of the count; the loop goes on with
            // the rest.
            continue;
        }
        client->setMouseAcceleration(index, *acceleration);
        ++applied;
    }
    if (applied > 0)
        logInfo(QStringLiteral("[PointerSpeed] Applied per-device speed to %1 service(s)").arg(applied));
    else
        logWarning(QStringLiteral("[PointerSpeed] No mouse services found in %1 total services")
                       .arg(services->size()));
    return applied;
}

int PointerSpeedApplier::applyResolutions() {
    assertMainThread();
    if (!services_.isSupported()) return 0;
    const SpeedTables tables = buildTables(connectedMice_ ? connectedMice_() : std::vector<MouseDevice>{},
                                           [](const MouseDevice& mouse) -> std::optional<double> {
                                               // The upper bound keeps the int conversion at the
                                               // write in range. A double holds every such whole
                                               // number exactly, so 1600 comes back as 1600.
                                               if (!mouse.currentDPI || *mouse.currentDPI <= 0 ||
                                                   *mouse.currentDPI > std::numeric_limits<int>::max())
                                                   return std::nullopt;
                                               return double(*mouse.currentDPI);
                                           });
    // Each mouse that takes part has an entry here, even one without a name, so an empty table
    // means no usable DPI and no client is created.
    if (tables.byVendorProduct.isEmpty()) return 0;
    auto client = services_.createClient();
    const auto services = client ? client->services() : std::nullopt;
    if (!services) {
        logError(QStringLiteral("[PointerSpeed] Mouse resolutions not applied: no pointer services"));
        return 0;
    }
    int applied = 0;
    for (std::size_t index = 0; index < services->size(); ++index) {
        if (const auto dpi = speedForService((*services)[index], tables)) {
            client->setCountsPerInch(index, int(*dpi));
            ++applied;
        }
    }
    return applied;
}

} // namespace velmora
