/*
 * Presents what an import would change and turns the user's answer into exactly one kind of
 * callback: commit with a mode, or cancel. The constructor builds the whole dialog from the
 * preview: identities, a table per section, the skipped items and, if needed, the actions that
 * require consent. Merge and Overwrite stay disabled until that consent is given. Every way of
 * closing passes through closeEvent(), where finished_ tells a commit from a cancellation. The
 * view applies nothing itself; the commit callback receives the mode and the consent.
 */
#include "ui/mouse/MouseImportPreviewView.h"

#include "ui/kit/InspectorPanel.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/SettingsPalette.h"
#include "ui/kit/SettingsSmallButton.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QShowEvent>
#include <QStringListModel>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

namespace {

// The secondary colour is read once, when the label is made, and written to a copy of its palette.
// Wrapping is on by default; the table's cells switch it off again.
QLabel* previewLabel(const QString& text, FontRole role = FontRole::detail, bool secondary = false) {
    auto* label = new QLabel(text);
    label->setFont(SettingsFont::font(role));
    label->setWordWrap(true);
    if (secondary) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, SettingsPalette::system(SystemColor::secondaryLabel));
        label->setPalette(palette);
    }
    return label;
}

// A list of any length, laid out only where it shows: a file can name thousands of items.
QListView* previewList(const QStringList& lines, const QString& name) {
    auto* list = new QListView;
    list->setObjectName(name);
    // The list is the model's parent, so the model is deleted with it; setModel() alone does not
    // take ownership.
    list->setModel(new QStringListModel(lines, list));
    list->setFont(SettingsFont::font(FontRole::detail));
    // Lets the view measure one item and reuse its size for the rest, which matters for long
    // lists. It holds because each entry is a single elided line in the same font.
    list->setUniformItemSizes(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setFrameShape(QFrame::NoFrame);
    list->viewport()->setAutoFillBackground(false);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideRight);
    // At most 8 lines are visible and the rest scroll. With a line spacing of 14 and no frame, 3
    // lines give 3 * 14 + 2 = 44 and 20 lines give 8 * 14 + 2 = 114. The font and frame shape must
    // be set before this, since both enter the height.
    const int rows = static_cast<int>(std::min<qsizetype>(lines.size(), 8));
    list->setFixedHeight(rows * QFontMetrics(list->font()).lineSpacing() + 2 * list->frameWidth() + 2);
    return list;
}

// Picks the first name available: the profile's model, then the device name, then the stable ID. A
// device without a profile and with an empty name is thus shown by its ID.
QString previewIdentity(const MouseConfigTransfer::DeviceIdentity& identity) {
    return identity.profileModel.value_or(identity.deviceName.isEmpty() ? identity.stableID
                                                                        : identity.deviceName);
}

} // namespace

QString MouseImportPreviewView::compatibilityText(MouseConfigImporter::Compatibility compatibility) {
    using C = MouseConfigImporter::Compatibility;
    switch (compatibility) {
    case C::sameDevice:
        return tr("Same mouse");
    case C::sameProfile:
        return tr("Same model");
    case C::sameVendor:
        return tr("Same maker, another model: buttons this mouse lacks are skipped");
    case C::cross:
        return tr("Another maker's mouse: buttons this mouse lacks are skipped");
    case C::unknownTarget:
        return tr("This mouse's buttons are unknown: everything is offered");
    }
    return {};
}

MouseImportPreviewView::MouseImportPreviewView(const MouseConfigImporter::ImportPreview& preview,
                                               Commit onCommit, std::function<void()> onCancel,
                                               QWidget* parent)
    : QWidget(parent, Qt::Dialog), preview_(preview), onCommit_(std::move(onCommit)),
      onCancel_(std::move(onCancel)) {
    setObjectName(QStringLiteral("mouseImportPreview"));
    setWindowTitle(tr("Import Mouse Configuration"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, SettingsPalette::color(PaletteColor::pageBackground));
    setPalette(palette);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(10);
    layout->addWidget(previewLabel(tr("Import Mouse Configuration"), FontRole::panelTitle));
    // Both names are filled in by one arg() call, so a name that itself contains "%2" is not
    // substituted again.
    layout->addWidget(previewLabel(
        tr("From %1 to %2")
            .arg(previewIdentity(preview.sourceIdentity), previewIdentity(preview.targetIdentity)),
        FontRole::body));
    layout->addWidget(previewLabel(compatibilityText(preview.compatibility), FontRole::detail, true));

    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(4);
    const QStringList headers{tr("Section"), tr("Applies"), tr("Skipped"), tr("Meets existing")};
    // The table's cells keep one line each: a longer header or section name widens the window instead.
    auto cell = [grid](QLabel* label, int row, int column) {
        label->setWordWrap(false);
        grid->addWidget(label, row, column);
    };
    for (int column = 0; column < headers.size(); ++column)
        cell(previewLabel(headers[column], FontRole::detail, true), 0, column);
    // Row 0 holds the headers, so the sections start at 1.
    int row = 1;
    for (const QStringList& cells : tableRows()) {
        for (int column = 0; column < cells.size(); ++column)
            cell(previewLabel(cells[column]), row, column);
        ++row;
    }
    layout->addLayout(grid);

    QStringList skipped;
    // Joins the four skipped lists into one, in this order. Skipped settings are named only here,
    // as the table shows a dash for them. A reason other than a failed decode or an out-of-range
    // value is worded as a missing button.
    for (const auto* list : {&preview.globalSkipped, &preview.appOverrideSkipped, &preview.buttonSlotSkipped,
                             &preview.settingsSkipped})
        for (const auto& item : *list) {
            using Reason = MouseConfigImporter::SkippedReason;
            const QString line = item.reason == Reason::decodeFailed ? tr("%1 (invalid action)")
                                 : item.reason == Reason::outOfRange ? tr("%1 (out of range)")
                                                                     : tr("%1 (no such button)");
            skipped << QStringLiteral("• ") + line.arg(item.display);
        }
    if (!skipped.isEmpty()) {
        layout->addWidget(previewLabel(tr("Skipped"), FontRole::detail, true));
        layout->addWidget(previewList(skipped, QStringLiteral("mouseImportSkipped")));
    }
    // The checkbox exists only when there are such actions; its absence means that no consent is
    // needed.
    if (!preview.needsConfirmation.empty()) {
        QStringList runnable;
        for (const auto& line : preview.needsConfirmation)
            runnable << QStringLiteral("• ") + line;
        layout->addWidget(
            previewLabel(tr("These actions run scripts, shortcuts or programs:"), FontRole::detail));
        layout->addWidget(previewList(runnable, QStringLiteral("mouseImportRunnable")));
        confirmation_ = new QCheckBox(tr("I trust this file; allow these actions"));
        confirmation_->setFont(SettingsFont::font(FontRole::detail));
        connect(confirmation_, &QCheckBox::toggled, this, &MouseImportPreviewView::updateButtons);
        layout->addWidget(confirmation_);
    }
    layout->addStretch();
    cancel_ = new SettingsSmallButton(tr("Cancel"), SettingsSmallButtonKind::secondary);
    overwrite_ = new SettingsSmallButton(tr("Overwrite"), SettingsSmallButtonKind::destructiveText);
    merge_ = new SettingsSmallButton(tr("Merge"), SettingsSmallButtonKind::primary);
    // Cancel merely closes the window, so it takes the same path through closeEvent() as the title
    // bar's close button.
    connect(cancel_, &QAbstractButton::clicked, this, &QWidget::close);
    // The order matters. Setting finished_ first keeps closeEvent() from reporting a cancellation,
    // and the consent and callback are copied to locals before close(), so nothing is read from
    // the view afterwards. Without a checkbox, confirmed is false even though the buttons are
    // enabled. The commit callback must not be empty, unlike the cancel one.
    auto commit = [this](MouseConfigImporter::Mode mode) {
        finished_ = true;
        const bool confirmed = confirmation_ && confirmation_->isChecked();
        auto callback = onCommit_;
        close();
        callback(mode, confirmed);
    };
    connect(merge_, &QAbstractButton::clicked, this, [commit] { commit(MouseConfigImporter::Mode::merge); });
    connect(overwrite_, &QAbstractButton::clicked, this,
            [commit] { commit(MouseConfigImporter::Mode::overwrite); });
    layout->addWidget(new SettingsInspectorActions({cancel_, overwrite_, merge_}));
    // Sets the initial state: with an unticked checkbox both import buttons start disabled.
    updateButtons();
    resize(460, sizeHint().height());
}

// Yields one row per section, with four cells in the order of the constructor's headers. Counts
// are used where a section holds many items; single values show the value itself, or a dash if the
// file has none, and yes or no for a conflict. A pointer speed of 1.5 appears as 1.5 or 1,5
// depending on the locale.
std::vector<QStringList> MouseImportPreviewView::tableRows() const {
    const auto& p = preview_;
    const auto& c = p.conflicts;
    auto n = [](std::size_t value) { return QString::number(value); };
    return {
        {tr("Gestures"), n(p.globalApplicable.size()), n(p.globalSkipped.size()),
         QString::number(c.globalCount)},
        {tr("App overrides"), n(p.appOverrideApplicable.size()), n(p.appOverrideSkipped.size()),
         QString::number(c.appOverrideCount)},
        {tr("App scrolling"), n(p.appScrollApplicable.size()), QStringLiteral("0"),
         QString::number(c.appScrollCount)},
        {tr("Button slots"), n(p.buttonSlotApplicable.size()), n(p.buttonSlotSkipped.size()),
         c.buttonSlotConflict ? tr("yes") : tr("no")},
        {tr("Pointer speed"),
         p.pointerSpeed ? QLocale().toString(*p.pointerSpeed, 'f', 1) : QStringLiteral("—"),
         QStringLiteral("—"), c.pointerSpeedConflict ? tr("yes") : tr("no")},
        {tr("DPI"), p.userDPI ? QString::number(*p.userDPI) : QStringLiteral("—"), QStringLiteral("—"),
         c.userDPIConflict ? tr("yes") : tr("no")},
    };
}

void MouseImportPreviewView::updateButtons() {
    const bool allowed = !confirmation_ || confirmation_->isChecked();
    merge_->setEnabled(allowed);
    overwrite_->setEnabled(allowed);
}

void MouseImportPreviewView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window. Skipping them leaves the window where the user has moved it.
    if (!event->spontaneous()) centreOnParentWindow(this);
}

void MouseImportPreviewView::closeEvent(QCloseEvent* event) {
    // Reports a cancellation at most once, and not after a commit. The flag is set before the
    // callback runs, so a close() triggered from inside it does not call it again.
    if (!finished_ && onCancel_) {
        finished_ = true;
        onCancel_();
    }
    QWidget::closeEvent(event);
}

} // namespace velmora
