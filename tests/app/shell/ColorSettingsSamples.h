// A colour picker settings text that describes a gradient, for the tests of
// the settings text, of fill copies and of the colour dialog.
#pragma once

#include <QString>
#include <QStringList>

namespace QuillmarkTest {

// A gradient settings text: area 1, colours (10,20,30) and (200,100,50),
// opacities 128 and 64, angle 45.
const char *const kGradient[] = {"1", "-10", "-10", "60", "120", "10", "20", "30", "128", "-10", "-10", "60", "120",
                                 "200", "100", "50", "64", "0", "45", "-10", "-10", "60", "1", "2", "3"};

inline QString GradientText(int replaceAt = -1, const char *value = nullptr)
{
    QStringList parts;
    for (int i = 0; i < 25; ++i)
        parts << QLatin1String(i == replaceAt ? value : kGradient[i]);
    return parts.join(QLatin1Char('\n'));
}

} // namespace QuillmarkTest
