#pragma once

#include "assistant/QyroCancellation.h"
#include "assistant/QyroSelection.h"
#include "core_kit/SerialQueue.h"

#include <QPointF>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <vector>

namespace velmora {

class AccessibilityMessaging;

// How the selection monitor asks for the frontmost application's selection.
class QyroSelectionCapturing {
public:
    virtual ~QyroSelectionCapturing() = default;
    // `patient`: with the longer budget, for an application that answered too late for the others.
    virtual QCoro::Task<QyroSelectionCaptureResult> capture(QyroSelectionApplication application,
                                                            QPointF anchorPoint,
                                                            QyroCancellation cancellation,
                                                            bool patient = false) = 0;
};

// Captures the selected text of another application through its accessibility interface, off the
// main thread, within a budget of 0.18 s and 96 calls; never reads secure fields, refuses over-long
// selections. One capture at a time. Answers are values; nothing is thrown or logged.
class QyroSelectionService final : public QyroSelectionCapturing {
public:
    static constexpr int maxPreparedApplications = 16;

    // `uptime`: the clock of the read budget; `ownProcessID`: this program's process.
    QyroSelectionService(AccessibilityMessaging& messaging, std::function<double()> uptime,
                         qint32 ownProcessID);

    // `anchorPoint` in screen coordinates with the origin at the top-left of the primary screen.
    QCoro::Task<QyroSelectionCaptureResult> capture(QyroSelectionApplication application, QPointF anchorPoint,
                                                    QyroCancellation cancellation,
                                                    bool patient = false) override;

    const std::vector<QyroSelectionApplication>& preparedApplications() const { return prepared_; }
    static bool isChromiumFamily(const std::optional<QString>& bundleID);

private:
    struct JobResult {
        QyroSelectionCaptureResult result;
        bool prepared = false;
    };
    JobResult runCapture(const QyroSelectionApplication& application, QPointF point, bool needsPreparation,
                         bool chromium, bool patient, const std::shared_ptr<class QyroAXReadBudget>& budget);

    AccessibilityMessaging& messaging_;
    std::function<double()> uptime_;
    qint32 ownProcessID_;
    SerialQueue captureQueue_{QStringLiteral("com.harbex.Velmora.qyro-selection")};
    bool captureInFlight_ = false;
    std::vector<QyroSelectionApplication> prepared_;
};

} // namespace velmora
