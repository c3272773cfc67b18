/*
 * Builds the cards, rows and inspector panels of the General settings page out of the kit's
 * widgets, and holds the readiness rule and the support text they rely on. The constructors lay
 * out their widget trees once from the values passed in and keep no link to a service, so a
 * changed permission or count shows only when a new widget is built. Control goes back to the
 * caller through the std::function arguments, run by button clicks. The scrolling inspector panels
 * share one frame and add their sections to the stack it returns. Only SupportSummaryPanel holds
 * state of its own, which its copy button changes.
 */
#include "ui/settings/GeneralPanels.h"

#include "ui/kit/InspectorPanel.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/SettingsCards.h"
#include "ui/kit/SettingsColumns.h"
#include "ui/kit/SettingsHeaders.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/kit/SettingsStatusViews.h"
#include "ui/kit/SettingsSymbol.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>

namespace velmora {

namespace {

// Header, divider and a padded scrolling stack: the frame of every General inspector panel.
QBoxLayout* inspectorFrame(QWidget* panel, const QString& title, const QString& subtitle, int spacing) {
    // The layout returned belongs to the scrolled body, not to the panel, so whatever a caller
    // adds scrolls under the fixed header. Callers end with addStretch(1), which takes up the
    // spare height and keeps short content at the top.
    auto* layout = vbox(panel, 0);
    layout->addWidget(new SettingsPanelHeader(title, subtitle, SettingsPanelHeaderStyle::inspector));
    layout->addWidget(new HairlineDivider());
    auto* body = new QWidget();
    auto* stack = vbox(body, spacing);
    stack->setContentsMargins(15, 15, 15, 15);
    // Stretch 1 gives the scroll area all the height the header and divider leave over.
    layout->addWidget(makeVerticalScroll(body, false, title), 1);
    return stack;
}

QWidget* note(const QString& title, const QString& text) {
    auto* box = new QWidget();
    auto* layout = vbox(box, 4);
    layout->addWidget(new ThemedLabel(title, FontRole::rowTitle));
    auto* body = new ThemedLabel(text, FontRole::detail, SystemColor::secondaryLabel);
    body->setWrapping();
    layout->addWidget(body);
    return box;
}

// A card that is one big plain button: title, then a chevron at the trailing end.
QWidget* attentionCard(const QString& title, std::function<void()> action) {
    auto* card = new SettingsCard();
    auto* button = new QPushButton();
    button->setFlat(true);
    button->setObjectName(QStringLiteral("attentionCard"));
    // The button has no text of its own, since the title sits in a child label; without this,
    // assistive tools would find a button with no name.
    button->setAccessibleName(title);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    auto* row = hbox(button, 8);
    row->setContentsMargins(10, 10, 10, 10);
    auto* label = new ThemedLabel(title, FontRole::detail);
    // Lets clicks on the title fall through to the button under it; the label covers most of the
    // card.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(label, 1);
    row->addWidget(new SymbolView(QStringLiteral("chevron.right"), 10, SystemColor::secondaryLabel));
    // A QPushButton takes its size hint from its own text and icon, not from a layout placed
    // inside it, so the height is set by hand: the label plus the top and bottom margins of 10. A
    // label 16 high gives 36. Change the 20 together with the margins.
    button->setMinimumHeight(label->sizeHint().height() + 20);
    // The button is also the context object, so the connection and the stored action go away with
    // it.
    QObject::connect(button, &QPushButton::clicked, button, [action = std::move(action)] {
        if (action) action();
    });
    card->addWidget(button);
    return card;
}

} // namespace

// Both permissions are tested before the switch is looked at: granted, not granted and switch off
// gives needsAttention, while granted, granted and switch off gives paused. Only three true values
// give ready.
AppReadiness appReadiness(bool accessibilityGranted, bool inputMonitoringGranted, bool masterSwitchOn) {
    if (!accessibilityGranted || !inputMonitoringGranted) return AppReadiness::needsAttention;
    if (!masterSwitchOn) return AppReadiness::paused;
    return AppReadiness::ready;
}

// Kept in English: the lines go to the support team.
QString SupportInformation::systemInformation() const {
    // Values are appended as they are, so an empty one still leaves its label and the text keeps
    // its four lines. The labels stay outside tr() for the reason above.
    return QStringList{QStringLiteral("Velmora: ") + appVersion, QStringLiteral("Build ID: ") + buildID,
                       QStringLiteral("System: ") + osVersion, QStringLiteral("Device: ") + deviceModel}
        .join(QLatin1Char('\n'));
}

AppReadinessCard::AppReadinessCard(AppReadiness readiness, QWidget* parent) : QWidget(parent) {
    QString title, detail;
    // The ready case relies on this starting tone; the other two replace it.
    SettingsStatusTone tone = SettingsStatusTone::ready;
    // A new AppReadiness value needs its own case here, or the card would show empty text in the
    // ready tone.
    switch (readiness) {
    case AppReadiness::ready:
        title = tr("Velmora is ready");
        detail = tr("All required access is available");
        break;
    case AppReadiness::paused:
        title = tr("Paused by you");
        detail = tr("Configured actions are paused. Use App Control to resume");
        tone = SettingsStatusTone::paused;
        break;
    case AppReadiness::needsAttention:
        title = tr("Action required");
        detail = tr("Velmora lacks some access: Permissions names the step that gives it");
        tone = SettingsStatusTone::warning;
        break;
    }
    vbox(this, 0)->addWidget(new SettingsSummaryCard(title, detail, tone));
}

AppStatusPanel::AppStatusPanel(AppReadiness readiness, bool accessibilityGranted, bool inputMonitoringGranted,
                               AppStatusCounts counts, std::function<void()> openAccessibilitySettings,
                               std::function<void()> openInputMonitoringSettings, QWidget* parent)
    : QWidget(parent) {
    QBoxLayout* stack = inspectorFrame(this, tr("Overview"), tr("Status, activity, and configuration"), 14);
    // The readiness opens this section and the two flags pick its cards, so the three arguments
    // have to agree. With a value from appReadiness at least one flag is false here, and the
    // heading has a card under it. In the paused and ready states the flags are not looked at.
    if (readiness == AppReadiness::needsAttention) {
        stack->addWidget(new SettingsSectionLabel(tr("NEEDS ATTENTION")));
        auto* cards = new QWidget();
        auto* cardLayout = vbox(cards, 8);
        if (!accessibilityGranted)
            cardLayout->addWidget(
                attentionCard(tr("How to allow sending keys and scrolls"), openAccessibilitySettings));
        if (!inputMonitoringGranted)
            cardLayout->addWidget(
                attentionCard(tr("How to allow reading the mice"), openInputMonitoringSettings));
        stack->addWidget(cards);
    }
    // Plain digits: no grouping separators, not localized.
    const auto number = [](qint64 n) { return QString::number(n); };
    auto* session = new SettingsCardSection(tr("THIS SESSION"));
    session->addWidget(new SettingsCardRow(
        new SettingsMetricRow(tr("Switches this session"), number(counts.automaticSwitchCount))));
    stack->addWidget(session);
    // Dividers are added between rows by hand, so a row appended at the end needs an addDivider()
    // before it.
    auto* configuration = new SettingsCardSection(tr("CONFIGURATION"));
    configuration->addWidget(
        new SettingsCardRow(new SettingsMetricRow(tr("Input source rules"), number(counts.inputRuleCount))));
    configuration->addDivider();
    configuration->addWidget(
        new SettingsCardRow(new SettingsMetricRow(tr("Connected mice"), number(counts.connectedMouseCount))));
    configuration->addDivider();
    configuration->addWidget(
        new SettingsCardRow(new SettingsMetricRow(tr("Keyboard shortcuts"), number(counts.shortcutCount))));
    stack->addWidget(configuration);
    stack->addStretch(1);
}

PermissionSettingRow::PermissionSettingRow(const QString& icon, const QString& title, const QString& detail,
                                           bool isGranted, const QString& buttonTitle,
                                           std::function<void()> action, QWidget* parent)
    : QWidget(parent) {
    auto* content = new QWidget();
    auto* column = vbox(content, 10);
    auto* top = new QWidget();
    auto* topLayout = hbox(top, 10);
    auto* iconBox = new QWidget();
    // The fixed width makes titles start at the same place in every row, however wide the symbol
    // is; the symbol is centred in the box.
    iconBox->setFixedWidth(28);
    auto* iconLayout = hbox(iconBox, 0);
    iconLayout->addWidget(new SymbolView(icon, 20, SystemColor::label), 0, Qt::AlignCenter);
    topLayout->addWidget(iconBox);
    auto* texts = new QWidget();
    auto* textLayout = vbox(texts, 3);
    textLayout->addWidget(new ThemedLabel(title, FontRole::rowTitle));
    // The state is told by words and symbol as well as by tone, so it can be read without relying
    // on colour.
    textLayout->addWidget(isGranted ? new SettingsStatusLabel(tr("Granted"), SettingsStatusTone::ready,
                                                              QStringLiteral("checkmark.circle.fill"))
                                    : new SettingsStatusLabel(tr("Required"), SettingsStatusTone::warning,
                                                              QStringLiteral("exclamationmark.circle.fill")));
    topLayout->addWidget(texts, 1);
    column->addWidget(top);
    auto* detailLabel = new ThemedLabel(detail, FontRole::detail, SystemColor::secondaryLabel);
    detailLabel->setWrapping();
    column->addWidget(detailLabel);
    // The title alone decides whether there is a button: a granted permission still gets one if a
    // title is passed, and with an empty title the action is dropped unused.
    if (!buttonTitle.isEmpty()) {
        auto* button = new SettingsSmallButton(buttonTitle, SettingsSmallButtonKind::secondary);
        QObject::connect(button, &QAbstractButton::clicked, button, [action = std::move(action)] {
            if (action) action();
        });
        column->addWidget(button, 0, Qt::AlignLeft);
    }
    vbox(this, 0)->addWidget(new SettingsCardRow(content));
}

// The step text is used only while permissions are not ready; otherwise the panel holds just the
// two general notes.
PermissionGuidePanel::PermissionGuidePanel(bool permissionsReady, const QString& step, QWidget* parent)
    : QWidget(parent) {
    QBoxLayout* stack = inspectorFrame(this, tr("Permission Help"), tr("Manage access on this system"), 16);
    if (!permissionsReady) {
        auto* steps = new QWidget();
        steps->setObjectName(QStringLiteral("grantSteps"));
        auto* stepLayout = vbox(steps, 8);
        stepLayout->addWidget(new ThemedLabel(tr("How to grant access"), FontRole::rowTitle));
        // The first number is joined on here because the step arrives as finished text, while the
        // second line carries its number inside the translated string. Both must stay in order if
        // a line is added.
        for (const QString& line :
             {QStringLiteral("1. ") + step, tr("2. Return here to see the updated status.")}) {
            auto* label = new ThemedLabel(line, FontRole::detail, SystemColor::secondaryLabel);
            label->setWrapping();
            // Lets the user select the step with the mouse and copy it elsewhere.
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            stepLayout->addWidget(label);
        }
        stack->addWidget(steps);
        // Belongs to the steps and so stays inside the condition; outside it, a ready panel would
        // show a second divider right below the header's.
        stack->addWidget(new HairlineDivider());
    }
    stack->addWidget(note(tr("Managed by the system"),
                          tr("Velmora reads the mice and sends keys and scrolls through the system's "
                             "input devices; the access rules installed with it give the signed-in user "
                             "that access. Velmora checks the current status when you return to the app.")));
    stack->addWidget(new HairlineDivider());
    stack->addWidget(note(tr("If access does not update"),
                          tr("If a new grant still shows Required after returning to the app, quit and "
                             "reopen Velmora.")));
    stack->addStretch(1);
}

AboutProductRow::AboutProductRow(const QString& title, const QString& detail, const QString& badge,
                                 QWidget* parent)
    : QWidget(parent) {
    auto* content = new QWidget();
    auto* row = hbox(content, 8);
    auto* texts = new QWidget();
    auto* textLayout = vbox(texts, 3);
    textLayout->addWidget(new ThemedLabel(title, FontRole::rowTitle));
    auto* detailLabel = new ThemedLabel(detail, FontRole::detail, SystemColor::secondaryLabel);
    detailLabel->setWrapping();
    textLayout->addWidget(detailLabel);
    row->addWidget(texts, 1);
    // Comes on top of the row's own spacing, so text and badge are 8 + 2 = 10 apart.
    row->addSpacing(2);
    // The texts take the stretch, which leaves the badge at its own size on the trailing edge,
    // centred against a detail that may wrap to several lines.
    row->addWidget(new SettingsBadge(badge, SystemColor::green), 0, Qt::AlignVCenter);
    vbox(this, 0)->addWidget(new SettingsCardRow(content));
}

SupportSummaryPanel::SupportSummaryPanel(const SupportInformation& info,
                                         std::function<void(const QString&)> copy, QWidget* parent)
    : QWidget(parent) {
    QBoxLayout* stack =
        inspectorFrame(this, tr("Support Details"), tr("Version and troubleshooting context"), 16);
    stack->addWidget(new SettingsSectionLabel(tr("APPLICATION")));
    stack->addWidget(new SettingsMetricRow(tr("Version"), info.appVersion));
    stack->addWidget(new SettingsMetricRow(tr("Build ID"), info.buildID));
    stack->addWidget(new HairlineDivider());
    stack->addWidget(new SettingsSectionLabel(tr("SYSTEM")));
    stack->addWidget(new SettingsMetricRow(tr("System"), info.osVersion));
    stack->addWidget(new SettingsMetricRow(tr("Device"), info.deviceModel));
    stack->addWidget(new HairlineDivider());
    stack->addWidget(new SettingsSectionLabel(tr("DIAGNOSTICS")));
    auto* diagnosticsNote = new ThemedLabel(
        tr("Diagnostic exports include application and device logs; they never include the text you type."),
        FontRole::detail, SystemColor::secondaryLabel);
    diagnosticsNote->setWrapping();
    stack->addWidget(diagnosticsNote);
    auto* button = new SettingsSmallButton(tr("Copy System Information"), SettingsSmallButtonKind::secondary);
    button->setObjectName(QStringLiteral("copySystemInformation"));
    // Built now and captured by value, because info is a reference that may be gone by the time of
    // the click. The copied text therefore matches the rows shown above.
    const QString text = info.systemInformation();
    // The panel is the context object, as the handler writes to its copied_ member.
    QObject::connect(button, &QAbstractButton::clicked, this, [this, button, copy = std::move(copy), text] {
        if (copy) copy(text);
        // Nothing sets this or the button text back: both last as long as the panel, and a further
        // click hands over the same text again.
        copied_ = true;
        button->setText(tr("Copied"));
        // The new text has a different width, so the layout is told to ask for the size again and
        // centre the button anew.
        button->updateGeometry();
    });
    stack->addWidget(button, 0, Qt::AlignHCenter);
    stack->addStretch(1);
}

WeChatSupportPanel::WeChatSupportPanel(std::function<void()> onClose, QWidget* parent) : QWidget(parent) {
    auto* content =
        new SettingsEmptyState(std::nullopt, tr("No QR code in this build"),
                               tr("Use Email Support to reach us."), SettingsEmptyState::Style::compact);
    // InspectorPanel brings its own header and takes the close action, so inspectorFrame is not
    // used here.
    vbox(this, 0)->addWidget(new InspectorPanel(QStringLiteral("WeChat"), tr("Contact support"),
                                                std::move(onClose), nullptr, content));
}

} // namespace velmora
