#include "ui/assistant_panel/QyroResultView.h"

#include "core/AppLog.h"
#include "core_kit/LoadedLibrary.h"
#include "ui/kit/SettingsPalette.h"

#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTimer>

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace velmora {

namespace {

// cmark-gfm is loaded at the first result shown, not at every start. Its own declarations type each
// function; the file names are those the build linked against.
struct CmarkLibrary {
    decltype(&cmark_gfm_core_extensions_ensure_registered) ensureExtensions = nullptr;
    decltype(&cmark_parser_new) parserNew = nullptr;
    decltype(&cmark_find_syntax_extension) findExtension = nullptr;
    decltype(&cmark_parser_attach_syntax_extension) attachExtension = nullptr;
    decltype(&cmark_parser_feed) parserFeed = nullptr;
    decltype(&cmark_parser_finish) parserFinish = nullptr;
    decltype(&cmark_parser_free) parserFree = nullptr;
    decltype(&cmark_parser_get_syntax_extensions) parserExtensions = nullptr;
    decltype(&cmark_node_free) nodeFree = nullptr;
    decltype(&cmark_node_first_child) firstChild = nullptr;
    decltype(&cmark_node_next) next = nullptr;
    decltype(&cmark_node_get_start_line) startLine = nullptr;
    decltype(&cmark_node_get_type) type = nullptr;
    decltype(&cmark_node_get_type_string) typeString = nullptr;
    decltype(&cmark_node_insert_before) insertBefore = nullptr;
    decltype(&cmark_render_html) renderHtml = nullptr;
    decltype(&cmark_render_plaintext) renderPlainText = nullptr;
    decltype(&cmark_get_default_mem_allocator) allocator = nullptr;
    QString problem; // why it could not be loaded; empty when it was

    // Null, with the reason logged once, when the library cannot be loaded.
    static const CmarkLibrary* shared() {
        static const CmarkLibrary library;
        return library.problem.isEmpty() ? &library : nullptr;
    }

private:
    CmarkLibrary() {
        core.take(parserNew, "cmark_parser_new");
        core.take(findExtension, "cmark_find_syntax_extension");
        core.take(attachExtension, "cmark_parser_attach_syntax_extension");
        core.take(parserFeed, "cmark_parser_feed");
        core.take(parserFinish, "cmark_parser_finish");
        core.take(parserFree, "cmark_parser_free");
        core.take(parserExtensions, "cmark_parser_get_syntax_extensions");
        core.take(nodeFree, "cmark_node_free");
        core.take(firstChild, "cmark_node_first_child");
        core.take(next, "cmark_node_next");
        core.take(startLine, "cmark_node_get_start_line");
        core.take(type, "cmark_node_get_type");
        core.take(typeString, "cmark_node_get_type_string");
        core.take(insertBefore, "cmark_node_insert_before");
        core.take(renderHtml, "cmark_render_html");
        core.take(renderPlainText, "cmark_render_plaintext");
        core.take(allocator, "cmark_get_default_mem_allocator");
        extensions.take(ensureExtensions, "cmark_gfm_core_extensions_ensure_registered");
        problem = !core.problem().isEmpty() ? core.problem() : extensions.problem();
        if (!problem.isEmpty())
            logError(QStringLiteral("Results are shown without formatting: cannot load cmark-gfm: ") +
                     problem);
    }
    LoadedLibrary core{QStringLiteral(VELMORA_CMARK_GFM_FILE)};
    LoadedLibrary extensions{QStringLiteral(VELMORA_CMARK_GFM_EXTENSIONS_FILE)};
};

// A text parsed as the result view renders it: GitHub-flavoured, raw HTML left out.
class ParsedMarkdown {
public:
    ParsedMarkdown(const CmarkLibrary& cmark, QByteArrayView utf8) : cmark_(cmark) {
        cmark_.ensureExtensions();
        parser_ = cmark_.parserNew(options);
        for (const char* name : {"table", "strikethrough", "autolink", "tasklist"})
            if (cmark_syntax_extension* extension = cmark_.findExtension(name))
                cmark_.attachExtension(parser_, extension);
        cmark_.parserFeed(parser_, utf8.data(), static_cast<size_t>(utf8.size()));
        document_ = cmark_.parserFinish(parser_);
    }
    ~ParsedMarkdown() {
        cmark_.nodeFree(document_);
        cmark_.parserFree(parser_);
    }
    ParsedMarkdown(const ParsedMarkdown&) = delete;
    ParsedMarkdown& operator=(const ParsedMarkdown&) = delete;

    cmark_node* document() const { return document_; }
    // The HTML of one node and what it holds.
    QString html(cmark_node* node) const {
        char* html = cmark_.renderHtml(node, options, cmark_.parserExtensions(parser_));
        const QString result = QString::fromUtf8(html);
        cmark_.allocator()->free(html);
        return result;
    }
    // The text of one node without its markup; lines are not wrapped.
    QString plainText(cmark_node* node) const {
        char* text = cmark_.renderPlainText(node, options, 0);
        const QString result = QString::fromUtf8(text);
        cmark_.allocator()->free(text);
        return result;
    }

private:
    static constexpr int options = CMARK_OPT_DEFAULT; // no CMARK_OPT_UNSAFE: raw HTML is omitted
    const CmarkLibrary& cmark_;
    cmark_parser* parser_ = nullptr;
    cmark_node* document_ = nullptr;
};

} // namespace

QString qyroMarkdownToHtml(const QString& markdown) {
    const CmarkLibrary* cmark = CmarkLibrary::shared();
    if (!cmark)
        return QStringLiteral("<p>%1</p>")
            .arg(markdown.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));
    const ParsedMarkdown parsed(*cmark, markdown.toUtf8());
    return parsed.html(parsed.document());
}

namespace {

bool isBlank(QByteArrayView line) {
    for (const char c : line)
        if (c != ' ' && c != '\t') return false;
    return true;
}

// Whether a line could be a table's delimiter row ("| --- | :-: |") in any container: besides the
// row's own characters it may hold block quote and list markers, and every control character is taken
// for a possible separator. A looser test than cmark's only counts more cells, never fewer.
bool couldDelimitTable(QByteArrayView line) {
    bool dash = false;
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '-')
            dash = true;
        else if (byte >= 0x80 ||
                 (byte > ' ' && byte != 0x7f && !QByteArrayView("|:>*+.)0123456789").contains(c)))
            return false;
    }
    return dash;
}

// The most cells cmark can read in a table row: one more than its pipes, less an opening pipe (after
// spaces only) and a closing one (before white space only). Escaped pipes count as pipes.
qsizetype mostCells(QByteArrayView line) {
    const qsizetype pipes = line.count('|');
    if (pipes == 0) return 0;
    qsizetype first = 0;
    while (first < line.size() && (line[first] == ' ' || line[first] == '\t'))
        ++first;
    qsizetype last = line.size() - 1;
    while (last > first && QByteArrayView(" \t\v\f").contains(line[last]))
        --last;
    const bool opening = line[first] == '|';
    const bool closing = line[last] == '|' && last > first;
    return std::max<qsizetype>(1, pipes + 1 - opening - closing);
}

// How many leading bytes of the Markdown stay within the budget: up to the line where a table gets
// too wide (its header line) or a table or all of them too many cells, or the text too long.
// The scan does not follow cmark's block rules (fences, quotes, lists, indentation): any line could
// head a table whose delimiter row is the next line, a table is no wider than either line may have
// cells, and every row up to a blank line (which ends any table) is charged the widest table
// that could have begun since. What cmark reads is then at most what the scan counted.
qsizetype affordableLength(QByteArrayView text, const QyroMarkdownBudget& budget) {
    qsizetype previous = -1;     // start of the line before, while no blank line came between
    qsizetype previousCells = 0; // the cells it may hold as a row
    qsizetype columns = 0;       // the widest table that may be open; 0 when none may
    qsizetype cells = 0;         // of all tables
    qsizetype tableCells = 0;    // since the first table that may be open began
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        if (end > budget.maxMarkdownBytes) return start;
        const QByteArrayView line = text.sliced(start, end - start);
        const qsizetype lineStart = start;
        start = end + (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);

        if (isBlank(line)) {
            previous = -1;
            columns = 0;
            continue;
        }
        const qsizetype lineCells = mostCells(line);
        bool begins = false; // a table may begin here, its header the line before
        if (previous >= 0 && lineCells > 0 && previousCells > 0 && couldDelimitTable(line)) {
            const qsizetype width = std::min(lineCells, previousCells);
            if (width > budget.maxTableColumns) return previous;
            begins = columns == 0;
            if (begins) tableCells = 0;
            columns = std::max(columns, width);
        }
        if (columns > 0) { // the header, or a row padded to the header's width
            cells += columns;
            tableCells += columns;
            if (cells > budget.maxTableCells || tableCells > budget.maxCellsPerTable)
                return begins ? previous : lineStart;
        }
        previous = lineStart;
        previousCells = lineCells;
    }
    return text.size();
}

// Where each line of the text begins, as cmark counts lines (ended by LF, CR or CR LF): line n at n - 1.
std::vector<qsizetype> lineStarts(QByteArrayView text) {
    std::vector<qsizetype> starts{0};
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        if (text[i] == '\n' || text[i] == '\r') starts.push_back(i + 1);
    }
    return starts;
}

} // namespace

QyroBudgetedMarkdown qyroMarkdownWithinBudget(const QString& markdown, const QyroMarkdownBudget& budget) {
    const QByteArray utf8 = markdown.toUtf8();
    const QByteArrayView affordable = QByteArrayView(utf8).first(affordableLength(utf8, budget));
    const std::vector<qsizetype> starts = lineStarts(affordable);
    const auto lineStart = [&](int line) { // past the end when cmark names no line
        return line >= 1 && std::size_t(line) <= starts.size() ? starts[std::size_t(line - 1)]
                                                               : affordable.size();
    };
    // Block by block: a block whose HTML is too much for one step, or that passes the bound on all
    // of it, ends the rendered part at its first line.
    QyroBudgetedMarkdown rendered;
    const CmarkLibrary* cmark = CmarkLibrary::shared();
    if (!cmark) {
        rendered.plainRest = markdown;
        return rendered;
    }
    const ParsedMarkdown parsed(*cmark, affordable);
    qsizetype renderedBytes = affordable.size();
    qsizetype htmlBytes = 0;
    QString step;
    const auto endStep = [&] {
        while (step.endsWith(u'\n')) // read as a space at the end of the step's last block
            step.chop(1);
        if (!step.isEmpty()) rendered.htmlSteps << std::exchange(step, QString());
    };
    for (cmark_node* block = cmark->firstChild(parsed.document()); block; block = cmark->next(block)) {
        const QString html = parsed.html(block);
        if (html.size() > budget.maxBlockHtmlBytes || htmlBytes + html.size() > budget.maxHtmlBytes) {
            renderedBytes = lineStart(cmark->startLine(block));
            break;
        }
        // A step begins with a paragraph, heading, code block or quote where it can: the view takes
        // those in after a block as the whole text would have them (a table, list or rule would merge
        // with the block before it).
        const cmark_node_type type = cmark->type(block);
        const bool startsCleanly = type == CMARK_NODE_PARAGRAPH || type == CMARK_NODE_HEADING ||
                                   type == CMARK_NODE_CODE_BLOCK || type == CMARK_NODE_BLOCK_QUOTE;
        if ((step.size() >= budget.stepHtmlBytes && startsCleanly) || step.size() >= 4 * budget.stepHtmlBytes)
            endStep();
        htmlBytes += html.size();
        step += html;
    }
    endStep();
    if (renderedBytes < utf8.size()) rendered.plainRest = QString::fromUtf8(utf8.sliced(renderedBytes));
    return rendered;
}

namespace {

// Struck-through text keeps its words and loses its tildes: its children take its place.
void unwrapStrikethrough(const CmarkLibrary& cmark, cmark_node* node) {
    for (cmark_node* child = cmark.firstChild(node); child;) {
        cmark_node* next = cmark.next(child);
        unwrapStrikethrough(cmark, child);
        if (qstrcmp(cmark.typeString(child), "strikethrough") == 0) {
            while (cmark_node* inner = cmark.firstChild(child))
                cmark.insertBefore(child, inner);
            cmark.nodeFree(child);
        }
        child = next;
    }
}

} // namespace

QString qyroMarkdownToPlainText(const QString& markdown) {
    const CmarkLibrary* cmark = CmarkLibrary::shared();
    if (!cmark) return markdown;
    const ParsedMarkdown parsed(*cmark, markdown.toUtf8());
    unwrapStrikethrough(*cmark, parsed.document());
    QString text = parsed.plainText(parsed.document());
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1); // the renderer ends every block with one
    return text;
}

bool qyroIsOpenableLink(const QUrl& url) {
    if (url.isRelative()) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || scheme == QLatin1String("http") ||
           scheme == QLatin1String("mailto");
}

QyroResultView::QyroResultView(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextInteractionFlags(Qt::TextBrowserInteraction);
    setAccessibleName(tr("Result"));
    document()->setDocumentMargin(6);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QTextBrowser { background: transparent; }"));
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (qyroIsOpenableLink(url) && openLink) openLink(url);
    });
}

void QyroResultView::showText(const QString& text, QyroResultRenderMode mode) {
    QPalette colours = palette();
    colours.setColor(QPalette::Text, SettingsPalette::system(SystemColor::label));
    colours.setColor(QPalette::Link, SettingsPalette::color(PaletteColor::accent));
    setPalette(colours);
    if (text == text_ && mode == mode_ && !document()->isEmpty()) return;
    // While streaming, the new text usually only grows: append the new piece instead of laying out
    // the whole text again (after the steps still owed to the text before, if any).
    if (mode == QyroResultRenderMode::plainText && mode_ == QyroResultRenderMode::plainText &&
        !text_.isEmpty() && text.startsWith(text_)) {
        const QStringView piece = QStringView(text).sliced(text_.size());
        if (isRendering())
            pendingText_ += piece;
        else
            appendPlainText(piece, QTextCharFormat());
        text_ = text;
        return;
    }
    ++generation_;
    pendingHtml_.clear();
    pendingText_.clear();
    pendingTextAt_ = 0;
    noteShown_ = false;
    if (mode == QyroResultRenderMode::plainText) {
        // A step at a time as the rest beyond a Markdown budget is, without its note.
        clear();
        endsInCarriageReturn_ = false;
        noteShown_ = true;
        pendingText_ = text;
        renderStep();
    } else {
        endsInCarriageReturn_ = false;
        const QString body = SettingsPalette::system(SystemColor::label).name();
        const QString codeFill = SettingsPalette::withAlpha(SettingsPalette::system(SystemColor::label), 0.04)
                                     .name(QColor::HexArgb);
        document()->setDefaultStyleSheet(
            QStringLiteral(
                "body { color: %1; } a { color: %2; } h1 { font-size: 1.35em; font-weight: 600; }"
                " h2 { font-size: 1.2em; font-weight: 600; } h3 { font-size: 1.1em; font-weight: 600; }"
                " pre { background-color: %3; font-family: monospace; white-space: pre; }"
                " code { font-family: monospace; } td, th { padding: 2px 8px 2px 0; }")
                .arg(body, SettingsPalette::color(PaletteColor::accent).name(), codeFill));
        // Only the first step is taken now; the rest follow one per turn of the event loop, so a long
        // result never holds up the windows.
        QyroBudgetedMarkdown rendered = qyroMarkdownWithinBudget(text, budget_);
        if (rendered.htmlSteps.isEmpty())
            clear();
        else
            setHtml(rendered.htmlSteps.takeFirst());
        std::reverse(rendered.htmlSteps.begin(), rendered.htmlSteps.end());
        pendingHtml_ = std::move(rendered.htmlSteps);
        pendingText_ = std::move(rendered.plainRest);
        if (isRendering()) scheduleStep();
    }
    text_ = text;
    mode_ = mode;
}

QTextBlockFormat QyroResultView::firstBlockFormat(const QString& html) const {
    qsizetype text = 0; // the opening tags before the first text
    while (text < html.size()) {
        if (html[text] == u'<') {
            const qsizetype close = html.indexOf(u'>', text);
            if (close < 0) break;
            text = close + 1;
        } else if (html[text].isSpace()) {
            ++text;
        } else {
            break;
        }
    }
    QTextDocument probe;
    probe.setDefaultStyleSheet(document()->defaultStyleSheet());
    probe.setHtml(html.first(text) + u'x');
    return probe.begin().blockFormat();
}

void QyroResultView::scheduleStep() {
    QTimer::singleShot(0, this, [this, generation = generation_] {
        if (generation == generation_) renderStep();
    });
}

void QyroResultView::renderStep() {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (!pendingHtml_.isEmpty()) {
        const QString step = pendingHtml_.takeLast();
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        const int start = cursor.position();
        cursor.insertHtml(step);
        // The new block takes the step's first block's text but not its format (margins, indent):
        // it gets the format that block has when the text is taken in at once.
        QTextCursor(document()->findBlock(start)).setBlockFormat(firstBlockFormat(step));
    } else if (pendingTextAt_ < pendingText_.size()) {
        if (!noteShown_) {
            noteShown_ = true;
            if (!document()->isEmpty()) cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
            QTextCharFormat note;
            note.setFontItalic(true);
            note.setForeground(SettingsPalette::system(SystemColor::secondaryLabel));
            cursor.insertText(tr("The rest is too large to format and is shown as plain text."), note);
            cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
            endsInCarriageReturn_ = false;
        }
        const qsizetype take = std::min(budget_.stepTextCharacters, pendingText_.size() - pendingTextAt_);
        appendPlainText(QStringView(pendingText_).sliced(pendingTextAt_, take), QTextCharFormat());
        pendingTextAt_ += take;
        if (pendingTextAt_ == pendingText_.size()) {
            pendingText_.clear();
            pendingTextAt_ = 0;
        }
    }
    if (isRendering()) scheduleStep();
}

void QyroResultView::appendPlainText(QStringView piece, const QTextCharFormat& format) {
    // A CR LF split between two pieces is one line end, as it is in the whole text.
    if (endsInCarriageReturn_ && piece.startsWith(u'\n')) piece = piece.sliced(1);
    if (piece.isEmpty()) return;
    endsInCarriageReturn_ = piece.endsWith(u'\r');
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // Qt lays a paragraph out whole at every change, so none grows beyond a bound: a line longer than
    // that is broken after a space past three quarters of it, or at the bound within a word.
    const qsizetype hard = std::max<qsizetype>(budget_.plainParagraphCharacters, 2);
    const qsizetype soft = hard - hard / 4;
    qsizetype run = cursor.block().length() - 1;
    QString text;
    text.reserve(piece.size() + piece.size() / soft + 1);
    for (const QChar c : piece) {
        text += c;
        if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator) {
            run = 0;
        } else if ((++run >= soft && (c == u' ' || c == u'\t')) || (run >= hard && !c.isHighSurrogate())) {
            text += u'\n';
            run = 0;
        }
    }
    cursor.insertText(text, format);
}

QVariant QyroResultView::loadResource(int type, const QUrl& name) {
    if (type != QTextDocument::ImageResource) return {}; // nothing else is ever loaded either
    Q_UNUSED(name)
    ++imageRequests_;
    QPixmap placeholder(16, 14);
    placeholder.fill(Qt::transparent);
    QPainter painter(&placeholder);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(SettingsPalette::system(SystemColor::secondaryLabel), 1.2));
    painter.drawRoundedRect(QRectF(1, 1, 14, 12), 2, 2);
    painter.drawLine(QPointF(3, 11), QPointF(7, 6));
    painter.drawLine(QPointF(7, 6), QPointF(13, 11));
    painter.drawEllipse(QPointF(11, 4.5), 1.3, 1.3);
    return placeholder;
}

} // namespace velmora
