// The Tab and Shift+Tab cycles over what a page shows, without a window.
#include "app/selection/TabNavigation.h"

#include <QString>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using Quillmark5::TabNavigation;
using Quillmark5::TabPageContent;
using Quillmark5::TabTarget;

namespace {

// A page written as tokens: "G2" a shown group, "e3" a shown element of the
// group before it, "P1" a shown page box, "H" a job whose groups are not
// shown here; a trailing "*" marks the object selected.
TabPageContent Page(const QString &text)
{
    TabPageContent page;
    for (QString token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const bool selected = token.endsWith(QLatin1Char('*'));
        if (selected)
            token.chop(1);
        const int32_t index = token.mid(1).toInt();
        switch (token.at(0).toLatin1()) {
        case 'H': page.jobHasGroups = true; break;
        case 'G':
            page.jobHasGroups = true;
            page.groups.push_back({index, selected, {}});
            break;
        case 'e': page.groups.back().elements.push_back({index, selected}); break;
        case 'P': page.pageBoxes.push_back({index, selected}); break;
        default: ADD_FAILURE() << "bad token " << token.toStdString();
        }
    }
    return page;
}

QString Name(const TabTarget &target)
{
    switch (target.kind) {
    case TabTarget::kGroup: return QStringLiteral("G%1").arg(target.group);
    case TabTarget::kElement: return QStringLiteral("G%1e%2").arg(target.group).arg(target.element);
    case TabTarget::kPageBox: return QStringLiteral("P%1").arg(target.pageBox);
    case TabTarget::kNone: break;
    }
    return QStringLiteral("-");
}

struct Case {
    const char *page;
    const char *tab;
    const char *shiftTab;
};

// Group 2, element 3 of group 1 and page box 2 are not drawn on this page.
const Case kCases[] = {
    // The whole cycle, from each object.
    {"G1 e1 e2 G3 e2 P1 P3", "G1", "P3"},
    {"G1* e1 e2 G3 e2 P1 P3", "G1e1", "P3"},
    {"G1 e1* e2 G3 e2 P1 P3", "G1e2", "G1"},
    {"G1 e1 e2* G3 e2 P1 P3", "G3", "G1e1"},
    {"G1 e1 e2 G3* e2 P1 P3", "G3e2", "G1e2"},
    {"G1 e1 e2 G3 e2* P1 P3", "P1", "G3"},
    {"G1 e1 e2 G3 e2 P1* P3", "P3", "G3e2"},
    {"G1 e1 e2 G3 e2 P1 P3*", "G1", "P1"},
    // No page box shown: the groups' ends meet.
    {"G1 e1 G3 e2", "G1", "G3e2"},
    {"G1 e1 G3 e2*", "G1", "G3"},
    {"G1* e1 G3 e2", "G1e1", "G3e2"},
    // Groups that show no element.
    {"G1* G3 e2 P1", "G3", "P1"},
    {"G1 G3* P1", "P1", "G1"},
    {"G1 G3*", "G1", "G1"},
    {"G1 e1 G3", "G1", "G3"},
    // A job without groups: the page boxes alone, round in both directions.
    {"P1 P2", "P1", "P2"},
    {"P1 P2*", "P1", "P1"},
    {"P1* P2", "P2", "P2"},
    // Groups that this page does not show: the page boxes alone as well.
    {"H P1 P2", "P1", "P2"},
    {"H P1 P2*", "P1", "P1"},
    {"H P1* P2", "P2", "P2"},
    // Nothing shown: nothing to select.
    {"", "-", "-"},
    {"H", "-", "-"},
    // Several selected: forward from the highest element (the first group
    // among equals), the last group, the last page box; backward from the
    // lowest of each.
    {"G1 e1* e2* G3 e1 e2* P1", "G3", "G1"},
    {"G1 e1 e2* G3 e1* e3* P1", "P1", "G1e1"},
    {"G1 P1* P2*", "G1", "G1"},
    {"G1* G2* P1", "P1", "P1"},
    // A selected group goes first forward, a selected element backward.
    {"G1* e1* G2", "G1e1", "G1"},
};

TEST(TabNavigationTest, CyclesOverWhatThePageShows)
{
    for (const Case &c : kCases) {
        const TabNavigation navigation(Page(QString::fromLatin1(c.page)));
        EXPECT_EQ(Name(navigation.Forward()), QLatin1String(c.tab)) << "Tab on " << c.page;
        EXPECT_EQ(Name(navigation.Backward()), QLatin1String(c.shiftTab)) << "Shift+Tab on " << c.page;
    }
}

} // namespace

} // namespace KV_UNITY_ID
