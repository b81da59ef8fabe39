#include "modRTB.h"

#include "platform/Platform.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <array>
#include <vector>

namespace modRTB {

namespace {

// Set on the characters this module made into a link, so that taking the
// marks away touches nothing else.
constexpr int kAutoLinkProperty = QTextFormat::UserProperty + 1;

// Sits in front of the box's text area and hands every event to LinkNotifyHandler.
class LinkNotifier final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return LinkNotifyHandler(watched, event);
    }
};

struct LinkDetection {
    QPointer<QTextEdit> box;
    QPointer<LinkNotifier> handler;  // a child of the owner window
    QMetaObject::Connection textChanges;
    QCursor areaCursor;   // the text area's own pointer, shown off the links
    bool marking = false; // the module is changing formats itself
};

LinkDetection &detection()
{
    static LinkDetection state;
    return state;
}

// A scheme (or "www.") that starts a word, then everything up to a blank.
const QRegularExpression &linkPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"((?<![\w@.])((?:https?|ftp|file|mailto|news|telnet|gopher):|www\.)[^\s<>"]+)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// The length of `link` without the punctuation that closes the sentence or
// bracket around it: "(see www.a.org)." gives "www.a.org", while a bracket
// the address opened itself stays. The brackets are counted once; each one
// taken off the end is taken off the count, so a long run of them costs no
// more than any other text.
qsizetype withoutClosingPunctuation(QStringView link)
{
    static const QString sentencePunctuation = QStringLiteral(".,;:!?'\"");
    struct Brackets {
        QChar opening;
        QChar closing;
        qsizetype opened = 0;
        qsizetype closed = 0;
    };
    std::array<Brackets, 3> kinds{{{u'(', u')'}, {u'[', u']'}, {u'{', u'}'}}};
    for (const QChar c : link) {
        for (Brackets &kind : kinds) {
            kind.opened += c == kind.opening;
            kind.closed += c == kind.closing;
        }
    }
    qsizetype length = link.size();
    while (length > 0) {
        const QChar last = link[length - 1];
        const auto closed = std::find_if(kinds.begin(), kinds.end(),
                                         [last](const Brackets &kind) { return kind.closing == last; });
        const bool closesOutside = closed != kinds.end() && closed->opened < closed->closed;
        if (!sentencePunctuation.contains(last) && !closesOutside)
            break;
        if (closed != kinds.end())
            --closed->closed;
        --length;
    }
    return length;
}

// A cursor over the characters from `start` to `end` of the block's document.
QTextCursor selectRange(const QTextBlock &block, int start, int end)
{
    QTextCursor cursor(block);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    return cursor;
}

// Drops the lines the block was laid out in, before its formats change: Qt
// goes over every line of a laid-out block at each change of format in it,
// which for a long paragraph full of links adds up to the number of its
// lines times the number of its links. The edit that makes the changes has
// the block laid out anew when it ends.
void dropLines(QTextBlock block)
{
    block.clearLayout();
}

void clearMarks(const QTextBlock &block)
{
    struct Marked {
        int start;
        int end;
        QTextCharFormat format;
    };
    std::vector<Marked> marked;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.charFormat().hasProperty(kAutoLinkProperty))
            marked.push_back({fragment.position(), fragment.position() + fragment.length(),
                              fragment.charFormat()});
    }
    if (!marked.empty())
        dropLines(block);
    for (Marked &range : marked) {
        for (int property : {int(QTextFormat::IsAnchor), int(QTextFormat::AnchorHref),
                             int(QTextFormat::TextUnderlineStyle), int(QTextFormat::FontUnderline),
                             kAutoLinkProperty})
            range.format.clearProperty(property);
        selectRange(block, range.start, range.end).setCharFormat(range.format);
    }
}

void markLinks(const QTextBlock &block)
{
    clearMarks(block);
    const QString text = block.text();
    const QList<LinkSpan> links = FindLinks(text);
    if (!links.isEmpty())
        dropLines(block);
    for (const LinkSpan &span : links) {
        QTextCharFormat link;
        link.setAnchor(true);
        link.setAnchorHref(text.mid(span.start, span.length));
        link.setFontUnderline(true);
        link.setProperty(kAutoLinkProperty, true);
        const int start = block.position() + int(span.start);
        selectRange(block, start, start + int(span.length)).mergeCharFormat(link);
    }
}

// Runs `apply` on the blocks from the one holding `first` to the one holding
// `last`, with the module's own format changes kept from re-entering. The
// changes make one edit, which the box lays out once rather than once a
// link: a paragraph full of links would take time that grows with its
// length times the number of its links.
template <class Apply>
void forBlocks(QTextDocument *document, int first, int last, Apply apply)
{
    LinkDetection &state = detection();
    if (state.marking)
        return;
    state.marking = true;
    QTextCursor edit(document);
    edit.beginEditBlock();
    const QTextBlock end = document->findBlock(last).isValid() ? document->findBlock(last)
                                                               : document->lastBlock();
    for (QTextBlock block = document->findBlock(first); block.isValid(); block = block.next()) {
        apply(block);
        if (block == end)
            break;
    }
    edit.endEditBlock();
    state.marking = false;
}

// Marks the links anew in every paragraph that a change of the text touched.
void followTextChange(int position, int /*charsRemoved*/, int charsAdded)
{
    if (QTextEdit *box = detection().box)
        forBlocks(box->document(), position, position + charsAdded, markLinks);
}

} // namespace

QList<LinkSpan> FindLinks(const QString &line)
{
    QList<LinkSpan> links;
    QRegularExpressionMatchIterator matches = linkPattern().globalMatch(line);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const qsizetype length = withoutClosingPunctuation(match.capturedView());
        if (length > match.capturedLength(1))
            links.append({match.capturedStart(), length});
    }
    return links;
}

QUrl LinkAddress(const QString &linkText)
{
    if (linkText.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
        return QUrl::fromUserInput(linkText);
    return QUrl(linkText);
}

void StartLinkDetection(QTextEdit *richTextBox, QWidget *owner)
{
    StopLinkDetection();
    if (!richTextBox)
        return;
    LinkDetection &state = detection();
    state.box = richTextBox;
    // Owned by the window, so it goes with the window even if detection is never stopped.
    state.handler = new LinkNotifier(owner ? owner : richTextBox);
    QWidget *area = richTextBox->viewport();
    state.areaCursor = area->cursor();
    area->setMouseTracking(true);  // the pointer changes over links
    area->installEventFilter(state.handler);
    state.textChanges = QObject::connect(richTextBox->document(), &QTextDocument::contentsChange,
                                         state.handler, &followTextChange);
    QTextDocument *document = richTextBox->document();
    forBlocks(document, 0, document->characterCount(), markLinks);
}

void StopLinkDetection()
{
    LinkDetection &state = detection();
    if (!state.box && !state.handler)
        return;
    QObject::disconnect(state.textChanges);
    if (state.box) {
        state.box->viewport()->removeEventFilter(state.handler);
        state.box->viewport()->setCursor(state.areaCursor);
        QTextDocument *document = state.box->document();
        forBlocks(document, 0, document->characterCount(), clearMarks);
    }
    // Later, as this may run from inside one of the handler's own events.
    if (state.handler)
        state.handler->deleteLater();
    state = LinkDetection{};
}

bool LinkNotifyHandler(QObject *window, QEvent *message)
{
    const LinkDetection &state = detection();
    if (!state.box || window != state.box->viewport())
        return false;
    if (message->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<const QMouseEvent *>(message);
        if (mouse->button() == Qt::LeftButton) {
            const QString link = state.box->anchorAt(mouse->position().toPoint());
            if (!link.isEmpty())
                sorabana::platform().openUrl(LinkAddress(link));
        }
    } else if (message->type() == QEvent::MouseMove) {
        const auto *mouse = static_cast<const QMouseEvent *>(message);
        const bool overLink = !state.box->anchorAt(mouse->position().toPoint()).isEmpty();
        state.box->viewport()->setCursor(overLink ? QCursor(Qt::PointingHandCursor) : state.areaCursor);
    }
    return false;  // the box still gets every event
}

QTextEdit *WatchedBox()
{
    return detection().box;
}

} // namespace modRTB
