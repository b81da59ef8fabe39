#include "CharacterFilter.h"

#include <QLineEdit>

#include <limits>

namespace sorabana {

CharacterFilter::CharacterFilter(Rule rule, QObject *parent) : QValidator(parent), rule_(rule) {}

CharacterFilter *CharacterFilter::install(QLineEdit *box, Rule rule)
{
    auto *filter = new CharacterFilter(rule, box);
    box->setValidator(filter);
    // The box also rejects text beyond its maximum length; without one, it
    // rejects input only when the rule refuses a character.
    box->setMaxLength(std::numeric_limits<int>::max());
    // Queued: the box undoes the edit after telling of it, and whoever
    // tells the user about it should find the old text back in place.
    connect(box, &QLineEdit::inputRejected, filter, &CharacterFilter::refused, Qt::QueuedConnection);
    return filter;
}

QValidator::State CharacterFilter::validate(QString &input, int &) const
{
    QString kept = input;
    for (QChar &c : kept) {
        c = rule_(c);
        if (c.isNull())
            return Invalid;  // the box undoes the edit as a whole
    }
    input = kept;  // same length, so the cursor stays where it was
    return Acceptable;
}

QChar letterOrBlankInCapitals(QChar c)
{
    const char16_t code = c.unicode();
    if (code >= u'a' && code <= u'z')
        return QChar(char16_t(code - (u'a' - u'A')));
    if ((code >= u'A' && code <= u'Z') || code == u' ')
        return c;
    return {};
}

} // namespace sorabana
