/*
 * Runs the selection capture against a simulated accessibility tree and checks which text comes
 * back, or which failure. A test arranges the tree, focuses an element or puts one under the
 * pointer, then awaits a capture, whose result is a snapshot or a failure. The fixture's clock and
 * request hook stand in for slow applications, so time limits are tested without real waiting. The
 * hook also holds a job at a chosen read, which fixes the order of events between the job and the
 * main thread. Later tests drive the read budget, the caching access layer and the simulated
 * primary selection directly, without the service.
 */
#include "AssistantTestSupport.h"
#include "assistant/QyroAXReadBudget.h"
#include "assistant/QyroAccessibilitySelectionAccess.h"
#include "assistant/QyroSelectionResolver.h"
#include "assistant/QyroSelectionService.h"
#include "platform/sim/SimAccessibility.h"
#include "platform/sim/SimPrimarySelection.h"

#include <atomic>
#include <semaphore>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// The process whose tree is read. It must differ from ownPid, since a capture aimed at the
// service's own process is refused as unavailable.
constexpr qint32 pid = 4242;
constexpr qint32 ownPid = 77;

// A text editor's tree: app > window > scroll area > text area, and a list beside it.
struct SelectionFixture : ::testing::Test {
    SimAccessibility ax;
    // Time in seconds, moved only by the tests. It is atomic because the service may read it, and
    // a request hook may advance it, off the main thread.
    std::atomic<double> now{100.0};
    // Declared after ax and now because it holds on to both: members are built in this order and
    // destroyed in reverse, so the service goes first.
    QyroSelectionService service{ax, [this] { return now.load(); }, ownPid};
    AccessibilityElement app = ax.applicationElement(pid);
    AccessibilityElement window, scroll, textArea, list;
    const QyroSelectionApplication editor{pid, QStringLiteral("org.example.Editor"), std::nullopt};

    // Builds the plain tree with a focused window but no focused element and nothing under the
    // pointer. Each test adds what it needs, so a test that sets neither leaves only the window as
    // a starting point.
    void SetUp() override {
        ax.add(pid, "app", "AXApplication");
        window = ax.add(pid, "window", "AXWindow");
        ax.set(app, "AXFocusedWindow", window);
        scroll = ax.add(pid, "scroll", "AXScrollArea", window);
        textArea = ax.add(pid, "text", "AXTextArea", scroll);
        list = ax.add(pid, "list", "AXList", window);
    }
    // Replaces the earlier focus, so a test can call it repeatedly to move the focus between
    // captures.
    void focus(const AccessibilityElement& element) { ax.set(app, "AXFocusedUIElement", element); }
    // Waits for the whole capture before returning, so a test can change the tree between two
    // calls without racing the job. The point is the same each time; tests choose the element
    // under the pointer with setHit.
    QyroSelectionCaptureResult capture(QyroCancellation cancellation = {}) {
        return *velmora::test::await(service.capture(editor, QPointF(10, 10), cancellation)).value;
    }
    // An empty optional means the capture produced a snapshot, which is why tests assert that this
    // is false before they take the snapshot out of the result.
    static std::optional<QyroSelectionFailure> failureOf(const QyroSelectionCaptureResult& result) {
        if (const auto* failure = std::get_if<QyroSelectionFailure>(&result)) return *failure;
        return std::nullopt;
    }
    // A failure also gives an empty string, so comparing with non-empty text proves success as
    // well, while an empty result alone could not tell the two apart.
    static QString textOf(const QyroSelectionCaptureResult& result) {
        const auto* snapshot = std::get_if<QyroSelectionSnapshot>(&result);
        return snapshot ? snapshot->text : QString();
    }
};

TEST_F(SelectionFixture, SelectedTextOfTheFocusedTextArea) {
    focus(textArea);
    ax.set(textArea, "AXSelectedText", QStringLiteral("Hello world"));
    // The range is a location and a length, not a start and an end: 11 is the length of "Hello
    // world", which starts at 6.
    ax.set(textArea, "AXSelectedTextRange", AccessibilityRange{6, 11});
    const auto result = capture();
    ASSERT_FALSE(failureOf(result)) << toString(*failureOf(result)).toStdString();
    const auto& snapshot = std::get<QyroSelectionSnapshot>(result);
    EXPECT_EQ(snapshot.text, "Hello world");
    EXPECT_EQ(snapshot.processID, pid);
    EXPECT_EQ(snapshot.source, QyroSelectionSource::selectedText);
    EXPECT_EQ(snapshot.range, (AccessibilityRange{6, 11}));
    // A successful capture also leaves the application recorded as prepared, once.
    EXPECT_EQ(service.preparedApplications().size(), 1u);
}

TEST_F(SelectionFixture, RefusalsBeforeAnyAccessibilityWork) {
    ax.setTrusted(false);
    EXPECT_EQ(failureOf(capture()), QyroSelectionFailure::permissionDenied);
    ax.setTrusted(true);
    // Zero, a negative number and the service's own process are all refused, even though
    // permission has been granted again by now.
    for (qint32 process : {0, -3, ownPid}) {
        const auto result =
            velmora::test::await(service.capture({process, std::nullopt, std::nullopt}, {}, {}));
        EXPECT_EQ(failureOf(*result.value), QyroSelectionFailure::unavailable) << process;
    }
    QyroCancellation cancelled;
    cancelled.cancel();
    EXPECT_EQ(failureOf(capture(cancelled)), QyroSelectionFailure::unavailable);
    // The count covers all five captures above, so permission, process number and cancellation
    // must be checked before the first request goes out.
    EXPECT_EQ(ax.requestCount(), 0);
}

TEST_F(SelectionFixture, ASecondCaptureWhileOneRunsIsBusy) {
    focus(textArea);
    ax.set(textArea, "AXSelectedText", QStringLiteral("x"));
    // The first capture's job waits at its first read until the second has been answered; without
    // that a fast worker can finish the first before the second starts.
    std::binary_semaphore secondAnswered{0};
    std::atomic<bool> held{false};
    ax.setOnRequest([&] {
        // Only the first request blocks: exchange returns false once and true from then on, so the
        // job's later reads pass straight through after the release.
        if (!held.exchange(true)) secondAnswered.acquire();
    });
    velmora::test::Outcome<QyroSelectionCaptureResult> first;
    // The first capture is started but not awaited here; its outcome is filled in while events are
    // pumped further down.
    auto task = velmora::test::captureInto(service.capture(editor, {}, {}), first);
    const auto second = velmora::test::await(service.capture(editor, {}, {}));
    // The release has to come before the pumping below. Otherwise the first job would stay blocked
    // in its read and first.done would never become true.
    secondAnswered.release();
    EXPECT_EQ(failureOf(*second.value), QyroSelectionFailure::busy);
    ASSERT_TRUE(velmora::test::pumpUntil([&] { return first.done; }));
    EXPECT_EQ(textOf(*first.value), "x");
}

TEST_F(SelectionFixture, FocusInATextFieldWithoutSelectionEndsTheSearch) {
    focus(textArea);
    const auto pointed = ax.add(pid, "label", "AXStaticText", window);
    // The label has text of its own so that a search which wrongly went on to the pointer would
    // succeed and be noticed, instead of failing with the same noSelection.
    ax.set(pointed, "AXSelectedText", QStringLiteral("under the pointer"));
    ax.setHit(pointed);
    EXPECT_EQ(failureOf(capture()), QyroSelectionFailure::noSelection);
    const auto requests = ax.requests();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), QString("hit")), 0)
        << "the pointer step is never taken";
}

TEST_F(SelectionFixture, ThePointersElementWinsWhenTheFocusIsNotText) {
    // A scroll area is not a text field, so an empty focus here does not end the search as it does
    // for the text area in the previous test.
    focus(scroll);
    const auto pointed = ax.add(pid, "label", "AXStaticText", window);
    ax.set(pointed, "AXSelectedText", QStringLiteral("under the pointer"));
    ax.setHit(pointed);
    EXPECT_EQ(textOf(capture()), "under the pointer");
}

// A page's document holds one placeholder per paragraph: the paragraph under the pointer has the
// text, and what the browser inserted into it (U+FEFF after an emoji) is not the user's.
TEST_F(SelectionFixture, APagesPlaceholdersAreNeverTheTextAndInsertedFormatCharactersAreDropped) {
    const auto web = ax.add(pid, "web", "AXWebArea", window);
    const auto paragraph = ax.add(pid, "paragraph", "AXStaticText", web);
    focus(web);
    // Two placeholders and nothing else, as a document with two paragraphs would report. With
    // nothing under the pointer yet, there is no better source to turn to.
    ax.set(web, "AXSelectedText", QString(2, QChar(0xFFFC)));
    EXPECT_EQ(failureOf(capture()), QyroSelectionFailure::noSelection);
    // U+FEFF, U+200B and U+2060 are to be dropped, but U+200D has to stay: it joins the two last
    // emoji into one, and removing it would change what the user selected.
    ax.set(paragraph, "AXSelectedText",
           QStringLiteral("caf\u00e9 \U0001F600\uFEFF line\u200B \U0001F468\u200D\U0001F469\u2060"));
    ax.setHit(paragraph);
    EXPECT_EQ(textOf(capture()), QStringLiteral("caf\u00e9 \U0001F600 line \U0001F468\u200D\U0001F469"));
    // One placeholder among real words rejects the text as a whole. Dropping just the placeholder
    // would give "see  here" and hide that something is missing.
    ax.set(paragraph, "AXSelectedText", QStringLiteral("see \uFFFC here"));
    EXPECT_EQ(failureOf(capture()), QyroSelectionFailure::noSelection);
    // Only inserted characters: once they are dropped nothing is left, so this counts as no
    // selection and not as an empty text.
    ax.set(paragraph, "AXSelectedText", QStringLiteral("\uFEFF\u200B"));
    EXPECT_EQ(failureOf(capture()), QyroSelectionFailure::noSelection);
}

// A selection over several paragraphs of a page: the document holds a placeholder per paragraph, each
// paragraph (and a link inside one) its own part of the selection. Read climbing from the element under
// the pointer, which holds part of it; a selection starting further down the page begins at the right
// paragraph. The focused document alone is never put together: a busy browser may still name the
// previous selection there.
TEST_F(SelectionFixture, ASelectionOverSeveralParagraphsOfAPageIsReadWhole) {
    const QChar object(0xFFFC);
    const auto web = ax.add(pid, "web", "AXWebArea", window);
    std::vector<AccessibilityElement> paragraphs;
    for (int i = 0; i < 4; ++i)
        paragraphs.push_back(ax.add(pid, QString("p%1").arg(i), "AXStaticText", web));
    const auto link = ax.add(pid, "link", "AXLink", paragraphs[2]);
    const auto password = ax.add(pid, "password", "AXTextField", paragraphs[3]);
    // The subrole is what marks this field as secure, as its role is that of a plain text field.
    // It also gets a value and a selected range below, so that reading it by mistake would show up
    // in the result.
    ax.set(password, "AXSubrole", QStringLiteral("AXSecureTextField"));
    ax.set(web, "AXValue", QString(4, object));
    ax.set(paragraphs[0], "AXValue", QStringLiteral("Before the selection"));
    ax.set(paragraphs[1], "AXValue", QStringLiteral("First paragraph here"));
    // The placeholder at index 7 stands for the link. The paragraph is 7 + 1 + 5 = 13 units long,
    // which is the length selected below, so the link's text has to take the place of that one
    // unit.
    ax.set(paragraphs[2], "AXValue", QStringLiteral("Second ") + object + QStringLiteral(" text"));
    ax.set(paragraphs[3], "AXValue", QStringLiteral("Third ") + object + QStringLiteral(" one ends"));
    ax.set(link, "AXValue", QStringLiteral("para"));
    ax.set(password, "AXValue", QStringLiteral("hunter2"));
    // The user's drag: from "paragraph" in the second paragraph to "one" in the last.
    ax.set(paragraphs[1], "AXSelectedTextRange", AccessibilityRange{6, 14});
    ax.set(paragraphs[2], "AXSelectedTextRange", AccessibilityRange{0, 13});
    ax.set(link, "AXSelectedTextRange", AccessibilityRange{0, 4});
    // Eleven units are "Third " (6), the placeholder (1) and " one" (4), which leaves " ends" out.
    ax.set(paragraphs[3], "AXSelectedTextRange", AccessibilityRange{0, 11});
    ax.set(password, "AXSelectedTextRange", AccessibilityRange{0, 7});
    // Counted in the document's placeholders, one per paragraph: location 1 and length 3 take the
    // second to the fourth paragraph and leave out "Before the selection".
    ax.set(web, "AXSelectedTextRange", AccessibilityRange{1, 3});
    ax.set(web, "AXSelectedText", QString(3, object));
    // Paragraphs are joined by a blank line and the link's "para" sits in its place. The two
    // spaces in "Third  one" are those on either side of the password field, which adds nothing.
    const QString whole = QStringLiteral("paragraph here\n\nSecond para text\n\nThird  one");

    struct Case {
        const char* what;
        std::optional<AccessibilityElement> focused, pointed;
    };
    // Three ways into the same selection, and each must give the whole of it, whichever part the
    // pointer is over.
    for (const Case& c : std::initializer_list<Case>{
             {"the paragraph under the pointer, the document focused", web, paragraphs[1]},
             {"climbing from the paragraph under the pointer", scroll, paragraphs[3]},
             {"climbing from the link under the pointer", scroll, link},
         }) {
        SCOPED_TRACE(c.what);
        focus(*c.focused);
        ax.setHit(c.pointed);
        const auto result = capture();
        ASSERT_FALSE(failureOf(result)) << toString(*failureOf(result)).toStdString();
        EXPECT_EQ(textOf(result), whole);
        EXPECT_FALSE(textOf(result).contains(object));
        EXPECT_FALSE(textOf(result).contains("hunter2")) << "a password field's text went out";
    }

    focus(web);
    ax.setHit(std::nullopt);
    EXPECT_EQ(failureOf(capture()), QyroSelectionFailure::noSelection) << "the focused document alone";
    // The first paragraph has index 0, outside the document's range of 1 to 3, and no selected
    // range of its own, so neither it nor the document offers any text.
    ax.setHit(paragraphs[0]);
    EXPECT_EQ(failureOf(capture()), QyroSelectionFailure::noSelection)
        << "a paragraph outside the document's selection";

    // A paragraph whose link can't be read: its placeholder is never sent in the link's place; the
    // paragraph under the pointer still gives its own part.
    ax.fail(link, "AXStringForRange", AccessibilityError::failure);
    ax.setHit(paragraphs[2]);
    EXPECT_EQ(failureOf(capture()), QyroSelectionFailure::noSelection);
    focus(scroll);
    ax.setHit(paragraphs[3]);
    EXPECT_EQ(textOf(capture()), QStringLiteral("Third  one"));
}

// More paragraphs than one capture can read are not put together: the paragraph under the pointer
// gives its part, and the document's placeholders never go out.
TEST_F(SelectionFixture, ASelectionOverTooManyParagraphsIsNotPutTogether) {
    const QChar object(0xFFFC);
    // One more than the limit, taken from the resolver's constant so the test still crosses the
    // boundary if that number changes.
    const int count = QyroSelectionResolver::maxComposedChildren + 1;
    const auto web = ax.add(pid, "web", "AXWebArea", window);
    AccessibilityElement last;
    for (int i = 0; i < count; ++i) {
        last = ax.add(pid, QString("p%1").arg(i), "AXStaticText", web);
        ax.set(last, "AXValue", QString("line %1").arg(i));
        ax.set(last, "AXSelectedTextRange", AccessibilityRange{0, 6});
    }
    ax.set(web, "AXValue", QString(count, object));
    ax.set(web, "AXSelectedTextRange", AccessibilityRange{0, count});
    ax.set(web, "AXSelectedText", QString(count, object));
    focus(web);
    // Any failure is accepted here. The capture in the message runs only when the check fails, to
    // show what was read.
    EXPECT_TRUE(failureOf(capture())) << "read: " << textOf(capture()).toStdString();
    focus(scroll);
    ax.setHit(last);
    EXPECT_EQ(textOf(capture()), QString("line %1").arg(count - 1).left(6));
}

TEST_F(SelectionFixture, SecureHiddenAndLoopingChains) {
    struct Case {
        const char* name;
        // Run inside the loop after the reset, not when the table is built, so one case's change
        // does not leak into the next.
        std::function<void()> arrange;
        QyroSelectionFailure expected;
    };
    const std::vector<Case> cases{
        {"secure subrole on the chain",
         [&] { ax.set(scroll, "AXSubrole", QStringLiteral("AXSecureTextField")); },
         QyroSelectionFailure::secureInput},
        {"secure role in any case", [&] { ax.set(textArea, "AXRole", QStringLiteral("SECUREText")); },
         QyroSelectionFailure::secureInput},
        {"hidden ancestor", [&] { ax.set(scroll, "AXHidden", true); }, QyroSelectionFailure::noSelection},
        {"chain comes back to itself",
         [&] {
             // The parents now run from text area to scroll area to window and back to the text
             // area, so a climb that did not notice the repeat would have no end. The new role
             // makes the window an ordinary group on that path.
             ax.set(window, "AXRole", QStringLiteral("AXGroup"));
             ax.set(window, "AXParent", textArea);
         },
         QyroSelectionFailure::unavailable},
    };
    // The cases share one tree, so every attribute that a case changes must also be put back here.
    // A new case that touches another attribute needs its own reset line.
    for (const Case& c : cases) {
        // Back to the plain tree, then this case's change.
        ax.set(scroll, "AXSubrole", QString());
        ax.set(scroll, "AXHidden", false);
        ax.set(textArea, "AXRole", QStringLiteral("AXTextArea"));
        ax.set(window, "AXRole", QStringLiteral("AXWindow"));
        ax.set(window, "AXParent", AccessibilityValue());
        focus(textArea);
        // The text area has readable text in each case, so the expected failure can come only from
        // the chain and not from a lack of text.
        ax.set(textArea, "AXSelectedText", QStringLiteral("secret"));
        c.arrange();
        EXPECT_EQ(failureOf(capture()), c.expected) << c.name;
    }
}

TEST_F(SelectionFixture, TooLongLimits) {
    focus(textArea);
    // The range alone is enough for the refusal: the text beside it has only five characters.
    ax.set(textArea, "AXSelectedTextRange", AccessibilityRange{0, 80'001});
    ax.set(textArea, "AXSelectedText", QStringLiteral("short"));
    EXPECT_EQ(failureOf(capture()), QyroSelectionFailure::tooLong) << "a range over 80,000 units";

    // One character over the text limit, with a range far below its own limit of 80,000, so this
    // refusal comes from the text. The next step, exactly 20,000, shows that the limit itself is
    // included.
    ax.set(textArea, "AXSelectedTextRange", AccessibilityRange{0, 20'001});
    ax.set(textArea, "AXSelectedText", QString(20'001, u'x'));
    EXPECT_EQ(failureOf(capture()), QyroSelectionFailure::tooLong) << "text over 20,000 characters";
    ax.set(textArea, "AXSelectedTextRange", AccessibilityRange{0, 20'000});
    ax.set(textArea, "AXSelectedText", QString(20'000, u'x'));
    EXPECT_FALSE(failureOf(capture())) << "20,000 characters pass";
    // The range still says 20,000 from the step before, so the value's own length has to be
    // checked and the range cannot be relied on for it.
    ax.set(textArea, "AXSelectedText", QString(80'001, u'x'));
    EXPECT_EQ(failureOf(capture()), QyroSelectionFailure::tooLong) << "a value over 80,000 UTF-16 units";
}

TEST_F(SelectionFixture, BlankSelectionsAndListsAreNotSelections) {
    focus(scroll);
    // Whitespace alone does not count as text. The search therefore goes on to the pointer, where
    // the list does have text but is refused for its role.
    ax.set(scroll, "AXSelectedText", QStringLiteral(" \n\t "));
    ax.setHit(list);
    ax.set(list, "AXSelectedText", QStringLiteral("row text"));
    EXPECT_EQ(failureOf(capture()), QyroSelectionFailure::noSelection);
}

TEST_F(SelectionFixture, TheRangeFallbackReadsTheValue) {
    focus(textArea);
    // There is no AXSelectedText, so the text is cut from the value: five units from index 6 of
    // "Hello world" are "world". The snapshot then names the range as its source.
    ax.set(textArea, "AXSelectedTextRange", AccessibilityRange{6, 5});
    ax.set(textArea, "AXValue", QStringLiteral("Hello world"));
    const auto result = capture();
    EXPECT_EQ(textOf(result), "world");
    EXPECT_EQ(std::get<QyroSelectionSnapshot>(result).source, QyroSelectionSource::selectedRange);
}

TEST_F(SelectionFixture, WebContentFoundByWalkingTheWindowToDepthEight) {
    // Puts a web area the given number of steps below the window, with depth - 1 groups between:
    // depth 8 means seven groups, then the page. The depth is part of each name, which keeps the
    // two branches apart.
    auto webAt = [&](int depth) {
        AccessibilityElement parent = window;
        for (int level = 1; level < depth; ++level)
            parent = ax.add(pid, QString("group-%1-%2").arg(depth).arg(level), "AXGroup", parent);
        const auto web = ax.add(pid, QString("web-%1").arg(depth), "AXWebArea", parent);
        ax.set(web, "AXSelectedText", QStringLiteral("from the page"));
        return web;
    };
    // The deeper page is tried first, while it is the only one. Nothing is focused or under the
    // pointer, so the walk down from the window is the only way to find it.
    webAt(9);
    EXPECT_EQ(failureOf(capture()), QyroSelectionFailure::noSelection) << "depth 9 is never queued";
    webAt(8);
    EXPECT_EQ(textOf(capture()), "from the page");
}

TEST_F(SelectionFixture, TheReadBudget) {
    focus(scroll);
    int calls = 0;
    ax.setOnRequest([&] {
        ++calls;
        // The clock moves during each call. Calls can start at 0, 0.05, 0.10 and 0.15 s, and after
        // the fourth the time is 0.20 s, past the 0.18 s allowed.
        now = now + 0.05; // an application that answers slowly
    });
    EXPECT_EQ(failureOf(capture()), QyroSelectionFailure::timedOut);
    EXPECT_LE(calls, 4) << "0.18 s at 0.05 s a call";
    // Each single call is also capped at 0.04 s, so one unresponsive element cannot use up the
    // whole time.
    for (float timeout : ax.timeouts())
        EXPECT_LE(timeout, 0.04f);
}

// The selection read, but the time ran out before its place was (the application's answer too late, or
// the look's whole time spent): a look out of time, which the monitor makes again, not a selection
// without a place that can't be replaced. The patient look offers what it found.
TEST_F(SelectionFixture, ASelectionWhosePlaceWasNotReadInTimeIsALookOutOfTime) {
    focus(textArea);
    ax.set(textArea, "AXSelectedText", QStringLiteral("Hello world"));
    ax.set(textArea, "AXSelectedTextRange", AccessibilityRange{6, 11});
    const QRectF box(40, 8, 70, 14);
    // Empty both for a failure and for a snapshot without a place, so the last check in this test
    // needs the text comparison before it to show that a snapshot was returned.
    const auto placeOf = [](const QyroSelectionCaptureResult& result) {
        const auto* snapshot = std::get_if<QyroSelectionSnapshot>(&result);
        return snapshot ? snapshot->boundsInWindow : std::nullopt;
    };
    ax.setRangeBounds({AccessibilityError::success, box});
    EXPECT_EQ(placeOf(capture()), box);

    // The text is readable, but the request for its place is answered with cannotComplete, which
    // is treated as running out of time.
    ax.setRangeBounds({AccessibilityError::cannotComplete, {}});
    EXPECT_EQ(failureOf(capture()), QyroSelectionFailure::timedOut);
    ax.setRangeBounds({AccessibilityError::success, box});
    // The current request is already the last entry in the log when the hook runs. Only the
    // request for the place moves the clock, by a full second, so the text has been read in time
    // and the answer with the place arrives too late.
    ax.setOnRequest([&] {
        if (ax.requests().back().startsWith(QLatin1String("bounds"))) now = now + 1.0;
    });
    EXPECT_EQ(failureOf(capture()), QyroSelectionFailure::timedOut);
    // Without this the clock would jump again in the captures below, and they would run out of
    // time for the wrong reason.
    ax.setOnRequest({});
    // A place the toolkit can't give is no lack of time.
    ax.setRangeBounds({AccessibilityError::noValue, {}});
    EXPECT_EQ(textOf(capture()), "Hello world");

    // The same error as in the first failing case above; only the patient flag differs, and it
    // turns the timeout into a snapshot with no place.
    ax.setRangeBounds({AccessibilityError::cannotComplete, {}});
    const auto patient = *velmora::test::await(service.capture(editor, QPointF(10, 10), {}, true)).value;
    EXPECT_EQ(textOf(patient), "Hello world");
    EXPECT_EQ(placeOf(patient), std::nullopt);
}

TEST_F(SelectionFixture, ATerminalErrorEndsTheCapture) {
    focus(textArea);
    // This error ends the capture at once, with no fallback to another attribute, although the
    // selected text is there to be read.
    ax.fail(textArea, "AXSelectedTextRange", AccessibilityError::cannotComplete);
    ax.set(textArea, "AXSelectedText", QStringLiteral("never read"));
    EXPECT_EQ(failureOf(capture()), QyroSelectionFailure::timedOut);
}

TEST_F(SelectionFixture, PreparationIsRememberedOnlyWhenItWorked) {
    focus(textArea);
    ax.set(textArea, "AXSelectedText", QStringLiteral("x"));
    ax.setEnableResult(AccessibilityError::cannotComplete);
    EXPECT_EQ(failureOf(capture()), QyroSelectionFailure::timedOut);
    EXPECT_TRUE(service.preparedApplications().empty());
    // An application that does not support the attribute counts as prepared, since asking again
    // would bring the same answer. A cannotComplete, as above, is not remembered, so the next
    // capture tries again.
    ax.setEnableResult(AccessibilityError::attributeUnsupported);
    EXPECT_EQ(textOf(capture()), "x");
    EXPECT_EQ(service.preparedApplications().size(), 1u);
}

TEST_F(SelectionFixture, CancellingDuringTheJobAnswersUnavailable) {
    focus(textArea);
    ax.set(textArea, "AXSelectedText", QStringLiteral("found"));
    QyroCancellation cancellation;
    velmora::test::Outcome<QyroSelectionCaptureResult> outcome;
    // The user cancels on the main thread while the job reads; the job waits for that, so it cannot
    // finish first.
    std::binary_semaphore cancelled{0};
    std::atomic<bool> once{false};
    ax.setOnRequest([&] {
        // Only the first request cancels and waits; later ones return at once, so the semaphore is
        // acquired a single time and the job can run on to its end.
        if (once.exchange(true)) return;
        // Queued to the main thread, which handles it while pumpUntil runs below. The token is
        // captured by value, so cancelling this copy has to reach the one given to the job: copies
        // share one state.
        QMetaObject::invokeMethod(qApp, [cancellation, &cancelled] {
            cancellation.cancel();
            cancelled.release();
        });
        cancelled.acquire();
    });
    auto task = velmora::test::captureInto(service.capture(editor, {}, cancellation), outcome);
    ASSERT_TRUE(velmora::test::pumpUntil([&] { return outcome.done; }));
    // The text could still be read after the wait, so this shows that a cancellation wins over a
    // selection already found.
    EXPECT_EQ(failureOf(*outcome.value), QyroSelectionFailure::unavailable);
}

TEST(QyroAXReadBudget, ChargesAndRefusals) {
    double now = 0;
    QyroAXReadBudget budget([&now] { return now; });
    // Of the 0.18 s, 0.01 s is left. That is less than the usual 0.04 s for a call, so the call
    // gets only the remainder.
    now = 0.17;
    const auto timeout = budget.charge();
    ASSERT_TRUE(timeout);
    EXPECT_NEAR(*timeout, 0.01f, 1e-6) << "the remaining time when under 0.04 s";
    // The end itself is out: with exactly 0.18 s gone nothing remains, and the charge is refused.
    now = 0.18;
    EXPECT_FALSE(budget.charge());
    now = 0;
    EXPECT_FALSE(budget.charge()) << "refused for good, even if the clock went back";

    // The clock stands still, so only the number of calls can end this budget.
    QyroAXReadBudget counted([] { return 0.0; });
    for (int i = 0; i < QyroAXReadBudget::maxCalls; ++i)
        ASSERT_TRUE(counted.charge());
    EXPECT_FALSE(counted.charge()) << "the 97th call is refused";
}

// The patient budget: twelve times the time, and each call may wait twelve times as long; the calls
// count alike.
TEST(QyroAXReadBudget, ThePatientBudget) {
    double now = 0;
    QyroAXReadBudget patient([&now] { return now; }, true);
    const auto first = patient.charge();
    ASSERT_TRUE(first);
    // Twelve times 0.04 s. The whole 2.16 s is still left, so the limit for a single call decides.
    EXPECT_NEAR(*first, 0.48f, 1e-6);
    now = 2.0;
    const auto late = patient.charge();
    ASSERT_TRUE(late) << "still within 2.16 s";
    // 2.16 - 2.0 = 0.16 s remain, less than the 0.48 s for one call, so the remainder decides.
    EXPECT_NEAR(*late, 0.16f, 1e-5);
    now = 2.16;
    EXPECT_FALSE(patient.charge());
    QyroAXReadBudget counted([] { return 0.0; }, true);
    for (int i = 0; i < QyroAXReadBudget::maxCalls; ++i)
        ASSERT_TRUE(counted.charge());
    EXPECT_FALSE(counted.charge());
}

TEST(QyroAccessibilitySelectionAccess, CachesAndOwnership) {
    SimAccessibility ax;
    const auto element = ax.add(pid, "e", "AXTextArea");
    const auto foreign = ax.add(pid + 1, "f", "AXGroup");
    // The parent link leads into another process, which the access object, bound to pid, must not
    // follow.
    ax.set(element, "AXParent", foreign);
    ax.fail(element, "AXSubrole", AccessibilityError::attributeUnsupported);
    double now = 0;
    QyroAXReadBudget budget([&now] { return now; });
    QyroAccessibilitySelectionAccess access(pid, ax, budget, {});
    EXPECT_FALSE(access.attribute("AXSubrole", element));
    // The failed read is remembered just like a value, so the second question is answered without
    // a request.
    EXPECT_FALSE(access.attribute("AXSubrole", element));
    EXPECT_EQ(ax.requestCount(), 1) << "a missing attribute is asked once";
    EXPECT_TRUE(access.attribute("AXRole", element));
    EXPECT_TRUE(access.attribute("AXRole", element));
    EXPECT_EQ(budget.calls(), 2) << "a cache hit costs no call";
    EXPECT_FALSE(access.ownElement(access.attribute("AXParent", element)))
        << "another process's element is dropped";
    // The total of three is one request each for the subrole, the role and the parent. Neither the
    // repeated reads nor this call adds to it.
    EXPECT_TRUE(access.children(element, 0).empty());
    EXPECT_EQ(ax.requestCount(), 3) << "a limit of 0 makes no call";
    // One second is well past the 0.18 s. The role was read and cached earlier, so its refusal
    // shows that the budget is checked before the cache is used.
    now = 1;
    EXPECT_FALSE(access.attribute("AXRole", element))
        << "nothing cached is handed out once the budget is spent";
}

TEST(SimPrimarySelection, Fallback) {
    SimPrimarySelection selection;
    // Before anything is selected there is no text at all, which is distinct from an empty string.
    EXPECT_FALSE(selection.text());
    selection.selected = QStringLiteral("picked");
    EXPECT_EQ(selection.text(), "picked");
    // The picked text is still set, but a platform without support must report none.
    selection.supported = false;
    EXPECT_FALSE(selection.text());
}

} // namespace
