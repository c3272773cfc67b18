/*
 * Runs an action on text typed by the user, shows the result, and builds the inspector beside it.
 * The QuickTestView constructor makes the lasting widgets and wires them to HomeView; sync() then
 * copies state into them and has to be called once before the view is complete, since the
 * constructor leaves notice and picker empty. Edits travel from the text boxes to the state and
 * back through sync(), and both directions compare the texts first so that the round trip ends.
 * The notice and the picker are replaced only when what they show has changed. The inspector, in
 * contrast, is a new tree on each call.
 */
#include "ui/assistant/AssistantSymbols.h"
#include "ui/assistant/HomeView.h"
#include "ui/assistant/HomeViewParts.h"
#include "ui/assistant/SelectionMenuPreview.h"
#include "ui/assistant_panel/QyroResultView.h"

#include "assistant/QyroTextHelpers.h"
#include "ui/kit/ActionLink.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/SettingsColumns.h"
#include "ui/kit/SettingsFields.h"
#include "ui/kit/SettingsHeaders.h"
#include "ui/kit/SettingsStatusViews.h"
#include "ui/settings/SettingsServices.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextBoundaryFinder>
#include <QTextBrowser>

namespace velmora {

using homeparts::caption;
using homeparts::SymbolButton;

namespace {

// Counts characters as a reader sees them rather than QString's UTF-16 units: a single emoji
// outside the basic plane counts as 1 although its length is 2.
int graphemeCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    // The finder starts at 0 and stops at the end of each character. For "ab" it returns 1, then
    // 2, then -1, so the count is 2; empty text gives -1 at once and counts 0.
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

// Card-coloured, separator-outlined text areas of the quick test.
void styleTextArea(QWidget* area, int radius, int padding) {
    // Colours are written into the style sheet as fixed values, so this must be called again after
    // a scheme change.
    const QColor fill = SettingsPalette::color(PaletteColor::surface);
    // The separator is written with its alpha, which plain name() would drop. The first arg() call
    // fills %1 to %3 and the next two fill %4 and %5 in turn, so radius has to come before
    // padding.
    area->setStyleSheet(
        QStringLiteral("QPlainTextEdit, QTextBrowser { background: %1; color: %2; border: 1px solid "
                       "%3; border-radius: %4px; padding: %5px; }")
            .arg(fill.name(), SettingsPalette::system(SystemColor::label).name(),
                 SettingsPalette::system(SystemColor::separator).name(QColor::HexArgb))
            .arg(radius)
            .arg(padding));
}

} // namespace

// Keeps a reference to the HomeView that the callbacks below call into, so the view must not
// outlive it.
QuickTestView::QuickTestView(HomeView& home, QWidget* parent) : QWidget(parent), home_(home) {
    setObjectName(QStringLiteral("quickTest"));
    auto* layout = vbox(this, 10);
    layout->setContentsMargins(15, 16, 15, 16);

    // An empty holder marks the notice's place at the top. rebuildNotice() can then add and remove
    // the box without knowing its position in the outer layout.
    noticeHolder_ = new QWidget();
    vbox(noticeHolder_, 0);
    layout->addWidget(noticeHolder_);

    auto* actionRow = new QWidget();
    auto* actionLayout = hbox(actionRow, 6);
    // Holds the place of the picker, which rebuildPicker() swaps as a whole; the stretch leaves
    // the Run button at its own width.
    pickerHolder_ = new QWidget();
    vbox(pickerHolder_, 0);
    actionLayout->addWidget(pickerHolder_, 1);
    run_ = homeparts::smallButton(tr("Run"), SettingsSmallButtonKind::primary, QStringLiteral("play.fill"),
                                  [this] { home_.runQuickTest(); });
    run_->setObjectName(QStringLiteral("runQuickTest"));
    actionLayout->addWidget(run_);
    layout->addWidget(new SettingsSection(tr("ACTION"), SettingsCardTone::standard, nullptr, actionRow));

    // Input.
    auto* inputHeader = new QWidget();
    auto* inputHeaderLayout = hbox(inputHeader, 6);
    inputHeaderLayout->addWidget(new ThemedLabel(tr("Input"), FontRole::sectionTitle));
    inputHeaderLayout->addStretch(1);
    clear_ = new SymbolButton(QStringLiteral("xmark.circle"), tr("Clear test"),
                              [this] { home_.clearQuickTest(); });
    clear_->setObjectName(QStringLiteral("clearQuickTest"));
    inputHeaderLayout->addWidget(clear_);
    counter_ = new ThemedLabel(QString(), FontRole::badge, SystemColor::secondaryLabel);
    counter_->setObjectName(QStringLiteral("inputCounter"));
    inputHeaderLayout->addWidget(counter_);
    layout->addWidget(inputHeader);
    input_ = new QPlainTextEdit();
    input_->setObjectName(QStringLiteral("quickTestInput"));
    input_->setAccessibleName(tr("Input"));
    input_->setPlaceholderText(tr("Enter text to test…"));
    input_->setFixedHeight(112);
    input_->setFont(SettingsFont::font(FontRole::body));
    styleTextArea(input_, 5, 3);
    connect(input_, &QPlainTextEdit::textChanged, this, [this] {
        // sync() also changes this text and so triggers the signal. The box then already equals
        // the state, and the comparison stops the change from being reported back.
        if (input_->toPlainText() != home_.state().inputText) home_.setInputText(input_->toPlainText());
    });
    layout->addWidget(input_);

    // Result.
    auto* resultHeader = new QWidget();
    auto* resultHeaderLayout = hbox(resultHeader, 6);
    resultHeaderLayout->addWidget(new ThemedLabel(tr("Result"), FontRole::sectionTitle));
    resultHeaderLayout->addStretch(1);
    spinner_ = new homeparts::Spinner(14);
    resultHeaderLayout->addWidget(spinner_);
    stop_ = new SymbolButton(QStringLiteral("stop.fill"), tr("Cancel request"),
                             [this] { home_.cancelQuickTest(); });
    stop_->setObjectName(QStringLiteral("stopQuickTest"));
    resultHeaderLayout->addWidget(stop_);
    edit_ = new SymbolButton(QStringLiteral("pencil"), tr("Edit source"),
                             [this] { home_.setEditingResult(!home_.state().isEditingResult); });
    edit_->setObjectName(QStringLiteral("editResult"));
    resultHeaderLayout->addWidget(edit_);
    copy_ = new SymbolButton(QStringLiteral("doc.on.doc"), tr("Copy result"), [this] { home_.copyResult(); });
    copy_->setObjectName(QStringLiteral("copyResult"));
    resultHeaderLayout->addWidget(copy_);
    layout->addWidget(resultHeader);

    // The grid has one cell, shared by the result stack and the placeholder, so that the
    // placeholder lies on top of the empty result.
    auto* box = new QWidget();
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    resultStack_ = new QStackedWidget();
    // The panel's view: the same Markdown, the same links opened, never an image loaded.
    resultView_ = new QyroResultView();
    resultView_->setObjectName(QStringLiteral("resultView"));
    resultView_->setAccessibleName(tr("Result"));
    resultView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resultView_->setFont(SettingsFont::font(FontRole::body));
    // A clicked link is handed to HomeView, which decides how to open it.
    resultView_->openLink = [this](const QUrl& url) { home_.openResultLink(url); };
    resultEditor_ = new QPlainTextEdit();
    resultEditor_->setObjectName(QStringLiteral("resultEditor"));
    resultEditor_->setAccessibleName(tr("Result"));
    // Edits of the result go straight into the workspace, so copying afterwards uses the edited
    // text. The comparison keeps syncResult() from writing its own text back.
    connect(resultEditor_, &QPlainTextEdit::textChanged, this, [this] {
        if (resultEditor_->toPlainText() != home_.workspace().resultText())
            home_.workspace().setResultText(resultEditor_->toPlainText());
    });
    styleTextArea(resultView_, 5, 3);
    styleTextArea(resultEditor_, 5, 3);
    // The stack shows one of the two at a time: the rendered view or the source editor.
    // syncResult() picks which.
    resultStack_->addWidget(resultView_);
    resultStack_->addWidget(resultEditor_);
    grid->addWidget(resultStack_, 0, 0);
    resultPlaceholder_ =
        new ThemedLabel(tr("Your result appears here."), FontRole::body, SystemColor::tertiaryLabel);
    resultPlaceholder_->setObjectName(QStringLiteral("resultPlaceholder"));
    // The label covers part of the result view; without this it would catch the clicks meant for
    // the view below.
    resultPlaceholder_->setAttribute(Qt::WA_TransparentForMouseEvents);
    resultPlaceholder_->setContentsMargins(9, 9, 6, 6);
    grid->addWidget(resultPlaceholder_, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(box, 1);

    stateLine_ = caption(QString());
    stateLine_->setObjectName(QStringLiteral("resultState"));
    stateLine_->setWrapping();
    layout->addWidget(stateLine_);
    footer_ = caption(QString(), SystemColor::orange);
    footer_->setObjectName(QStringLiteral("resultFooter"));
    footer_->setWrapping();
    layout->addWidget(footer_);

    auto* footerRow = new QWidget();
    auto* footerLayout = hbox(footerRow, 6);
    footerLayout->addWidget(caption(tr("Test content is not saved.")));
    footerLayout->addStretch(1);
    auto* dataUse = homeparts::smallButton(tr("Data Use"), SettingsSmallButtonKind::text, QString(),
                                           [this] { home_.openService(); });
    dataUse->setObjectName(QStringLiteral("dataUse"));
    footerLayout->addWidget(dataUse);
    layout->addWidget(footerRow);

    // Style sheets do not follow the theme by themselves, so the three text areas are styled again
    // with the new colours. Passing this as context ends the connection when the view is
    // destroyed, as the theme object is shared.
    connect(&SettingsTheme::shared(), &SettingsTheme::schemeChanged, this, [this] {
        styleTextArea(input_, 5, 3);
        styleTextArea(resultView_, 5, 3);
        styleTextArea(resultEditor_, 5, 3);
    });
}

// Shows at most one notice: 1 for missing consent, 2 for an own endpoint that is not configured, 0
// for none. Consent comes first: with both missing the kind is 1, and after consent is given the
// next call moves on to 2.
void QuickTestView::rebuildNotice() {
    int kind = 0;
    if (!home_.hasConsent())
        kind = 1;
    else if (home_.provider().mode() == QyroProviderMode::ownAPI && !home_.provider().isOwnAPIConfigured())
        kind = 2;
    // The same kind means the same text and button, so the existing notice is kept.
    if (kind == noticeKind_) return;
    noticeKind_ = kind;
    if (notice_) {
        // Hiding takes the box out of the layout at once, while deletion waits for the event loop.
        // That order matters because this may run inside a click on the notice's own button.
        notice_->hide();
        notice_->deleteLater();
        notice_ = nullptr;
    }
    if (kind == 0) return;
    notice_ = homeparts::noteBox(QString());
    notice_->setObjectName(QStringLiteral("quickTestNotice"));
    // The note box holds the message; the symbol and the button join it on its row.
    auto* row = static_cast<QBoxLayout*>(notice_->layout());
    auto* label = qobject_cast<ThemedLabel*>(row->itemAt(0)->widget());
    label->setText(kind == 1 ? tr("Review text transfer before your first request.")
                             : tr("Configure a secure endpoint, model, and API key in Service."));
    row->setDirection(QBoxLayout::LeftToRight);
    row->setSpacing(8);
    row->insertWidget(0, new AssistantSymbolView(QStringLiteral("info.circle"), 14, SystemColor::orange));
    // Once the symbol is inserted at 0 the message sits at index 1, so this has to follow the
    // insertion. The message takes the spare width and pushes the button to the right edge.
    row->setStretch(1, 1);
    auto* button = homeparts::smallButton(kind == 1 ? tr("Review Service") : tr("Open Service"),
                                          SettingsSmallButtonKind::secondary, QString(),
                                          [this] { home_.openService(); });
    button->setObjectName(QStringLiteral("noticeButton"));
    row->addWidget(button);
    noticeHolder_->layout()->addWidget(notice_);
}

// Replaces the action field when its title or the list of actions has changed. Otherwise it leaves
// the field alone, so an open menu is not pulled away by an unrelated sync().
void QuickTestView::rebuildPicker() {
    const std::optional<QyroActionChoice> selected = home_.library().choice(home_.state().selectedActionID);
    const QString shown = selected ? selected->title : tr("Choose an action…");
    // The key joins the shown title with each action's id and title. With "Fix" selected and
    // actions a "Fix" and b "Sum", it reads Fix, newline, a, tab, Fix, newline, b, tab, Sum. A new
    // selection, a renamed, added or removed action, or another order therefore gives a different
    // key.
    QString key = shown;
    const std::vector<QyroActionChoice> choices = home_.library().allChoices();
    for (const QyroActionChoice& choice : choices)
        key += u'\n' + choice.id + u'\t' + choice.title;
    // The second test makes the first call build a field even if the keys happen to match.
    if (key == pickerKey_ && picker_) return;
    pickerKey_ = key;
    auto* menu = new QMenu();
    for (const QyroActionChoice& choice : choices) {
        QAction* entry = menu->addAction(menuEntryText(choice.title));
        // Copied for the callback, because the list of choices is local and gone when the entry is
        // clicked.
        const QString id = choice.id;
        QObject::connect(entry, &QAction::triggered, this, [this, id] { home_.setSelectedActionID(id); });
    }
    auto* field = new SettingsMenuField(shown, tr("Action"), false, menu);
    field->setObjectName(QStringLiteral("actionPicker"));
    // The call may come from an entry of the old field's own menu, so the field is hidden now and
    // deleted later.
    if (picker_) {
        picker_->hide();
        picker_->deleteLater();
    }
    picker_ = field;
    pickerHolder_->layout()->addWidget(field);
}

// Brings the result area in line with the workspace: header buttons, then editor or preview, then
// placeholder, state line and footer.
void QuickTestView::syncResult() {
    QyroWorkspaceModel& workspace = home_.workspace();
    const bool generating = workspace.isGenerating();
    const bool canEdit = workspace.hasCompletedResult();
    const bool editing = home_.state().isEditingResult;
    spinner_->setVisible(generating);
    stop_->setVisible(generating);
    // The button shows what a click leads to: an eye for the preview while editing, a pencil for
    // the source otherwise.
    edit_->setSymbol(editing ? QStringLiteral("eye") : QStringLiteral("pencil"));
    edit_->setToolTip(editing ? tr("Markdown preview") : tr("Edit source"));
    // Taken from the tooltip, so it has to come after the tooltip is set.
    edit_->setAccessibleName(edit_->toolTip());
    // Stays enabled while editing even if the completed result is gone, so that the user can still
    // leave the editing mode.
    edit_->setEnabled(canEdit || editing);
    copy_->setEnabled(!workspace.resultText().isEmpty());

    // Being in editing mode is not enough: without a completed result the preview is shown,
    // although the state still says editing.
    const bool showEditor = editing && canEdit;
    if (showEditor) {
        // Setting the text resets the cursor and the undo history, so it is done only when the
        // workspace holds something else than the editor.
        if (resultEditor_->toPlainText() != workspace.resultText())
            resultEditor_->setPlainText(workspace.resultText());
        resultStack_->setCurrentWidget(resultEditor_);
    } else {
        // Text still arriving is shown plain and rendered as Markdown once receiving is over. The
        // mode is compared as well as the text because the end of receiving can change the mode
        // alone, and the same text then needs a second rendering.
        const bool markdown = workspace.resultState() != QyroResultState::receiving;
        if (workspace.resultText() != shownText_ || markdown != shownAsMarkdown_) {
            shownText_ = workspace.resultText();
            shownAsMarkdown_ = markdown;
            resultView_->showText(shownText_, markdown ? QyroResultRenderMode::markdown
                                                       : QyroResultRenderMode::plainText);
        }
        resultStack_->setCurrentWidget(resultView_);
    }
    // Hidden as soon as a request runs, even before any text has come in.
    resultPlaceholder_->setVisible(workspace.resultText().isEmpty() && !generating);

    // States without a text of their own give an empty optional, and the line then takes no room.
    const std::optional<QString> state = statusText(workspace.resultState());
    stateLine_->setText(state.value_or(QString()));
    stateLine_->setVisible(state.has_value());
    // An issue takes precedence over the points of the last request. Points are shown only for the
    // hosted provider, and with neither the footer is hidden. The colour is set each time since
    // both messages share one label.
    if (workspace.issue()) {
        footer_->setText(workspace.issueMessage());
        footer_->setTextColor(SystemColor::orange);
        footer_->show();
    } else if (workspace.lastPoints() && home_.provider().mode() == QyroProviderMode::hosted) {
        footer_->setText(pointsText(QString::number(*workspace.lastPoints()), *workspace.lastPoints()));
        footer_->setTextColor(SystemColor::secondaryLabel);
        footer_->show();
    } else {
        footer_->clear();
        footer_->hide();
    }
}

// Copies the whole state into the view and can be called at any time; parts that already match are
// left as they are.
void QuickTestView::sync() {
    rebuildNotice();
    rebuildPicker();
    // While the user types, the state already equals the box and nothing happens. Only a change
    // from elsewhere, such as clearing the test, replaces the text, since that moves the cursor to
    // the start.
    if (input_->toPlainText() != home_.state().inputText) input_->setPlainText(home_.state().inputText);
    run_->setEnabled(home_.canRunQuickTest());
    clear_->setEnabled(home_.canClearQuickTest());
    const int count = graphemeCount(home_.state().inputText);
    //: Characters typed of the 20,000 allowed.
    counter_->setText(tr("%1 / 20,000").arg(count));
    // Red starts above the limit, so a text of exactly the maximum length keeps the normal colour.
    // The number in the label is literal text and this test uses the constant, so the two have to
    // change together.
    counter_->setTextColor(count > QyroWorkspaceModel::maxInputCharacters
                               ? ColorRef(SystemColor::red)
                               : ColorRef(SystemColor::secondaryLabel));
    syncResult();
}

QWidget* HomeView::buildOverviewInspector() {
    auto* stack = new QWidget();
    auto* layout = vbox(stack, 18);

    auto* how = new SettingsCardSection(tr("HOW IT WORKS"));
    // Given the display mode at build time, so the preview matches the text or icon setting in
    // force now.
    auto* preview = new SelectionMenuPreview(library_, actionDisplayMode());
    auto* previewHolder = new QWidget();
    auto* previewLayout = vbox(previewHolder, 0);
    previewLayout->addWidget(preview);
    how->addWidget(previewHolder);
    layout->addWidget(how);

    auto* service = new SettingsCardSection(tr("SERVICE"));
    const ServiceSummary status = providerStatus();
    auto* providerRow = new QWidget();
    providerRow->setObjectName(QStringLiteral("providerRow"));
    auto* providerLayout = hbox(providerRow, 6);
    // Tones other than ready and warning get the neutral grey.
    const SystemColor dot = status.tone == SettingsStatusTone::ready     ? SystemColor::green
                            : status.tone == SettingsStatusTone::warning ? SystemColor::orange
                                                                         : SystemColor::secondaryLabel;
    providerLayout->addWidget(new StatusDot(dot));
    providerLayout->addWidget(new ThemedLabel(status.title, FontRole::detail));
    providerLayout->addStretch(1);
    auto* statusLabel = caption(status.detail);
    statusLabel->setObjectName(QStringLiteral("providerStatus"));
    providerLayout->addWidget(statusLabel);
    service->addWidget(new SettingsCardRow(providerRow));
    service->addDivider();
    // Read once for both the status row and the button under it, so the two cannot contradict each
    // other. A permission granted later shows after the next build.
    const bool accessibility = services_.accessibilityGranted();
    service->addWidget(new SettingsCardRow(new SettingsStatusRow(
        tr("Accessibility"), accessibility ? tr("Granted") : tr("Not granted"), accessibility)));
    if (!accessibility) {
        service->addDivider();
        auto* open = homeparts::smallButton(tr("Open Settings"), SettingsSmallButtonKind::text, QString(),
                                            [this] { services_.openAccessibilitySettings(); });
        open->setObjectName(QStringLiteral("openAccessibility"));
        auto* row = new QWidget();
        auto* rowLayout = hbox(row, 0);
        rowLayout->addWidget(open);
        rowLayout->addStretch(1);
        service->addWidget(new SettingsCardRow(row));
    }
    service->addDivider();
    auto* balance = new SettingsMetricRow(tr("Balance"), balanceText());
    balance->setObjectName(QStringLiteral("balanceRow"));
    service->addWidget(new SettingsCardRow(balance));
    layout->addWidget(service);

    auto* activity = new SettingsCardSection(tr("ACTIVITY"));
    // The row shows the latest activity and also leads to the activity page. Its accessible name
    // is set below to the action, so that assistive tools announce what a click does.
    auto* link = new ActionLink(latestActivityTitle(), latestActivityDetail(), SystemColor::secondaryLabel,
                                std::nullopt, ActionLink::Layout::row, ActionLink::Indicator::disclosure,
                                [this] { selectCategory(QyroCategory::activity); });
    link->setObjectName(QStringLiteral("latestActivity"));
    link->setToolTip(tr("View Log"));
    link->setAccessibleName(tr("View Log"));
    activity->addWidget(new SettingsCardRow(link));
    layout->addWidget(activity);
    return stack;
}

} // namespace velmora
