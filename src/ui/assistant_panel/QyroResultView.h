#pragma once

#include <QTextBrowser>
#include <QUrl>

#include <functional>

namespace velmora {

enum class QyroResultRenderMode { plainText, markdown };

// GitHub-flavoured Markdown as HTML; raw HTML in the text is left out, so a result can't script or
// style the view.
QString qyroMarkdownToHtml(const QString& markdown);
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

    void showText(const QString& text, QyroResultRenderMode mode);
    QyroResultRenderMode renderMode() const { return mode_; }
    const QString& shownText() const { return text_; }
    std::function<void(const QUrl&)> openLink;
    // Image addresses the view was asked for; none is ever fetched.
    int imageRequests() const { return imageRequests_; }

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QString text_;
    QyroResultRenderMode mode_ = QyroResultRenderMode::plainText;
    int imageRequests_ = 0;
};

} // namespace velmora
