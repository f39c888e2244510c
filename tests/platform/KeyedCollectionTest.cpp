#include "platform/ComError.h"
#include "platform/KeyedCollection.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace platform;

namespace {
template <class F> int32_t ErrorOf(F &&f)
{
    try {
        f();
    } catch (const ComError &e) {
        return e.Number();
    }
    return 0;
}

QString Items(const KeyedCollection<QString> &c)
{
    QStringList parts;
    for (const auto &e : c)
        parts << e.item;
    return parts.join(u',');
}
} // namespace

TEST(KeyedCollection, AddsInOrderAndFindsByIndexOrKey)
{
    KeyedCollection<QString> c;
    c.Add("a", "KeyA");
    c.Add("b");
    c.Add("c", "keyC");
    EXPECT_EQ(c.Count(), 3);
    EXPECT_EQ(c.Item(1), "a");
    EXPECT_EQ(c.Item(3), "c");
    EXPECT_EQ(c.Item(QStringLiteral("KEYA")), "a"); // letter case does not matter
    EXPECT_TRUE(c.Contains("kEyC"));
    EXPECT_FALSE(c.Contains(""));
    EXPECT_EQ(c.IndexOf("keyc"), 3);
    EXPECT_EQ(c.Key(2), "");
    EXPECT_EQ(Items(c), "a,b,c");

    c.Add("x", "X", 1);         // before item 1
    c.Add("y", "", {}, "keya"); // after the item with key "keya"
    c.Add("z", "", {}, 5);      // after the last one
    EXPECT_EQ(Items(c), "x,a,y,b,c,z");

    c.Item(2) = "A";
    EXPECT_EQ(c.Item("KeyA"), "A");

    c.Remove(1);
    c.Remove(QStringLiteral("KEYC"));
    EXPECT_EQ(c.ItemAt(QStringLiteral("keya")), "A");
    EXPECT_EQ(c.ItemAt(2), "y");
    const KeyedCollection<QString> &view = c;
    EXPECT_EQ(view.Item(QStringLiteral("KeyA")), "A");
    EXPECT_EQ(Items(c), "A,y,b,z");
    EXPECT_FALSE(c.Contains("keyC"));
    c.Add("c2", "keyC"); // the key is free again
    EXPECT_EQ(c.Count(), 5);
}

TEST(KeyedCollection, ErrorsOfTheHostLanguage)
{
    KeyedCollection<int> c;
    c.Add(1, "one");
    c.Add(2);
    EXPECT_EQ(ErrorOf([&] { c.Add(3, "ONE"); }), 457);
    EXPECT_EQ(c.Count(), 2);
    EXPECT_EQ(ErrorOf([&] { c.Item(0); }), 9);
    EXPECT_EQ(ErrorOf([&] { c.Item(3); }), 9);
    EXPECT_EQ(ErrorOf([&] { c.Item(QStringLiteral("two")); }), 5);
    EXPECT_EQ(ErrorOf([&] { c.Item(QString()); }), 5);
    EXPECT_EQ(ErrorOf([&] { c.Remove(-1); }), 9);
    EXPECT_EQ(ErrorOf([&] { c.Remove(QStringLiteral("none")); }), 5);
    EXPECT_EQ(ErrorOf([&] { c.ItemAt({}); }), 5);
    EXPECT_EQ(ErrorOf([&] { c.RemoveAt(9); }), 9);
    EXPECT_EQ(ErrorOf([&] { c.Add(4, "", 1, 2); }), 5);    // before and after
    EXPECT_EQ(ErrorOf([&] { c.Add(4, "", 7); }), 9);       // before a missing index
    EXPECT_EQ(ErrorOf([&] { c.Add(4, "", "nokey"); }), 5); // before a missing key
    EXPECT_EQ(c.Count(), 2);
    EXPECT_EQ(c.Item(1), 1);
    EXPECT_EQ(c.Item(2), 2);
}

} // namespace KV_UNITY_ID
