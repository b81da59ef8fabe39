#include "CharacterFilter.h"

#include <QLineEdit>
#include <QMetaObject>

namespace sorabana {

CharacterFilter::CharacterFilter(Rule rule, QObject *parent) : QValidator(parent), rule_(rule) {}

CharacterFilter *CharacterFilter::install(QLineEdit *box, Rule rule)
{
    auto *filter = new CharacterFilter(rule, box);
    box->setValidator(filter);
    return filter;
}

QValidator::State CharacterFilter::validate(QString &input, int &) const
{
    QString kept = input;
    for (QChar &c : kept) {
        c = rule_(c);
        if (c.isNull()) {
            // The line edit undoes the edit once this returns; whoever tells
            // the user about it should find the old text back in place.
            QMetaObject::invokeMethod(const_cast<CharacterFilter *>(this), &CharacterFilter::refused,
                                      Qt::QueuedConnection);
            return Invalid;
        }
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
