/*
 * Exercises the service that follows the browser in front and publishes the host of its page, and
 * the reader that searches an accessibility tree for the page's address. A notification starts a
 * debounce on the scheduler, the read then goes to one queue, and its result comes back through a
 * second one. All three are run by hand, so a test can stop between any two steps and detach,
 * switch browsers or send more notifications there. A simulated accessibility tree supplies the
 * pages and counts how often it is read.
 */
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "input_sources/BrowserContextService.h"
#include "platform/sim/SimBrowserAccessibility.h"

#include "support/LogWatch.h"

#include <deque>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

using Phase = BrowserContextState::Phase;

// Work handed to a queue, run when the test says.
struct ManualQueue {
    std::deque<std::function<void()>> work;
    // The returned function holds a pointer to this queue, so the queue must outlive whoever was
    // given the executor.
    BrowserContextService::Executor executor() {
        return [this](std::function<void()> job) { work.push_back(std::move(job)); };
    }
    // Also runs jobs that are queued by the jobs it runs. Each one is moved out and removed before
    // the call, so the queue is in order when the job adds to it.
    void runAll() {
        while (!work.empty()) {
            auto job = std::move(work.front());
            work.pop_front();
            job();
        }
    }
};

class BrowserContextTest : public ::testing::Test {
protected:
    SimBrowserAccessibility accessibility;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    // Separate queues for reading and for delivering the result, so a finished read can be held
    // back until the state has changed.
    ManualQueue readQueue, mainQueue;
    BrowserURLReader chromium{BrowserFamily::Chromium};
    BrowserURLReader firefox{BrowserFamily::Firefox};
    // Declared after everything it is given references to, so those are built before it and
    // destroyed after it.
    BrowserContextService service{BrowserContextService::Dependencies{
        accessibility, scheduler, readQueue.executor(), mainQueue.executor(),
        [this](const QString& id) -> BrowserURLReader* {
            // An id without a known family yields no reader, and the service then stays detached.
            const auto family = KnownBrowsers::familyOf(id);
            if (!family) return nullptr;
            return *family == BrowserFamily::Chromium ? &chromium : &firefox;
        }}};
    // Each state the service announced, in order. Tests compare its size to show that nothing was
    // published.
    std::vector<BrowserContextState> published;

    void SetUp() override {
        QObject::connect(&service, &BrowserContextService::stateChanged,
                         [this](const BrowserContextState& state) { published.push_back(state); });
        showPage(100, "https://www.example.com/a");
    }

    // Process `pid` has a window with a document at `url` three levels down.
    void showPage(std::int64_t pid, const std::optional<QString>& url, const QString& window = "win") {
        // Held until the whole tree is in place, so a reader never meets half of it. Calling this
        // again for the same pid and window rewrites the same paths: "100/win" leads to "100/pane"
        // and on to "100/doc".
        auto lock = accessibility.lock();
        const QString prefix = QString::number(pid) + "/";
        accessibility.focusedWindows[pid] = AccessibleElement{"app", prefix + window};
        accessibility.nodes[prefix + window] = {std::nullopt,
                                                {{"app", prefix + "toolbar"}, {"app", prefix + "pane"}}};
        accessibility.nodes[prefix + "toolbar"] = {};
        accessibility.nodes[prefix + "pane"] = {std::nullopt, {{"app", prefix + "doc"}}};
        accessibility.nodes[prefix + "doc"] = {url, {}};
    }

    // Debounce elapses, the read runs, its result comes back.
    void settle(double seconds = BrowserContextService::readDebounce) {
        scheduler.advance(seconds);
        readQueue.runAll();
        mainQueue.runAll();
    }
};

TEST_F(BrowserContextTest, AttachReadsAfterTheDebounceAndPublishesTheHost) {
    LogWatch log;
    service.attach("firefox", 100);
    // The state changes at once, while the read waits for the debounce; hence the empty queue on
    // the next line.
    EXPECT_EQ(service.state(), (BrowserContextState{Phase::Attaching, "firefox", 100, std::nullopt}));
    EXPECT_TRUE(readQueue.work.empty());
    settle();
    EXPECT_EQ(service.state(),
              (BrowserContextState{Phase::Ready, "firefox", 100,
                                   BrowserContext{"firefox", "https://www.example.com/a", "example.com"}}));
    EXPECT_EQ(log.matching("browser-context: attach bundle=firefox pid=100").size(), 1);
    const auto commit = log.matching("commit host=example.com reason=attach");
    ASSERT_EQ(commit.size(), 1);
    EXPECT_TRUE(commit.first().contains("[DEBUG]"));
}

TEST_F(BrowserContextTest, ATabSwitchInTheWindowIsFollowedThoughTheOldTabsDocumentStays) {
    // Firefox: each tab's document under a frame of its own, all in the window's tree; the first tab
    // shown and read (and kept for the window).
    const auto showTab = [&](int tab, bool documentLags) {
        auto lock = accessibility.lock();
        accessibility.nodes["100/pane"] = {std::nullopt, {{"app", "100/tab1"}, {"app", "100/tab2"}}};
        accessibility.nodes["100/tab1"] = {std::nullopt, {{"app", "100/doc"}}, std::nullopt, tab == 1};
        accessibility.nodes["100/tab2"] = {std::nullopt, {{"app", "100/doc2"}}, std::nullopt, tab == 2};
        // The tab's frame is marked at once; its document keeps "showing" a moment longer.
        accessibility.nodes["100/doc"] = {
            "https://www.example.com/a", {}, std::nullopt, tab == 1 || documentLags};
        accessibility.nodes["100/doc2"] = {
            "https://second.example/", {}, std::nullopt, tab == 2 || documentLags};
    };
    // This first read leaves 100/doc as the element kept for the window, which is what the later
    // switches have to get past.
    showTab(1, false);
    service.attach("firefox", 100);
    settle();
    ASSERT_TRUE(service.state().context);
    EXPECT_EQ(service.state().context->host, "example.com");
    // The other tab is shown: the window's title changes and is announced.
    for (const auto& [tab, host] : std::vector<std::pair<int, QString>>{
             {2, "second.example"}, {1, "example.com"}, {2, "second.example"}}) {
        // While lagging, both documents claim to be showing and only the frames differ, so judging
        // the kept document by its own flag would give the old host. The second round, with the
        // flags settled, must give the same answer.
        for (const bool lags : {true, false}) {
            showTab(tab, lags);
            accessibility.notify(BrowserAccessibility::titleChanged);
            settle();
            ASSERT_TRUE(service.state().context);
            EXPECT_EQ(service.state().context->host, host)
                << "tab " << tab << (lags ? ", document lagging" : "");
        }
    }
}

TEST_F(BrowserContextTest, AttachingTwiceToTheSameProcessChangesNothing) {
    service.attach("firefox", 100);
    settle();
    // The token would change with a new attachment, so an equal one shows that the second call was
    // ignored.
    const auto token = service.attachToken();
    const auto count = published.size();
    service.attach("firefox", 100);
    settle();
    EXPECT_EQ(service.attachToken(), token);
    EXPECT_EQ(published.size(), count);
}

TEST_F(BrowserContextTest, AReadOfTheFirstBrowserFinishingAfterASwitchIsDropped) {
    showPage(200, "https://other.org/");
    service.attach("firefox", 100);
    scheduler.advance(0.05); // the read of the first browser is on the queue
    const auto token = service.attachToken();
    service.attach("chromium", 200);
    // Going from one browser to another moves the token on by two; a read begun under the old
    // value no longer counts.
    EXPECT_EQ(service.attachToken(), token + 2);
    readQueue.runAll();
    mainQueue.runAll();
    // The first browser's result has been delivered by now and neither its host nor a Ready state
    // was taken over.
    EXPECT_EQ(service.state().phase, Phase::Attaching);
    settle();
    ASSERT_TRUE(service.state().context);
    EXPECT_EQ(service.state().context->host, "other.org");
    // Only a Chromium browser is asked to turn its accessibility on; attaching to Firefox adds no
    // entry.
    EXPECT_EQ(accessibility.accessibilityRequests, std::vector<std::int64_t>{200}); // Chromium only
}

TEST_F(BrowserContextTest, ABurstGivesOneReadWithTheLastReason) {
    service.attach("firefox", 100);
    settle();
    showPage(100, "https://news.site.com/");
    // Created after the first page has settled, so the commit made on attaching is not counted.
    LogWatch log;
    accessibility.notify(BrowserAccessibility::focusedWindowChanged);
    scheduler.advance(0.02);
    accessibility.notify(BrowserAccessibility::titleChanged);
    scheduler.advance(0.02);
    accessibility.notify(BrowserAccessibility::windowCreated);
    // This is 0.085 s after the first notification but 0.045 s after the last one, just short of
    // the debounce, because each notification starts it afresh. The next 0.01 s carries it over.
    scheduler.advance(0.045);
    EXPECT_TRUE(readQueue.work.empty()) << "still within the debounce of the last notification";
    settle(0.01);
    EXPECT_EQ(log.matching("commit host=").size(), 1);
    EXPECT_EQ(log.matching("commit host=news.site.com reason=windowCreated").size(), 1);
}

// A read that finds no address still ends the attaching phase. The retries are meant for a read
// that has not finished, so once the state is Ready they pass without touching the tree.
TEST_F(BrowserContextTest, NoAddressGivesReadyWithoutContextAndTheRetriesStayQuiet) {
    showPage(100, std::nullopt);
    service.attach("firefox", 100);
    settle();
    EXPECT_EQ(service.state(), (BrowserContextState{Phase::Ready, "firefox", 100, std::nullopt}));
    // Any walk through the tree raises this count, so it shows whether a retry read anything.
    const int reads = accessibility.childrenReads;
    settle(3.5); // all three retries pass
    EXPECT_EQ(accessibility.childrenReads, reads);
    // A later notification still publishes a context.
    showPage(100, "https://example.com/");
    accessibility.notify(BrowserAccessibility::focusChanged);
    settle();
    ASSERT_TRUE(service.state().context);
}

TEST_F(BrowserContextTest, ASlowFirstReadIsRetriedAtFourTenths) {
    service.attach("firefox", 100);
    scheduler.advance(0.05); // the first read is queued and does not finish
    EXPECT_EQ(readQueue.work.size(), 1u);
    // The retry falls due at 0.4 s and its own debounce adds 0.05 s, which is exactly the 0.45 s
    // reached here.
    scheduler.advance(0.4); // the retry's debounced read joins it on the serial queue
    EXPECT_EQ(readQueue.work.size(), 2u);
    LogWatch log;
    readQueue.runAll();
    mainQueue.runAll();
    EXPECT_EQ(service.state().phase, Phase::Ready);
    // Both queued reads run to the end, but a host that is already current is not committed again.
    EXPECT_EQ(log.matching("commit host=").size(), 1) << "the second read finds the same host";
}

TEST_F(BrowserContextTest, SameHostPublishesNothingAnotherHostPublishesAndAnEmptyPageKeepsTheContext) {
    service.attach("firefox", 100);
    settle();
    const auto count = published.size();
    showPage(100, "https://example.com/b");
    accessibility.notify(BrowserAccessibility::titleChanged);
    settle();
    EXPECT_EQ(published.size(), count);
    showPage(100, "https://www.other.net/");
    accessibility.notify(BrowserAccessibility::titleChanged);
    settle();
    ASSERT_EQ(published.size(), count + 1);
    EXPECT_EQ(published.back().context->host, "other.net");
    // A page without a host does not clear the context; the last known host stays.
    showPage(100, "about:blank");
    accessibility.notify(BrowserAccessibility::titleChanged);
    settle();
    EXPECT_EQ(service.state().context->host, "other.net");
}

// The document found by the first read is asked again before any search. The count of child reads
// standing still shows that the tree was not walked.
TEST_F(BrowserContextTest, TheCachedElementIsTriedFirst) {
    service.attach("firefox", 100);
    settle();
    const int searches = accessibility.childrenReads;
    {
        // Only the address changes, in place, and the inner block gives the lock back before the
        // read runs.
        auto lock = accessibility.lock();
        accessibility.nodes["100/doc"].url = "https://moved.example.org/";
    }
    accessibility.notify(BrowserAccessibility::titleChanged);
    settle();
    EXPECT_EQ(accessibility.childrenReads, searches);
    EXPECT_EQ(service.state().context->host, "moved.example.org");
}

// The queued read still runs after the detach, but its result has no effect, and neither do
// retries that fall due later.
TEST_F(BrowserContextTest, DetachDropsEverythingUnderWayAndTwiceIsHarmless) {
    service.attach("firefox", 100);
    scheduler.advance(0.05);
    service.detach();
    EXPECT_FALSE(accessibility.isObserving());
    EXPECT_EQ(service.state(), BrowserContextState{});
    readQueue.runAll();
    mainQueue.runAll();
    // Long enough for the retries of the dropped attachment to have come and gone.
    settle(4);
    EXPECT_EQ(service.state(), BrowserContextState{});
    const auto count = published.size();
    const auto token = service.attachToken();
    service.detach();
    EXPECT_EQ(published.size(), count);
    EXPECT_EQ(service.attachToken(), token);
}

TEST_F(BrowserContextTest, UnknownBrowsersAndFailedObserversStayDetached) {
    LogWatch log;
    service.attach("org.gnome.TextEditor", 5);
    EXPECT_EQ(log.matching("browser-context: no reader for org.gnome.TextEditor").size(), 1);
    // With this status observing fails, so the attachment is given up: the state is Detached and
    // no read or retry is left on the scheduler.
    accessibility.observeStatus = -2;
    service.attach("firefox", 100);
    EXPECT_EQ(log.matching("browser-context: observer failed status=-2 pid=100 bundle=firefox").size(), 1);
    EXPECT_EQ(service.state().phase, Phase::Detached);
    EXPECT_TRUE(scheduler.pendingCount() == 0);
}

// The search for the address: window first, then its focused element, then depth 8, bounded in breadth.
TEST(BrowserURLReader, SearchBounds) {
    SimBrowserAccessibility accessibility;
    BrowserURLReader reader(BrowserFamily::Firefox);
    // Far enough away that the depth and breadth limits decide, not the time.
    const auto far = std::chrono::steady_clock::now() + std::chrono::hours(1);
    // A chain: level i has one child, level i+1.
    const auto chain = [&](int depthOfURL) {
        accessibility.nodes.clear();
        for (int i = 0; i < depthOfURL; ++i)
            accessibility.nodes[QString::number(i)] = {std::nullopt, {{"app", QString::number(i + 1)}}};
        accessibility.nodes[QString::number(depthOfURL)] = {"https://deep.example/", {}};
    };
    // Element 0 is the window and the address sits on element 8, eight levels below, the deepest
    // that is still searched. One level more and it is not found.
    chain(8);
    EXPECT_TRUE(reader.findURLElement(accessibility, {"app", "0"}, far));
    chain(9);
    EXPECT_FALSE(reader.findURLElement(accessibility, {"app", "0"}, far));

    // A wide element: only the first children are looked at.
    accessibility.nodes.clear();
    std::vector<AccessibleElement> wide;
    for (int i = 0; i < 1000; ++i) {
        wide.push_back({"app", "c" + QString::number(i)});
        accessibility.nodes["c" + QString::number(i)] = {};
    }
    // The address sits on the very last child, beyond the cap on children per element.
    accessibility.nodes["c999"].url = "https://late.example/";
    accessibility.nodes["root"] = {std::nullopt, wide};
    accessibility.urlReads = 0;
    EXPECT_FALSE(reader.findURLElement(accessibility, {"app", "root"}, far));
    // Being not found is not enough; the count shows that the search stopped early. The 3 is a
    // small allowance for reads beyond the capped children.
    EXPECT_LE(accessibility.urlReads, URLSearchBounds::maxChildrenPerElement + 3);

    // A deadline already passed stops the search before it starts.
    chain(3);
    EXPECT_FALSE(reader.findURLElement(accessibility, {"app", "0"}, std::chrono::steady_clock::now()));

    // The window's own address and its focused element come before the search.
    accessibility.nodes["w"] = {"HTTPS://Window.example/", {{"app", "x"}}, AccessibleElement{"app", "f"}};
    EXPECT_EQ(reader.findURLElement(accessibility, {"app", "w"}, far)->element.path, "w");
    // A file address is not accepted, so the reader moves on to the focused element.
    accessibility.nodes["w"].url = "file:///tmp/page.html";
    accessibility.nodes["f"] = {"https://focused.example/", {}};
    EXPECT_EQ(reader.findURLElement(accessibility, {"app", "w"}, far)->url, "https://focused.example/");
}

// The reader remembers the processes it has prepared: the second call for 7 adds nothing, 8 is a
// new process, and the Firefox reader makes no request for 9. An id the registry does not know
// gives a null pointer.
TEST(BrowserURLReader, ChromiumIsPreparedOncePerProcessAndTheRegistryKnowsTheFamilies) {
    SimBrowserAccessibility accessibility;
    BrowserURLReader chromium(BrowserFamily::Chromium), firefox(BrowserFamily::Firefox);
    chromium.prepareApplication(accessibility, 7);
    chromium.prepareApplication(accessibility, 7);
    chromium.prepareApplication(accessibility, 8);
    firefox.prepareApplication(accessibility, 9);
    EXPECT_EQ(accessibility.accessibilityRequests, (std::vector<std::int64_t>{7, 8}));
    EXPECT_EQ(BrowserURLReaderRegistry::reader("microsoft-edge")->family(), BrowserFamily::Chromium);
    EXPECT_EQ(BrowserURLReaderRegistry::reader("firefox")->family(), BrowserFamily::Firefox);
    EXPECT_EQ(BrowserURLReaderRegistry::reader("com.apple.Safari"), nullptr);
}

} // namespace
