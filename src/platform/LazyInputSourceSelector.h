#pragma once

#include "platform/InputSourceSelector.h"

#include <functional>
#include <memory>
#include <mutex>

namespace velmora {

// Stands for the selector `make` finds, and finds it at its first use or when resolve() is called:
// finding it asks the session bus and the display which services run, and a start need not wait for
// that. An observer given before is handed on when the selector is found.
class LazyInputSourceSelector final : public InputSourceSelector {
public:
    using Factory = std::function<std::unique_ptr<InputSourceSelector>()>;
    explicit LazyInputSourceSelector(Factory make) : make_(std::move(make)) {}

    std::vector<InputSourceInfo> keyboardInputSources() override { return resolve().keyboardInputSources(); }
    int select(const QString& id) override { return resolve().select(id); }
    std::optional<QString> currentSourceID() override { return resolve().currentSourceID(); }
    std::optional<QString> selectionUnavailableReason() const override {
        return resolve().selectionUnavailableReason();
    }
    std::optional<QString> sourcesUnavailableReason() const override {
        return resolve().sourcesUnavailableReason();
    }
    void observeSourcesChanged(std::function<void()> observer) override {
        const std::lock_guard lock(observerMutex_);
        if (real_) {
            real_->observeSourcesChanged(std::move(observer));
            return;
        }
        observer_ = std::move(observer);
    }
    QString backendName() const override { return resolve().backendName(); }

    InputSourceSelector& resolve() const {
        std::call_once(made_, [this] {
            auto real = make_();
            const std::lock_guard lock(observerMutex_);
            if (observer_) real->observeSourcesChanged(std::move(observer_));
            real_ = std::move(real);
            make_ = nullptr;
        });
        return *real_;
    }

private:
    mutable Factory make_;
    mutable std::once_flag made_;
    mutable std::mutex observerMutex_;
    mutable std::function<void()> observer_;
    mutable std::unique_ptr<InputSourceSelector> real_;
};

// Finds the selector's service now, when it is one that waits for its first use.
inline void resolveInputSourceSelector(InputSourceSelector& selector) {
    if (auto* lazy = dynamic_cast<LazyInputSourceSelector*>(&selector)) lazy->resolve();
}

} // namespace velmora
