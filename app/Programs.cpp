#include "Programs.h"

#include "frmJapaneseAstrologyMain.h"
#include "frmJapaneseZodiacMain.h"
#include "frmMDI.h"

namespace sorabana {

void RegisterPrograms()
{
    frmMDI::setInputWindowFactory(frmMDI::Astrology,
                                  [] { return frmJapaneseAstrologyMain::instance(); });
    frmMDI::setInputWindowFactory(frmMDI::Zodiac, [] { return frmJapaneseZodiacMain::instance(); });
}

} // namespace sorabana
