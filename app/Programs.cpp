#include "Programs.h"

#include "frmJapaneseAstrologyMain.h"
#include "frmJapaneseKanjiMain.h"
#include "frmJapaneseZodiacMain.h"
#include "frmMDI.h"

namespace sorabana {

void RegisterPrograms()
{
    frmMDI::setInputWindowFactory(frmMDI::Astrology,
                                  [] { return frmJapaneseAstrologyMain::instance(); });
    frmMDI::setInputWindowFactory(frmMDI::Kanji, [] { return frmJapaneseKanjiMain::instance(); });
    frmMDI::setInputWindowFactory(frmMDI::Zodiac, [] { return frmJapaneseZodiacMain::instance(); });
}

} // namespace sorabana
