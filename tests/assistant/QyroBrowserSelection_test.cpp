#include "AssistantTestSupport.h"
#include "assistant/QyroBrowserSelectionReader.h"
#include "assistant/QyroBrowserSelectionScript.h"
#include "assistant/QyroBrowserSelectionService.h"
#include "core/UserDefaults.h"
#include "platform/linux/UnsupportedBrowserScripting.h"
#include "platform/sim/SimBrowserScripting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <atomic>
#include <mutex>
#include <semaphore>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// The keyword of a command's direct parameter. Safari takes the script there and Chrome the tab,
// so the same value is expected in different fields below.
constexpr std::uint32_t browserDirect = 0x2D2D2D2D; // '----'

// Builds a small definition with one window property and one script command. The close command
// gives the parser another command and parameter to pass over. The type attributes are the same
// for both browsers, so the expected roles have to come from the target and the names.
QByteArray browserDefinition(const QString& command, const QString& commandCode, const QString& parameter,
                             const QString& parameterCode, const QString& tabProperty,
                             const QString& tabCode) {
    // The six values go in through a single arg call, which substitutes in one pass: a value that
    // itself held %1 would not be expanded again.
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE dictionary SYSTEM "file://localhost/System/Library/DTDs/sdef.dtd">
<dictionary title="Terminology">
  <suite name="Standard Suite" code="????">
    <command name="close" code="coreclos"><parameter name="saving" code="savo" type="save options"/></command>
    <class name="window" code="cwin">
      <property name="%5" code="%6" type="tab"/>
    </class>
    <command name="%1" code="%2">
      <direct-parameter type="text"/>
      <parameter name="%3" code="%4" type="tab"/>
    </command>
  </suite>
</dictionary>)")
        .arg(command, commandCode, parameter, parameterCode, tabProperty, tabCode)
        .toUtf8();
}

// Safari's shape: the script is the direct parameter and the tab goes in "in". The command code is
// eight characters, event class then event ID, so "sfridojs" gives sfri and dojs; tests pass other
// lengths to have it refused.
QByteArray safariDefinition(const QString& commandCode = QStringLiteral("sfridojs")) {
    return browserDefinition(QStringLiteral("do JavaScript"), commandCode, QStringLiteral("in"),
                             QStringLiteral("dcnm"), QStringLiteral("current tab"), QStringLiteral("cTab"));
}
// The mirror image of Safari: the tab is the direct parameter and the script has a named one. Edge
// is parsed from this definition too.
QByteArray chromeDefinition(const QString& commandCode = QStringLiteral("CrSuExJa")) {
    return browserDefinition(QStringLiteral("execute"), commandCode, QStringLiteral("javascript"),
                             QStringLiteral("JvSc"), QStringLiteral("active tab"), QStringLiteral("acTa"));
}

// Dereferences the optional unchecked, so the text has to be exactly four ASCII characters.
std::uint32_t code(const char* text) {
    return *fourCharCode(QString::fromLatin1(text));
}

// Returns nullopt when the result holds no failure, which lets a test compare with an expected
// failure, or with none, in one EXPECT_EQ.
std::optional<QyroSelectionFailure> browserFailureOf(const QyroSelectionCaptureResult& result) {
    if (const auto* failure = std::get_if<QyroSelectionFailure>(&result)) return *failure;
    return std::nullopt;
}

// Builds the read script's reply. The text is JSON-escaped, but documentID is inserted as it
// stands, so it must not contain quotes or backslashes.
QString selectedReply(const QString& text, const QString& documentID = QStringLiteral("1712345678901.5")) {
    // QJsonDocument takes an array or object at the top, so the text is wrapped in an array and
    // the brackets are cut off again: ["Hello"] becomes "Hello" with its quotes. That is why %1
    // has no quotes of its own while %2 does.
    return QStringLiteral(R"({"status":"selected","text":%1,"documentID":"%2"})")
        .arg(QString::fromUtf8(
                 QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).mid(1).chopped(1)),
             documentID);
}

TEST(QyroBrowserSelectionEvent, FourCharacterCodes) {
    EXPECT_EQ(fourCharCode(QStringLiteral("----")), 0x2D2D2D2Du);
    // The first character lands in the highest byte: c, w, i, n are 63, 77, 69 and 6E.
    EXPECT_EQ(fourCharCode(QStringLiteral("cwin")), 0x6377696Eu);
    // The last case is four characters long but ends in a non-ASCII one, so the right length alone
    // is not enough.
    for (const char* bad : {"cwi", "cwins", "", "cwi\xC3\xA9"})
        EXPECT_FALSE(fourCharCode(QString::fromUtf8(bad))) << bad;
}

// Checks that the parser assigns the script and tab roles by target, since the two families of
// browsers put them in opposite parameters.
TEST(QyroBrowserSelectionEvent, KeywordsFollowEachBrowsersDefinition) {
    const auto safari =
        QyroBrowserSelectionEvent::parse(safariDefinition(), QyroBrowserSelectionTarget::safari);
    ASSERT_TRUE(safari);
    EXPECT_EQ(safari->eventClass, code("sfri"));
    EXPECT_EQ(safari->eventID, code("dojs"));
    EXPECT_EQ(safari->javaScriptKeyword, browserDirect);
    EXPECT_EQ(safari->tabKeyword, code("dcnm"));
    EXPECT_EQ(safari->activeTabProperty, code("cTab"));

    // Edge shares Chrome's command and property names, so one definition has to give the same
    // codes for both targets.
    for (const auto target : {QyroBrowserSelectionTarget::chrome, QyroBrowserSelectionTarget::edge}) {
        const auto chrome = QyroBrowserSelectionEvent::parse(chromeDefinition(), target);
        ASSERT_TRUE(chrome);
        EXPECT_EQ(chrome->eventClass, code("CrSu"));
        EXPECT_EQ(chrome->eventID, code("ExJa"));
        EXPECT_EQ(chrome->javaScriptKeyword, code("JvSc"));
        EXPECT_EQ(chrome->tabKeyword, browserDirect);
        EXPECT_EQ(chrome->activeTabProperty, code("acTa"));
    }
    // Each browser's own names: Chrome's definition doesn't serve Safari.
    EXPECT_FALSE(QyroBrowserSelectionEvent::parse(chromeDefinition(), QyroBrowserSelectionTarget::safari));

    // The event carries the process, the script and the keyword the script goes under, taken from
    // the parsed codes. Process ID 0 gives no event.
    const auto event = safari->makeAppleEvent(812, QStringLiteral("1+1"));
    ASSERT_TRUE(event);
    EXPECT_EQ(event->processID, 812);
    EXPECT_EQ(event->script, "1+1");
    EXPECT_EQ(event->scriptKeyword, browserDirect);
    EXPECT_FALSE(safari->makeAppleEvent(0, QStringLiteral("1+1")));
}

// Each case departs from a usable Safari definition in one respect, apart from the empty one, so a
// failing case points at a single rule.
TEST(QyroBrowserSelectionEvent, MalformedDefinitionsGiveNothing) {
    const auto safari = QyroBrowserSelectionTarget::safari;
    // Two cases need a closer look. Cutting 40 bytes removes just the last three closing tags, so
    // the names and codes are still there and only the unclosed XML can be the reason for refusal.
    // The million-byte case adds a comment after the root element, which is still well-formed, so
    // only its size can be the reason.
    const struct {
        const char* name;
        QByteArray definition;
    } cases[] = {
        {"seven characters", safariDefinition(QStringLiteral("sfridoj"))},
        {"nine characters", safariDefinition(QStringLiteral("sfridojsx"))},
        {"non-ASCII", safariDefinition(QStringLiteral("sfridoj\u00e9"))},
        {"no tab property",
         browserDefinition(QStringLiteral("do JavaScript"), QStringLiteral("sfridojs"), QStringLiteral("in"),
                           QStringLiteral("dcnm"), QStringLiteral("tab"), QStringLiteral("cTab"))},
        {"no command",
         browserDefinition(QStringLiteral("do shell"), QStringLiteral("sfridojs"), QStringLiteral("in"),
                           QStringLiteral("dcnm"), QStringLiteral("current tab"), QStringLiteral("cTab"))},
        {"parameter code too long",
         browserDefinition(QStringLiteral("do JavaScript"), QStringLiteral("sfridojs"), QStringLiteral("in"),
                           QStringLiteral("dcnmx"), QStringLiteral("current tab"), QStringLiteral("cTab"))},
        {"broken XML", safariDefinition().chopped(40)},
        {"over a million bytes", safariDefinition() + "<!--" + QByteArray(1'000'000, 'x') + "-->"},
        {"empty", QByteArray()},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(QyroBrowserSelectionEvent::parse(c.definition, safari)) << c.name;
}

// Covers the statuses, the type and presence of each field, and the limits on text and reply size.
TEST(QyroBrowserSelectionScript, DecodingTheReadReply) {
    struct Case {
        const char* name;
        QString reply;
        std::optional<QyroSelectionFailure> failure; // none: a snapshot
    };
    using F = QyroSelectionFailure;
    // The longest text accepted; one more character gives tooLong.
    const QString exactly20000(20'000, QLatin1Char('a'));
    // A missing or blank text means no selection, while a text of the wrong type is a script
    // failure. The documentID has to be a finite number other than zero. The 512,000-character
    // text gives browserScriptFailed rather than tooLong, so the limit on the whole reply is
    // applied before the limit on the text.
    const Case cases[] = {
        {"selected", selectedReply(QStringLiteral("Hello")), std::nullopt},
        {"empty", QStringLiteral(R"({"status":"empty"})"), F::noSelection},
        {"secure", QStringLiteral(R"({"status":"secure"})"), F::secureInput},
        {"unsupported", QStringLiteral(R"({"status":"unsupported"})"), F::browserUnsupported},
        {"tooLong", QStringLiteral(R"({"status":"tooLong"})"), F::tooLong},
        {"unknown status", QStringLiteral(R"({"status":"odd"})"), F::browserScriptFailed},
        {"no status", QStringLiteral(R"({"text":"a"})"), F::browserScriptFailed},
        {"not JSON", QStringLiteral("selected: yes"), F::browserScriptFailed},
        {"text not a string", QStringLiteral(R"({"status":"selected","text":3,"documentID":"5"})"),
         F::browserScriptFailed},
        {"no text", QStringLiteral(R"({"status":"selected","documentID":"5"})"), F::noSelection},
        {"blank text", selectedReply(QStringLiteral(" \n\t ")), F::noSelection},
        {"exactly 20,000", selectedReply(exactly20000), std::nullopt},
        {"20,001", selectedReply(exactly20000 + QLatin1Char('b')), F::tooLong},
        {"documentID zero", selectedReply(QStringLiteral("a"), QStringLiteral("0")), F::browserScriptFailed},
        {"documentID not a number", selectedReply(QStringLiteral("a"), QStringLiteral("abc")),
         F::browserScriptFailed},
        {"documentID infinite", selectedReply(QStringLiteral("a"), QStringLiteral("inf")),
         F::browserScriptFailed},
        {"no documentID", QStringLiteral(R"({"status":"selected","text":"a"})"), F::browserScriptFailed},
        {"over 512,000 bytes", selectedReply(QString(512'000, QLatin1Char('a'))), F::browserScriptFailed},
    };
    for (const auto& c : cases)
        EXPECT_EQ(browserFailureOf(QyroBrowserSelectionScript::decodeReadReply(c.reply, 31)), c.failure)
            << c.name;
    // A reply that is otherwise good is refused for process ID 0.
    EXPECT_EQ(
        browserFailureOf(QyroBrowserSelectionScript::decodeReadReply(selectedReply(QStringLiteral("a")), 0)),
        F::browserScriptFailed);

    // Blankness only decides whether there is a selection; the text itself keeps its outer spaces.
    const auto snapshot = std::get<QyroSelectionSnapshot>(
        QyroBrowserSelectionScript::decodeReadReply(selectedReply(QStringLiteral("  Hi  ")), 31));
    EXPECT_EQ(snapshot.text, "  Hi  "); // untrimmed
    EXPECT_EQ(snapshot.processID, 31);
    EXPECT_EQ(snapshot.source, QyroSelectionSource::browserScript);
    EXPECT_FALSE(snapshot.range);
    // The element ID follows the document and not the text: "other" from the same document gives
    // an equal ID, and the same word from document 99.25 gives a different one.
    const auto same = std::get<QyroSelectionSnapshot>(
        QyroBrowserSelectionScript::decodeReadReply(selectedReply(QStringLiteral("other")), 31));
    const auto otherDocument = std::get<QyroSelectionSnapshot>(QyroBrowserSelectionScript::decodeReadReply(
        selectedReply(QStringLiteral("other"), QStringLiteral("99.25")), 31));
    EXPECT_EQ(snapshot.elementID, same.elementID);
    EXPECT_NE(snapshot.elementID, otherDocument.elementID);
}

// A probe confirms when both replies say selected and carry the same documentID. Whatever it can't
// interpret counts as not confirmed.
TEST(QyroBrowserSelectionScript, TheProbeConfirmsOnlyTheSameDocument) {
    const QString read = selectedReply(QStringLiteral("Hello"), QStringLiteral("42.5"));
    struct Case {
        const char* name;
        QString probe;
        bool confirms;
    };
    // The padded case has the matching documentID, so it is refused for its size alone. The probe
    // carries no page text, which is why its limit can be far below that of the read reply.
    const Case cases[] = {
        {"same document", QStringLiteral(R"({"status":"selected","documentID":"42.5"})"), true},
        {"another document", QStringLiteral(R"({"status":"selected","documentID":"43"})"), false},
        {"now empty", QStringLiteral(R"({"status":"empty"})"), false},
        {"no documentID", QStringLiteral(R"({"status":"selected"})"), false},
        {"malformed", QStringLiteral("{"), false},
        {"over 4,096 bytes",
         QStringLiteral(R"({"status":"selected","documentID":"42.5","pad":"%1"})").arg(QString(4'096, 'x')),
         false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QyroBrowserSelectionScript::probeConfirms(c.probe, read), c.confirms) << c.name;
    // The read reply has to be a selection too; a good probe can't confirm an empty read.
    EXPECT_FALSE(QyroBrowserSelectionScript::probeConfirms(
        QStringLiteral(R"({"status":"selected","documentID":"42.5"})"),
        QStringLiteral(R"({"status":"empty"})")));
}

// The browser returns the value of the evaluated expression, so each script is a function called
// on the spot, which also keeps its variables out of the page's global scope. JSON.stringify makes
// that value a single string.
TEST(QyroBrowserSelectionScript, ScriptsAreCalledFunctionExpressionsAndTheProbeReturnsNoText) {
    for (const QString* script :
         {&QyroBrowserSelectionScript::readScript(), &QyroBrowserSelectionScript::probeScript()}) {
        EXPECT_TRUE(script->startsWith(QLatin1String("(function () {")));
        EXPECT_TRUE(script->endsWith(QLatin1String("})()")));
        EXPECT_TRUE(script->contains(QLatin1String("JSON.stringify")));
    }
    // These checks compare literal source text, spacing included, so reformatting the read
    // script's "text: text" would fail the test without changing what the script does.
    EXPECT_TRUE(QyroBrowserSelectionScript::readScript().contains(QLatin1String("text: text")));
    EXPECT_FALSE(QyroBrowserSelectionScript::probeScript().contains(QLatin1String("text:")));
}

// Some numbers decide the failure alone; for the others the message is consulted.
TEST(QyroBrowserSelectionReader, ErrorMapping) {
    using F = QyroSelectionFailure;
    // Number 8 appears with two outcomes, so the number can't tell that JavaScript is disabled.
    // The message can, whatever its capitals and even with "JAVA SCRIPT" as two words, but a
    // mention of JavaScript alone is not enough, as the page-error case shows.
    const struct {
        int number;
        const char* message;
        F failure;
    } cases[] = {
        {-1743, "", F::browserPermissionRequired},
        {-1744, "", F::browserPermissionRequired},
        {-1712, "", F::timedOut},
        {8, "You must enable 'Allow JavaScript from Apple Events' in the Develop menu",
         F::browserJavaScriptDisabled},
        {12, "Executing JAVA SCRIPT through APPLE EVENTS is turned off", F::browserJavaScriptDisabled},
        {8, "JavaScript error in the page", F::browserScriptFailed},
        {-1708, "", F::browserScriptFailed},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QyroBrowserSelectionReader::failure(c.number, QString::fromUtf8(c.message)), c.failure)
            << c.number << " " << c.message;
}

// A reader over scripted functions and a clock the sends move.
struct PageReaderFixture : ::testing::Test {
    // Seconds on the reader's clock. Only the tests and scripted replies advance it, so time-outs
    // are checked without waiting.
    double now = 50;
    // Status given to the reader's permission check; 0 lets the read go on.
    int permission = 0;
    // Each event sent, with the time-out it was given.
    std::vector<std::pair<BrowserScriptEvent, double>> sent;
    // Has to be set before a send, since calling an empty std::function throws.
    std::function<BrowserScriptReply(const BrowserScriptEvent&, double)> reply;
    // Result of the definition lookup; resetting it plays a browser whose definition gives no
    // codes.
    std::optional<QyroBrowserSelectionEvent> codes =
        QyroBrowserSelectionEvent::parse(chromeDefinition(), QyroBrowserSelectionTarget::chrome);

    // The functions capture this and look at the members when called, so a test can change codes,
    // permission, reply or now after construction. The reader is declared last so that those
    // members exist before it and outlive it.
    QyroBrowserSelectionReader reader{[this](const QString&, QyroBrowserSelectionTarget) { return codes; },
                                      [this](qint32, std::uint32_t, std::uint32_t, bool ask) {
                                          // A read must never make the system prompt the user;
                                          // only a request for access may.
                                          EXPECT_FALSE(ask);
                                          return permission;
                                      },
                                      [this](const BrowserScriptEvent& event, double timeout) {
                                          // Recorded before the reply is made, so a send that ends
                                          // in a time-out is counted too.
                                          sent.emplace_back(event, timeout);
                                          return reply(event, timeout);
                                      },
                                      [this] { return now; }};

    static BrowserScriptReply answer(const QString& text) {
        BrowserScriptReply r;
        r.result = text;
        return r;
    }
    // The read answers `read`, the probe `probe`; each send takes `takes` seconds.
    void script(const QString& read, const QString& probe, double takes = 0.01) {
        // The strings are copied because the function outlives this call. Time moves before the
        // answer is returned, so the reader sees the send as having taken that long. An event
        // whose script isn't the read script gets the probe's answer.
        reply = [this, read, probe, takes](const BrowserScriptEvent& event, double) {
            now += takes;
            return answer(event.script == QyroBrowserSelectionScript::readScript() ? read : probe);
        };
    }
    QyroSelectionCaptureResult read() {
        return reader.read(QyroBrowserSelectionTarget::chrome, 4100, "/opt/chrome");
    }
};

// The probe names the default documentID of selectedReply, which is what makes it confirm the
// read.
TEST_F(PageReaderFixture, AConfirmedSelectionIsASnapshot) {
    script(selectedReply(QStringLiteral("Hello")),
           QStringLiteral(R"({"status":"selected","documentID":"1712345678901.5"})"));
    const auto result = read();
    ASSERT_FALSE(browserFailureOf(result));
    EXPECT_EQ(std::get<QyroSelectionSnapshot>(result).text, "Hello");
    // An ASSERT, because the lines below index both events and would read past the end if one were
    // missing.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].first.script, QyroBrowserSelectionScript::readScript());
    EXPECT_EQ(sent[1].first.script, QyroBrowserSelectionScript::probeScript());
    EXPECT_EQ(sent[0].first.scriptKeyword, code("JvSc"));
    EXPECT_EQ(sent[0].first.processID, 4100);
    // One deadline for both: the probe gets what the read left.
    EXPECT_NEAR(sent[0].second, 0.4, 1e-9);
    // The clock starts at 50, so the deadline is 50.4. The read moves it to 50.01, which leaves
    // 0.39 s. The tolerance is for floating-point rounding.
    EXPECT_NEAR(sent[1].second, 0.39, 1e-9);
}

// The read succeeds both times and only the probe differs: first another document, then nothing
// selected. Text that was already read is dropped rather than returned unconfirmed.
TEST_F(PageReaderFixture, TheSelectionChangingBetweenTheEventsIsNoSelection) {
    for (const QString& probe : {QStringLiteral(R"({"status":"selected","documentID":"7"})"),
                                 QStringLiteral(R"({"status":"empty"})")}) {
        script(selectedReply(QStringLiteral("Hello")), probe);
        EXPECT_EQ(browserFailureOf(read()), QyroSelectionFailure::noSelection) << probe.toStdString();
    }
}

// Missing codes, missing permission and process ID 0 each end the read before an event goes out,
// which the empty list at the end proves for the three together.
TEST_F(PageReaderFixture, RefusalsBeforeAnythingIsSent) {
    script(selectedReply(QStringLiteral("Hello")), QString());
    codes.reset();
    EXPECT_EQ(browserFailureOf(read()), QyroSelectionFailure::browserUnsupported);
    // Restored so that the next refusal can only come from the permission.
    codes = QyroBrowserSelectionEvent::parse(chromeDefinition(), QyroBrowserSelectionTarget::chrome);
    permission = -1744;
    EXPECT_EQ(browserFailureOf(read()), QyroSelectionFailure::browserPermissionRequired);
    // Restored likewise, leaving process ID 0 as the only reason to refuse.
    permission = 0;
    EXPECT_EQ(browserFailureOf(reader.read(QyroBrowserSelectionTarget::chrome, 0, "/opt/chrome")),
              QyroSelectionFailure::browserUnsupported);
    EXPECT_TRUE(sent.empty());
}

// Calls send directly with absolute deadlines on the fixture's clock, then goes through read for
// the case where both events share one.
TEST_F(PageReaderFixture, TheDeadline) {
    const auto event = *codes->makeAppleEvent(4100, QStringLiteral("x"));
    reply = [this](const BrowserScriptEvent&, double) { return answer(QStringLiteral("ok")); };
    // 0.05 s left: that is the send's time-out.
    EXPECT_EQ(std::get<QString>(reader.send(event, now + 0.05)), "ok");
    EXPECT_NEAR(sent.back().second, 0.05, 1e-9);
    // Past the deadline: not sent at all.
    const auto count = sent.size();
    // A deadline equal to the current time already counts as passed.
    EXPECT_EQ(std::get<QyroSelectionFailure>(reader.send(event, now)), QyroSelectionFailure::timedOut);
    EXPECT_EQ(sent.size(), count);
    // A reply that comes just after the deadline is still too late.
    reply = [this](const BrowserScriptEvent&, double timeout) {
        // Overshoots the time-out by a millisecond, so the "ok" is there but must not be used.
        now += timeout + 0.001;
        return answer(QStringLiteral("ok"));
    };
    EXPECT_EQ(std::get<QyroSelectionFailure>(reader.send(event, now + 0.1)), QyroSelectionFailure::timedOut);
    // A slow read leaves nothing for the probe.
    script(selectedReply(QStringLiteral("Hello")),
           QStringLiteral(R"({"status":"selected","documentID":"1712345678901.5"})"), 0.4);
    // The read takes the full 0.4 s and brings the clock to the deadline itself. The text it got
    // is not returned, because nothing confirmed it in time.
    EXPECT_EQ(browserFailureOf(read()), QyroSelectionFailure::timedOut);
}

// The clock stands still and the deadline is a second away, so the failures here come from the
// replies and not from lateness.
TEST_F(PageReaderFixture, RepliesWithAnErrorOrWithoutAResult) {
    const auto event = *codes->makeAppleEvent(4100, QStringLiteral("x"));
    reply = [](const BrowserScriptEvent&, double) {
        BrowserScriptReply r;
        r.errorNumber = 8;
        r.errorMessage = QStringLiteral("Allow JavaScript from Apple Events is off");
        // An error takes precedence over a result that comes with it.
        r.result = QStringLiteral("ignored");
        return r;
    };
    EXPECT_EQ(std::get<QyroSelectionFailure>(reader.send(event, now + 1)),
              QyroSelectionFailure::browserJavaScriptDisabled);
    reply = [](const BrowserScriptEvent&, double) {
        BrowserScriptReply r;
        // An error in sending has its own field, apart from the error the browser reports, but
        // -1712 leads to timedOut here as it does in the mapping test.
        r.sendError = -1712;
        return r;
    };
    EXPECT_EQ(std::get<QyroSelectionFailure>(reader.send(event, now + 1)), QyroSelectionFailure::timedOut);
    // Neither an error nor a result: treated as a failure, not as an empty selection.
    reply = [](const BrowserScriptEvent&, double) { return BrowserScriptReply{}; };
    EXPECT_EQ(std::get<QyroSelectionFailure>(reader.send(event, now + 1)),
              QyroSelectionFailure::browserScriptFailed);
}

// The service over simulated browsers and a workspace the test sets.
struct BrowserServiceFixture : ::testing::Test, QyroBrowserWorkspace {
    // Declared before defaults, which keeps its file inside, so the folder is removed only after
    // defaults is gone.
    QTemporaryDir folder;
    UserDefaults defaults{folder.filePath(QStringLiteral("defaults.json"))};
    SimBrowserScripting scripting;
    // The launch date is part of the identity: it tells a relaunched browser from this one even
    // when the process ID is the same.
    const QyroSelectionApplication chromeApp{4100, QStringLiteral("com.google.Chrome"),
                                             QDateTime::fromSecsSinceEpoch(1000)};
    const QyroSelectionApplication safariApp{4200, QStringLiteral("com.apple.Safari"),
                                             QDateTime::fromSecsSinceEpoch(2000)};
    // Needed because a scripted send can change front while the service asks for it from another
    // thread.
    std::mutex mutex;
    std::optional<QyroSelectionApplication> front = chromeApp; // guarded: the queue's sends change it
    // Bundle ID to path. SetUp registers the definitions under the same paths, so a change to one
    // has to be made in the other.
    std::map<QString, QString> installed{{QStringLiteral("com.google.Chrome"), QStringLiteral("/opt/chrome")},
                                         {QStringLiteral("com.apple.Safari"), QStringLiteral("/opt/safari")}};
    // Kept apart from installed, so a test can have a browser that is installed but not running.
    std::vector<QyroSelectionApplication> running{chromeApp, safariApp};
    std::vector<QString> opened;
    // Takes the fixture itself as its workspace, so what a test does to installed, running or
    // front shows in the service's next call. Declared last because it depends on the members
    // above.
    QyroBrowserSelectionService service{scripting, defaults, *this};

    // Uses find because operator[] would add the ID to the map and make the browser count as
    // installed.
    std::optional<QString> applicationPath(const QString& id) override {
        const auto it = installed.find(id);
        return it == installed.end() ? std::nullopt : std::optional(it->second);
    }
    // Expects a running application to be listed in installed too; otherwise operator[] adds it
    // there with an empty path.
    std::optional<QyroBrowserApplication> runningApplication(const QString& id) override {
        for (const auto& app : running)
            if (app.bundleID == id) return QyroBrowserApplication{app, installed[id]};
        return std::nullopt;
    }
    // Needs each entry in running to have a bundle ID, as the optional is dereferenced unchecked.
    std::optional<QyroBrowserApplication> applicationForProcess(qint32 pid) override {
        for (const auto& app : running)
            if (app.processID == pid) return QyroBrowserApplication{app, installed[*app.bundleID]};
        return std::nullopt;
    }
    std::optional<QyroSelectionApplication> frontmost() override {
        // Held while the return value is copied, so a caller gets one whole application even if a
        // send is replacing front.
        std::lock_guard lock(mutex);
        return front;
    }
    bool openApplication(const QString& path) override {
        opened.push_back(path);
        return true;
    }
    // Refuses each URL, which is why opening the automation settings fails in these tests.
    bool openURL(const QUrl&) override { return false; }
    // Gives both browsers their own definition and a default page whose documentID the scripted
    // probe confirms.
    void SetUp() override {
        scripting.setDefinition(QStringLiteral("/opt/chrome"), chromeDefinition());
        scripting.setDefinition(QStringLiteral("/opt/safari"), safariDefinition());
        answerWith(selectedReply(QStringLiteral("Page text"), QStringLiteral("77")));
    }
    // The probe's answer always names document 77, so a read reply needs that documentID to end in
    // a snapshot. The during function runs on each send, so twice in a full capture, and must lock
    // mutex before it touches front.
    void answerWith(const QString& read, std::function<void()> during = {}) {
        scripting.setSend([read, during](const BrowserScriptEvent& event, double) {
            if (during) during();
            BrowserScriptReply reply;
            if (event.script == QyroBrowserSelectionScript::readScript())
                reply.result = read;
            else
                reply.result = QStringLiteral(R"({"status":"selected","documentID":"77"})");
            return reply;
        });
    }
    // Gives the same error whichever script is sent, so the capture fails on its first event.
    void failWith(int number, const QString& message) {
        scripting.setSend([number, message](const BrowserScriptEvent&, double) {
            BrowserScriptReply reply;
            reply.errorNumber = number;
            reply.errorMessage = message;
            return reply;
        });
    }
    // Waits for the capture to end, then dereferences its value, so it can't be used where the
    // capture is meant to stay pending.
    QyroSelectionCaptureResult capture(const QyroSelectionApplication& app) {
        return *velmora::test::await(service.capture(app)).value;
    }
    // nullopt means that no state was ever stored for this browser, which differs from each of the
    // Access values.
    std::optional<QyroBrowserSelectionService::Access> accessOf(QyroBrowserSelectionTarget target) {
        const auto it = service.access().find(target);
        return it == service.access().end() ? std::nullopt : std::optional(it->second);
    }
};

// A capture has to pass the setting, the running application's identity and the frontmost check
// before anything is sent.
TEST_F(BrowserServiceFixture, TheSettingAndTheApplicationsIdentity) {
    EXPECT_EQ(std::get<QyroSelectionSnapshot>(capture(chromeApp)).text, "Page text"); // key absent: on
    // A successful capture stores granted by itself, with no refresh or request before it.
    EXPECT_EQ(accessOf(QyroBrowserSelectionTarget::chrome), QyroBrowserSelectionService::Access::granted);

    defaults.set(QStringLiteral("qyro.browserSelectionEnabled"), QStringLiteral("no")); // not a bool: on
    EXPECT_FALSE(browserFailureOf(capture(chromeApp)));
    defaults.set(QStringLiteral("qyro.browserSelectionEnabled"), false);
    // Counted after the two captures that did send, so the comparisons below show that the refused
    // ones sent nothing.
    const auto sentBefore = scripting.sent().size();
    EXPECT_EQ(browserFailureOf(capture(chromeApp)), QyroSelectionFailure::browserUnsupported);
    EXPECT_EQ(scripting.sent().size(), sentBefore);
    // Without this the refusals below would come from the setting instead of the application.
    defaults.remove(QStringLiteral("qyro.browserSelectionEnabled"));

    // The same browser, relaunched: another launch date is another application.
    auto relaunched = chromeApp;
    // Process ID and bundle ID stay equal; a difference of one second in the launch date is enough
    // for a refusal.
    relaunched.launchDate = QDateTime::fromSecsSinceEpoch(1001);
    EXPECT_EQ(browserFailureOf(capture(relaunched)), QyroSelectionFailure::browserUnsupported);
    // Not frontmost, not a supported browser, not running.
    front = safariApp;
    EXPECT_EQ(browserFailureOf(capture(chromeApp)), QyroSelectionFailure::browserUnsupported);
    const QyroSelectionApplication firefox{4300, QStringLiteral("org.mozilla.firefox"), std::nullopt};
    // Put in front so that the refusal can't come from the frontmost check tested just above.
    front = firefox;
    EXPECT_EQ(browserFailureOf(capture(firefox)), QyroSelectionFailure::browserUnsupported);
    EXPECT_EQ(scripting.sent().size(), sentBefore);
}

// Chrome is in front when the capture starts and the page answers well, but the send itself brings
// Safari to the front. The service has to look again afterwards and drop the text. The failure is
// unavailable, unlike the browserUnsupported given when the wrong application is in front from the
// start.
TEST_F(BrowserServiceFixture, ASwitchDuringTheCaptureDropsTheResult) {
    answerWith(selectedReply(QStringLiteral("Page text"), QStringLiteral("77")), [this] {
        std::lock_guard lock(mutex);
        front = safariApp;
    });
    EXPECT_EQ(browserFailureOf(capture(chromeApp)), QyroSelectionFailure::unavailable);
    EXPECT_FALSE(accessOf(QyroBrowserSelectionTarget::chrome)); // unchanged
    // The in-flight mark has to be cleared on this path as well, or later captures would find the
    // service occupied.
    EXPECT_FALSE(service.isCaptureInFlight());
}

// Holds a request open inside its permission check and captures meanwhile. The capture returns
// busy while the semaphore is still held, so it doesn't wait for the request.
TEST_F(BrowserServiceFixture, ACaptureWhileAPermissionRequestRunsIsBusy) {
    std::binary_semaphore release(0);
    scripting.setPermission([&release](qint32, bool ask) {
        // Blocks only the check that may prompt; one made with ask false would pass straight
        // through.
        if (ask) release.acquire();
        return 0;
    });
    velmora::testing::Outcome<void> requested;
    auto request =
        velmora::test::captureInto(service.requestAccess(QyroBrowserSelectionTarget::chrome), requested);
    // True as soon as the call has returned, before the event loop is pumped.
    EXPECT_TRUE(service.isRequesting());
    EXPECT_EQ(browserFailureOf(capture(chromeApp)), QyroSelectionFailure::busy);
    // Lets the blocked check return; without it the request could not finish.
    release.release();
    ASSERT_TRUE(velmora::test::pumpUntil([&] { return requested.done; }));
    EXPECT_FALSE(service.isRequesting());
    EXPECT_EQ(accessOf(QyroBrowserSelectionTarget::chrome), QyroBrowserSelectionService::Access::granted);
}

// A refresh looks at permission only and can't see the browser's JavaScript setting, so it has to
// leave javaScriptDisabled in place. A successful capture, or a request made by the user, replaces
// it.
TEST_F(BrowserServiceFixture, JavaScriptTurnedOffOutlivesARefreshButNotASuccess) {
    using Access = QyroBrowserSelectionService::Access;
    failWith(8, QStringLiteral("Allow JavaScript from Apple Events is turned off"));
    EXPECT_EQ(browserFailureOf(capture(chromeApp)), QyroSelectionFailure::browserJavaScriptDisabled);
    EXPECT_EQ(accessOf(QyroBrowserSelectionTarget::chrome), Access::javaScriptDisabled);
    velmora::test::await(service.refreshAccess());
    EXPECT_EQ(accessOf(QyroBrowserSelectionTarget::chrome), Access::javaScriptDisabled);
    // Safari had no state before, so this shows that the refresh did run and left Chrome's state
    // alone on purpose.
    EXPECT_EQ(accessOf(QyroBrowserSelectionTarget::safari), Access::granted);
    EXPECT_FALSE(service.isRefreshing());

    answerWith(selectedReply(QStringLiteral("ok"), QStringLiteral("77")));
    EXPECT_FALSE(browserFailureOf(capture(chromeApp)));
    EXPECT_EQ(accessOf(QyroBrowserSelectionTarget::chrome), Access::granted);

    failWith(8, QStringLiteral("Allow JavaScript from Apple Events is turned off"));
    capture(chromeApp);
    // The scripted send still fails here, yet the state becomes granted: a request goes by the
    // permission status and runs no script.
    velmora::test::await(service.requestAccess(QyroBrowserSelectionTarget::chrome));
    EXPECT_EQ(accessOf(QyroBrowserSelectionTarget::chrome), Access::granted);

    // A capture can also lower the state: a refusal in the reply turns granted into notGranted.
    failWith(-1743, QString());
    EXPECT_EQ(browserFailureOf(capture(chromeApp)), QyroSelectionFailure::browserPermissionRequired);
    EXPECT_EQ(accessOf(QyroBrowserSelectionTarget::chrome), Access::notGranted);
    // A general script error says nothing about permission, so the stored state stays.
    failWith(-1708, QStringLiteral("some error"));
    EXPECT_EQ(browserFailureOf(capture(chromeApp)), QyroSelectionFailure::browserScriptFailed);
    EXPECT_EQ(accessOf(QyroBrowserSelectionTarget::chrome), Access::notGranted); // unchanged
}

// Follows the stored states through refreshes, then through requests, with the states building on
// each other from one part to the next.
TEST_F(BrowserServiceFixture, PermissionChecksAndWhatTheyShow) {
    using Access = QyroBrowserSelectionService::Access;
    // A check shows -1743 as denied, while the same number in a capture's reply gives notGranted
    // in the test above. A status with no case of its own, such as -50, falls back to notGranted.
    const struct {
        int status;
        Access shown;
    } cases[] = {{0, Access::granted},
                 {-1743, Access::denied},
                 {-1744, Access::notGranted},
                 {-600, Access::notRunning},
                 {-50, Access::notGranted}};
    for (const auto& c : cases) {
        scripting.setPermission([&c](qint32, bool ask) {
            EXPECT_FALSE(ask); // a refresh never prompts
            return c.status;
        });
        velmora::test::await(service.refreshAccess());
        EXPECT_EQ(accessOf(QyroBrowserSelectionTarget::safari), c.shown) << c.status;
    }
    // A definition without the command; an installed browser that isn't running; one not installed.
    scripting.setDefinition(QStringLiteral("/opt/safari"), chromeDefinition());
    // Leaves Safari as the only running browser, with a definition it can't use.
    running = {safariApp};
    installed.erase(QStringLiteral("com.google.Chrome"));
    // No definition is registered for this path, yet the state expected is notRunning and not
    // unsupported, so whether the browser runs is settled first.
    installed[QStringLiteral("com.microsoft.edgemac")] = QStringLiteral("/opt/edge");
    scripting.setPermission({});
    velmora::test::await(service.refreshAccess());
    EXPECT_EQ(accessOf(QyroBrowserSelectionTarget::safari), Access::unsupported);
    EXPECT_EQ(accessOf(QyroBrowserSelectionTarget::edge), Access::notRunning);
    // The value left by the last status of the loop, -50.
    EXPECT_EQ(accessOf(QyroBrowserSelectionTarget::chrome), Access::notGranted); // uninstalled: kept

    // A request asks the user and replaces any state.
    scripting.setDefinition(QStringLiteral("/opt/safari"), safariDefinition());
    // Answers differently depending on ask, so denied below can only come from a check that was
    // allowed to prompt.
    scripting.setPermission([](qint32, bool ask) { return ask ? -1743 : 0; });
    velmora::test::await(service.requestAccess(QyroBrowserSelectionTarget::safari));
    EXPECT_EQ(accessOf(QyroBrowserSelectionTarget::safari), Access::denied);
    // A request for a browser that isn't running changes nothing.
    const auto checks = scripting.permissionChecks();
    velmora::test::await(service.requestAccess(QyroBrowserSelectionTarget::edge));
    // The count is unchanged, so the request ended before the permission was checked at all.
    EXPECT_EQ(scripting.permissionChecks(), checks);
    EXPECT_EQ(accessOf(QyroBrowserSelectionTarget::edge), Access::notRunning);
}

// Both browsers are still listed as running, so it is installation that decides whether a refresh
// looks at them. With nothing to store, no change is signalled either.
TEST_F(BrowserServiceFixture, NothingInstalledRefreshesNothing) {
    installed.clear();
    int changes = 0;
    QObject::connect(&service, &QyroBrowserSelectionService::accessChanged, [&changes] { ++changes; });
    velmora::test::await(service.refreshAccess());
    EXPECT_TRUE(service.access().empty());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(scripting.permissionChecks(), 0);
    service.launchBrowser(QyroBrowserSelectionTarget::chrome); // not installed: nothing opens
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(service.openAutomationSettings()); // no such settings page here
}

// Stops a refresh in the middle of its first check and starts a request. The refresh must then
// neither store that check's answer nor go on to the next browser, so it can't overwrite what the
// request finds.
TEST_F(BrowserServiceFixture, ARequestStartedDuringARefreshStopsItWithoutStoring) {
    std::counting_semaphore<4> release(0);
    // Atomic because the check blocks on another thread while the test thread pumps the event loop
    // and reads the count.
    std::atomic<int> waiting{0};
    scripting.setPermission([&](qint32 pid, bool ask) {
        if (!ask) {
            ++waiting;
            release.acquire();
        }
        // Safari's refresh check would give denied, so an answer stored by mistake would show up
        // below instead of no state at all.
        return pid == safariApp.processID && !ask ? -1743 : 0;
    });
    velmora::testing::Outcome<void> refreshed, requested;
    auto refresh = velmora::test::captureInto(service.refreshAccess(), refreshed);
    // Makes sure the refresh is inside its Safari check before the request starts; otherwise the
    // order of the two would be left to chance.
    ASSERT_TRUE(velmora::test::pumpUntil([&] { return waiting.load() == 1; })); // checking Safari
    auto request =
        velmora::test::captureInto(service.requestAccess(QyroBrowserSelectionTarget::chrome), requested);
    // One release is enough, as a single refresh check is expected. A second one would block, and
    // the wait below would not see the refresh finish.
    release.release();
    ASSERT_TRUE(velmora::test::pumpUntil([&] { return refreshed.done && requested.done; }));
    EXPECT_FALSE(accessOf(QyroBrowserSelectionTarget::safari)); // its check's answer was dropped
    EXPECT_EQ(accessOf(QyroBrowserSelectionTarget::chrome), QyroBrowserSelectionService::Access::granted);
    EXPECT_EQ(waiting.load(), 1); // Chrome's refresh check never ran
}

// Safari already runs in this fixture and is opened all the same, by its installed path.
TEST_F(BrowserServiceFixture, LaunchingAnInstalledBrowserOpensIt) {
    service.launchBrowser(QyroBrowserSelectionTarget::safari);
    EXPECT_EQ(opened, std::vector<QString>{QStringLiteral("/opt/safari")});
}

// The workspace agrees to everything the service needs to know, so the unsupported results have to
// come from the scripting object.
TEST(QyroBrowserSelectionOnLinux, EveryCaptureIsUnsupportedAndEveryCheckSaysSo) {
    QTemporaryDir folder;
    UserDefaults defaults(folder.filePath(QStringLiteral("defaults.json")));
    UnsupportedBrowserScripting scripting;
    // Also what frontmost and both running lookups return, so the identity checks find the same
    // application.
    const QyroSelectionApplication chrome{4100, QStringLiteral("com.google.Chrome"), std::nullopt};
    // Every browser installed, running and in front.
    struct EveryBrowserWorkspace final : QyroBrowserWorkspace {
        explicit EveryBrowserWorkspace(const QyroSelectionApplication& app) : chrome(app) {}
        std::optional<QString> applicationPath(const QString&) override {
            return QStringLiteral("/usr/bin/x");
        }
        // Returns the same application whichever ID is asked for, so the refresh finds Safari and
        // Edge running too.
        std::optional<QyroBrowserApplication> runningApplication(const QString&) override {
            return QyroBrowserApplication{chrome, "/x"};
        }
        std::optional<QyroBrowserApplication> applicationForProcess(qint32) override {
            return QyroBrowserApplication{chrome, "/x"};
        }
        std::optional<QyroSelectionApplication> frontmost() override { return chrome; }
        bool openApplication(const QString&) override { return false; }
        bool openURL(const QUrl&) override { return false; }
        // A reference, so the application has to outlive the workspace; it is declared earlier in
        // the test for that reason.
        const QyroSelectionApplication& chrome;
    } workspace(chrome);
    QyroBrowserSelectionService service(scripting, defaults, workspace);
    const auto result = *velmora::test::await(service.capture(chrome)).value;
    EXPECT_EQ(browserFailureOf(result), QyroSelectionFailure::browserUnsupported);
    velmora::test::await(service.refreshAccess());
    // One entry each for Safari, Chrome and Edge. The size is asserted first because the loop
    // below would pass without checking anything on an empty map.
    ASSERT_EQ(service.access().size(), 3u);
    for (const auto& [target, access] : service.access())
        EXPECT_EQ(access, QyroBrowserSelectionService::Access::unsupported);
}

} // namespace
