// A window with a fixed frame: one size on every page (turning a page does
// not make the window jump), that size its minimum and its maximum, and a
// resize leaves it as it is.
#pragma once

#include <QCoreApplication>
#include <QTabWidget>
#include <QWidget>
#include <gtest/gtest.h>

namespace QuillmarkTest {

inline void ExpectFixedFrameOnEveryPage(QWidget &window, QTabWidget &pages)
{
    const QSize first = window.size();
    for (int page = 0; page < pages.count(); ++page) {
        pages.setCurrentIndex(page);
        QCoreApplication::processEvents();
        const QSize size = window.size();
        EXPECT_EQ(size, first) << page;
        EXPECT_EQ(window.minimumSize(), size) << page;
        EXPECT_EQ(window.maximumSize(), size) << page;
        window.resize(size + QSize(120, 80));
        QCoreApplication::processEvents();
        EXPECT_EQ(window.size(), size) << page;
    }
}

} // namespace QuillmarkTest
