/*
 * Describes each of the three programs as a Program value and passes them to RegisterProgram in a
 * fixed order, then hands modHelp three callbacks for the About and nag-screen windows. Each
 * Program carries its ProgramChoice number, title, icon path, a twipsRect, a colour, the names of
 * its form classes and a factory for its main form.
 */
#include "Programs.h"

#include "assets/Pictures.h"
#include "astrology/ui/frmJapaneseAstrologyDisplay.h"
#include "astrology/ui/frmJapaneseAstrologyMain.h"
#include "kanji/ui/frmJapaneseKanjiDisplay.h"
#include "kanji/ui/frmJapaneseKanjiMain.h"
#include "shell/Look.h"
#include "shell/modHelp.h"
#include "shell/Program.h"
#include "side/frmAbout.h"
#include "side/frmNagScreen2.h"
#include "zodiac/ui/frmJapaneseZodiacDisplay.h"
#include "zodiac/ui/frmJapaneseZodiacMain.h"
#include "zodiac/ui/frmJapaneseZodiacSave.h"

namespace sorabana {
namespace {

template <class... Forms>
QStringList formNames()
{
    // One name per form, read from Qt's meta-object, in the order of the template arguments.
    return {QString::fromLatin1(Forms::staticMetaObject.className())...};
}

// Registered first although its ProgramChoice number is 2: the enum values and the registration
// order are independent of each other.
Program zodiac()
{
    return {Zodiac,
            QStringLiteral("Japanese Zodiac"),
            zodiacIconPath(),
            twipsRect(4845, 2760, 2190, 270),
            QColor(0, 255, 0),
            formNames<frmJapaneseZodiacDisplay, frmJapaneseZodiacMain, frmJapaneseZodiacSave>(),
            [] { return frmJapaneseZodiacMain::instance(); }};
}

Program astrology()
{
    return {Astrology,
            QStringLiteral("Japanese Astrology"),
            astrologyIconPath(),
            twipsRect(4650, 3480, 2580, 270),
            QColor(255, 255, 0),
            formNames<frmJapaneseAstrologyDisplay, frmJapaneseAstrologyMain>(),
            [] { return frmJapaneseAstrologyMain::instance(); }};
}

Program kanji()
{
    return {Kanji,
            QStringLiteral("Japanese Kanji"),
            kanjiIconPath(),
            twipsRect(4950, 4245, 1995, 270),
            QColor(255, 0, 255),
            formNames<frmJapaneseKanjiDisplay, frmJapaneseKanjiMain>(),
            [] { return frmJapaneseKanjiMain::instance(); }};
}

} // namespace

void RegisterPrograms()
{
    // Left to right on the button band, top to bottom on the welcome panel.
    RegisterProgram(zodiac());
    RegisterProgram(astrology());
    RegisterProgram(kanji());

    modHelp::RegisterSideWindows({
        [](QWidget *owner) { frmAbout::showModal(owner); },
        [] { frmNagScreen2::showOnTop(); },
        [] {
            // When no nag screen exists, nothing is created just to hide it.
            if (frmNagScreen2 *window = frmNagScreen2::existing())
                window->hide();
        },
    });
}

} // namespace sorabana
