/*
 * Checks the five texts of a refer-a-friend form and turns them into the address of the request
 * that carries them to the friend. ReferralProblem finds the first problem in a fixed order,
 * e-mail format before missing texts. ReferralAddress and SendReferral do no checking of their
 * own, so callers run ReferralProblem first. SendReferral only hands the finished address to the
 * platform's browser.
 */
#include "modTellAFriend.h"

#include "platform/Platform.h"
#include "shell/modHelp.h"

namespace modTellAFriend {

namespace {

// The comparison is exact and case-sensitive, so callers must trim first; "Your Name" with blanks
// around it counts as missing only once trimmed.
bool missing(const QString &text, const QString &placeholder)
{
    return text.isEmpty() || text == placeholder;
}

// Everything but letters, digits and "-._~" travels as %XX of its UTF-8
// bytes: "&", "=", "#", "+", "%", blanks and line ends can then neither end
// a field nor change what the page decodes ("+" would read as a blank).
QString encoded(const QString &value)
{
    // Uses the default sets of QUrl::toPercentEncoding, so for example "a b&c" becomes
    // "a%20b%26c". The result is plain ASCII, so reading it as Latin-1 changes nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

std::optional<QString> ReferralProblem(const Referral &referral)
{
    const QString &email = referral.email;
    const QString &friendEmail = referral.friendEmail;
    if (email == friendEmail)
        return QStringLiteral("Please Enter Distinct Email Addresses");
    // Only the presence of '@' and '.' anywhere in the text is tested. Neither e-mail placeholder
    // holds an '@', so a placeholder left in an e-mail box is reported here as an improper
    // address.
    if (!email.contains(QLatin1Char('@')) || !friendEmail.contains(QLatin1Char('@')))
        return QStringLiteral("Please Enter Proper Email Address");
    if (!email.contains(QLatin1Char('.')) || !friendEmail.contains(QLatin1Char('.')))
        return QStringLiteral("Please Enter Proper Email Address");
    // The other texts are checked only once both e-mails pass, so e-mail problems are always shown
    // first.
    if (missing(referral.name, Placeholder::Name))
        return QStringLiteral("Please Enter Your Name");
    if (missing(email, Placeholder::Email))
        return QStringLiteral("Please Enter Your Email");
    if (missing(referral.message, Placeholder::Message))
        return QStringLiteral("Please Enter Your Message");
    if (missing(referral.friendName, Placeholder::FriendName))
        return QStringLiteral("Please Enter Your Friend's Name");
    if (missing(friendEmail, Placeholder::FriendEmail))
        return QStringLiteral("Please Enter Your Friend's Email");
    return std::nullopt;
}

QUrl ReferralAddress(const Referral &referral)
{
    // The page address already carries a query, so each field is joined with "&". The order taf1
    // to taf6 is what the receiving page reads.
    const QString address = modHelp::WebPageAddress(modHelp::PageKey::ReferAFriend)
                            + QStringLiteral("&taf1=") + encoded(referral.name)
                            + QStringLiteral("&taf2=") + encoded(referral.email)
                            + QStringLiteral("&taf3=") + encoded(referral.message)
                            + QStringLiteral("&taf4=") + encoded(referral.friendName)
                            + QStringLiteral("&taf5=") + encoded(referral.friendEmail)
                            + QStringLiteral("&taf6=") + encoded(modHelp::WebBaseAddress);
    // StrictMode makes a malformed address invalid instead of letting QUrl silently correct it.
    return QUrl(address, QUrl::StrictMode);
}

void SendReferral(const Referral &referral)
{
    // Whatever openUrl returns is dropped, and no message follows.
    sorabana::platform().openUrl(ReferralAddress(referral));
}

} // namespace modTellAFriend
