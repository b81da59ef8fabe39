#pragma once

// The refer-a-friend request: the form's texts, how they are checked and
// the address on the maker's site that carries them to the friend.

#include <QString>
#include <QUrl>

#include <optional>

namespace modTellAFriend {

// What each box of the form shows until the user types something of his own.
namespace Placeholder {
inline const QString Name = QStringLiteral("Your Name");
inline const QString Email = QStringLiteral("Your Email Address");
inline const QString Message = QStringLiteral("Your Message");
inline const QString FriendName = QStringLiteral("Friend's Name");
inline const QString FriendEmail = QStringLiteral("Friend's Email Address");
} // namespace Placeholder

// The five texts of the form, each already trimmed of blanks.
struct Referral {
    QString name;
    QString email;
    QString message;
    QString friendName;
    QString friendEmail;
};

// The first thing wrong with the form, as the message the user is shown;
// nothing when the referral can be sent.
std::optional<QString> ReferralProblem(const Referral &referral);

// WebBaseAddress + "ssd.php?page=rinka-refer-a-friend&taf1=...&taf6=...":
// name, e-mail, message, friend's name, friend's e-mail and the base
// address, each percent-encoded as UTF-8 so that the receiving page reads
// every text back exactly, whatever characters it holds.
QUrl ReferralAddress(const Referral &referral);

// Hands the request address to the desktop's browser; reports nothing.
void SendReferral(const Referral &referral);

} // namespace modTellAFriend
