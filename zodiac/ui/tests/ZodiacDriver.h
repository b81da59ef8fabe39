#pragma once

// What a user does with the zodiac windows, for the tests that drive them.

#include "shell/frmMDI.h"
#include "tests/support/Suite.h"
#include "zodiac/ui/frmJapaneseZodiacMain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

namespace sorabana::test {

struct BirthDate {
    int day;
    QString month;
    int year;
};

inline const BirthDate kFirstDay{1, QStringLiteral("January"), 1936};

// Replaces the name by typing it; text beyond Latin-1 arrives as an input
// method commits it.
inline void typeName(frmJapaneseZodiacMain *input, const QString &name)
{
    input->txtMaleName->clear();
    const bool latin1 =
        std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x100; });
    if (latin1)
        QTest::keyClicks(input->txtMaleName, name);
    else
        input->txtMaleName->insert(name);
}

inline void pickDate(frmJapaneseZodiacMain *input, const BirthDate &date)
{
    input->cboMaleMonth->setCurrentText(date.month);
    input->CboMaleDate->setCurrentText(QString::number(date.day));
    input->cboMaleYear->setCurrentText(QString::number(date.year));
}

} // namespace sorabana::test
