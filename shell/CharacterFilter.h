#pragma once

// A per-character filter for a line edit that sees every way text enters
// it: typed keys, pastes (keyboard, context menu, middle button), drops and
// input-method commits. Each character of the new text goes through a rule
// that gives the character to show (possibly changed) or refuses it. An
// edit with a refused character is undone as a whole, and refused() is
// emitted once, after the box shows its old text again.

#include <QValidator>

class QLineEdit;

namespace sorabana {

class CharacterFilter : public QValidator {
    Q_OBJECT
public:
    // Returns the character to keep, or a null QChar to refuse `c`. A rule
    // must keep the characters it returns unchanged.
    using Rule = QChar (*)(QChar c);

    // Filters `box` from now on; the filter belongs to the box, which from
    // then on takes text of any length. Text the program itself puts in
    // with setText() is not filtered.
    static CharacterFilter *install(QLineEdit *box, Rule rule);

    State validate(QString &input, int &pos) const override;

signals:
    void refused();

private:
    CharacterFilter(Rule rule, QObject *parent);

    Rule rule_;
};

// The letters A to Z and the blank; a to z become capitals; all else is refused.
QChar letterOrBlankInCapitals(QChar c);

} // namespace sorabana
