#include "platform/Event.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using platform::Connection;
using platform::Event;

TEST(Event, HandlersRunInConnectionOrderAndSeeSameValues)
{
    Event<QString> ev;
    QStringList seen;
    auto c1 = ev.Connect([&](QString s) { seen << ("1:" + s); });
    auto c2 = ev.Connect([&](QString s) { seen << ("2:" + s); });
    ev.Raise(QStringLiteral("x"));
    EXPECT_EQ(seen, (QStringList{"1:x", "2:x"}));
}

TEST(Event, ByReferenceArgumentIsTheRaisersVariable)
{
    Event<bool &, int> ev;
    auto c = ev.Connect([](bool &cancel, int n) { cancel = n > 2; });
    bool cancel = false;
    ev.Raise(cancel, 3);
    EXPECT_TRUE(cancel);
}

TEST(Event, ConnectionDisconnectsWhenDestroyedEvenDuringRaise)
{
    Event<> ev;
    int a = 0, b = 0;
    auto ca = std::make_unique<Connection>();
    Connection cb;
    *ca = ev.Connect([&] {
        ++a;
        cb.Disconnect(); // a later handler of the same raise is not called
    });
    cb = ev.Connect([&] { ++b; });
    ev.Raise();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    ca.reset();
    ev.Raise();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(ev.HandlerCount(), 0u);
}

TEST(Event, ConnectionOutlivingTheEventIsHarmless)
{
    Connection c;
    {
        Event<int> ev;
        c = ev.Connect([](int) {});
    }
    c.Disconnect();
    SUCCEED();
}

} // namespace KV_UNITY_ID
