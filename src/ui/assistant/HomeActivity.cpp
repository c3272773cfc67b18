/*
 * Builds the activity page from HomeView's state: a filter menu, the list of past actions and an
 * inspector with totals. The list shows what shownActivities() returns, while the totals read the
 * workspace's activities directly, so choosing a filter does not change the counts. A menu choice
 * goes to setActivityFilter() and the clear button to confirmClearActivity(). The builders return
 * new widget trees filled once from current values, so a later change in the data shows only after
 * they are called again.
 */
#include "ui/assistant/AssistantSymbols.h"
#include "ui/assistant/HomeView.h"
#include "ui/assistant/HomeViewParts.h"

#include "ui/kit/KitBasics.h"
#include "ui/kit/SettingsCards.h"
#include "ui/kit/SettingsColumns.h"
#include "ui/kit/SettingsFields.h"
#include "ui/kit/SettingsHeaders.h"
#include "ui/kit/SettingsList.h"
#include "ui/kit/SettingsStatusViews.h"

#include <QBoxLayout>
#include <QMenu>
#include <QScrollArea>

namespace velmora {

using homeparts::caption;

namespace {

// Drives both the filter menu and the summary card, in this order. A new outcome has to be added
// here too, or it can be neither filtered for nor counted.
constexpr QyroActivity::Outcome allOutcomes[] = {
    QyroActivity::Outcome::success, QyroActivity::Outcome::failed, QyroActivity::Outcome::cancelled,
    QyroActivity::Outcome::confirmationPending};

// Failed and pending outcomes leave the switch and share the exclamation mark at the end, as does
// a value the switch does not list.
QString outcomeSymbol(QyroActivity::Outcome outcome) {
    switch (outcome) {
    case QyroActivity::Outcome::success:
        return QStringLiteral("checkmark.circle");
    case QyroActivity::Outcome::cancelled:
        return QStringLiteral("xmark.circle");
    case QyroActivity::Outcome::failed:
    case QyroActivity::Outcome::confirmationPending:
        break;
    }
    return QStringLiteral("exclamationmark.circle");
}

// Groups the outcomes as outcomeSymbol() does; change both together so that symbol and colour keep
// telling the same story.
ColorRef outcomeColor(QyroActivity::Outcome outcome) {
    switch (outcome) {
    case QyroActivity::Outcome::success:
        return SystemColor::green;
    case QyroActivity::Outcome::cancelled:
        return SystemColor::secondaryLabel;
    case QyroActivity::Outcome::failed:
    case QyroActivity::Outcome::confirmationPending:
        break;
    }
    return SystemColor::orange;
}

} // namespace

QWidget* HomeView::buildActivityFilter() {
    auto* menu = new QMenu();
    QAction* all = menu->addAction(tr("All"));
    // An empty optional stands for "no filter", which is also how the field's title is chosen
    // below.
    connect(all, &QAction::triggered, this, [this] { setActivityFilter(std::nullopt); });
    for (QyroActivity::Outcome outcome : allOutcomes) {
        QAction* entry = menu->addAction(activityOutcomeWord(outcome));
        // The outcome is captured by value because the loop variable is gone by the time the entry
        // is clicked.
        connect(entry, &QAction::triggered, this, [this, outcome] { setActivityFilter(outcome); });
    }
    // The title is read from the state once, here. The field shows another filter only when it is
    // built again.
    auto* field =
        new SettingsMenuField(state_.activityFilter ? activityOutcomeWord(*state_.activityFilter) : tr("All"),
                              tr("Filter"), false, menu);
    field->setObjectName(QStringLiteral("activityFilter"));
    field->setFixedWidth(154);
    return field;
}

QWidget* HomeView::buildActivityContent() {
    const std::vector<QyroActivity> shown = shownActivities();
    if (shown.empty()) {
        // The wording depends on the filter alone. With a filter set, the first text is used even
        // when there is no activity at all.
        auto* empty =
            state_.activityFilter
                ? new SettingsEmptyState(QStringLiteral("clock"), tr("No activity matches this filter"),
                                         tr("Choose another filter to see activity."),
                                         SettingsEmptyState::Style::page)
                : new SettingsEmptyState(QStringLiteral("clock"), tr("No activity in the last 7 days"),
                                         tr("Actions you run appear here without input or result text."),
                                         SettingsEmptyState::Style::page);
        empty->setObjectName(QStringLiteral("activityEmpty"));
        return empty;
    }
    auto* list = new SettingsList();
    list->setObjectName(QStringLiteral("activityList"));
    auto* section = new SettingsListSection(std::nullopt);
    bool first = true;
    for (const QyroActivity& activity : shown) {
        // Dividers go between rows only: three activities get two dividers.
        if (!first) section->addRow(homeparts::rowDivider());
        first = false;
        auto* content = new QWidget();
        auto* layout = hbox(content, 10);
        auto* symbolFrame = new QWidget();
        // The fixed square keeps the titles of all rows starting at the same x position, whatever
        // the symbol's own width.
        symbolFrame->setFixedSize(26, 26);
        auto* symbolLayout = vbox(symbolFrame, 0);
        auto* symbol =
            new AssistantSymbolView(outcomeSymbol(activity.outcome), 16, outcomeColor(activity.outcome));
        // The symbol carries the outcome by shape and colour, so screen readers get it as a word.
        symbol->setAccessibleName(activityOutcomeWord(activity.outcome));
        symbolLayout->addWidget(symbol, 0, Qt::AlignCenter);
        layout->addWidget(symbolFrame);
        auto* texts = new QWidget();
        auto* textLayout = vbox(texts, 3);
        // An action missing from the library has no choice here; its raw identifier then serves as
        // the title, so the row is still shown.
        const auto choice = library_.choice(activity.actionID);
        auto* name = new ThemedLabel(choice ? choice->title : activity.actionID, FontRole::rowTitle);
        name->setObjectName(QStringLiteral("activityTitle"));
        name->setElidedSingleLine();
        // A long title is cut to one line, so the tooltip repeats the label's text.
        name->setToolTip(name->text());
        textLayout->addWidget(name);
        auto* time = caption(activityTimeText(activity.date));
        time->setElidedSingleLine();
        textLayout->addWidget(time);
        // The stretch gives the text column the spare width. The metrics column is fixed at its
        // size hint, so in a narrow window the title is shortened before the numbers.
        layout->addWidget(texts, 1);
        layout->addSpacing(3);
        auto* metrics = new QWidget();
        auto* metricsLayout = vbox(metrics, 3);
        auto* result = new ThemedLabel(activityMetricText(activity), FontRole::detail);
        result->setObjectName(QStringLiteral("activityResult"));
        metricsLayout->addWidget(result, 0, Qt::AlignRight);
        auto* duration = caption(activityDurationText(activity.duration));
        duration->setObjectName(QStringLiteral("activityDuration"));
        metricsLayout->addWidget(duration, 0, Qt::AlignRight);
        metrics->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        layout->addWidget(metrics);
        auto* row = new SettingsListRow(false, content);
        row->setObjectName(QStringLiteral("activityRow"));
        section->addRow(row);
    }
    list->addWidget(section);
    return makeVerticalScroll(list);
}

QWidget* HomeView::buildActivityInspector() {
    auto* stack = new QWidget();
    auto* layout = vbox(stack, 18);
    // A reference to the workspace's own list, used only while building. The button's callback
    // below does not capture it, so the list may change afterwards.
    const std::vector<QyroActivity>& activities = workspace_->activities();
    if (activities.empty()) {
        auto* note = homeparts::noteBox(tr("Nothing to summarize yet. Completed, failed, and "
                                           "cancelled counts appear here once you run actions."));
        note->setObjectName(QStringLiteral("activitySummaryNote"));
        layout->addWidget(note);
    } else {
        auto* card = new SettingsCardSection(tr("LAST 7 DAYS"));
        card->setObjectName(QStringLiteral("activitySummary"));
        // An activity without a points value adds nothing: values of 3, none and 5 give 8.
        qint64 points = 0;
        for (const QyroActivity& activity : activities)
            points += activity.points.value_or(0);
        bool first = true;
        for (QyroActivity::Outcome outcome : allOutcomes) {
            if (!first) card->addDivider();
            first = false;
            // Counted anew for each outcome, so an outcome that did not occur still gets its row,
            // with 0.
            const auto count =
                std::count_if(activities.begin(), activities.end(),
                              [outcome](const QyroActivity& a) { return a.outcome == outcome; });
            card->addWidget(new SettingsCardRow(
                new SettingsMetricRow(activityOutcomeWord(outcome), QString::number(count))));
        }
        card->addDivider();
        auto* used = new SettingsMetricRow(tr("Points used"), QString::number(points));
        used->setObjectName(QStringLiteral("pointsUsed"));
        card->addWidget(new SettingsCardRow(used));
        layout->addWidget(card);
    }
    auto* privacy = new QWidget();
    auto* privacyLayout = vbox(privacy, 6);
    privacyLayout->addWidget(new SettingsSectionLabel(tr("PRIVACY")));
    privacyLayout->addWidget(homeparts::noteBox(
        tr("Activity stores metadata on this computer for 7 days, never input or result text.")));
    auto* clear = homeparts::smallButton(tr("Clear Activity"), SettingsSmallButtonKind::secondary, QString(),
                                         [this] { confirmClearActivity(); });
    clear->setObjectName(QStringLiteral("clearActivity"));
    // With nothing stored the button stays in place but is disabled, which keeps the layout the
    // same in both cases.
    clear->setEnabled(!activities.empty());
    auto* clearRow = new QWidget();
    auto* clearLayout = hbox(clearRow, 0);
    clearLayout->addWidget(clear);
    clearLayout->addStretch(1);
    privacyLayout->addWidget(clearRow);
    layout->addWidget(privacy);
    return stack;
}

} // namespace velmora
