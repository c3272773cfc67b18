/*
 * Provides the widgets from which the input source page is put together: a clickable row, a
 * source's icon with a letter as fallback, the summary row with its badges, and the panel of
 * global settings. They are built once from the values passed in and do not follow later changes;
 * whoever shows them has to build new ones. The panel writes straight to the settings through the
 * services object it was given, which therefore has to outlive it.
 */
#include "ui/input_sources/InputSourcesPanels.h"

#include "core/SettingsStore.h"
#include "ui/input_sources/InputSourcesPageServices.h"
#include "ui/kit/ActionLink.h"
#include "ui/kit/AppIconThumbnailCache.h"
#include "ui/kit/AppIconView.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/KitText.h"
#include "ui/kit/SettingsCards.h"
#include "ui/kit/SettingsColumns.h"
#include "ui/kit/SettingsFields.h"
#include "ui/kit/SettingsHeaders.h"
#include "ui/kit/SettingsList.h"
#include "ui/kit/SettingsStatusViews.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QTextBoundaryFinder>

namespace velmora {

namespace {

// Used at full strength for the letter and at 8 % opacity for the square behind it.
const QColor markBlue(0, 122, 255);

// Takes the first character as a reader sees it, which may span several UTF-16 units. An "e"
// followed by a combining accent is two units with the boundary at 2, so both are kept, where
// left(1) would lose the accent. If the finder reports no boundary it returns -1, and one unit is
// taken.
QString firstGrapheme(const QString& text) {
    if (text.isEmpty()) return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype next = finder.toNextBoundary();
    return text.left(next > 0 ? next : 1);
}

// The letter on its tinted square, under the icon.
class MarkFallback final : public QWidget {
public:
    explicit MarkFallback(QString letter) : letter_(std::move(letter)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), SettingsPalette::withAlpha(markBlue, 0.08));
        QFont font = SettingsFont::font(FontRole::detail);
        font.setWeight(QFont::DemiBold);
        painter.setFont(font);
        painter.setPen(markBlue);
        painter.drawText(rect(), Qt::AlignCenter, letter_);
    }

private:
    QString letter_;
};

} // namespace

// Wraps any content in a list row that acts as a button. The accessible name is collected from the
// labels once, here, so the content must be complete before it is passed in; text changed later is
// not picked up.
InputSourcesRowButton::InputSourcesRowButton(bool isSelected, QWidget* content, std::function<void()> action,
                                             QWidget* parent)
    : QAbstractButton(parent), selected_(isSelected) {
    setCursor(Qt::PointingHandCursor);
    vbox(this, 0)->addWidget(new SettingsListRow(isSelected, content));
    // Named by what the row shows.
    QStringList shown;
    // The search covers nested widgets too, and labels without text are left out so that the
    // joined name has no stray commas.
    for (const QLabel* label : content->findChildren<QLabel*>())
        if (!label->text().isEmpty()) shown << label->text();
    setAccessibleName(shown.join(QStringLiteral(", ")));
    setAccessibleDescription(isSelected ? tr("Selected") : QString());
    // Without an action nothing is connected, and a click has no effect.
    if (action) connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
}

// QAbstractButton leaves this pure virtual, so it has to be defined. It draws nothing because the
// list row inside supplies the whole appearance.
void InputSourcesRowButton::paintEvent(QPaintEvent*) {}

// The letter is worked out from the source's name up front and handed to the fallback widget,
// while the icon is looked up by bundle ID at the same edge length.
InputSourceMark::InputSourceMark(const SourceProperty& source, QWidget* parent)
    : QWidget(parent), letter_(firstGrapheme(source.name)) {
    setFixedSize(edge, edge);
    setAccessibleName(QString());
    auto* layout = vbox(this, 0);
    layout->addWidget(new AppIconView(std::nullopt, source.bundleID, edge, new MarkFallback(letter_),
                                      AppIconThumbnailCache::shared()));
}

// Shows a source with its two counts and its state. The row is display only: it is built
// unselected and has no action.
InputSourceSummaryRow::InputSourceSummaryRow(const SourceProperty& source, bool isDefault, bool isCurrent,
                                             int shortcuts, int rules, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("sourceRow-") + source.id);
    auto* content = new QWidget();
    auto* layout = hbox(content, 10);
    layout->addWidget(new InputSourceMark(source));
    auto* texts = new QWidget();
    auto* textLayout = vbox(texts, 3);
    auto* name = new ThemedLabel(source.name, FontRole::rowTitle);
    name->setElidedSingleLine();
    name->setToolTip(source.name);
    const QString counts = countsText(shortcuts, rules);
    auto* countsLabel = new ThemedLabel(counts, FontRole::detail, SystemColor::secondaryLabel);
    countsLabel->setObjectName(QStringLiteral("countsText"));
    countsLabel->setWordWrap(true); // two counts in a long language take a second line, never a cut
    textLayout->addWidget(name);
    textLayout->addWidget(countsLabel);
    layout->addWidget(texts, 1);
    layout->addSpacing(4);
    auto* badgeBox = new QWidget();
    auto* badgeLayout = hbox(badgeBox, 4);
    // Keeps the text in badges_ as well as drawing it, in the same order.
    auto addBadge = [&](const QString& text, ColorRef color) {
        badges_ << text;
        badgeLayout->addWidget(new SettingsBadge(text, color));
    };
    if (isDefault) addBadge(tr("Default"), SystemColor::orange);
    if (isCurrent) addBadge(tr("Current"), SystemColor::green);
    // "Default" and "Current" can appear together. The enabled flag is looked at only when neither
    // applies, so a row has one or two badges and is never without one: a source that is both
    // shows two, an enabled one that is neither shows "Ready".
    if (!isDefault && !isCurrent)
        addBadge(source.enabled ? tr("Ready") : tr("Unavailable"), SystemColor::secondaryLabel);
    layout->addWidget(badgeBox);
    vbox(this, 0)->addWidget(new SettingsListRow(false, content));
}

// A line too long for the row breaks between the two counts, never inside one.
QString InputSourceSummaryRow::countsText(int shortcuts, int rules) {
    // Spaces inside each count become no-break spaces, and those around the dot stay ordinary.
    // With 2 and 3 the text "2 shortcuts · 3 rules" can therefore break only beside the dot. The
    // replacement runs on the translated text, so it also holds for languages that use more words.
    const auto whole = [](QString count) { return count.replace(QLatin1Char(' '), QChar(0x00A0)); };
    return whole(tr("%n shortcuts", nullptr, shortcuts)) + QStringLiteral(" \u00B7 ") +
           whole(tr("%n rules", nullptr, rules));
}

std::vector<std::pair<QString, QString>>
InputSourceSettingsPanel::defaultSourceEntries(const std::vector<SourceProperty>& sources,
                                               const QString& storedID) {
    std::vector<std::pair<QString, QString>> entries;
    const bool listed = std::any_of(sources.begin(), sources.end(),
                                    [&](const SourceProperty& s) { return s.id == storedID; });
    // A stored default that is not among the sources still gets an entry, placed first and
    // carrying its own ID, so choosing it writes the same value back. With a stored ID "x" and
    // sources "a" and "b" there are three entries; with "a" stored there are two.
    if (!listed) entries.emplace_back(tr("Unavailable"), storedID);
    for (const auto& source : sources)
        entries.emplace_back(source.name, source.id);
    return entries;
}

// Lays out a fixed header above a scrolling body with two cards. The toggle, the picker and the
// permission rows read their values during construction only. The handlers capture the services by
// reference and fetch the settings again when they run.
InputSourceSettingsPanel::InputSourceSettingsPanel(InputSourcesPageServices& services,
                                                   std::vector<SourceProperty> sources, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("sourceSettingsPanel"));
    auto* layout = vbox(this, 0);
    layout->addWidget(new SettingsPanelHeader(tr("Source Settings"), tr("Global switching behavior"),
                                              SettingsPanelHeaderStyle::inspector));
    layout->addWidget(new HairlineDivider());
    auto* body = new QWidget();
    auto* bodyLayout = vbox(body, 18);
    bodyLayout->setContentsMargins(15, 15, 15, 15);

    SettingsStore& settings = services.settings();
    auto* switching = new SettingsCardSection(tr("SWITCHING"));
    auto* toggle = new SettingsToggleRow(tr("Automatic Switching"), std::nullopt,
                                         settings.automaticInputSourceSwitching(), [&services](bool on) {
                                             // The setting is stored before the rules are applied,
                                             // so that applying them sees the new value.
                                             services.settings().setAutomaticInputSourceSwitching(on);
                                             services.applyInputSourceRules();
                                         });
    toggle->setObjectName(QStringLiteral("automaticSwitchingRow"));
    switching->addWidget(toggle);
    switching->addDivider();

    const QString storedID = settings.defaultSourceID();
    const auto entries = defaultSourceEntries(sources, storedID);
    auto* menu = new QMenu();
    // The fallback text matches the extra entry made by defaultSourceEntries(), so the closed
    // picker and its menu agree when the stored source is missing.
    QString shown = tr("Unavailable");
    for (const auto& source : sources)
        if (source.id == storedID) {
            shown = source.name;
            break;
        }
    // Each handler keeps its own copy of the ID, because the entries are local to this
    // constructor.
    for (const auto& [text, id] : entries)
        connect(menu->addAction(menuEntryText(text)), &QAction::triggered, this,
                [&services, id] { services.settings().setDefaultSourceID(id); });
    auto* picker = new SettingsMenuField(shown, tr("Default Source"), false, menu);
    picker->setObjectName(QStringLiteral("defaultSourcePicker"));
    picker->setToolTip(shown);
    picker->setMinimumWidth(120); // wider where the source's name needs it and the row has room
    switching->addWidget(new SettingsLabeledControlRow(tr("Default Source"), std::nullopt, picker));
    bodyLayout->addWidget(switching);

    auto* permissions = new SettingsCardSection(tr("PERMISSIONS"));
    // Both states keep the link, so a granted permission can still be opened in the system's
    // settings. Only the word, the colour and the symbol differ.
    auto permissionRow = [](const QString& title, bool granted, std::function<void()> open) {
        return new ActionLink(title, granted ? tr("Granted") : tr("Required"),
                              granted ? SystemColor::green : SystemColor::orange,
                              granted ? QStringLiteral("checkmark.circle.fill")
                                      : QStringLiteral("exclamationmark.circle.fill"),
                              ActionLink::Layout::row, ActionLink::Indicator::external, std::move(open));
    };
    // The access named as the General page names it, in the system's terms.
    auto* accessibility =
        permissionRow(QCoreApplication::translate("velmora::GeneralPage", "Sending keys and scrolls"),
                      services.accessibilityGranted(), [&services] { services.openAccessibilitySettings(); });
    accessibility->setObjectName(QStringLiteral("accessibilityRow"));
    permissions->addWidget(accessibility);
    permissions->addDivider();
    auto* monitoring = permissionRow(QCoreApplication::translate("velmora::GeneralPage", "Reading the mice"),
                                     services.inputMonitoringGranted(),
                                     [&services] { services.openInputMonitoringSettings(); });
    monitoring->setObjectName(QStringLiteral("inputMonitoringRow"));
    permissions->addWidget(monitoring);
    bodyLayout->addWidget(permissions);
    // Keeps the cards at the top when the panel is taller than they are.
    bodyLayout->addStretch(1);
    // Only the body scrolls; the header and its divider were added outside it and stay in view.
    layout->addWidget(makeVerticalScroll(body, true, tr("Source Settings")), 1);
}

} // namespace velmora
