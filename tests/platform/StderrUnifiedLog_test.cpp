#include "platform/linux/StderrUnifiedLog.h"

#include <QByteArray>
#include <QList>

#include <chrono>
#include <future>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace velmora;
using namespace std::chrono_literals;

namespace {

// A pipe whose reader takes nothing until the test reads it, filled so that a blocking write would wait.
class UnreadPipe : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
        fcntl(fds[1], F_SETFL, O_NONBLOCK);
        const QByteArray filler(4096, '\0');
        while (::write(fds[1], filler.constData(), std::size_t(filler.size())) > 0) {
        }
        fcntl(fds[1], F_SETFL, 0); // the log's writes block on it, as on a full stderr pipe
        fcntl(fds[0], F_SETFL, O_NONBLOCK);
    }
    void TearDown() override {
        ::close(fds[0]);
        ::close(fds[1]);
    }
    // Everything the reader can take now, the filler left out.
    QByteArray readAll() {
        QByteArray all;
        char buffer[65536];
        ssize_t n = 0;
        while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
            all.append(buffer, qsizetype(n));
        all.replace(QByteArray(1, '\0'), QByteArray());
        return all;
    }
    // Reads until a line holds the text or the bound passes.
    QByteArray readUntil(const QByteArray& text, std::chrono::milliseconds bound = 5000ms) {
        QByteArray all;
        const auto deadline = std::chrono::steady_clock::now() + bound;
        while (!all.contains(text) && std::chrono::steady_clock::now() < deadline) {
            all += readAll();
            std::this_thread::sleep_for(5ms);
        }
        return all;
    }

    int fds[2] = {-1, -1};
};

} // namespace

TEST_F(UnreadPipe, LoggingGoesOnWhileTheReaderTakesNothingAndTheDroppedLinesAreCounted) {
    constexpr std::size_t queueBytes = 4096;
    StderrUnifiedLog log(fds[1], queueBytes);
    // Three thousand lines, far more than the pipe and the queue hold: each write returns at once.
    auto writes = std::async(std::launch::async, [&] {
        for (int i = 0; i < 3000; ++i)
            log.write(UnifiedLogType::Info, QStringLiteral("com.example"), QStringLiteral("app"),
                      QStringLiteral("line %1").arg(i));
    });
    const bool returned = writes.wait_for(5s) == std::future_status::ready;
    if (!returned) readAll(); // let a blocked writer go before the log is destroyed
    ASSERT_TRUE(returned) << "a write waited for the pipe's reader";

    const QByteArray out = readUntil("were dropped") + readAll();
    const QList<QByteArray> lines = out.split('\n');
    int kept = 0;
    int dropped = 0;
    for (const QByteArray& line : lines) {
        if (line.isEmpty()) continue;
        if (line.contains("were dropped")) {
            EXPECT_TRUE(line.startsWith("<3>com.example[log] ")) << line.constData();
            dropped += line.split(' ').value(1).toInt();
            continue;
        }
        EXPECT_TRUE(line.startsWith("<6>com.example[app] line ")) << "a broken line: " << line.constData();
        ++kept;
    }
    ASSERT_TRUE(out.contains("were dropped")) << "no line said that lines were dropped";
    EXPECT_GT(dropped, 0);
    EXPECT_EQ(kept + dropped, 3000) << "every line is either written whole or counted as dropped";
    EXPECT_TRUE(out.endsWith('\n'));

    // Once the reader takes lines again, what comes is written as before.
    log.write(UnifiedLogType::Error, QStringLiteral("com.example"), QStringLiteral("app"),
              QStringLiteral("after"));
    EXPECT_TRUE(log.flush(5000ms));
    EXPECT_EQ(readUntil("after"), QByteArray("<3>com.example[app] after\n"));
}

TEST_F(UnreadPipe, TheEndWaitsForTheQueueOnlyAsLongAsItsBound) {
    readAll(); // a reader that takes everything: the end writes what was queued
    {
        StderrUnifiedLog log(fds[1]);
        for (int i = 0; i < 100; ++i)
            log.write(UnifiedLogType::Info, QStringLiteral("s"), QStringLiteral("c"),
                      QStringLiteral("m%1").arg(i));
    }
    EXPECT_EQ(readAll().count('\n'), 100);

    // Filled again and never read: the end gives up after its bound rather than hang the program's quit.
    const QByteArray filler(4096, '\0');
    fcntl(fds[1], F_SETFL, O_NONBLOCK);
    while (::write(fds[1], filler.constData(), std::size_t(filler.size())) > 0) {
    }
    fcntl(fds[1], F_SETFL, 0);
    const auto started = std::chrono::steady_clock::now();
    {
        StderrUnifiedLog log(fds[1]);
        log.write(UnifiedLogType::Info, QStringLiteral("s"), QStringLiteral("c"), QStringLiteral("last"));
    }
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_LT(took, StderrUnifiedLog::endBound + 2s);
    EXPECT_GE(took, StderrUnifiedLog::endBound - 100ms);
    // The writer left behind writes its line once the reader takes the filler, then ends.
    EXPECT_TRUE(readUntil("last").endsWith("<6>s[c] last\n"));
}
