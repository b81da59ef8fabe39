#pragma once

// Live web links in a rich-text box: while detection is on, every web
// address in the box's text is marked as a link (underlined, with the address
// as its anchor), and a left-button press on one hands its whole text to the
// desktop's browser. The marks are for the screen only: they change neither
// the text nor its bold and colour. At most one box is watched at a time.

#include <QList>
#include <QString>
#include <QUrl>

class QEvent;
class QObject;
class QTextEdit;
class QWidget;

namespace modRTB {

// Starts watching `richTextBox`, which lies in the window `owner`: marks the
// addresses already in it, follows every later change of its text, and puts
// LinkNotifyHandler in front of the box's mouse handling. A box watched
// before is released first.
void StartLinkDetection(QTextEdit *richTextBox, QWidget *owner);

// Removes the link marks and the handler again; does nothing when no box is
// watched.
void StopLinkDetection();

// The handler of every event that reaches the watched box's text area: a
// left-button press on a link opens the link's text. The event always goes
// on to the box (the result is false, "not consumed").
bool LinkNotifyHandler(QObject *window, QEvent *message);

// The box watched now, or nullptr when detection is off.
QTextEdit *WatchedBox();

// The addresses the box recognises in one line of text, as (start, length)
// pairs: "http:", "https:", "ftp:", "file:", "mailto:", "news:", "telnet:",
// "gopher:" (any case) or a bare "www.", up to the next blank, without
// punctuation that only closes the sentence around it.
struct LinkSpan {
    qsizetype start = 0;
    qsizetype length = 0;
};
QList<LinkSpan> FindLinks(const QString &line);

// What the browser is asked to open for a link text: the text exactly as it
// stands, except that the bare "www." form gets its http address.
QUrl LinkAddress(const QString &linkText);

} // namespace modRTB
