// The controls of an element editor's position tab, found by object name
// as the user finds them by their labels.
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <gtest/gtest.h>

namespace QuillmarkTest {

inline QLineEdit *PositionBox(const QObject *window, const char *name)
{
    auto *box = window->findChild<QLineEdit *>(QString::fromLatin1(name));
    EXPECT_NE(box, nullptr) << name;
    return box;
}

// 0 left, 1 top, 2 width, 3 height.
inline QLineEdit *PositionCoordinate(const QObject *window, int index)
{
    static const char *const names[] = {"positionLeft", "positionTop", "positionWidth", "positionHeight"};
    return PositionBox(window, names[index]);
}

inline QCheckBox *MouseAwareBox(const QObject *window)
{
    auto *box = window->findChild<QCheckBox *>(QStringLiteral("positionMouse"));
    EXPECT_NE(box, nullptr);
    return box;
}

} // namespace QuillmarkTest
