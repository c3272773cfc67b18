#pragma once

#include "platform/InputSourceSelector.h"

#include <functional>
#include <memory>
#include <mutex>

namespace velmora {

// Stands for the selector `make` finds, and finds it at its first use or when resolve() is called:
// finding it asks the session bus and the display which services run, and a start need not wait for
// that. An observer given before is handed on when the selector is found. findAgain() lets the found one
// go (its service's connection may be gone for good) and finds one again at the next use.
class LazyInputSourceSelector final : public InputSourceSelector {
public:
    using Factory = std::function<std::unique_ptr<InputSourceSelector>()>;
    explicit LazyInputSourceSelector(Factory make) : make_(std::move(make)) {}

    std::vector<InputSourceInfo> keyboardInputSources() override { return found()->keyboardInputSources(); }
    int select(const QString& id) override { return found()->select(id); }
    std::optional<QString> currentSourceID() override { return found()->currentSourceID(); }
    std::optional<QString> selectionUnavailableReason() const override {
        return found()->selectionUnavailableReason();
    }
    std::optional<QString> sourcesUnavailableReason() const override {
        return found()->sourcesUnavailableReason();
    }
    void observeSourcesChanged(std::function<void()> observer) override {
        const std::lock_guard lock(mutex_);
        observer_ = std::move(observer);
        if (real_) real_->observeSourcesChanged(observer_);
    }
    QString backendName() const override { return found()->backendName(); }

    InputSourceSelector& resolve() const { return *found(); }

    void findAgain() {
        std::shared_ptr<InputSourceSelector> old;
        const std::lock_guard lock(mutex_);
        old = std::move(real_);
        if (old) old->observeSourcesChanged({});
    }

private:
    // Held by each call, so that one running while the selector is found again ends on the old one.
    std::shared_ptr<InputSourceSelector> found() const {
        const std::lock_guard lock(mutex_);
        if (!real_) {
            real_ = make_();
            if (observer_) real_->observeSourcesChanged(observer_);
        }
        return real_;
    }

    Factory make_;
    // Recursive: a selector may call its observer while it is handed over, and the observer reads the
    // sources again through this one.
    mutable std::recursive_mutex mutex_;
    std::function<void()> observer_;
    mutable std::shared_ptr<InputSourceSelector> real_;
};

// Finds the selector's service now, when it is one that waits for its first use.
inline void resolveInputSourceSelector(InputSourceSelector& selector) {
    if (auto* lazy = dynamic_cast<LazyInputSourceSelector*>(&selector)) lazy->resolve();
}

} // namespace velmora
