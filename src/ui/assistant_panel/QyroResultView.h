#pragma once

#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QUrl>

#include <functional>

namespace velmora {

enum class QyroResultRenderMode { plainText, markdown };

// GitHub-flavoured Markdown as HTML; raw HTML in the text is left out, so a result can't script or
// style the view.
QString qyroMarkdownToHtml(const QString& markdown);

// What rendering one result as Markdown may cost. The text comes from a model that the selected text
// can steer, and the GFM table extension pads every row to its header's column count: a few kilobytes
// can ask for millions of cells. What lies beyond the budget is shown as plain text.
struct QyroMarkdownBudget {
    // Padded rows count whole. A table is laid out in one piece, so one table must fit in a step.
    int maxTableColumns = 32;
    qsizetype maxCellsPerTable = 192;
    qsizetype maxTableCells = 1024; // all tables of the result together
    qsizetype maxMarkdownBytes = 64 * 1024;
    qsizetype maxHtmlBytes = 512 * 1024;
    // What the view takes in one step of the event loop (about a frame's work); a top-level block
    // (a list, a code block) is never split, so a larger one ends the rendered part.
    qsizetype maxBlockHtmlBytes = 24 * 1024;
    qsizetype stepHtmlBytes = 8 * 1024;
    qsizetype stepTextCharacters = 4 * 1024;
    // Plain text is laid out a paragraph at a time: a longer line is shown broken into paragraphs.
    qsizetype plainParagraphCharacters = 2 * 1024;
};

// A result rendered within a budget: the HTML of its leading part in steps of whole top-level
// blocks, and the text beyond the budget (empty when all of it is rendered).
struct QyroBudgetedMarkdown {
    QStringList htmlSteps;
    QString plainRest;
};
QyroBudgetedMarkdown qyroMarkdownWithinBudget(const QString& markdown, const QyroMarkdownBudget& budget = {});
// The text of the Markdown without its markup (emphasis, code marks, link targets), for plain editors.
QString qyroMarkdownToPlainText(const QString& markdown);
// Only web and mail addresses are opened from a result; any other scheme and relative links are not.
bool qyroIsOpenableLink(const QUrl& url);

// The text of a run: plain while it streams, rendered Markdown afterwards; selectable, never editable.
// Images are never loaded: each shows a placeholder. Link clicks go to `openLink` when allowed.
class QyroResultView final : public QTextBrowser {
    Q_OBJECT
public:
    explicit QyroResultView(QWidget* parent = nullptr);

    // Markdown is rendered within `budget()`; it and plain text are taken in a step per turn of the
    // event loop after the first.
    void showText(const QString& text, QyroResultRenderMode mode);
    QyroResultRenderMode renderMode() const { return mode_; }
    // Whether steps of the text are still to come.
    bool isRendering() const { return !pendingHtml_.isEmpty() || pendingTextAt_ < pendingText_.size(); }
    const QyroMarkdownBudget& budget() const { return budget_; }
    void setBudget(const QyroMarkdownBudget& budget) { budget_ = budget; }
    const QString& shownText() const { return text_; }
    std::function<void(const QUrl&)> openLink;
    // Image addresses the view was asked for; none is ever fetched.
    int imageRequests() const { return imageRequests_; }

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void renderStep();
    void appendPlainText(QStringView piece, const QTextCharFormat& format);
    void scheduleStep();
    QTextBlockFormat firstBlockFormat(const QString& html) const;

    QString text_;
    QyroResultRenderMode mode_ = QyroResultRenderMode::plainText;
    int imageRequests_ = 0;
    QyroMarkdownBudget budget_;
    QStringList pendingHtml_; // Markdown steps not yet taken in, in reverse order
    QString pendingText_;     // then the plain text beyond the budget, from `pendingTextAt_` on
    qsizetype pendingTextAt_ = 0;
    bool noteShown_ = false;
    bool endsInCarriageReturn_ = false; // of the plain text appended last
    quint64 generation_ = 0;            // a step of an older text drops itself
};

} // namespace velmora
