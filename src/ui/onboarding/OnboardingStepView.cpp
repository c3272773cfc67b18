/*
 * Builds one onboarding step as a widget: header, text, illustration, status row and buttons. The
 * constructor reads the mouse access and the shown-step flag from the coordinator once and fixes
 * the texts and layout from them; later changes are not followed here. Buttons only call the
 * coordinator, which in turn decides whether another presentation is due, so it must outlive the
 * view. The progress dots and the status row paint themselves from the shared palette.
 */
#include "ui/onboarding/OnboardingStepView.h"

#include "ui/kit/KitBasics.h"
#include "ui/kit/KitText.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/settings/AppLogo.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace velmora {

namespace {
// Holds untranslated literals: the macro only marks them for extraction, and the constructor
// passes them to `tr`. The context in the macro has to match the class whose `tr` is used, or the
// lookup finds nothing.
struct StepTexts {
    const char* title;
    const char* message;
    OnboardingHeroMode hero;
};

StepTexts stepTexts(OnboardingPresentation presentation, bool afterPermissionSteps) {
    switch (presentation) {
    case OnboardingPresentation::stepInputMonitoring:
        return {QT_TRANSLATE_NOOP("velmora::OnboardingStepView", "Allow Reading the Mice"),
                QT_TRANSLATE_NOOP("velmora::OnboardingStepView",
                                  "Detects mouse side buttons and manages HID devices."),
                OnboardingHeroMode::inputMonitoring};
    case OnboardingPresentation::restartFallback:
        return {
            QT_TRANSLATE_NOOP("velmora::OnboardingStepView", "One more restart needed"),
            QT_TRANSLATE_NOOP("velmora::OnboardingStepView",
                              "Velmora may read the mice now, but needs a restart for it to take effect."),
            OnboardingHeroMode::restart};
    case OnboardingPresentation::welcomeBack:
        // Nobody is welcomed back on the first launch of a machine whose access was granted before.
        return {afterPermissionSteps ? QT_TRANSLATE_NOOP("velmora::OnboardingStepView", "Welcome back")
                                     : QT_TRANSLATE_NOOP("velmora::OnboardingStepView", "Welcome to Velmora"),
                QT_TRANSLATE_NOOP("velmora::OnboardingStepView", "Velmora is ready to go."),
                OnboardingHeroMode::success};
    // Takes the accessibility step and also `none`, so every value yields a complete set of texts.
    default:
        return {QT_TRANSLATE_NOOP("velmora::OnboardingStepView", "Allow Sending Keys and Scrolls"),
                QT_TRANSLATE_NOOP(
                    "velmora::OnboardingStepView",
                    "Powers mouse gestures, smooth scrolling, pointer speed, and per-website input rules."),
                OnboardingHeroMode::accessibility};
    }
}

// Starts from the label's own font, so only size and weight differ from the body role. The label
// has no parent yet; the caller has to put it into a layout that gives it one.
ThemedLabel* stepLabel(const QString& text, int pixelSize, QFont::Weight weight, ColorRef color) {
    auto* label = new ThemedLabel(text, FontRole::body, color);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    return label;
}
} // namespace

// A negative total becomes 0 and draws nothing. The current step is not clamped: past the end, all
// marks are done and there is no pill.
OnboardingProgressDots::OnboardingProgressDots(int currentStep, int totalSteps, QWidget* parent)
    : QWidget(parent), current_(currentStep), total_(std::max(0, totalSteps)) {}

std::vector<OnboardingProgressDots::Mark> OnboardingProgressDots::marks() const {
    std::vector<Mark> result;
    // Current step 1 of 3 gives done, pill, pending.
    for (int i = 0; i < total_; ++i)
        result.push_back(i == current_ ? Mark::pill : i < current_ ? Mark::done : Mark::pending);
    return result;
}

QSize OnboardingProgressDots::sizeHint() const {
    // Must agree with the advances in `paintEvent`: a pill of 14, dots of 5 and gaps of 4. Three
    // steps need 14 + 2 * 9 = 32. The sum assumes that one mark is the pill.
    return {total_ > 0 ? 14 + (total_ - 1) * (5 + 4) : 0, 5};
}

void OnboardingProgressDots::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    double x = 0;
    // Centres the marks when the layout makes the widget taller than 5.
    const double y = (height() - 5) / 2.0;
    for (Mark mark : marks()) {
        if (mark == Mark::pill) {
            painter.setBrush(SettingsPalette::color(PaletteColor::accent));
            painter.drawRoundedRect(QRectF(x, y, 14, 5), 2.5, 2.5);
            x += 14 + 4;
            continue;
        }
        painter.setBrush(mark == Mark::done ? SettingsPalette::color(PaletteColor::accent)
                                            : SettingsPalette::system(SystemColor::separator));
        painter.drawEllipse(QRectF(x, y, 5, 5));
        x += 5 + 4;
    }
}

OnboardingStatusRow::OnboardingStatusRow(Kind kind, const QString& text, QWidget* parent)
    : QWidget(parent), kind_(kind), text_(text) {
    setMinimumHeight(28);
    setAccessibleName(text); // drawn, not a label: a screen reader reads it from here
}

void OnboardingStatusRow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events can come repeatedly, and the endless loop does not stop by itself; testing
    // `pulse_` prevents a second animation. Reduced motion is read here only, so a later change
    // does not stop a running pulse.
    if (kind_ != Kind::waiting || pulse_ || SettingsTheme::shared().reduceMotion()) return;
    auto* pulse = new QVariantAnimation(this);
    pulse->setStartValue(0.0);
    // The middle key makes the value go up and back in one loop. The easing curve is symmetric, so
    // the peak still falls at half the duration.
    pulse->setKeyValueAt(0.5, 1.0);
    pulse->setEndValue(0.0);
    pulse->setDuration(1400); // 0.7 s each way
    pulse->setEasingCurve(QEasingCurve::InOutQuad);
    pulse->setLoopCount(-1);
    connect(pulse, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        phase_ = value.toDouble();
        update();
    });
    pulse_ = pulse;
    // The animation deletes itself if stopped; `pulse_` is a `QPointer` and then reads as null, so
    // a later show can start a new one.
    pulse->start(QAbstractAnimation::DeleteWhenStopped);
}

void OnboardingStatusRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = SettingsPalette::system(kind_ == Kind::granted   ? SystemColor::green
                                                  : kind_ == Kind::warning ? SystemColor::orange
                                                                           : SystemColor::secondaryLabel);
    // At phase 1 the dot has opacity 0.35 and radius 3 * 0.65 = 1.95. Rows that do not pulse stay
    // at phase 0, the full dot.
    const double opacity = 1.0 - 0.65 * phase_;
    const double scale = 1.0 - 0.35 * phase_;
    const QPointF centre(3, height() / 2.0);
    painter.setPen(Qt::NoPen);
    QColor dot = colour;
    dot.setAlphaF(static_cast<float>(opacity));
    painter.setBrush(dot);
    painter.drawEllipse(centre, 3 * scale, 3 * scale);
    QFont font = this->font();
    font.setPixelSize(11);
    font.setWeight(QFont::Medium);
    painter.setFont(font);
    // The text takes the unfaded colour, so it stays readable while the dot fades.
    painter.setPen(colour);
    painter.drawText(QRectF(12, 0, width() - 12, height()), Qt::AlignVCenter | Qt::AlignLeft, text_);
}

// Zero-based, as the dots expect. The restart and welcome steps share the third place, since
// either can follow the two permission steps.
int OnboardingStepView::stepIndex(OnboardingPresentation presentation) {
    switch (presentation) {
    case OnboardingPresentation::stepAccessibility:
        return 0;
    case OnboardingPresentation::stepInputMonitoring:
        return 1;
    default:
        return 2;
    }
}

OnboardingStepView::OnboardingStepView(OnboardingPresentation presentation,
                                       OnboardingCoordinator& coordinator, Scheduler& scheduler,
                                       QWidget* parent)
    : QWidget(parent), presentation_(presentation), step_(stepIndex(presentation)) {
    // The last step is a step of three only after the first two were shown.
    const bool counted =
        presentation != OnboardingPresentation::welcomeBack || coordinator.hasShownPermissionStep();
    const StepTexts texts = stepTexts(presentation, coordinator.hasShownPermissionStep());
    title_ = tr(texts.title);
    // Whether the mice are read here; if not, what is missing and the step that gives it.
    const PermissionStatus mice = coordinator.mouseAccess();
    // The coordinator chooses the welcome step without asking `mouseAccess`, so it can appear
    // while the mice are still not read. Message, accessible name and status then have to say so.
    const bool limited = presentation == OnboardingPresentation::welcomeBack && !mice.granted;
    setAccessibleName(tr("Velmora Setup"));
    // Lets the view take keyboard focus itself, which `keyPressEvent` needs to receive Return.
    setFocusPolicy(Qt::StrongFocus);
    auto* shell = new QVBoxLayout(this);
    shell->setContentsMargins(0, 0, 0, 0);
    shell->setSpacing(0);

    auto* header = new QHBoxLayout();
    header->setContentsMargins(22, 12, 22, 12);
    header->setSpacing(10);
    header->addWidget(new AppLogo(30));
    // The index is zero-based, so the third step reads "Step 3 of 3". An uncounted welcome step
    // shows the plain setup title and no dots.
    auto* counter = stepLabel(counted ? tr("Step %1 of 3").arg(step_ + 1) : tr("Velmora Setup"), 12,
                              QFont::Medium, SystemColor::secondaryLabel);
    counter->setObjectName(QStringLiteral("stepCounter"));
    header->addWidget(counter);
    header->addStretch(1);
    if (counted) header->addWidget(new OnboardingProgressDots(step_, totalSteps));
    shell->addLayout(header);
    shell->addWidget(new HairlineDivider());

    auto* bodyArea = new QWidget();
    auto* body = new QVBoxLayout(bodyArea);
    body->setContentsMargins(32, 20, 32, 20);
    body->setSpacing(14);
    // 496 for the content plus the 32 margin on both sides.
    bodyArea->setMaximumWidth(496 + 64);
    auto* textBlock = new QVBoxLayout();
    textBlock->setSpacing(5);
    auto* titleLabel = stepLabel(title_, 20, QFont::DemiBold, SystemColor::label);
    titleLabel->setWrapping();
    titleLabel->setObjectName(QStringLiteral("stepTitle"));
    auto* messageLabel = stepLabel(
        limited ? tr("Velmora runs with limited access until the step below is done.") : tr(texts.message),
        12, QFont::Normal, SystemColor::secondaryLabel);
    messageLabel->setWrapping();
    textBlock->addWidget(titleLabel);
    textBlock->addWidget(messageLabel);
    // Shown on every step, not just the limited one. `missing` arrives as finished text from the
    // host, so it does not go through `tr`.
    auto* roadLabel = stepLabel(mice.granted ? tr("Velmora reads your mice directly.") : mice.missing, 11,
                                QFont::Normal, SystemColor::secondaryLabel);
    roadLabel->setWrapping();
    roadLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    roadLabel->setObjectName(QStringLiteral("inputRoad"));
    textBlock->addWidget(roadLabel);
    auto* textHolder = new QWidget();
    textHolder->setLayout(textBlock);
    textBlock->setContentsMargins(0, 0, 0, 0);
    // Reserves a minimum, so short texts do not pull the illustration upwards.
    textHolder->setMinimumHeight(52);
    body->addWidget(textHolder);
    hero_ = new HeroSettingsPreview(texts.hero, scheduler);
    hero_->setFixedHeight(128);
    if (limited) hero_->setAccessibleName(messageLabel->text()); // not "ready to go"
    body->addWidget(hero_);

    switch (presentation) {
    case OnboardingPresentation::restartFallback:
        body->addWidget(new OnboardingStatusRow(OnboardingStatusRow::Kind::warning, tr("Restart required")));
        break;
    case OnboardingPresentation::welcomeBack:
        // Granted only when the mice are read; the road's own access is not enough.
        body->addWidget(
            !limited ? new OnboardingStatusRow(OnboardingStatusRow::Kind::granted, tr("Granted"))
                     : new OnboardingStatusRow(OnboardingStatusRow::Kind::warning, tr("Limited access")));
        break;
    default:
        // Nothing here grants the access: the step above (inputRoad) is the user's to take.
        body->addWidget(new OnboardingStatusRow(OnboardingStatusRow::Kind::warning, tr("Limited access")));
        break;
    }
    body->addStretch(1);
    shell->addWidget(bodyArea, 1);
    shell->addWidget(new HairlineDivider());

    auto* footer = new QHBoxLayout();
    footer->setContentsMargins(22, 14, 22, 14);
    // Click handlers outlive this constructor, so they copy this pointer. The two helpers below
    // may capture by reference because they run only here.
    auto* c = &coordinator;
    auto addLeft = [&](const QString& text) {
        left_ = new SettingsSmallButton(text, SettingsSmallButtonKind::text);
        connect(left_, &QAbstractButton::clicked, this, [c] { c->dismiss(); });
        footer->addWidget(left_);
    };
    // The stretch pushes the button to the right edge even without a left one. The footer fills in
    // call order, so `addLeft` has to come first.
    auto addRight = [&](const QString& text, std::function<void()> action) {
        right_ = new SettingsSmallButton(text, SettingsSmallButtonKind::primary);
        right_->setObjectName(QStringLiteral("defaultAction"));
        connect(right_, &QAbstractButton::clicked, this, std::move(action));
        footer->addStretch(1);
        footer->addWidget(right_);
    };
    switch (presentation) {
    case OnboardingPresentation::stepInputMonitoring:
        addLeft(tr("Not now"));
        // If the probes answer as before, the coordinator emits nothing and this step simply
        // stays.
        addRight(tr("Check Again"), [c] { c->requestInputMonitoring(); });
        break;
    case OnboardingPresentation::restartFallback:
        addLeft(tr("Later"));
        addRight(tr("Restart Now"), [c] { c->restartApp(); });
        break;
    case OnboardingPresentation::welcomeBack:
        // No left button here: `leftButton()` stays null for this step, and callers must allow for
        // that.
        addRight(tr("Get Started"), [c] { c->getStarted(); });
        break;
    default:
        addLeft(tr("Not now"));
        addRight(tr("Check Again"), [c] { c->requestAccessibility(); });
        break;
    }
    shell->addLayout(footer);
}

void OnboardingStepView::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && right_) {
        // Goes through the same clicked connection as the mouse. The action may change the
        // presentation, so nothing of the view is used afterwards.
        right_->click();
        return;
    }
    // Other keys go to the base class, which ignores them so that a parent widget can handle them.
    QWidget::keyPressEvent(event);
}

} // namespace velmora
