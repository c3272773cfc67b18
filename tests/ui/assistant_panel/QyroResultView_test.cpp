#include "ui/assistant_panel/QyroResultView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace velmora;

namespace {

// A table whose header has `columns` cells, followed by `rows` short rows: each row is padded to the
// header's width when rendered.
QString wideTable(int columns, int rows) {
    QString table = QStringLiteral("|");
    for (int i = 0; i < columns; ++i)
        table += QStringLiteral("c|");
    table += QStringLiteral("\n|");
    for (int i = 0; i < columns; ++i)
        table += QStringLiteral("-|");
    table += u'\n';
    for (int i = 0; i < rows; ++i)
        table += QStringLiteral("|x\n");
    return table;
}

int tablesIn(const QTextDocument& document) {
    int tables = 0;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (qobject_cast<QTextTable*>(frame)) ++tables;
    return tables;
}

int widestTableIn(const QTextDocument& document) {
    int widest = 0;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame)) widest = std::max(widest, table->columns());
    return widest;
}

// Each block's text, list, table and margins.
QStringList structureOf(const QTextDocument& document) {
    QStringList blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        blocks << QStringLiteral("%1 list=%2 table=%3 margins=%4,%5,%6 indent=%7")
                      .arg(block.text())
                      .arg(block.textList() ? int(block.textList()->format().style()) : 0)
                      .arg(document.frameAt(block.position()) != document.rootFrame())
                      .arg(format.topMargin())
                      .arg(format.bottomMargin())
                      .arg(format.leftMargin())
                      .arg(format.indent());
    }
    return blocks;
}

void finishRendering(QyroResultView& view) {
    for (int turn = 0; view.isRendering() && turn < 10'000; ++turn)
        QCoreApplication::processEvents();
}

} // namespace

// What the budget renders and what it leaves to plain text, cut at the start of a line.
TEST(QyroMarkdownBudget, TablesTooWideOrTooLargeAndOverlongTextEndTheRenderedPart) {
    const QyroMarkdownBudget budget; // the view's own
    const QString intro = QStringLiteral("Intro **bold**\n\n");
    const QString fencedWide = QStringLiteral("```\n") + wideTable(200, 3) + QStringLiteral("```\n");
    // Tables of eight columns, each a header and ten rows: whole ones while the cells last, then the
    // rows of the next one that still fit.
    const int columns = 8;
    const qsizetype wholeTables = budget.maxTableCells / (columns * 11);
    const qsizetype rowsThatFit = (budget.maxTableCells - (wholeTables * 11 + 1) * columns) / columns;
    QString manyTables;
    for (int i = 0; i < 100; ++i)
        manyTables += wideTable(columns, 10) + u'\n';
    QString fitting;
    for (qsizetype i = 0; i < wholeTables; ++i)
        fitting += wideTable(columns, 10) + u'\n';
    fitting += wideTable(columns, int(rowsThatFit));
    // One table with more cells than one may have: its rows up to the limit.
    const int rowsOfOne = int(budget.maxCellsPerTable / columns) - 1;
    const QString longTable = wideTable(columns, rowsOfOne + 20);
    const QString longTableRest = longTable.mid(wideTable(columns, rowsOfOne).size());
    QString longText;
    while (longText.size() <= budget.maxMarkdownBytes)
        longText += QStringLiteral("word word word word word word word\n");
    struct Case {
        const char* name;
        QString markdown;
        QString rest; // the plain text beyond the budget
        bool renders; // something of it is rendered
    };
    const Case cases[] = {
        {"a small table", wideTable(3, 3), {}, true},
        {"a table at the column limit", wideTable(budget.maxTableColumns, 2), {}, true},
        {"a table one column too wide", wideTable(budget.maxTableColumns + 1, 2),
         wideTable(budget.maxTableColumns + 1, 2), false},
        {"text before a 1,000-column table", intro + wideTable(1000, 4000), wideTable(1000, 4000), true},
        // The scan does not follow fences (a line cmark reads otherwise would let a real table pass):
        // what looks like a wide table ends the rendered part even in code.
        {"a wide table in a fenced code block", intro + fencedWide, fencedWide.mid(4), true},
        {"tables whose padded rows pass the cell limit", manyTables, manyTables.mid(fitting.size()), true},
        {"a table with too many cells", longTable, longTableRest, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QyroBudgetedMarkdown rendered = qyroMarkdownWithinBudget(c.markdown, budget);
        EXPECT_EQ(rendered.plainRest, c.rest);
        EXPECT_EQ(!rendered.htmlSteps.isEmpty(), c.renders);
        for (const QString& step : rendered.htmlSteps)
            EXPECT_LE(step.count(QRegularExpression("<t[dh][ >]")), budget.maxTableCells);
    }

    // A top-level block too large for one step (it is never split) ends the rendered part.
    QString longList = QStringLiteral("Intro\n\n");
    while (longList.size() < 2 * budget.maxBlockHtmlBytes)
        longList += QStringLiteral("- item\n");
    const QString afterList = QStringLiteral("\nAfter the list\n");
    const QyroBudgetedMarkdown list = qyroMarkdownWithinBudget(longList + afterList, budget);
    EXPECT_EQ(list.htmlSteps, QStringList{"<p>Intro</p>"});
    EXPECT_EQ(list.plainRest, longList.mid(7) + afterList);

    const QyroBudgetedMarkdown overlong = qyroMarkdownWithinBudget(longText, budget);
    EXPECT_FALSE(overlong.plainRest.isEmpty());
    EXPECT_TRUE(overlong.plainRest.startsWith(QLatin1String("word"))) << "cut at a line's start";
    EXPECT_LE(longText.size() - overlong.plainRest.size(), budget.maxMarkdownBytes);
}

// Tables cmark reads where a scan following its own line rules would not: in a block quote or a list
// item, after a backtick line that is no fence (its info string holds a backtick), with a vertical tab
// or form feed in the delimiter row, after a pair of lines of differing widths. None of them is
// rendered beyond the budget.
TEST(QyroMarkdownBudget, TablesHiddenFromALineScanStayWithinTheBudget) {
    const QyroMarkdownBudget budget;
    const auto table = [](int columns, int rows, const QString& linePrefix, const QString& delimiterCell) {
        QString text = linePrefix + u'|';
        for (int i = 0; i < columns; ++i)
            text += QStringLiteral("h|");
        text += u'\n' + linePrefix + u'|';
        for (int i = 0; i < columns; ++i)
            text += delimiterCell + u'|';
        text += u'\n';
        for (int i = 0; i < rows; ++i)
            text += linePrefix + QStringLiteral("|x\n");
        return text;
    };
    const auto plain = [&](int columns, int rows) { return table(columns, rows, {}, QStringLiteral("-")); };
    struct Case {
        const char* name;
        std::function<QString(int columns, int rows)> markdown;
    };
    const Case cases[] = {
        {"in a block quote",
         [&](int columns, int rows) {
             return QStringLiteral("Intro\n\n") + table(columns, rows, QStringLiteral("> "), "-");
         }},
        {"in a list item in a quote",
         [&](int columns, int rows) {
             return QStringLiteral("> - ") + plain(columns, rows).replace(u'\n', QStringLiteral("\n>   "));
         }},
        {"indented in a list item",
         [&](int columns, int rows) {
             return QStringLiteral("1. item\n\n") + table(columns, rows, QStringLiteral("   "), "-");
         }},
        {"after a backtick line that opens no fence",
         [&](int columns, int rows) { return QStringLiteral("``` a`b\n") + plain(columns, rows); }},
        {"a vertical tab in the delimiter row",
         [&](int columns, int rows) { return table(columns, rows, {}, QStringLiteral("-\v")); }},
        {"a form feed in the delimiter row",
         [&](int columns, int rows) { return table(columns, rows, {}, QStringLiteral("\f:-")); }},
        {"after a pair of differing widths",
         [&](int columns, int rows) { return QStringLiteral("|a|b|c|\n|-|-|\n") + plain(columns, rows); }},
        {"rows ended by CR",
         [&](int columns, int rows) { return plain(columns, rows).replace(u'\n', u'\r'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // cmark's own reading pads these: each is a real table.
        EXPECT_EQ(qyroMarkdownToHtml(c.markdown(40, 3)).count(QStringLiteral("<td")), 120)
            << "no table for cmark";
        const QString markdown = c.markdown(1000, 3000);
        QElapsedTimer clock;
        clock.start();
        const QyroBudgetedMarkdown rendered = qyroMarkdownWithinBudget(markdown, budget);
        EXPECT_LT(clock.elapsed(), 2000);
        ASSERT_FALSE(rendered.plainRest.isEmpty());
        // What was handed to cmark, read by cmark alone: the budget holds for it whole, not only for
        // the blocks whose HTML was small enough to show.
        const QString parsed = markdown.first(markdown.size() - rendered.plainRest.size());
        EXPECT_LE(qyroMarkdownToHtml(parsed).count(QRegularExpression("<t[dh][ >]")), budget.maxTableCells);
        qsizetype cells = 0;
        for (const QString& step : rendered.htmlSteps)
            cells += step.count(QRegularExpression("<t[dh][ >]"));
        EXPECT_LE(cells, budget.maxTableCells);
        EXPECT_LE(cells, budget.maxCellsPerTable);
    }
}

// Ordinary Markdown within the budget renders as cmark renders the whole text.
TEST(QyroMarkdownBudget, OrdinaryMarkdownRendersWhole) {
    const QString cases[] = {
        QStringLiteral("| a | b |\n|---|:-:|\n| 1 | 2 |\n| 3 |\n\nAfter"),
        QStringLiteral("> quoted **text**\n>\n> | a | b |\n> |---|---|\n> | 1 | 2 |\n\nOut"),
        QStringLiteral("- item\n\n  | a | b |\n  | - | - |\n  | 1 | 2 |\n- next"),
        QStringLiteral("```sh\nls | sort | uniq -c | sort -n | head\n```\n\ntext"),
        QStringLiteral("```\n| a | b |\n|---|---|\n| 1 | 2 |\n```\n"),
        QStringLiteral("~~~\ncode\n~~~\n\n1. one\n2. two\n\n---\n\n# Heading\n"),
        QStringLiteral("| a | b |\r\n|---|---|\r\n| 1 | 2 |\r\n"),
    };
    for (const QString& markdown : cases) {
        SCOPED_TRACE(markdown.toStdString());
        const QyroBudgetedMarkdown rendered = qyroMarkdownWithinBudget(markdown);
        EXPECT_TRUE(rendered.plainRest.isEmpty());
        EXPECT_EQ(rendered.htmlSteps.join(u'\n').simplified(), qyroMarkdownToHtml(markdown).simplified());
    }
}

// The view takes the rendered part and then the rest step by step; what it finally shows is the
// rendered part, a note and the rest verbatim.
TEST(QyroResultView, AHostileTableResultIsShownAsPlainTextBehindANote) {
    QyroResultView view;
    view.resize(400, 300);
    const QString table = wideTable(1000, 20'000);
    const QString result = QStringLiteral("# Answer\n\n") + table.left(64 * 1024 - 10);
    view.showText(result, QyroResultRenderMode::markdown);
    EXPECT_TRUE(view.isRendering()) << "the plain rest follows in steps";
    finishRendering(view);
    EXPECT_FALSE(view.isRendering());
    const QString shown = view.toPlainText();
    EXPECT_TRUE(shown.startsWith(QLatin1String("Answer"))) << shown.left(80).toStdString();
    EXPECT_TRUE(shown.contains(QLatin1String("shown as plain text")));
    EXPECT_TRUE(shown.trimmed().endsWith(result.mid(result.indexOf(u'|')).trimmed())) << "the rest, verbatim";
    EXPECT_EQ(tablesIn(*view.document()), 0);

    // A new text drops the steps still owed to the old one.
    view.showText(result + QStringLiteral("more"), QyroResultRenderMode::markdown);
    view.showText(QStringLiteral("Short"), QyroResultRenderMode::plainText);
    EXPECT_FALSE(view.isRendering());
    QCoreApplication::processEvents();
    EXPECT_EQ(view.toPlainText(), "Short");
}

// Taken in small steps, a long ordinary result shows as it does taken at once.
TEST(QyroResultView, ARenderingInStepsShowsWhatOneStepShows) {
    QString markdown;
    for (int i = 0; i < 40; ++i)
        markdown +=
            QStringLiteral(
                "## Part %1\n\nSome *text* with `code`.\n\n- one\n- two\n\n| a | b |\n|---|---|\n| %1 | "
                "x |\n\n> quoted\n\n```\ncode %1\n```\n\n---\n\n")
                .arg(i);
    QyroResultView whole;
    QyroMarkdownBudget oneStep;
    oneStep.stepHtmlBytes = oneStep.maxHtmlBytes;
    oneStep.maxBlockHtmlBytes = oneStep.maxHtmlBytes;
    whole.setBudget(oneStep);
    whole.showText(markdown, QyroResultRenderMode::markdown);
    EXPECT_FALSE(whole.isRendering());
    for (const qsizetype stepBytes : {200, 1000, 3000, 8 * 1024}) {
        SCOPED_TRACE(stepBytes);
        QyroResultView stepped;
        QyroMarkdownBudget small;
        small.stepHtmlBytes = stepBytes;
        stepped.setBudget(small);
        ASSERT_GT(qyroMarkdownWithinBudget(markdown, small).htmlSteps.size(), 1);
        stepped.showText(markdown, QyroResultRenderMode::markdown);
        EXPECT_TRUE(stepped.isRendering());
        finishRendering(stepped);
        EXPECT_EQ(structureOf(*stepped.document()), structureOf(*whole.document()));
        EXPECT_EQ(tablesIn(*stepped.document()), 40);
        EXPECT_EQ(stepped.document()->blockCount(), whole.document()->blockCount());
        EXPECT_EQ(widestTableIn(*stepped.document()), 2);
    }
}

// While a result streams it grows piece by piece; a line end split between two pieces is one line end.
TEST(QyroResultView, StreamedPiecesShowWhatTheWholeTextShows) {
    const QStringList pieces{"a\r", "\nb\r", "\r", "\nc\n", "\r\n"};
    QyroResultView streamed;
    QString text;
    for (const QString& piece : pieces) {
        text += piece;
        streamed.showText(text, QyroResultRenderMode::plainText);
    }
    QyroResultView whole;
    whole.showText(text, QyroResultRenderMode::plainText);
    EXPECT_EQ(streamed.toPlainText(), whole.toPlainText());
    EXPECT_EQ(streamed.document()->blockCount(), whole.document()->blockCount());
}

// Qt lays a paragraph out whole at every change: a long line, streamed or shown at once or beyond the
// Markdown budget, is shown in paragraphs of a bounded length, broken after a space where it has one.
TEST(QyroResultView, LongLinesAreShownInBoundedParagraphs) {
    const QyroMarkdownBudget budget;
    QString words;
    while (words.size() < 10'000)
        words += QStringLiteral("word ");
    const QString word(10'000, u'w');
    const auto longestBlock = [](const QTextDocument& document) {
        int longest = 0;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            longest = std::max(longest, block.length() - 1);
        return longest;
    };
    for (const QString& line : {words, word, QStringLiteral("a\r") + word + QStringLiteral("\r\n") + words}) {
        SCOPED_TRACE(line.left(12).toStdString());
        QyroResultView whole;
        whole.showText(line, QyroResultRenderMode::plainText);
        EXPECT_TRUE(whole.isRendering()) << "a long text is taken in steps";
        finishRendering(whole);
        EXPECT_LE(longestBlock(*whole.document()), budget.plainParagraphCharacters);
        QString shown = whole.toPlainText();
        EXPECT_EQ(shown.remove(u'\n'), QString(line).remove(u'\r').remove(u'\n')) << "nothing lost";
        if (line == words) {
            for (QTextBlock block = whole.document()->begin(); block.next().isValid(); block = block.next())
                EXPECT_TRUE(block.text().endsWith(u' ')) << "broken after a space";
        }

        QyroResultView streamed;
        QString text;
        for (qsizetype at = 0; at < line.size(); at += 333) {
            text += line.mid(at, 333);
            streamed.showText(text, QyroResultRenderMode::plainText);
        }
        EXPECT_EQ(streamed.toPlainText(), whole.toPlainText());
    }
    // Pieces streamed while steps are still owed follow them, a CR LF split between them one line end.
    QyroResultView owed;
    owed.showText(word, QyroResultRenderMode::plainText);
    ASSERT_TRUE(owed.isRendering());
    owed.showText(word + u'\r', QyroResultRenderMode::plainText);
    owed.showText(word + QStringLiteral("\r\nend"), QyroResultRenderMode::plainText);
    finishRendering(owed);
    EXPECT_EQ(owed.toPlainText().remove(u'\n'), word + QStringLiteral("end"));
    EXPECT_EQ(owed.document()->lastBlock().text(), "end");
    EXPECT_EQ(owed.document()->lastBlock().previous().text(),
              word.right(word.size() % budget.plainParagraphCharacters));

    // Beyond the Markdown budget.
    QyroResultView rest;
    rest.showText(QString(budget.maxMarkdownBytes + 10, u'w'), QyroResultRenderMode::markdown);
    finishRendering(rest);
    EXPECT_TRUE(rest.toPlainText().contains(QLatin1String("shown as plain text")));
    EXPECT_LE(longestBlock(*rest.document()), budget.plainParagraphCharacters);
}
