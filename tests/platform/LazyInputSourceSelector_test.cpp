#include "platform/LazyInputSourceSelector.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

struct CountingSelector final : InputSourceSelector {
    ~CountingSelector() override {
        if (destroyed) ++*destroyed;
    }
    int* destroyed = nullptr;
    std::function<void()> observer;
    QString selected;
    std::vector<InputSourceInfo> keyboardInputSources() override {
        return {{"xkb:de", keyboardLayoutType, "German", "xkb", true, true}};
    }
    int select(const QString& id) override {
        selected = id;
        return 0;
    }
    std::optional<QString> currentSourceID() override { return selected; }
    std::optional<QString> selectionUnavailableReason() const override { return QStringLiteral("none"); }
    void observeSourcesChanged(std::function<void()> o) override {
        observer = std::move(o);
        if (observer && callsAtOnce) observer();
    }
    bool callsAtOnce = false; // tells its observer as soon as it has one
    QString backendName() const override { return QStringLiteral("counting"); }
};

struct Made {
    int count = 0;
    int destroyed = 0;
    bool callsAtOnce = false;
    CountingSelector* last = nullptr;
    LazyInputSourceSelector::Factory factory() {
        return [this] {
            ++count;
            auto made = std::make_unique<CountingSelector>();
            made->destroyed = &destroyed;
            made->callsAtOnce = callsAtOnce;
            last = made.get();
            return made;
        };
    }
};

} // namespace

// Nothing is asked of the desktop before the first use; then one selector serves every call.
TEST(LazyInputSourceSelector, FindsItsSelectorOnceAtTheFirstUse) {
    Made made;
    LazyInputSourceSelector lazy(made.factory());
    int notices = 0;
    lazy.observeSourcesChanged([&] { ++notices; }); // kept until the selector is found
    EXPECT_EQ(made.count, 0);

    EXPECT_EQ(lazy.backendName(), "counting");
    EXPECT_EQ(lazy.select(QStringLiteral("xkb:de")), 0);
    EXPECT_EQ(lazy.currentSourceID(), QStringLiteral("xkb:de"));
    EXPECT_EQ(lazy.keyboardInputSources().size(), 1u);
    EXPECT_EQ(lazy.selectionUnavailableReason(), QStringLiteral("none"));
    EXPECT_EQ(made.count, 1);

    ASSERT_TRUE(made.last->observer);
    made.last->observer();
    EXPECT_EQ(notices, 1);
    // A later observer replaces the first, as on the selector itself.
    int later = 0;
    lazy.observeSourcesChanged([&] { ++later; });
    made.last->observer();
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(later, 1);
}

TEST(LazyInputSourceSelector, IsFoundWhenAskedAndOtherSelectorsAreLeftAlone) {
    Made made;
    LazyInputSourceSelector lazy(made.factory());
    resolveInputSourceSelector(lazy);
    resolveInputSourceSelector(lazy);
    EXPECT_EQ(made.count, 1);
    CountingSelector plain;
    resolveInputSourceSelector(plain); // nothing to find
    EXPECT_FALSE(plain.observer);
}

// After the service's connection went, the selector is found again at the next use, the observer handed
// to the new one; the old one is let go.
TEST(LazyInputSourceSelector, FindsItsSelectorAgainAtTheNextUseAfterBeingToldTo) {
    Made made;
    LazyInputSourceSelector lazy(made.factory());
    int notices = 0;
    lazy.observeSourcesChanged([&] { ++notices; });
    EXPECT_EQ(lazy.select(QStringLiteral("xkb:de")), 0);

    lazy.findAgain();
    EXPECT_EQ(made.destroyed, 1) << "the old selector was kept";
    lazy.findAgain(); // nothing found yet: nothing to let go
    EXPECT_EQ(made.count, 1) << "found again before a use";

    EXPECT_EQ(lazy.currentSourceID(), QString()) << "the call reached the old selector's state";
    EXPECT_EQ(made.count, 2);
    ASSERT_TRUE(made.last->observer);
    made.last->observer();
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(lazy.keyboardInputSources().size(), 1u);
    EXPECT_EQ(made.count, 2);
    EXPECT_EQ(made.destroyed, 1);
}

// A selector that tells its observer at once, while it is handed over: the observer reads the sources
// again through the stand-in, on the same thread, and gets them.
TEST(LazyInputSourceSelector, AnObserverToldWhileItIsHandedOverReadsThroughIt) {
    Made made;
    made.callsAtOnce = true;
    LazyInputSourceSelector lazy(made.factory());
    std::size_t read = 0;
    lazy.observeSourcesChanged([&] { read = lazy.keyboardInputSources().size(); });
    EXPECT_EQ(lazy.backendName(), "counting");
    EXPECT_EQ(read, 1u);
    read = 0;
    lazy.observeSourcesChanged([&] { read = lazy.keyboardInputSources().size(); });
    EXPECT_EQ(read, 1u);
    EXPECT_EQ(made.count, 1);
}
