/*
 * Builds the fixed-size, black About dialog: the suite icon, title and version, a description, an
 * advertising paragraph, two cyan links that open web pages through modHelp, a grey separator and
 * an OK button that accepts the dialog. Every position and size is given in twips and turned into
 * pixels by twips and twipsRect. showModal is the usual entry: it makes a fresh dialog over the
 * owner's top-level window, centres it on the primary screen and lets Qt delete it on close.
 */
#include "frmAbout.h"

#include "assets/Pictures.h"
#include "platform/Platform.h"
#include "shell/ClickLabel.h"
#include "shell/Controls.h"
#include "shell/Look.h"
#include "shell/modHelp.h"
#include "shell/Version.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

using namespace sorabana;

namespace {

// A word-wrapped white label. Its own text also goes to nameControl in the place where the picture
// and separator receive their descriptions.
QLabel *whiteLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
                   const QFont &font)
{
    auto *label = new QLabel(text, parent);
    nameControl(label, name, text);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setWordWrap(true);
    setTextColour(label, Qt::white);
    return label;
}

// A single-line cyan link in Verdana 8.25; its text goes to nameControl in the same way.
LinkLabel *cyanLink(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    auto *link = new LinkLabel(parent);
    nameControl(link, name, text);
    link->setText(text);
    link->setGeometry(geometry);
    link->setWordWrap(false);
    link->setFont(verdana(8.25, false, true));
    setTextColour(link, colour::Cyan);
    return link;
}

} // namespace

frmAbout::frmAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(kTitleWithVersion);
    setWindowIcon(suiteIcon());
    useCloseOnlyTitleBar(this);
    // The fixed size keeps the twip-based layout intact: the dialog cannot be resized.
    setFixedSize(twips(6810), twips(3870));
    setBackground(this, Qt::black);
    setFont(verdana(8.25));
    setAccessibleName(kTitleWithVersion);

    Picture1 = new QLabel(this);
    nameControl(Picture1, QStringLiteral("Picture1"), QStringLiteral("Sorabana icon"));
    Picture1->setGeometry(twipsRect(120, 120, 480, 480));
    // The icon is rendered for the dialog's device pixel ratio, so it stays sharp on scaled
    // screens.
    Picture1->setPixmap(picture(suiteIconPath(), devicePixelRatioF()));

    Label2 = whiteLabel(this, QStringLiteral("Label2"), kTitleWithVersion, twipsRect(840, 240, 3825, 240),
                        verdana(9.75, true));
    Label1 = whiteLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("Sorabana is a collection of Japanese astrology based on animals, astrology "
                       "based on blood type and Kanji divination tools. The software tells you more "
                       "about your characteristics as well as the level of compatibility with people "
                       "of other blood types. Enjoy discovering what the stars, your blood and the "
                       "kanji stones say about you."),
        twipsRect(240, 720, 6465, 975), verdana(8.25));
    lblHomePage = cyanLink(this, QStringLiteral("lblHomePage"),
                           QStringLiteral("Click here to visit www.kumoya.com"),
                           twipsRect(2640, 1920, 4050, 195));
    Label3 = whiteLabel(this, QStringLiteral("Label3"),
                        QStringLiteral("Home Business Opportunity. Start your own Internet business "
                                       "and make money online. Get this software fully branded for "
                                       "your website. "),
                        twipsRect(240, 2280, 6105, 675), verdana(8.25, true));
    lblCobrand = cyanLink(this, QStringLiteral("lblCobrand"),
                          QStringLiteral("Click here for more details."),
                          twipsRect(4320, 2880, 2355, 195));

    Line1 = new QFrame(this);
    nameControl(Line1, QStringLiteral("Line1"), QStringLiteral("Separator"));
    // A two-pixel band starting one pixel above the 3240-twip mark, so it straddles that mark. It
    // is 6900 twips wide, slightly more than the dialog's 6810, so it runs edge to edge.
    Line1->setGeometry(0, twips(3240) - 1, twips(6900), 2);
    setBackground(Line1, colour::LightGrey);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    nameControl(cmdOK, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdOK->setGeometry(twipsRect(5400, 3360, 1260, 345));
    cmdOK->setFont(verdana(8.25, true));
    setButtonFace(cmdOK, colour::ButtonGrey);
    // As both default and auto-default button, OK answers Enter from anywhere in the dialog.
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(lblHomePage, &LinkLabel::clicked, this, &frmAbout::lblHomePage_Click);
    connect(lblCobrand, &LinkLabel::clicked, this, &frmAbout::lblCobrand_Click);

    // Tab moves from OK to the home-page link, then to the branding link.
    setTabChain({cmdOK, lblHomePage, lblCobrand});
    cmdOK->setFocus();
}

frmAbout *frmAbout::showModal(QWidget *owner)
{
    // The parent is the owner's top-level window rather than the owner itself; a null owner gives
    // a dialog without a parent.
    auto *about = new frmAbout(owner ? owner->window() : nullptr);
    // Qt deletes the dialog once it closes, so the returned pointer is only good until then.
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->setWindowModality(Qt::ApplicationModal);
    // Centred on the screen's full geometry; with no primary screen the dialog keeps its default
    // position.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        about->move(area.center() - QPoint(about->width() / 2, about->height() / 2));
    }
    about->show();
    // Focus is set again once the dialog is on screen, so OK holds it as the window appears.
    about->cmdOK->setFocus();
    return about;
}

void frmAbout::lblHomePage_Click()
{
    modHelp::OpenWebPage(modHelp::PageKey::HomePage);
}

void frmAbout::lblCobrand_Click()
{
    // The link beside the advertising text offers the fully branded copy.
    modHelp::OpenWebPage(modHelp::PageKey::FullyBranded);
}
