/*
 * Turns a scan result into the JSON that a maintainer completes before adding a mouse to the
 * database, and builds that file's name. buildPayload writes a note, the raw scan data, a template
 * entry with buttons, and hints. The button list starts with left and right, goes on with
 * recognised middle and side controls, and ends with other divertable controls whose position must
 * be filled in. Button ids come from the array's size at the moment of appending, so the order of
 * those steps fixes the ids.
 */
#include "diagnostics/OnboardingTemplate.h"

#include <QJsonArray>

#include <array>
#include <map>

namespace velmora {

namespace {
// name holds non-ASCII text and has to be converted as UTF-8 where it is used; slot is plain ASCII
// and is compared as Latin-1.
struct TemplateKnownControl {
    int cid;
    const char* slot;
    const char* name;
    const char* icon;
    bool configurable;
};

// The L and R rows serve only to mark their cids as known. buildPayload adds those two buttons
// itself, and its slot loop asks for M, S1 and S2 alone.
const std::array<TemplateKnownControl, 5>& templateKnownControls() {
    static const std::array<TemplateKnownControl, 5> rows{{
        {0x0050, "L", "左键", "cursorarrow.click", false},
        {0x0051, "R", "右键", "cursorarrow.click.2", false},
        {0x0052, "M", "中键", "computermouse.fill", true},
        {0x0053, "S1", "侧键后退", "arrow.left", true},
        {0x0056, "S2", "侧键前进", "arrow.right", true},
    }};
    return rows;
}

// For display only: an id missing here is still exported, as "Unknown" beside its hex value.
const std::map<int, const char*>& templateFeatureNames() {
    static const std::map<int, const char*> names{
        {0x0000, "Root"},
        {0x0001, "FeatureSet"},
        {0x0003, "DeviceFwVersion"},
        {0x0005, "DeviceNameType"},
        {0x1000, "BatteryStatus"},
        {0x1004, "UnifiedBattery"},
        {0x1814, "ChangeHost"},
        {0x1815, "HostsInfo"},
        {0x1B04, "ReprogControlsV4"},
        {0x2110, "SmartShift"},
        {0x2111, "SmartShiftEnhanced"},
        {0x2121, "HiResWheel"},
        {0x2201, "AdjustableDPI"},
        {0x2202, "ExtendedAdjustableDPI"},
        {0x8060, "ReportRate"},
        {0x8061, "ExtendedAdjustableReportRate"},
        {0x8070, "ColorLEDEffects"},
        {0x8071, "RGBEffects"},
        {0x8090, "ModeStatus"},
        {0x8100, "OnboardProfiles"},
        {0x8110, "MouseButtonSpy"},
    };
    return names;
}

// Pads to at least four digits and keeps the prefix in lower case: 1133 becomes "0x046d", or
// "0x046D" with upper. Longer values are not cut.
QString templateHex(std::int64_t value, bool upper) {
    const QString digits = QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0'));
    return QStringLiteral("0x") + (upper ? digits.toUpper() : digits);
}

QJsonObject templateButton(int id, std::optional<int> cid, const QString& name, const QString& slot,
                           const QString& icon, bool configurable, bool needsPosition) {
    QJsonObject button{{"id", id},
                       {"name", name},
                       {"slot", slot},
                       {"icon", icon},
                       {"configurable", configurable},
                       {"_needsPosition", needsPosition}};
    // Left and right come without a cid, so their objects lack the key altogether. The same holds
    // for position when none is needed.
    if (cid) button.insert("cid", *cid);
    if (needsPosition) button.insert("position", QJsonObject{{"x", "FILL_IN"}, {"y", "FILL_IN"}});
    return button;
}
} // namespace

QString MouseOnboardingScanner::featureName(int featureID) {
    const auto& names = templateFeatureNames();
    const auto it = names.find(featureID);
    return it == names.end() ? QStringLiteral("Unknown") : QString::fromUtf8(it->second);
}

// Index 8, id 0x1B04 and type 0 give "0x1B04 ReprogControlsV4 (idx=8, type=0x00)". The first arg
// call fills %1 and %2 together; each later one takes the lowest placeholder left.
QString MouseOnboardingScanner::describeFeature(const FeatureRecord& feature) {
    return QStringLiteral("%1 %2 (idx=%3, type=0x%4)")
        .arg(templateHex(feature.featureID, true), featureName(feature.featureID))
        .arg(feature.index)
        .arg(QStringLiteral("%1").arg(feature.featureType, 2, 16, QLatin1Char('0')).toUpper());
}

QJsonObject MouseOnboardingScanner::buildPayload(const OnboardingScanResult& result) {
    QJsonObject raw{{"vendorID", static_cast<qint64>(result.vendorID)},
                    {"productID", static_cast<qint64>(result.productID)}};
    if (result.rawWPID) raw.insert("rawWPID", templateHex(*result.rawWPID, true));
    QJsonArray controls;
    // Missing controls or features still give an empty array, whereas a missing rawWPID or gseries
    // leaves its key out.
    for (const auto& control : result.controls.value_or(std::vector<ControlRecord>{}))
        controls.append(QJsonObject{
            {"cid", control.cid}, {"taskID", control.taskID}, {"divertable", control.divertable}});
    raw.insert("controls", controls);
    QJsonArray features;
    for (const auto& feature : result.features.value_or(std::vector<FeatureRecord>{}))
        features.append(describeFeature(feature));
    raw.insert("features", features);
    // Each value is written only if its own call succeeded, so an empty object means that the
    // feature was found but none of its reads worked.
    if (result.gseries) {
        QJsonObject probe;
        if (result.gseries->onboardMode) probe.insert("onboardMode", *result.gseries->onboardMode);
        if (result.gseries->nbButtons) probe.insert("nbButtons", *result.gseries->nbButtons);
        if (result.gseries->remapping) {
            QJsonArray remap;
            for (int value : *result.gseries->remapping)
                remap.append(value);
            probe.insert("remapping", remap);
        }
        raw.insert("gseries", probe);
    }

    QJsonArray buttons;
    // Left and right are written whether or not the scan saw their controls, and so take ids 0 and
    // 1.
    buttons.append(templateButton(0, std::nullopt, "左键", "L", "cursorarrow.click", false, false));
    buttons.append(templateButton(1, std::nullopt, "右键", "R", "cursorarrow.click.2", false, false));
    const auto controlList = result.controls.value_or(std::vector<ControlRecord>{});
    auto hasControl = [&](int cid) {
        return std::any_of(controlList.begin(), controlList.end(),
                           [cid](const auto& c) { return c.cid == cid; });
    };
    // Looping over the slots first fixes the order M, S1, S2, however the device lists its
    // controls. A missing control leaves no gap in the ids: with 0x0053 and 0x0056 but no 0x0052,
    // S1 gets id 2 and S2 id 3.
    for (const char* slot : {"M", "S1", "S2"}) {
        for (const auto& row : templateKnownControls()) {
            if (QLatin1String(row.slot) != QLatin1String(slot) || !hasControl(row.cid)) continue;
            buttons.append(templateButton(static_cast<int>(buttons.size()), row.cid,
                                          QString::fromUtf8(row.name), row.slot, row.icon, row.configurable,
                                          false));
        }
    }
    int extra = 0;
    for (const auto& control : controlList) {
        const bool known = std::any_of(templateKnownControls().begin(), templateKnownControls().end(),
                                       [&](const auto& row) { return row.cid == control.cid; });
        // Known controls are skipped because they were dealt with above, and others are offered
        // only if they can be diverted. Three such controls get the slots T, X1 and X2; skipped
        // ones do not advance the numbering.
        if (known || !control.divertable) continue;
        const QString slot = extra == 0 ? QStringLiteral("T") : QStringLiteral("X%1").arg(extra);
        buttons.append(templateButton(static_cast<int>(buttons.size()), control.cid, QStringLiteral("特殊键"),
                                      slot, QStringLiteral("hand.point.up"), true, true));
        ++extra;
    }
    QJsonObject templ{{"vendorID", static_cast<qint64>(result.vendorID)},
                      {"productID", static_cast<qint64>(result.productID)},
                      {"vendorIDHex", templateHex(result.vendorID, false)},
                      {"productIDHex", templateHex(result.productID, false)},
                      {"brand", "Logitech"},
                      {"model", "FILL_IN"},
                      {"buttons", buttons}};

    QJsonArray hints;
    // Tied to the wireless id having been read; the two hints after it are unconditional.
    if (result.rawWPID)
        hints.append(QStringLiteral("Add rawWPID ") + templateHex(*result.rawWPID, true) +
                     QStringLiteral(" to hidpp1WPIDToPIDMap in LogitechHIDPPBackend"));
    hints.append(QStringLiteral(
        "Fill in 'model' and 'position' (for T/X1/X2 slots) before committing to MouseDatabase.json"));
    hints.append(QStringLiteral("G 系列设备需实测确认物理 id 后才能启用按键捕获（见 "
                                "docs/superpowers/specs/2026-08-06-g-series-host-mode-capture-design.md）"));
    return QJsonObject{
        {"_note", "Auto-generated on export. Fill in FILL_IN fields before adding to MouseDatabase.json."},
        {"_rawData", raw},
        {"_template", templ},
        {"_hints", hints}};
}

// For example, "MX Master 3S" with product id 0xC548 gives "MX-Master-3S-C548.json". A run of
// several separators counts as one, since empty pieces are not kept.
QString onboardingTemplateBaseName(const QString& deviceName, std::int64_t productID) {
    QStringList pieces;
    QString current;
    // Walks code points and not UTF-16 units, so a letter outside the basic plane is classified
    // and copied whole.
    for (const char32_t ch : deviceName.toUcs4()) {
        if (QChar::isLetter(ch) || QChar::isMark(ch) || QChar::isDigit(ch)) {
            current.append(QString::fromUcs4(&ch, 1));
        } else if (!current.isEmpty()) {
            pieces << current;
            current.clear();
        }
    }
    // The last piece has no separator after it that would have stored it.
    if (!current.isEmpty()) pieces << current;
    const QString stem = pieces.isEmpty() ? QStringLiteral("unknown-device") : pieces.join('-');
    return stem + QStringLiteral("-") +
           QStringLiteral("%1").arg(productID, 4, 16, QLatin1Char('0')).toUpper() + QStringLiteral(".json");
}

} // namespace velmora
