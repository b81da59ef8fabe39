#include "Programs.h"

#include "frmJapaneseZodiacMain.h"
#include "frmMDI.h"

namespace sorabana {

void RegisterPrograms()
{
    frmMDI::setInputWindowFactory(frmMDI::Zodiac, [] { return frmJapaneseZodiacMain::instance(); });
}

} // namespace sorabana
