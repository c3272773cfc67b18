/*
 * Loads mouse profiles from a JSON file and decides which one fits a device. parse() yields either
 * the profiles or a problem text, apply() logs the problem or passes the profiles to index(), and
 * lookups go through two maps that hold positions in root_. resolveProfile() chooses by stored
 * binding and ids, matchProfile() by a reported name. For the shared database, preloadShared() has
 * to come before the first shared(), which takes the waiting result or else reads the file itself.
 */
#include "devices/MouseDeviceDatabase.h"

#include "core/AppLog.h"
#include "core/StartupFile.h"
#include "core/UserDefaults.h"
#include "core_kit/SerialQueue.h"
#include "devices/MouseProfileBindingStore.h"
#include "devices/ReceiverIdentityStore.h"
#include "hidpp/HIDPPDiscovery.h"

#include <QJsonDocument>

#include <algorithm>
#include <future>
#include <tuple>

namespace velmora {

namespace {

// Neither a letter nor a number (or outside the text) at `at`.
bool databaseIsWordEdge(const QString& text, qsizetype at) {
    // The bounds are tested first, so positions -1 and size() count as edges and are never used as
    // an index.
    return at < 0 || at >= text.size() || !text[at].isLetterOrNumber();
}

// Only the first occurrence counts: a later, bounded one does not.
bool databaseContainsWord(const QString& text, const QString& part) {
    // "master 3" is found in "mx master 3 pro", with a blank on both sides, but not in "mx master
    // 3s", where a letter follows.
    const qsizetype at = text.indexOf(part);
    return at >= 0 && databaseIsWordEdge(text, at - 1) && databaseIsWordEdge(text, at + part.size());
}

// The model first, then the aliases, each normalised; empty names never match.
QStringList databaseCandidateNames(const MouseProfile& profile) {
    QStringList names;
    for (const QString& name :
         QStringList{profile.model} + QStringList(profile.aliases.begin(), profile.aliases.end())) {
        const QString normalized = normalizedModelName(name);
        // An empty name is contained in every text, so keeping it would let the loosest pass of
        // matchProfile() accept any hint.
        if (!normalized.isEmpty()) names.append(normalized);
    }
    return names;
}

} // namespace

MouseDeviceDatabase::MouseDeviceDatabase(QString filePath, MouseProfileBindingStore& bindings,
                                         ReceiverIdentityStore& receivers)
    : filePath_(std::move(filePath)), bindings_(bindings), receivers_(receivers) {}

std::future<MouseDeviceDatabase::Parsed>& MouseDeviceDatabase::sharedPreload() {
    // Not valid until preloadShared() fills it, and not valid again once shared() has taken the
    // result. No lock guards it, so preloadShared() must not run at the same time as the first
    // shared().
    static std::future<Parsed> preload;
    return preload;
}

MouseDeviceDatabase& MouseDeviceDatabase::shared() {
    // Both stores are declared before the database because it keeps references to them; statics
    // are destroyed in reverse order, so the stores outlive it.
    static MouseProfileBindingStore bindings(UserDefaults::standard());
    static ReceiverIdentityStore receivers(UserDefaults::standard());
    static MouseDeviceDatabase database = [] {
        MouseDeviceDatabase db(QString::fromLatin1(resourcePath), bindings, receivers);
        // get() waits for the other thread if the parse is still running. Logging and indexing
        // then happen on the caller's thread.
        if (auto& preload = sharedPreload(); preload.valid())
            db.apply(preload.get());
        else
            db.load();
        return db;
    }();
    return database;
}

void MouseDeviceDatabase::preloadShared() {
    auto& preload = sharedPreload();
    // A second call does nothing while a result is pending or waiting to be taken.
    if (preload.valid()) return;
    preload = startQueue().submit([] { return parse(QString::fromLatin1(resourcePath)); });
}

void MouseDeviceDatabase::load() {
    // If a repeated load fails, apply() returns before index(), and the profiles from the earlier
    // load stay in use.
    apply(parse(filePath_));
}

MouseDeviceDatabase::Parsed MouseDeviceDatabase::parse(const QString& filePath) {
    // Each return fills exactly one half of Parsed: a failure has a problem text and no root, a
    // success has a root and an empty problem. apply() relies on this when it dereferences the
    // root.
    const StartupFile file = StartupFile::read(filePath);
    if (file.status == StartupFile::Status::missing)
        return {{}, QStringLiteral("MouseDatabase.json not found in bundle")};
    if (file.status != StartupFile::Status::read)
        return {{}, QStringLiteral("Failed to load mouse database: ") + file.problem};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return {{}, QStringLiteral("Failed to load mouse database: ") + parseError.errorString()};
    if (!document.isObject()) return {{}, invalidProfileList()};
    auto root = MouseDatabaseRoot::fromJson(document.object());
    if (!root) return {{}, invalidProfileList()};
    return {std::move(root), QString()};
}

QString MouseDeviceDatabase::invalidProfileList() {
    return QStringLiteral("Failed to load mouse database: the data is not a valid profile list");
}

// The profiles are made where the file is read: at start that is the start's thread, beside the
// application object, and only the index is built here.
void MouseDeviceDatabase::apply(Parsed parsed) {
    if (!parsed.problem.isEmpty()) {
        logError(parsed.problem);
        return;
    }
    index(std::move(*parsed.root));
    // This counts distinct vendor and product pairs, so two entries with the same pair are logged
    // as one profile.
    logInfo(QStringLiteral("Loaded ") + QString::number(profiles_.size()) +
            QStringLiteral(" mouse profiles from database"));
}

void MouseDeviceDatabase::index(MouseDatabaseRoot root) {
    // A later entry with the same key replaces an earlier one; a new load replaces the whole index.
    profiles_.clear();
    profilesByModelLower_.clear();
    for (std::size_t place = 0; place < root.devices.size(); ++place) {
        const MouseProfile& profile = root.devices[place];
        // If places 4 and 9 share a key, the map ends up with 9. Entry 4 stays in root_ and can
        // still be reached through its model name when that differs.
        profiles_[idKey(profile.vendorID, profile.productID)] = place;
        profilesByModelLower_[profile.model.toLower()] = place;
    }
    // The maps hold positions rather than pointers, so they stay right when the list is moved.
    // They must be replaced together with root_, since an old position means nothing in a new
    // list.
    root_ = std::move(root);
}

QString MouseDeviceDatabase::idKey(std::int64_t vendorID, std::int64_t productID) {
    // The colon keeps pairs apart: 1 and 23 give "1:23", 12 and 3 give "12:3".
    return QString::number(vendorID) + QLatin1Char(':') + QString::number(productID);
}

std::optional<MouseProfile> MouseDeviceDatabase::profile(std::int64_t vendorID,
                                                         std::int64_t productID) const {
    const auto it = profiles_.find(idKey(vendorID, productID));
    if (it == profiles_.end()) return std::nullopt;
    // root_ has a value whenever profiles_ has an entry, because index() sets both.
    return root_->devices[it->second];
}

std::optional<QString> MouseDeviceDatabase::manualBindingModel(const QString& logicalDeviceID) const {
    return bindings_.model(logicalDeviceID);
}

std::optional<std::int64_t>
MouseDeviceDatabase::receiverResolvedProductID(const QString& logicalDeviceID) const {
    return receivers_.productID(logicalDeviceID);
}

ProfileResolution MouseDeviceDatabase::resolveProfile(std::int64_t vendorID, std::int64_t productID,
                                                      const QString& logicalDeviceID) const {
    const auto describe = [&](const MouseProfile& found) {
        return logicalDeviceID + QStringLiteral(": ") + found.brand + QLatin1Char(' ') + found.model;
    };
    // A binding whose model is not in the database falls through to the next rules. The lookup is
    // by lower-cased model alone, so the bound profile need not carry the device's vendor id.
    if (const auto model = bindings_.model(logicalDeviceID)) {
        const auto it = profilesByModelLower_.find(model->toLower());
        if (it != profilesByModelLower_.end()) {
            const MouseProfile& bound = root_->devices[it->second];
            logInfo(QStringLiteral("Found manual binding for ") + describe(bound));
            return {bound, QStringLiteral("manual")};
        }
    }
    // Comes before the plain lookup because productID may be the receiver's own; the id stored for
    // the logical device stands in for it, with the vendor unchanged.
    if (const auto resolvedProductID = receivers_.productID(logicalDeviceID)) {
        if (auto found = profile(vendorID, *resolvedProductID)) {
            logInfo(QStringLiteral("Found receiver resolved profile for ") + describe(*found));
            return {std::move(found), QStringLiteral("hidpp")};
        }
    }
    if (auto found = profile(vendorID, productID)) return {std::move(found), QStringLiteral("auto")};
    return {std::nullopt, QStringLiteral("generic")};
}

std::vector<MouseProfile> MouseDeviceDatabase::profiles(std::int64_t vendorID) const {
    std::vector<MouseProfile> list;
    // Walking the index instead of root_ leaves out entries whose key was replaced. Keys are
    // ordered as text, so "5:10" comes before "5:9", and the stable sort keeps that order where
    // brand and model are equal.
    for (const auto& [key, place] : profiles_) {
        const MouseProfile& profile = root_->devices[place];
        if (profile.vendorID == vendorID) list.push_back(profile);
    }
    std::stable_sort(list.begin(), list.end(), [](const MouseProfile& a, const MouseProfile& b) {
        return std::tie(a.brand, a.model) < std::tie(b.brand, b.model);
    });
    return list;
}

QSet<QString> MouseDeviceDatabase::models(std::int64_t vendorID) const {
    QSet<QString> names;
    for (const MouseProfile& profile : profiles(vendorID)) {
        // Names go in as the database spells them; normalising is left to the comparison.
        names.insert(profile.model);
        for (const QString& alias : profile.aliases)
            names.insert(alias);
    }
    return names;
}

std::set<int> MouseDeviceDatabase::productIDs(std::int64_t vendorID) const {
    std::set<int> ids;
    for (const MouseProfile& profile : profiles(vendorID))
        ids.insert(static_cast<int>(profile.productID));
    return ids;
}

std::optional<MouseProfile> MouseDeviceDatabase::matchProfile(std::int64_t vendorID,
                                                              const QString& modelHint) const {
    const QString hint = normalizedModelName(modelHint);
    if (hint.isEmpty()) return std::nullopt;
    const std::vector<MouseProfile> candidates = profiles(vendorID);
    using Test = bool (*)(const QString& name, const QString& wanted);
    // Ordered from strictest to loosest. The second and third tests work both ways, so a hint
    // longer than the model's name can match as well as a shorter one.
    const Test passes[] = {
        [](const QString& name, const QString& wanted) { return name == wanted; },
        [](const QString& name, const QString& wanted) {
            return databaseContainsWord(name, wanted) || databaseContainsWord(wanted, name);
        },
        [](const QString& name, const QString& wanted) {
            return name.contains(wanted) || wanted.contains(name);
        },
    };
    // The tests form the outer loop, so an exact match late in the list beats a partial one early
    // on. For the normalised hint "mx master 3", a profile "mx master" sorts first and would pass
    // the word test, but "mx master 3" has already won in the first pass. Within one pass the
    // first candidate by brand and model is taken.
    for (const Test test : passes) {
        for (const MouseProfile& candidate : candidates) {
            for (const QString& name : databaseCandidateNames(candidate)) {
                if (test(name, hint)) return candidate;
            }
        }
    }
    return std::nullopt;
}

} // namespace velmora
