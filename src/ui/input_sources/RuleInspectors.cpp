/*
 * Builds the editors for a single application or website rule and writes their result to the
 * store. A derived constructor first fills its own fields and sourceID_, then calls assemble,
 * which adds the shared controls and opens the draft. Each edit changes a member and goes through
 * markDirty to refreshState, which asks the derived class about duplicates and whether saving is
 * possible. Nothing reaches the store before Save or Delete, and both run through commit. Closing,
 * by Cancel or after a successful commit, resets the draft flags and then calls onClose_.
 */
#include "ui/input_sources/RuleInspectors.h"

#include "core/AppLog.h"
#include "core/StoreContext.h"
#include "core_kit/Clock.h"
#include "ui/input_sources/InputSourcesGlyphs.h"
#include "ui/input_sources/InputSourcesPageServices.h"
#include "ui/input_sources/InputSourcesVocabulary.h"
#include "ui/kit/AppIconThumbnailCache.h"
#include "ui/kit/AppIconView.h"
#include "ui/kit/InspectorPanel.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/KitText.h"
#include "ui/kit/SettingsCards.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/kit/SettingsSymbol.h"
#include "ui/settings/SettingsDraftCoordinator.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace velmora {

namespace {

// Created without a parent; the layout it is added to gives it one, and with it an owner.
ThemedLabel* caption(const QString& text, ColorRef color) {
    auto* label = new ThemedLabel(text, FontRole::detail, color);
    label->setWrapping();
    return label;
}

// A symbol and a caption on one line.
QWidget* symbolLine(const QString& symbol, ThemedLabel* label, ColorRef color) {
    auto* row = new QWidget();
    auto* layout = hbox(row, 5);
    // Top alignment keeps the symbol beside the first line when the caption wraps.
    layout->addWidget(new SymbolView(symbol, 11, color), 0, Qt::AlignTop);
    layout->addWidget(label, 1);
    return row;
}

// Whether a rule other than the one edited already matches.
template <class Record, class Matches>
bool anotherRuleMatches(const std::vector<Record>& all, const std::optional<Record>& edited,
                        Matches matches) {
    for (const auto& other : all) {
        // The edited rule is in the list too and would otherwise count as its own duplicate. For a
        // new rule `edited` is empty and every record is compared.
        if (edited && other.objectID == edited->objectID) continue;
        if (matches(other)) return true;
    }
    return false;
}

// Stores the edited rule (its creation time kept) or a new one, `fill` setting what the editor holds.
template <class Record, class Fill>
void writeRuleRecord(StoreContext& context, const std::optional<Record>& edited, Fill fill) {
    // Editing starts from the copy taken when the editor opened, so fields that `fill` leaves
    // alone are written back with the values they had then.
    Record record = edited.value_or(Record{});
    // Read once, so a new record gets identical creation and update times.
    const QDateTime now = Clock::system().now();
    if (!edited) record.createdAt = now;
    fill(record);
    record.updatedAt = now;
    if (edited) {
        // A false result is taken to mean that the record has gone. The exception leaves through
        // writeRecord and is caught in commit, which rolls back and shows this text.
        if (!context.update(record))
            throw StoreError(
                QCoreApplication::translate("velmora::RuleInspectorBase", "The rule no longer exists."));
    } else {
        context.insert(record);
    }
}

} // namespace

QString initialRuleSourceID(const std::optional<QString>& stored,
                            const std::vector<SourceProperty>& sources) {
    // A stored id is kept even when its source is not installed: the picker then shows
    // "Unavailable", and saving keeps the id unless another source is chosen. A new rule starts
    // with the first source, or with an empty id if there are none, which canSave refuses.
    if (stored) return *stored;
    return sources.empty() ? QString() : sources.front().id;
}

// MARK: source picker

QString RuleInspectorSourcePicker::shownName(const std::vector<SourceProperty>& sources,
                                             const QString& sourceID) {
    for (const auto& source : sources)
        if (source.id == sourceID) return source.name;
    return tr("Unavailable");
}

RuleInspectorSourcePicker::RuleInspectorSourcePicker(const std::vector<SourceProperty>& sources,
                                                     const QString& sourceID,
                                                     std::function<void(const QString&)> onChoose,
                                                     QWidget* parent)
    : SettingsMenuField(shownName(sources, sourceID), tr("Input Source"), sources.empty(), new QMenu(),
                        parent) {
    setObjectName(QStringLiteral("sourcePicker"));
    // Id and name are copied into each entry's handler because `sources` is a reference that need
    // not outlive the constructor. The field shows the plain name, while the menu gets the text
    // from menuEntryText.
    for (const auto& source : sources)
        connect(menu()->addAction(menuEntryText(source.name)), &QAction::triggered, this,
                [this, onChoose, id = source.id, name = source.name] {
                    setText(name);
                    onChoose(id);
                });
}

// MARK: shared inspector

RuleInspectorBase::RuleInspectorBase(InputSourcesPageServices& services, SettingsDraftCoordinator& drafts,
                                     std::vector<SourceProperty> sources, std::function<void()> onClose,
                                     QWidget* parent)
    : QWidget(parent), services_(services), drafts_(drafts), sources_(std::move(sources)),
      onClose_(std::move(onClose)) {}

// Call this once, from the derived constructor's body and after its members are set. The
// refreshState at the end calls functions the derived class implements, which would not reach it
// from the base constructor.
void RuleInspectorBase::assemble(const QString& title, const QString& subtitle, QWidget* leadingFields,
                                 const QString& duplicateText, bool hasRule) {
    auto* content = new QWidget();
    auto* layout = vbox(content, 12);
    layout->addWidget(leadingFields);
    layout->addWidget(
        new SettingsFlatField(tr("Input Source"), nullptr,
                              new RuleInspectorSourcePicker(sources_, sourceID_, [this](const QString& id) {
                                  sourceID_ = id;
                                  markDirty();
                              })));
    // The reason is information only: canSave does not look at it, so rules can be prepared while
    // switching is unavailable.
    if (const auto reason = services_.switchingUnavailableReason()) {
        auto* note = symbolLine(QStringLiteral("exclamationmark.triangle.fill"),
                                caption(*reason, SystemColor::orange), SystemColor::orange);
        note->setObjectName(QStringLiteral("unavailableReason"));
        layout->addWidget(note);
    }
    // The duplicate row and the error label are built in every case and then shown or hidden by
    // refreshState, so the form need not be rebuilt as the state changes.
    duplicateLabel_ = caption(duplicateText, SystemColor::orange);
    duplicateRow_ = symbolLine(QStringLiteral("exclamationmark.triangle.fill"),
                               static_cast<ThemedLabel*>(duplicateLabel_), SystemColor::orange);
    duplicateRow_->setObjectName(QStringLiteral("duplicateWarning"));
    layout->addWidget(duplicateRow_);
    errorLabel_ = caption(QString(), SystemColor::red);
    errorLabel_->setObjectName(QStringLiteral("errorMessage"));
    layout->addWidget(errorLabel_);

    // The expanding spacer pushes Cancel and Save to the far end. An existing rule gets Delete,
    // gap, Cancel, Save; a new one starts with the gap, as there is nothing to delete.
    QList<QWidget*> buttons;
    if (hasRule) {
        deleteButton_ = new SettingsSmallButton(tr("Delete Rule"), SettingsSmallButtonKind::destructiveText);
        deleteButton_->setObjectName(QStringLiteral("deleteRuleButton"));
        connect(deleteButton_, &QAbstractButton::clicked, this, &RuleInspectorBase::deleteRule);
        buttons << deleteButton_;
    }
    auto* spacer = new QWidget();
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    buttons << spacer;
    cancelButton_ = new SettingsSmallButton(tr("Cancel"), SettingsSmallButtonKind::secondary);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    connect(cancelButton_, &QAbstractButton::clicked, this, &RuleInspectorBase::cancel);
    saveButton_ = new SettingsSmallButton(tr("Save"), SettingsSmallButtonKind::primary);
    saveButton_->setObjectName(QStringLiteral("saveButton"));
    connect(saveButton_, &QAbstractButton::clicked, this, &RuleInspectorBase::save);
    buttons << cancelButton_ << saveButton_;

    // The callback given to the panel ends the edit the same way as the Cancel button.
    vbox(this, 0)->addWidget(new InspectorPanel(
        title, subtitle, [this] { cancel(); }, new SettingsInspectorActions(buttons), content));
    // Opening the editor starts a draft without changes. Editing has to be on before the first
    // edit, because markDirty ignores the dirty flag otherwise.
    drafts_.setEditing(true);
    drafts_.setDirty(false);
    refreshState();
}

bool RuleInspectorBase::isDuplicateShown() const {
    // isHidden reports the flag set by refreshState, whereas isVisible would also be false while
    // the surrounding window is not shown.
    return duplicateRow_ && !duplicateRow_->isHidden();
}

void RuleInspectorBase::markDirty() {
    // Once cancel or commit has ended the draft, a late edit cannot mark it dirty again.
    if (drafts_.isEditing()) drafts_.setDirty(true);
    refreshState();
}

void RuleInspectorBase::refreshState() {
    // The save button is created after the duplicate row and the error label, so its presence
    // means that everything used below exists.
    if (!saveButton_) return;
    duplicateRow_->setHidden(!hasDuplicateRule());
    saveButton_->setEnabled(canSave());
    errorLabel_->setText(errorMessage_.value_or(QString()));
    errorLabel_->setHidden(!errorMessage_);
}

void RuleInspectorBase::save() {
    // Checked here as well as on the button, since save can be called without a click.
    if (!canSave()) return;
    commit([this] { writeRecord(); });
}

// Does not ask canSave, so a rule whose fields are incomplete or duplicated can still be deleted.
void RuleInspectorBase::deleteRule() {
    commit([this] { removeRecord(); });
}

// There is nothing to roll back, because edits live in members until commit. The flags are reset
// before the callback, so the owner finds no open draft, and no member is used after it.
void RuleInspectorBase::cancel() {
    drafts_.setEditing(false);
    drafts_.setDirty(false);
    if (onClose_) onClose_();
}

// One transaction: either every change of the editor is stored, or the store stays as it was and the
// editor says why.
void RuleInspectorBase::commit(const std::function<void()>& change) {
    StoreContext& context = services_.context();
    // The change and the save share one try block, so a failure in either takes the same way out.
    // Exceptions other than StoreError pass through.
    try {
        change();
        context.save();
    } catch (const StoreError& error) {
        // A failing rollback is only logged; the user still sees the first error, which explains
        // why the rule was not stored.
        try {
            context.rollback();
        } catch (const StoreError& rollbackError) {
            logError(QStringLiteral("input-source rule: rollback failed: ") +
                     rollbackError.localizedDescription());
        }
        logError(QStringLiteral("input-source rule: could not be stored: ") + error.localizedDescription());
        errorMessage_ = error.localizedDescription();
        refreshState();
        // Returns with the draft still open and the fields untouched, so the user can correct them
        // or try again.
        return;
    }
    drafts_.setEditing(false);
    drafts_.setDirty(false);
    if (onClose_) onClose_();
}

// MARK: application rule

AppRuleInspector::AppRuleInspector(InputSourcesPageServices& services, SettingsDraftCoordinator& drafts,
                                   std::optional<AppInputMapping> rule, std::vector<AppInputMapping> allRules,
                                   std::vector<SourceProperty> sources, std::function<void()> onClose,
                                   QWidget* parent)
    : RuleInspectorBase(services, drafts, std::move(sources), std::move(onClose), parent),
      rule_(std::move(rule)), allRules_(std::move(allRules)) {
    setObjectName(QStringLiteral("appRuleInspector"));
    if (rule_) {
        appName_ = rule_->name.value_or(QString());
        bundleID_ = rule_->bundleID.value_or(QString());
        // The rule stores a name and a bundle id but no path, so the path for the icon is looked
        // up among the current applications.
        entryPath_ = applicationChoiceFor(services.applications(), bundleID_).entryPath;
    }
    // Uses the member sources_, because the parameter of the same purpose was already moved into
    // the base class.
    sourceID_ = initialRuleSourceID(rule_ ? rule_->sourceID : std::nullopt, sources_);
    // The holder stays in the form for good while rebuildChooser swaps its content, so a new
    // choice does not disturb the rest of the layout.
    chooserHolder_ = new QWidget();
    vbox(chooserHolder_, 0);
    rebuildChooser();
    assemble(rule_ ? tr("Edit App Rule") : tr("New App Rule"), tr("Application \u2192 input source"),
             new SettingsFlatField(tr("Application"), nullptr, chooserHolder_),
             tr("This application already has a rule"), rule_.has_value());
}

void AppRuleInspector::rebuildChooser() {
    auto* next = new QWidget();
    auto* layout = hbox(next, 8);
    // An empty path is passed on as no path at all.
    auto* icon = new AppIconView(
        entryPath_.isEmpty() ? std::nullopt : std::optional<QString>(entryPath_), bundleID_, 16,
        new InputSourcesGlyph(QStringLiteral("plus.app"), 12, SystemColor::secondaryLabel),
        AppIconThumbnailCache::shared());
    icon->setFixedSize(16, 16);
    layout->addWidget(icon);
    layout->addWidget(new ApplicationChooserField(
                          appName_, [this] { return services_.applications(); },
                          [this](const ApplicationChoice& choice) { chooseApplication(choice); }),
                      1);
    // The call can come from the old chooser's own callback, so that widget is deleted later from
    // the event loop, not in the middle of its handler. Hiding it first takes it out of the layout
    // at once.
    if (chooser_) {
        chooser_->hide();
        chooser_->deleteLater();
    }
    chooser_ = next;
    chooserHolder_->layout()->addWidget(next);
}

void AppRuleInspector::chooseApplication(const ApplicationChoice& choice) {
    if (choice.bundleID.isEmpty()) return; // nothing to key a rule by: ignored
    // The three members are set before rebuildChooser, which reads them to build the icon and the
    // field.
    bundleID_ = choice.bundleID;
    appName_ = choice.name;
    entryPath_ = choice.entryPath;
    rebuildChooser();
    markDirty();
}

void AppRuleInspector::chooseSource(const QString& sourceID) {
    sourceID_ = sourceID;
    markDirty();
}

bool AppRuleInspector::hasDuplicateRule() const {
    // Without a chosen application there is nothing to compare, and the warning stays hidden on a
    // fresh form.
    if (bundleID_.isEmpty()) return false;
    return anotherRuleMatches(allRules_, rule_, [&](const AppInputMapping& other) {
        // Ids are compared exactly, including case, and a rule without one matches nothing. The
        // list is the one handed over when the editor opened.
        return other.bundleID && *other.bundleID == bundleID_;
    });
}

bool AppRuleInspector::canSave() const {
    // For a new rule this turns true once an application without a rule is chosen, provided that
    // at least one source exists to preselect.
    return !bundleID_.isEmpty() && !sourceID_.isEmpty() && !hasDuplicateRule();
}

// Runs inside commit, which does the saving and handles a StoreError thrown here.
void AppRuleInspector::writeRecord() {
    writeRuleRecord(services_.context(), rule_, [&](AppInputMapping& record) {
        record.name = appName_;
        record.bundleID = bundleID_;
        record.sourceID = sourceID_;
    });
}

void AppRuleInspector::removeRecord() {
    // A new rule has no record to remove; assemble also leaves out the Delete button in that case.
    if (rule_) services_.context().remove(rule_->objectID);
}

// MARK: website rule

WebRuleInspector::WebRuleInspector(InputSourcesPageServices& services, SettingsDraftCoordinator& drafts,
                                   std::optional<WebInputMapping> rule, std::vector<WebInputMapping> allRules,
                                   std::vector<SourceProperty> sources, std::function<void()> onClose,
                                   QWidget* parent)
    : RuleInspectorBase(services, drafts, std::move(sources), std::move(onClose), parent),
      rule_(std::move(rule)), allRules_(std::move(allRules)) {
    setObjectName(QStringLiteral("webRuleInspector"));
    if (rule_) domain_ = rule_->domain.value_or(QString());
    sourceID_ = initialRuleSourceID(rule_ ? rule_->sourceID : std::nullopt, sources_);

    auto* fieldBox = new QWidget();
    fieldBox->setObjectName(QStringLiteral("domainFieldBox"));
    auto* fieldLayout = hbox(fieldBox, 8);
    fieldLayout->addWidget(new InputSourcesGlyph(QStringLiteral("globe"), 12, SystemColor::secondaryLabel));
    field_ = new QLineEdit(domain_);
    field_->setObjectName(QStringLiteral("domainField"));
    field_->setAccessibleName(tr("Domain"));
    field_->setPlaceholderText(QStringLiteral("example.com"));
    field_->setFrame(false);
    field_->setFont(SettingsFont::font(FontRole::detail));
    fieldLayout->addWidget(field_, 1);
    // textEdited fires for the user's typing but not for setText, so filling the field from code
    // does not count as a change. domain_ keeps the text as typed; normalizing it here would not
    // show in the field.
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) {
        domain_ = text;
        markDirty();
    });
    auto* domainColumn = new QWidget();
    auto* domainLayout = vbox(domainColumn, 7);
    auto* framed = new SettingsCard();
    framed->addWidget(fieldBox);
    fieldBox->setContentsMargins(7, 5, 7, 5);
    domainLayout->addWidget(framed);
    domainLayout->addWidget(
        caption(tr("Protocol, path and www. are removed automatically."), SystemColor::secondaryLabel));
    QWidget* leading = new SettingsFlatField(tr("Domain"), nullptr, domainColumn);
    // The note is stacked with the field in one widget because assemble takes a single leading
    // widget. It does not prevent saving.
    if (const auto reason = services_.websiteRulesUnavailableReason()) {
        auto* both = new QWidget();
        auto* bothLayout = vbox(both, 12);
        bothLayout->addWidget(leading);
        auto* note = symbolLine(QStringLiteral("exclamationmark.triangle.fill"),
                                caption(*reason, SystemColor::orange), SystemColor::orange);
        note->setObjectName(QStringLiteral("websiteUnavailableReason"));
        bothLayout->addWidget(note);
        leading = both;
    }
    assemble(rule_ ? tr("Edit Web Rule") : tr("New Web Rule"), tr("Website \u2192 input source"), leading,
             tr("This domain already has a rule"), rule_.has_value());
}

void WebRuleInspector::chooseSource(const QString& sourceID) {
    sourceID_ = sourceID;
    markDirty();
}

bool WebRuleInspector::hasDuplicateRule() const {
    const QString normalized = normalizedWebRuleDomain(domain_);
    if (normalized.isEmpty()) return false;
    return anotherRuleMatches(allRules_, rule_, [&](const WebInputMapping& other) {
        return other.domain && *other.domain == normalized;
    });
}

bool WebRuleInspector::canSave() const {
    return !normalizedWebRuleDomain(domain_).isEmpty() && !sourceID_.isEmpty() && !hasDuplicateRule();
}

void WebRuleInspector::writeRecord() {
    writeRuleRecord(services_.context(), rule_, [&](WebInputMapping& record) {
        record.domain = normalizedWebRuleDomain(domain_);
        record.sourceID = sourceID_;
    });
}

void WebRuleInspector::removeRecord() {
    if (rule_) services_.context().remove(rule_->objectID);
}

} // namespace velmora
