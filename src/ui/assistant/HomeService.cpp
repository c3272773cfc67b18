/*
 * Builds the service page, where the user picks the provider, sets up or checks it, and excludes
 * apps, plus an inspector for selection, browser and consent settings. buildServiceContent() reads
 * the current state and chooses one of several bodies: the user's own connection, a hint that the
 * hosted service is not set up, the balance card, or a bare balance header. ServiceConnectionView
 * decides in its constructor which rows exist, while its sync() refreshes only the status and the
 * buttons. Input goes back through HomeView's methods, and rows that appear or vanish with the
 * state need the page to be built again.
 */
#include "ui/assistant/AssistantSymbols.h"
#include "ui/assistant/HomeView.h"
#include "ui/assistant/HomeViewParts.h"

#include "assistant/QyroActionLibrary.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/SettingsCards.h"
#include "ui/kit/SettingsColumns.h"
#include "ui/kit/SettingsFields.h"
#include "ui/kit/SettingsHeaders.h"
#include "ui/kit/SettingsStatusViews.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>

namespace velmora {

using homeparts::caption;

namespace {

// One half of the provider switch.
class ProviderSegment final : public QAbstractButton {
public:
    // The selection is fixed when the segment is made; a click only emits clicked(), and a new
    // segment has to be built to show the new choice.
    ProviderSegment(const QString& title, bool selected) : selected_(selected) {
        setText(title);
        setMinimumHeight(26);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(title);
        // The class has no Q_OBJECT macro, so its inherited tr() would look in the base class's
        // context. Naming HomeView's context finds the translation there.
        setAccessibleDescription(selected ? QCoreApplication::translate("velmora::HomeView", "selected")
                                          : QString());
        setFont(SettingsFont::font(FontRole::rowTitle));
    }
    bool isSelected() const { return selected_; }
    // Leaves 8 pixels on each side of the text: a 60-pixel title asks for a width of 76.
    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(text()) + 16, 26}; }

protected:
    // Colours are looked up on each paint, so a repaint is enough to follow a scheme change.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Only the selected segment paints a background; the other lets the track behind it show
        // through. In the dark scheme the fill is a thin white veil rather than the surface
        // colour.
        if (selected_) {
            const bool dark = SettingsTheme::shared().scheme() == ColorScheme::dark;
            p.setPen(Qt::NoPen);
            p.setBrush(dark ? QColor::fromRgbF(1, 1, 1, 0.14f)
                            : SettingsPalette::color(PaletteColor::surface));
            p.drawRoundedRect(QRectF(rect()), 5, 5);
        }
        QColor label = SettingsPalette::system(selected_ ? SystemColor::label : SystemColor::secondaryLabel);
        // The provider segments are disabled while a request runs, and the faded title shows that.
        if (!isEnabled()) label = SettingsPalette::withAlpha(label, 0.42);
        p.setPen(label);
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    bool selected_;
};

// Makes a styled line edit holding the given text. The colours are resolved now and written into
// the style sheet, the separator with its alpha.
QLineEdit* serviceField(const QString& text, const QString& placeholder, const QString& name) {
    auto* edit = new QLineEdit(text);
    edit->setObjectName(name);
    edit->setPlaceholderText(placeholder);
    edit->setFont(SettingsFont::font(FontRole::detail));
    edit->setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3; border-radius: "
                       "6px; padding: 6px; }")
            .arg(SettingsPalette::system(SystemColor::textBackground).name(),
                 SettingsPalette::system(SystemColor::label).name(),
                 SettingsPalette::system(SystemColor::separator).name(QColor::HexArgb)));
    return edit;
}

// Passes the number both as text and as value. The text is plain digits, so 1500 stays "1500",
// unlike the large balance, which is grouped by locale.
QString pricePoints(qint64 points) {
    return pointsText(QString::number(points), points);
}

// A toggle row that cannot be used here, with the reason under it.
QWidget* unavailableToggle(const QString& title, const QString& reason) {
    // Built switched off and with an empty callback, since there is no setting to change.
    auto* row = new SettingsToggleRow(title, reason, false, {});
    // Only the switch is disabled, not the row, so the reason stays readable at normal strength.
    row->toggle()->setEnabled(false);
    return row;
}

} // namespace

// Reads the state once to fill the fields and to decide on the optional rows: Delete Key, the save
// error, the spinner and the test result. These do not change in sync(), so a change in any of
// them needs a new view.
ServiceConnectionView::ServiceConnectionView(HomeView& home, QWidget* parent) : QWidget(parent), home_(home) {
    setObjectName(QStringLiteral("serviceConnection"));
    auto* layout = vbox(this, 16);
    QyroProviderSettings& provider = home_.provider();
    auto* base = serviceField(provider.baseURL(), QStringLiteral("https://api.example.com/v1"),
                              QStringLiteral("baseURL"));
    // textEdited fires for the user's typing but not for text set by code, so no comparison is
    // needed here to prevent an echo, unlike with textChanged.
    connect(base, &QLineEdit::textEdited, this, [this](const QString& text) { home_.setBaseURL(text); });
    layout->addWidget(new SettingsFlatField(tr("Base URL"), nullptr, base));
    auto* model = serviceField(provider.model(), QStringLiteral("my-model"), QStringLiteral("model"));
    connect(model, &QLineEdit::textEdited, this, [this](const QString& text) { home_.setModel(text); });
    layout->addWidget(new SettingsFlatField(tr("Model"), nullptr, model));
    // The field holds only the unsaved draft, which survives a rebuild because it lives in the
    // state. That a key is already stored is told by the placeholder alone; the stored key is not
    // loaded into the field.
    auto* key = serviceField(home_.state().keyDraft, provider.hasKey() ? tr("API key saved") : tr("API key"),
                             QStringLiteral("apiKey"));
    // Shows dots instead of characters, also for a draft put back after a rebuild.
    key->setEchoMode(QLineEdit::Password);
    connect(key, &QLineEdit::textEdited, this, [this](const QString& text) { home_.setKeyDraft(text); });
    layout->addWidget(new SettingsFlatField(tr("API key"), nullptr, key));

    auto* status = new QWidget();
    auto* statusLayout = hbox(status, 6);
    // A square of 6 pixels; sync() gives it a corner radius of 3, which makes it a circle.
    dot_ = new QWidget();
    dot_->setFixedSize(6, 6);
    vbox(dot_, 0);
    statusLayout->addWidget(dot_);
    statusText_ = caption(QString());
    statusText_->setObjectName(QStringLiteral("connectionStatus"));
    statusLayout->addWidget(statusText_);
    statusLayout->addStretch(1);
    // Offered only when there is a stored key to delete.
    if (provider.hasKey()) {
        auto* remove = homeparts::smallButton(tr("Delete Key"), SettingsSmallButtonKind::destructiveText,
                                              QString(), [this] { home_.deleteAPIKey(); });
        remove->setObjectName(QStringLiteral("deleteKey"));
        statusLayout->addWidget(remove);
    }
    auto* save = homeparts::smallButton(tr("Save Key"), SettingsSmallButtonKind::primary, QString(),
                                        [this] { home_.saveAPIKey(); });
    save->setObjectName(QStringLiteral("saveKey"));
    // Kept so that sync() can enable the button as the draft changes.
    saveKey_ = save;
    statusLayout->addWidget(save);
    layout->addWidget(status);
    if (home_.state().keySaveFailed) {
        auto* failed = caption(tr("Could not save the API key."), SystemColor::red);
        failed->setObjectName(QStringLiteral("keySaveFailed"));
        layout->addWidget(failed);
    }

    // The connection test lists the endpoint's models: no text is sent.
    auto* test = new QWidget();
    auto* testLayout = hbox(test, 6);
    auto* testButton = homeparts::smallButton(tr("Test Connection"), SettingsSmallButtonKind::secondary,
                                              QString(), [this] { home_.testConnection(); });
    testButton->setObjectName(QStringLiteral("testConnection"));
    testButton_ = testButton;
    testLayout->addWidget(testButton);
    // The spinner is present only if the view is built while a test runs; sync() disables the
    // button for the same time.
    if (home_.state().isTestingConnection) testLayout->addWidget(new homeparts::Spinner(14));
    testLayout->addStretch(1);
    layout->addWidget(test);
    // Without a test result the optional is empty and the whole row is left out.
    if (const auto& result = home_.state().connectionTest) {
        // The server's words may run to a few lines: they wrap beside the symbol.
        auto* outcome = new QWidget();
        outcome->setObjectName(QStringLiteral("connectionResult"));
        auto* outcomeLayout = hbox(outcome, 5);
        const SystemColor tone = result->succeeded() ? SystemColor::green : SystemColor::red;
        // Aligned to the top, so the symbol stays beside the first line when the message wraps.
        outcomeLayout->addWidget(new AssistantSymbolView(result->succeeded()
                                                             ? QStringLiteral("checkmark.circle.fill")
                                                             : QStringLiteral("exclamationmark.circle.fill"),
                                                         11, tone),
                                 0, Qt::AlignTop);
        auto* text = caption(result->message, tone);
        text->setWrapping();
        outcomeLayout->addWidget(text, 1);
        layout->addWidget(outcome);
    }

    auto* note = caption(tr("Requests go directly to your OpenAI-compatible endpoint. Velmora points are not "
                            "used. The key is stored in the desktop's keyring (Secret Service)."));
    note->setWrapping();
    layout->addWidget(note);
    // Has to come last: sync() uses the dot, the status text and both buttons, which must exist by
    // then.
    sync();
}

// Updates the status line and the buttons in place. The line edits are not touched, so it can run
// after each keystroke without disturbing the cursor.
void ServiceConnectionView::sync() {
    const bool configured = home_.provider().isOwnAPIConfigured();
    statusText_->setText(configured ? tr("Configured") : tr("Setup required"));
    // The dot is drawn by the style sheet of its little square.
    dot_->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 3px;")
            .arg(SettingsPalette::system(configured ? SystemColor::green : SystemColor::orange).name()));
    // A draft of spaces only counts as empty and cannot be saved.
    saveKey_->setEnabled(!home_.state().keyDraft.trimmed().isEmpty());
    // A test needs a base URL and no other test running. A missing model or key does not disable
    // it.
    testButton_->setEnabled(!home_.state().isTestingConnection &&
                            !home_.provider().baseURL().trimmed().isEmpty());
}

// Builds the page from top to bottom: provider switch, the body that fits the provider, then the
// excluded apps.
QWidget* HomeView::buildServiceContent() {
    auto* stack = new SettingsContentStack();
    stack->setObjectName(QStringLiteral("servicePage"));

    // PROVIDER.
    auto* track = new homeparts::InsetSurface(7); // the track behind the segments
    auto* trackLayout = hbox(track, 2);
    trackLayout->setContentsMargins(3, 3, 3, 3);
    for (const auto& [mode, text] : {std::pair{QyroProviderMode::hosted, QStringLiteral("Velmora AI")},
                                     std::pair{QyroProviderMode::ownAPI, tr("Your API")}}) {
        auto* segment = new ProviderSegment(text, provider_->mode() == mode);
        segment->setObjectName(mode == QyroProviderMode::hosted ? QStringLiteral("providerHosted")
                                                                : QStringLiteral("providerOwnAPI"));
        // The provider cannot be switched while a request is being answered.
        segment->setEnabled(!workspace_->isGenerating());
        // A plain copy for the callback, because a structured binding cannot be captured by a
        // lambda before C++20.
        const QyroProviderMode chosen = mode;
        connect(segment, &QAbstractButton::clicked, this, [this, chosen] { selectProvider(chosen); });
        trackLayout->addWidget(segment, 1);
    }
    stack->addWidget(new SettingsSection(tr("PROVIDER"), SettingsCardTone::standard, nullptr, track));

    // The status refresh: a spinner while the status loads, else the button.
    auto makeRefresher = [this]() -> QWidget* {
        if (workspace_->isLoadingStatus()) {
            auto* spinner = new homeparts::Spinner(14);
            spinner->setToolTip(tr("Refresh Qyro status"));
            spinner->setObjectName(QStringLiteral("refreshStatus"));
            return spinner;
        }
        auto* button = new homeparts::SymbolButton(
            QStringLiteral("arrow.clockwise"), tr("Refresh Qyro status"), [this] { refreshServiceStatus(); });
        button->setObjectName(QStringLiteral("refreshStatus"));
        return button;
    };
    // The order of the tests matters. The own endpoint is handled first because the hosted
    // service's setup and status do not concern it; the status is asked for only once the hosted
    // service is known to be set up.
    if (provider_->mode() == QyroProviderMode::ownAPI) {
        // Only this branch creates the connection form; with the hosted provider the page has
        // none.
        connection_ = new ServiceConnectionView(*this);
        stack->addWidget(
            new SettingsSection(tr("CONNECTION"), SettingsCardTone::standard, nullptr, connection_));
    } else if (!hostedServiceSetUp()) {
        // No address for the hosted service here: say so, and offer the user's own endpoint.
        auto* notSetUp = new QWidget();
        notSetUp->setObjectName(QStringLiteral("hostedNotSetUp"));
        auto* column = vbox(notSetUp, 8);
        auto* text = caption(tr("Velmora AI is not set up in this installation: it has no service address. "
                                "Connect an OpenAI-compatible endpoint of your own instead."));
        text->setWrapping();
        column->addWidget(text);
        // Does the same as clicking the second segment of the provider switch.
        auto* useOwn =
            homeparts::smallButton(tr("Use Your Own Endpoint"), SettingsSmallButtonKind::primary, QString(),
                                   [this] { selectProvider(QyroProviderMode::ownAPI); });
        useOwn->setObjectName(QStringLiteral("useOwnEndpoint"));
        column->addWidget(useOwn, 0, Qt::AlignLeft);
        stack->addWidget(
            new SettingsSection(tr("CONNECTION"), SettingsCardTone::standard, nullptr, notSetUp));
    } else if (const std::optional<QyroStatus>& status = workspace_->status()) {
        auto* card = new SettingsCardSection(tr("BALANCE"));
        card->setObjectName(QStringLiteral("balanceCard"));
        auto* balanceRow = new QWidget();
        auto* balanceLayout = hbox(balanceRow, 6);
        // Grouped by the user's locale: 12500 reads 12,500 in American English.
        auto* value = new ThemedLabel(QLocale().toString(status->balance), FontRole::title);
        value->setObjectName(QStringLiteral("balanceValue"));
        // Number and caption differ in size; aligning both to the bottom keeps them from floating
        // apart.
        balanceLayout->addWidget(value, 0, Qt::AlignBottom);
        balanceLayout->addWidget(caption(pointsAvailableText(status->balance)), 0, Qt::AlignBottom);
        balanceLayout->addStretch(1);
        balanceLayout->addWidget(makeRefresher());
        card->addWidget(new SettingsCardRow(balanceRow));
        card->addDivider();
        card->addWidget(new SettingsCardRow(new SettingsMetricRow(tr("Model"), status->model)));
        card->addDivider();
        card->addWidget(new SettingsCardRow(
            new SettingsMetricRow(tr("Input / 1K tokens"), pricePoints(status->inputPointsPer1K))));
        card->addDivider();
        card->addWidget(new SettingsCardRow(
            new SettingsMetricRow(tr("Output / 1K tokens"), pricePoints(status->outputPointsPer1K))));
        card->addDivider();
        auto* note = caption(tr("Velmora selects the model. Your balance is shared across devices."));
        note->setWrapping();
        card->addWidget(new SettingsCardRow(note));
        stack->addWidget(card);
    } else {
        // No status is known yet, or none could be had. The section has an empty body and carries
        // the refresher in its header, so the user can still ask for it.
        auto* section =
            new SettingsSection(tr("BALANCE"), SettingsCardTone::standard, makeRefresher(), new QWidget());
        section->setObjectName(QStringLiteral("balanceHeader"));
        stack->addWidget(section);
    }

    // EXCLUDED APPS.
    auto* add = homeparts::smallButton(tr("Add"), SettingsSmallButtonKind::text, QStringLiteral("plus"),
                                       [this] { chooseExcludedApp(); });
    add->setObjectName(QStringLiteral("addExcludedApp"));
    add->setAccessibleName(tr("Add App"));
    // Without a source of applications there is nothing to choose from, so the button is disabled.
    // Apps already excluded can still be removed below.
    add->setEnabled(static_cast<bool>(env_.applications));
    const QStringList apps = excludedApps();
    // Named as the chooser names them; one not installed or running shows by its identifier.
    const std::vector<ApplicationChoice> choices =
        apps.isEmpty() || !env_.applications ? std::vector<ApplicationChoice>() : env_.applications();
    QWidget* excluded = nullptr;
    if (apps.isEmpty()) {
        auto* empty = caption(tr("All apps show the selection menu."));
        empty->setContentsMargins(0, 3, 0, 3);
        empty->setObjectName(QStringLiteral("noExcludedApps"));
        excluded = empty;
    } else {
        auto* card = new SettingsCard();
        card->setObjectName(QStringLiteral("excludedApps"));
        bool first = true;
        for (const QString& id : apps) {
            if (!first) card->addWidget(new HairlineDivider());
            first = false;
            auto* row = new QWidget();
            auto* rowLayout = hbox(row, 4);
            rowLayout->setContentsMargins(14, 6, 14, 6);
            auto* name = new ThemedLabel(applicationChoiceFor(choices, id).name, FontRole::body);
            name->setElidedSingleLine();
            rowLayout->addWidget(name, 1);
            // The callback keeps its own copy of the identifier, as the local list is gone after
            // the build.
            auto* remove =
                new homeparts::SymbolButton(QStringLiteral("minus.circle"), tr("Remove excluded app"),
                                            [this, id] { removeExcludedApp(id); });
            // The identifier makes the object name differ from row to row: an app "editor" gives
            // "removeExcluded-editor".
            remove->setObjectName(QStringLiteral("removeExcluded-") + id);
            rowLayout->addWidget(remove);
            card->addWidget(row);
        }
        excluded = card;
    }
    stack->addWidget(new SettingsSection(tr("EXCLUDED APPS"), SettingsCardTone::standard, add, excluded));
    return stack;
}

// Builds the settings beside the service page. Switches start from the current values and report
// changes through HomeView's setters.
QWidget* HomeView::buildServiceInspector() {
    auto* stack = new QWidget();
    auto* layout = vbox(stack, 14);

    auto* menu = new QWidget();
    auto* menuLayout = vbox(menu, 7);
    auto* selection = new SettingsCardSection(tr("Selection menu"));
    auto* show = new SettingsToggleRow(tr("Show beside selected text"), std::nullopt, selectionIconEnabled(),
                                       [this](bool on) { setSelectionIconEnabled(on); });
    show->setObjectName(QStringLiteral("showBesideSelection"));
    selection->addWidget(show);
    selection->addDivider();
    auto* modes = new homeparts::InsetSurface(7); // the track behind the segments
    auto* modesLayout = hbox(modes, 2);
    modesLayout->setContentsMargins(2, 2, 2, 2);
    modes->setFixedWidth(112);
    // Uses the same segment class as the provider switch, here for the way actions are displayed.
    for (const auto& [mode, text] : {std::pair{QyroActionDisplayMode::text, tr("Text")},
                                     std::pair{QyroActionDisplayMode::icon, tr("Icon")}}) {
        auto* segment = new ProviderSegment(text, actionDisplayMode() == mode);
        // Lowers the minimum of 26 set by the segment's constructor, so the smaller control can
        // shrink to fit its row.
        segment->setMinimumHeight(20);
        segment->setObjectName(mode == QyroActionDisplayMode::text ? QStringLiteral("displayText")
                                                                   : QStringLiteral("displayIcon"));
        // Copied for the callback for the same reason as the provider mode above.
        const QyroActionDisplayMode chosen = mode;
        connect(segment, &QAbstractButton::clicked, this, [this, chosen] { setActionDisplayMode(chosen); });
        modesLayout->addWidget(segment, 1);
    }
    selection->addWidget(new SettingsLabeledControlRow(tr("Action display"), std::nullopt, modes));
    menuLayout->addWidget(selection);
    auto* menuNote = caption(tr("Selection is read through Accessibility or the primary selection, without "
                                "copying or clipboard history."));
    menuNote->setWrapping();
    menuLayout->addWidget(menuNote);
    layout->addWidget(menu);

    auto* browser = new SettingsCardSection(tr("Browser access"));
    // Where browsers cannot be scripted, the row stays visible but switched off, with the reason.
    // Both variants have the same object name, so it can be found either way.
    if (env_.browserScriptingSupported) {
        auto* toggle =
            new SettingsToggleRow(tr("Read browser selection"), std::nullopt, browserSelectionEnabled(),
                                  [this](bool on) { setBrowserSelectionEnabled(on); });
        toggle->setObjectName(QStringLiteral("readBrowserSelection"));
        browser->addWidget(toggle);
    } else {
        auto* toggle = unavailableToggle(tr("Read browser selection"),
                                         tr("Browsers on Linux can't be scripted to read their selection."));
        toggle->setObjectName(QStringLiteral("readBrowserSelection"));
        browser->addWidget(toggle);
    }
    layout->addWidget(browser);

    auto* transfer = new SettingsCardSection(tr("TEXT TRANSFER"));
    transfer->setObjectName(QStringLiteral("textTransfer"));
    auto* consentRow = new QWidget();
    auto* consentLayout = hbox(consentRow, 8);
    // Read once, so label, symbol and button describe the same state. Giving or withdrawing
    // consent shows after the next build.
    const bool consent = hasConsent();
    // Missing consent is shown in a neutral tone without a symbol, as a choice still open and not
    // as an error.
    auto* status = new SettingsStatusLabel(
        consent ? tr("Granted") : tr("Not granted"),
        consent ? SettingsStatusTone::ready : SettingsStatusTone::neutral,
        consent ? std::optional<QString>(QStringLiteral("checkmark.circle.fill")) : std::nullopt);
    status->setObjectName(QStringLiteral("consentStatus"));
    status->setAccessibleName(consent ? tr("Granted") : tr("Not granted"));
    consentLayout->addWidget(status);
    consentLayout->addStretch(1);
    // Exactly one of the two buttons exists, the one that reverses the current state. Allowing is
    // styled as the primary action, withdrawing as a secondary one.
    SettingsSmallButton* consentButton =
        consent ? homeparts::smallButton(tr("Withdraw Consent"), SettingsSmallButtonKind::secondary,
                                         QString(), [this] { withdrawConsent(); })
                : homeparts::smallButton(tr("Allow Text Transfer"), SettingsSmallButtonKind::primary,
                                         QString(), [this] { allowTextTransfer(); });
    consentButton->setObjectName(consent ? QStringLiteral("withdrawConsent")
                                         : QStringLiteral("allowTextTransfer"));
    consentLayout->addWidget(consentButton);
    transfer->addWidget(new SettingsCardRow(consentRow));
    transfer->addDivider();
    auto* destination = new QWidget();
    auto* destinationLayout = vbox(destination, 4);
    destinationLayout->addWidget(caption(tr("Sent to")));
    // Names the receiver for the provider chosen now, so that the user sees where text would go
    // before allowing the transfer.
    auto* where = new ThemedLabel(provider_->mode() == QyroProviderMode::ownAPI
                                      ? tr("Your configured endpoint")
                                      : tr("Velmora AI and its model provider"),
                                  FontRole::rowTitle);
    where->setWrapping();
    destinationLayout->addWidget(where);
    transfer->addWidget(new SettingsCardRow(destination));
    layout->addWidget(transfer);

    auto* note = caption(tr("Text is sent only when you run an action."));
    note->setWrapping();
    layout->addWidget(note);
    return stack;
}

} // namespace velmora
