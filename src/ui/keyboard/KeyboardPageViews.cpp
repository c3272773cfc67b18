/*
 * Draws the shortcut list's rows and the overview panel beside them from stored action mappings.
 * The text helpers turn a mapping's trigger and action type into labels, with a fallback for
 * values that are absent or cannot be read. A row combines these with an icon, the key caps and an
 * optional problem note, while the overview gathers the service status, the permission and the
 * conflicts. Row and overview are filled in their constructors from the values passed in, and
 * clicks go out through callbacks, which may be empty.
 */
#include "ui/keyboard/KeyboardPageViews.h"

#include "actions/ActionType.h"
#include "keyboard/KeyNotation.h"
#include "ui/keyboard/KeyboardPageServices.h"
#include "ui/keyboard/KeyboardShortcutCategory.h"
#include "ui/kit/ActionLink.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/KitText.h"
#include "ui/kit/SettingsCards.h"
#include "ui/kit/SettingsColumns.h"
#include "ui/kit/SettingsHeaders.h"
#include "ui/kit/SettingsList.h"
#include "ui/kit/SettingsPalette.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/kit/SettingsStatusViews.h"
#include "ui/kit/SettingsSymbol.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>

namespace velmora {

namespace KeyboardShortcutTexts {

// Gives one token per key cap: a combination with two modifiers yields three, the modifiers first.
// The key's own label comes from a shortcut built with no modifiers, so they are not repeated in
// it. A trigger that is not a combination is taken to be a special key and gives a single token.
// The list is never empty, as a missing trigger gives the "Set" placeholder.
QStringList triggerTokens(const std::optional<KeyboardTriggerSelection>& trigger) {
    if (!trigger) return {QCoreApplication::translate("velmora::KeyboardShortcutTexts", "Set")};
    if (const auto* key = trigger->shortcut()) {
        QStringList tokens = KeyNotation::modifierLabels(key->modifiers());
        tokens << GlobalShortcuts::Shortcut(key->carbonKeyCode, 0).description();
        return tokens;
    }
    return {specialKeyText(trigger->specialKey()->keyID)};
}

QString triggerText(const std::optional<KeyboardTriggerSelection>& trigger) {
    return trigger ? trigger->displayText()
                   : QCoreApplication::translate("velmora::KeyboardShortcutTexts", "Set");
}

// Falls back from the mapping's name to its action type and then to a plain word. A name that is
// present but empty still counts as a name.
QString rowTitle(const ActionMapping& mapping) {
    if (mapping.name) return *mapping.name;
    if (mapping.actionType)
        if (const auto type = actionTypeFromString(*mapping.actionType)) return displayName(*type);
    return QCoreApplication::translate("velmora::KeyboardShortcutTexts", "Shortcut");
}

// Ignores the name, so an unnamed mapping with a known action type shows the same words in title
// and subtitle.
QString rowSubtitle(const ActionMapping& mapping) {
    if (mapping.actionType)
        if (const auto type = actionTypeFromString(*mapping.actionType)) return displayName(*type);
    return QCoreApplication::translate("velmora::KeyboardShortcutTexts", "Unknown Action");
}

} // namespace KeyboardShortcutTexts

// Only key combinations are put to the services. A special key, or a stored trigger that cannot be
// read, gives no problem here.
std::optional<QString> shortcutProblem(const ActionMapping& mapping, const KeyboardPageServices& services) {
    const auto trigger = KeyboardTriggerSelection::fromStored(mapping.triggerType, mapping.triggerData);
    if (!trigger || !trigger->shortcut()) return std::nullopt;
    return services.hotKeyProblem(*trigger->shortcut());
}

namespace {

// An absent or unrecognised action type gets the neutral grey that the default case also uses.
ColorRef tint(const ActionMapping& mapping) {
    const auto type = mapping.actionType ? actionTypeFromString(*mapping.actionType) : std::nullopt;
    if (!type) return SystemColor::secondaryLabel;
    switch (*type) {
    case ActionType::openApplication:
    case ActionType::systemSetting:
        return SystemColor::platformAccent;
    case ActionType::pastePresetText:
        return SystemColor::orange;
    case ActionType::mediaControl:
        return QColor(255, 45, 85);
    case ActionType::customScript:
    case ActionType::siriShortcut:
        return QColor(175, 82, 222);
    default:
        return SystemColor::secondaryLabel;
    }
}

// The kit's drawn symbol nearest to the action kind's own.
QString rowSymbol(std::optional<ActionType> type) {
    if (!type) return QStringLiteral("keyboard");
    switch (*type) {
    case ActionType::mediaControl:
        return QStringLiteral("play.fill");
    case ActionType::systemSetting:
        return QStringLiteral("gearshape");
    case ActionType::openApplication:
        return QStringLiteral("arrow.up.right");
    case ActionType::pastePresetText:
        return QStringLiteral("character.cursor.ibeam");
    case ActionType::customScript:
    case ActionType::siriShortcut:
        return QStringLiteral("sparkles");
    default:
        return QStringLiteral("keyboard");
    }
}

// KeyCapsView measures and paints with this one font; if the two differed, the tokens would no
// longer fit the width reserved for them.
QFont capsFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(SettingsFont::pixelSize(FontRole::body));
    font.setWeight(QFont::Medium);
    return font;
}

// The action's symbol on a faint square of its tint.
class ActionIcon final : public QWidget {
public:
    ActionIcon(const QString& symbol, ColorRef color) : color_(color) {
        setFixedSize(26, 26);
        auto* layout = vbox(this, 0);
        // Deep (or light) enough to read on its own tint over the row.
        const QColor tinted = color.resolve();
        // The lightest background a row has in dark mode, and the plain one in light mode.
        const QColor row = SettingsTheme::shared().scheme() == ColorScheme::dark
                               ? SettingsPalette::system(SystemColor::windowBackground)
                               : SettingsPalette::color(PaletteColor::surface);
        // The opaque colour that results when paintEvent() lays the tint over the row at 8% alpha.
        // For a channel at 1.0 in the row and 0.5 in the tint it is 0.92 + 0.04 = 0.96. The
        // symbol's colour is picked against this mix, so the two shares have to change together
        // with the alpha used in paintEvent().
        const QColor square =
            QColor::fromRgbF(static_cast<float>(row.redF() * 0.92 + tinted.redF() * 0.08),
                             static_cast<float>(row.greenF() * 0.92 + tinted.greenF() * 0.08),
                             static_cast<float>(row.blueF() * 0.92 + tinted.blueF() * 0.08));
        layout->addWidget(new SymbolView(symbol, 12, SettingsPalette::readableOn(tinted, square, 3.4)), 0,
                          Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 6, 6);
        p.fillPath(shape, SettingsPalette::withAlpha(color_.resolve(), 0.08));
    }

private:
    ColorRef color_;
};

} // namespace

// The size policy is fixed both ways, so a layout gives the caps exactly their sizeHint() and
// never squeezes the tokens. The joined tokens serve as the spoken name until an owner sets a
// better one, as KeyboardShortcutRow does.
KeyCapsView::KeyCapsView(QStringList tokens, bool readable, QWidget* parent)
    : QWidget(parent), tokens_(std::move(tokens)), readable_(readable) {
    setObjectName(QStringLiteral("keyCaps"));
    setAccessibleName(tokens_.join(QLatin1Char('+')));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Allows 6 px at each end and 3 px between tokens, the same steps paintEvent() takes. Three tokens
// of 10 px need 12 + 6 + 30 = 48 px: they are drawn from 6, 19 and 32, and the last ends at 42,
// leaving 6.
QSize KeyCapsView::sizeHint() const {
    const QFontMetrics metrics(capsFont());
    int width = 12 + 3 * (int(tokens_.size()) - 1);
    for (const QString& token : tokens_)
        width += metrics.horizontalAdvance(token);
    return {width, metrics.height() + 6};
}

void KeyCapsView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = SettingsTheme::shared().scheme() == ColorScheme::dark;
    QPainterPath shape;
    // The half-pixel inset puts the centre of the 1 px outline in the middle of the edge pixels;
    // drawn on the widget's very edge, half of the line would be cut off.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.fillPath(shape, dark ? SettingsPalette::system(SystemColor::controlBackground) : QColor(Qt::white));
    p.setPen(QPen(dark ? SettingsPalette::system(SystemColor::separator) : QColor(226, 225, 221), 1));
    p.drawPath(shape);
    p.setFont(capsFont());
    // Without a readable trigger the caps hold only the placeholder, which is drawn fainter than
    // real keys.
    p.setPen(SettingsPalette::system(readable_ ? SystemColor::secondaryLabel : SystemColor::tertiaryLabel));
    const QFontMetrics metrics(capsFont());
    int x = 6;
    for (const QString& token : tokens_) {
        const int w = metrics.horizontalAdvance(token);
        p.drawText(QRect(x, 0, w, height()), Qt::AlignCenter, token);
        x += w + 3;
    }
}

// Title, subtitle and key caps come from the mapping, while the problem text is worked out by the
// caller. The stored trigger may fail to parse; the row is still built, with "Set" in its caps.
KeyboardShortcutRow::KeyboardShortcutRow(const ActionMapping& mapping, bool isSelected,
                                         std::optional<QString> problem, std::function<void()> action,
                                         QWidget* parent)
    : QAbstractButton(parent), selected_(isSelected), problem_(std::move(problem)),
      title_(KeyboardShortcutTexts::rowTitle(mapping)) {
    setObjectName(objectNameFor(mapping));
    setFocusPolicy(Qt::NoFocus);
    const auto type = mapping.actionType ? actionTypeFromString(*mapping.actionType) : std::nullopt;
    const auto trigger = KeyboardTriggerSelection::fromStored(mapping.triggerType, mapping.triggerData);

    auto* content = new QWidget();
    auto* row = hbox(content, 10);
    row->setContentsMargins(15, 8, 15, 8);
    row->addWidget(new ActionIcon(rowSymbol(type), tint(mapping)));
    auto* texts = new QWidget();
    auto* column = vbox(texts, 3);
    auto* title = new ThemedLabel(title_, FontRole::rowTitle);
    title->setFontWeight(QFont::Medium);
    title->setToolTip(title_);
    // The list is as narrow as the window allows: long names are elided, whole in their tooltip.
    title->setElidedSingleLine();
    column->addWidget(title);
    auto* subtitle = new ThemedLabel(KeyboardShortcutTexts::rowSubtitle(mapping), FontRole::detail,
                                     SystemColor::secondaryLabel);
    subtitle->setElidedSingleLine();
    column->addWidget(subtitle);
    // Unlike the title and subtitle, the problem note wraps instead of being elided, so the row
    // grows taller and the reason can be read in full.
    if (problem_) {
        auto* note = new ThemedLabel(*problem_, FontRole::detail, SystemColor::orange);
        note->setObjectName(QStringLiteral("shortcutProblem"));
        note->setWrapping();
        column->addWidget(note);
    }
    // Only the texts stretch. They take up the width left over by the icon, caps and chevron,
    // which keeps the caps at the right edge.
    row->addWidget(texts, 1);
    keyCaps_ = new KeyCapsView(KeyboardShortcutTexts::triggerTokens(trigger), trigger.has_value());
    // Replaces the name made from joined tokens with the trigger's own display text.
    keyCaps_->setAccessibleName(KeyboardShortcutTexts::triggerText(trigger));
    row->addWidget(keyCaps_, 0, Qt::AlignVCenter);
    row->addWidget(new SymbolView(QStringLiteral("chevron.right"), 10, SystemColor::tertiaryLabel), 0,
                   Qt::AlignVCenter);
    vbox(this, 0)->addWidget(new SettingsListRow(isSelected, content));
    setAccessibleName(title_);
    setAccessibleDescription(isSelected ? tr("selected") : QString());
    // An empty function is not connected, because calling one would throw on the first click.
    if (action) connect(this, &QAbstractButton::clicked, this, std::move(action));
}

// Uses the mapping's own id when it has one and the store's object id otherwise, so a mapping
// without an id still gets a name of its own.
QString KeyboardShortcutRow::objectNameFor(const ActionMapping& mapping) {
    return QStringLiteral("shortcutRow-") +
           (mapping.id ? mapping.id->toString(QUuid::WithoutBraces) : mapping.objectID.toString());
}

// The switch outranks the service: with the switch off the answer is "Paused" even where no hot
// keys are offered.
QString KeyboardShortcutOverview::statusText(bool appSwitchOn, bool hotKeysOffered) {
    if (!appSwitchOn) return tr("Paused");
    return hotKeysOffered ? tr("Ready") : tr("Unavailable");
}

// Builds the panel from top to bottom: status, permission, then conflicts if there are some. The
// services are asked only while this runs and are not kept, so an answer that changes later needs
// a new panel.
KeyboardShortcutOverview::KeyboardShortcutOverview(Inputs inputs, const KeyboardPageServices& services,
                                                   QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("shortcutOverview"));
    auto* layout = vbox(this, 0);
    layout->addWidget(new SettingsPanelHeader(tr("Shortcut Overview"), tr("Keyboard status and permissions"),
                                              SettingsPanelHeaderStyle::inspector));
    layout->addWidget(new HairlineDivider());
    auto* body = new QWidget();
    auto* sections = vbox(body, 18);
    sections->setContentsMargins(15, 15, 15, 15);

    auto* status = new SettingsCardSection(tr("KEYBOARD SETTINGS"));
    // The hot-key service decides, as on the General page; posting keys is the permission below.
    const auto serviceProblem = services.hotKeyServiceProblem();
    status->addWidget(new SettingsCardRow(
        new SettingsStatusRow(tr("Global Shortcuts"), statusText(inputs.appSwitchOn, !serviceProblem),
                              inputs.appSwitchOn && !serviceProblem)));
    // The status row has room for a single word such as "Unavailable"; the reason behind it goes
    // in a line of its own.
    if (serviceProblem) {
        status->addDivider();
        auto* reason = new ThemedLabel(*serviceProblem, FontRole::detail, SystemColor::secondaryLabel);
        reason->setObjectName(QStringLiteral("hotKeyServiceProblem"));
        reason->setWrapping();
        status->addWidget(new SettingsCardRow(reason));
    }
    // The button exists only while the switch is off. It calls back and changes nothing here
    // itself.
    if (!inputs.appSwitchOn) {
        status->addDivider();
        auto* resume = new SettingsSmallButton(tr("Resume Velmora"), SettingsSmallButtonKind::secondary);
        resume->setObjectName(QStringLiteral("resumeShortcuts"));
        // The callback is copied into the handler because inputs is gone once the constructor
        // returns.
        connect(resume, &QAbstractButton::clicked, this, [onResume = inputs.onResume] {
            if (onResume) onResume();
        });
        auto* holder = new QWidget();
        hbox(holder, 0)->addWidget(resume, 0, Qt::AlignLeft);
        status->addWidget(new SettingsCardRow(holder));
    }
    sections->addWidget(status);

    auto* permissions = new SettingsCardSection(tr("PERMISSIONS"));
    auto* accessibility =
        new ActionLink(QCoreApplication::translate("velmora::GeneralPage", "Sending keys and scrolls"),
                       inputs.accessibilityEnabled ? tr("Granted") : tr("Required"),
                       inputs.accessibilityEnabled ? SystemColor::green : SystemColor::orange,
                       inputs.accessibilityEnabled ? QStringLiteral("checkmark.circle.fill")
                                                   : QStringLiteral("exclamationmark.circle.fill"),
                       ActionLink::Layout::row, ActionLink::Indicator::external, inputs.onOpenAccessibility);
    accessibility->setObjectName(QStringLiteral("accessibilityLink"));
    permissions->addWidget(accessibility);
    sections->addWidget(permissions);

    // Two shortcuts on one trigger, then those the desktop holds, each once, in list order. A trigger
    // that cannot be read is still named as the conflict it is.
    const auto conflictText = [](const ActionMapping& mapping) {
        // Names the trigger alone; the second pass below appends the desktop's reason.
        const auto trigger = KeyboardTriggerSelection::fromStored(mapping.triggerType, mapping.triggerData);
        return trigger
                   ? trigger->displayText()
                   : QCoreApplication::translate("velmora::KeyboardShortcutTexts", "Conflicting shortcut");
    };
    // Filled in two passes. If A and B share a trigger and the desktop holds C's, the first pass
    // adds A and B, and the second adds C with its reason. Were B's trigger held by the desktop as
    // well, B would keep its first entry and get no second one.
    std::vector<std::pair<ActionMapping, QString>> entries;
    for (const auto& mapping : KeyboardShortcutLists::conflicting(inputs.mappings))
        entries.emplace_back(mapping, conflictText(mapping));
    for (const auto& mapping : inputs.mappings) {
        // Compared by object id, the identity in the store, so two mappings with the same name or
        // trigger still count as different.
        const bool listed = std::any_of(entries.begin(), entries.end(),
                                        [&](const auto& e) { return e.first.objectID == mapping.objectID; });
        if (listed || serviceProblem) continue; // said once above, not as a conflict of each
        if (const auto problem = shortcutProblem(mapping, services))
            entries.emplace_back(mapping, conflictText(mapping) + QStringLiteral(" · ") + *problem);
    }
    if (!entries.empty()) {
        auto* conflicts = new SettingsCardSection(tr("SHORTCUT CONFLICTS"));
        conflicts->setObjectName(QStringLiteral("shortcutConflicts"));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // The link's handler outlives the entries, so it takes its own copy of the mapping to
            // hand to the review callback.
            const ActionMapping mapping = entries[i].first;
            auto* link = new ActionLink(mapping.name ? *mapping.name : tr("Shortcut"), entries[i].second,
                                        SystemColor::orange, std::nullopt, ActionLink::Layout::row,
                                        ActionLink::Indicator::disclosure,
                                        [review = inputs.onReviewConflict, mapping] {
                                            if (review) review(mapping);
                                        });
            link->setObjectName(QStringLiteral("conflict-") +
                                (mapping.id ? mapping.id->toString(QUuid::WithoutBraces) : QString()));
            conflicts->addWidget(link);
            // Dividers stand between links only: three conflicts get two.
            if (i + 1 < entries.size()) conflicts->addDivider();
        }
        sections->addWidget(conflicts);
    }
    // Takes up the spare height, so the cards stay together at the top of a tall panel.
    sections->addStretch(1);
    layout->addWidget(makeVerticalScroll(body, true, tr("Shortcut Overview")), 1);
}

} // namespace velmora
