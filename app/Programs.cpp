#include "Programs.h"

#include "Look.h"
#include "Pictures.h"
#include "Program.h"
#include "frmAbout.h"
#include "frmJapaneseAstrologyDisplay.h"
#include "frmJapaneseAstrologyMain.h"
#include "frmJapaneseKanjiDisplay.h"
#include "frmJapaneseKanjiMain.h"
#include "frmJapaneseZodiacDisplay.h"
#include "frmJapaneseZodiacMain.h"
#include "frmJapaneseZodiacSave.h"
#include "frmNagScreen2.h"
#include "modHelp.h"

namespace sorabana {
namespace {

template <class... Forms>
QStringList formNames()
{
    return {QString::fromLatin1(Forms::staticMetaObject.className())...};
}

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
            if (frmNagScreen2 *window = frmNagScreen2::existing())
                window->hide();
        },
    });
}

} // namespace sorabana
