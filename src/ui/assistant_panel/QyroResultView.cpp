#include "ui/assistant_panel/QyroResultView.h"

#include "ui/kit/SettingsPalette.h"

#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTextCursor>

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>

#include <cstdlib>

namespace velmora {

namespace {

// Parses GitHub-flavoured Markdown and hands the tree to `render`, which returns cmark's text.
template <typename Render> QString renderQyroMarkdown(const QString& markdown, Render render) {
    cmark_gfm_core_extensions_ensure_registered();
    const int options = CMARK_OPT_DEFAULT; // no CMARK_OPT_UNSAFE: raw HTML is omitted
    cmark_parser* parser = cmark_parser_new(options);
    for (const char* name : {"table", "strikethrough", "autolink", "tasklist"})
        if (cmark_syntax_extension* extension = cmark_find_syntax_extension(name))
            cmark_parser_attach_syntax_extension(parser, extension);
    const QByteArray utf8 = markdown.toUtf8();
    cmark_parser_feed(parser, utf8.constData(), static_cast<size_t>(utf8.size()));
    cmark_node* document = cmark_parser_finish(parser);
    char* text = render(document, options, cmark_parser_get_syntax_extensions(parser));
    const QString result = QString::fromUtf8(text);
    cmark_get_default_mem_allocator()->free(text);
    cmark_node_free(document);
    cmark_parser_free(parser);
    return result;
}

// Struck-through text keeps its words and loses its tildes: its children take its place.
void unwrapStrikethrough(cmark_node* node) {
    for (cmark_node* child = cmark_node_first_child(node); child;) {
        cmark_node* next = cmark_node_next(child);
        unwrapStrikethrough(child);
        if (qstrcmp(cmark_node_get_type_string(child), "strikethrough") == 0) {
            while (cmark_node* inner = cmark_node_first_child(child))
                cmark_node_insert_before(child, inner);
            cmark_node_free(child);
        }
        child = next;
    }
}

} // namespace

QString qyroMarkdownToHtml(const QString& markdown) {
    return renderQyroMarkdown(markdown, [](cmark_node* document, int options, cmark_llist* extensions) {
        return cmark_render_html(document, options, extensions);
    });
}

QString qyroMarkdownToPlainText(const QString& markdown) {
    QString text = renderQyroMarkdown(markdown, [](cmark_node* document, int options, cmark_llist*) {
        unwrapStrikethrough(document);
        return cmark_render_plaintext(document, options, 0); // 0: lines are not wrapped
    });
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
    // the whole text again.
    if (mode == QyroResultRenderMode::plainText && mode_ == QyroResultRenderMode::plainText &&
        !text_.isEmpty() && text.startsWith(text_)) {
        QTextCursor cursor(document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text.mid(text_.size()));
    } else if (mode == QyroResultRenderMode::plainText) {
        setPlainText(text);
    } else {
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
        setHtml(qyroMarkdownToHtml(text));
    }
    text_ = text;
    mode_ = mode;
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
