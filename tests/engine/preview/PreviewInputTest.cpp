
TEST(PreviewInput, MouseEnterOnFirstMoveAndLeave)
{
    RoutingSheet s;
    QStringList events;
    auto a = s.control->MouseEnter.Connect([&] { events << "Enter"; });
    auto b = s.control->MouseLeave.Connect([&] { events << "Leave"; });
    QTest::mousePress(s.vp(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseMove(s.vp(), QPoint(6, 6));
    QTest::mouseMove(s.vp(), QPoint(7, 7));
    QTest::mouseRelease(s.vp(), Qt::RightButton, Qt::NoModifier, QPoint(7, 7));
    EXPECT_EQ(events, QStringList({"Enter"}));
    EXPECT_TRUE(s.preview->MouseInside());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(s.vp(), &leave);
    EXPECT_EQ(events, QStringList({"Enter", "Leave"}));
    EXPECT_FALSE(s.preview->MouseInside());
}
