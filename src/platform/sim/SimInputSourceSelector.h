/*
 * Plays the system's input source list from public fields that a test fills in and reads back.
 * Selecting records the request and, on success, updates the current source; it neither checks the
 * id against the list nor calls the change observer, which runs only through announceChange().
 */
#pragma once

#include "platform/InputSourceSelector.h"

#include <QStringList>

namespace velmora {

// Scripted sources: selecting one makes it current when selectStatus is 0.
class SimInputSourceSelector final : public InputSourceSelector {
public:
    std::vector<InputSourceInfo> keyboardInputSources() override {
        ++listCalls;
        return sources;
    }
    int select(const QString& id) override {
        // Recorded before the status is looked at, so failed selections appear as well.
        selectRequests << id;
        if (selectStatus == 0) {
            selected = id;
            current = id;
        }
        return selectStatus;
    }
    std::optional<QString> currentSourceID() override { return current; }
    QString backendName() const override { return QStringLiteral("simulated"); }
    std::optional<QString> selectionUnavailableReason() const override { return unavailableReason; }
    std::optional<QString> sourcesUnavailableReason() const override { return listingProblem; }
    void observeSourcesChanged(std::function<void()> observer) override {
        sourcesChanged = std::move(observer);
    }
    // What the desktop's change notice does.
    void announceChange() {
        // Calling an empty std::function would throw, so a notice without an observer is dropped.
        if (sourcesChanged) sourcesChanged();
    }

    std::vector<InputSourceInfo> sources;
    int selectStatus = 0;
    // Changed only by a successful select() unless a test writes it, whereas current may be preset
    // to a source nobody selected.
    QString selected;
    std::optional<QString> current;
    std::optional<QString> listingProblem;
    QStringList selectRequests;
    int listCalls = 0;
    std::optional<QString> unavailableReason;
    std::function<void()> sourcesChanged;
};

} // namespace velmora
