// The control's host-facing names, tags, version, print-job limit and its
// redraw entry.
#include "engine/model/ModelTestFixture.h"

#include "engine/control/EngineErrors.h"
#include "engine/control/SharedProcedures.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/ReferenceNames.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QRegularExpression>
#include <limits>

namespace KV_UNITY_ID {

using namespace kvtest;

namespace {

struct PropertyLog {
    explicit PropertyLog(LabelPrinter &control)
        : connection(control.PropertyChanged.Connect([this](const QString &name) { names.push_back(name); }))
    {
    }
    std::vector<QString> names;
    platform::Connection connection;
};

TEST(LabelPrinter, MaxPagesForPrintJobTakes1To999)
{
    auto control = LabelPrinter::Create();
    PropertyLog log(*control);
    EXPECT_EQ(control->MaxPagesForPrintJob(), 100);
    control->SetMaxPagesForPrintJob(100);
    EXPECT_TRUE(log.names.empty());
    for (int32_t ok : {1, 999}) {
        control->SetMaxPagesForPrintJob(ok);
        EXPECT_EQ(control->MaxPagesForPrintJob(), ok);
    }
    EXPECT_EQ(log.names, (std::vector<QString>{"MaxPagesForPrintJob", "MaxPagesForPrintJob"}));
    for (int32_t bad : {0, 1000, -5}) {
        EXPECT_EQ(ErrorOf([&] { control->SetMaxPagesForPrintJob(bad); }), 380);
        EXPECT_EQ(control->MaxPagesForPrintJob(), 999);
    }
}

// The label outline: shapes 0 to 2, corner ratios 0 to 0.5; a refused value
// (not a number either) keeps the old one and reports nothing.
TEST(LabelPrinter, LabelShapeAndCornerRatioRanges)
{
    auto control = LabelPrinter::Create();
    PropertyLog log(*control);
    for (float ok : {0.5f, 0.0f, 0.25f}) {
        EXPECT_EQ(ErrorOf([&] { control->SetLabelShapeRoundRectRatio(ok); }), 0) << ok;
        EXPECT_EQ(control->LabelShapeRoundRectRatio(), ok);
    }
    for (float bad : {0.51f, -0.01f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_EQ(ErrorOf([&] { control->SetLabelShapeRoundRectRatio(bad); }), 380) << bad;
        EXPECT_EQ(control->LabelShapeRoundRectRatio(), 0.25f);
    }
    for (int32_t ok : {kvOTElliptical, kvOTRectangle}) {
        EXPECT_EQ(ErrorOf([&] { control->SetLabelShape(ok); }), 0) << ok;
        EXPECT_EQ(control->LabelShape(), ok);
    }
    for (int32_t bad : {-1, 3}) {
        EXPECT_EQ(ErrorOf([&] { control->SetLabelShape(bad); }), 380) << bad;
        EXPECT_EQ(control->LabelShape(), kvOTRectangle);
    }
    EXPECT_EQ(log.names.size(), 5u);
}

TEST(LabelPrinter, BaseNamesAreCutTo16AndAlwaysReported)
{
    auto control = LabelPrinter::Create();
    struct Case {
        const char *property;
        QString initial;
        QString (LabelPrinter::*get)() const;
        void (LabelPrinter::*set)(const QString &);
    };
    const Case cases[] = {
        {"NewGroupName", "Group", &LabelPrinter::NewGroupName, &LabelPrinter::SetNewGroupName},
        {"NewPageBoxName", "PageBox", &LabelPrinter::NewPageBoxName, &LabelPrinter::SetNewPageBoxName},
        {"NewBarcodeName", "Barcode", &LabelPrinter::NewBarcodeName, &LabelPrinter::SetNewBarcodeName},
        {"NewGraphicsName", "Graphics", &LabelPrinter::NewGraphicsName, &LabelPrinter::SetNewGraphicsName},
        {"NewTextName", "Text", &LabelPrinter::NewTextName, &LabelPrinter::SetNewTextName},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.property);
        EXPECT_EQ((control.get()->*c.get)(), c.initial);
        PropertyLog log(*control);
        (control.get()->*c.set)(QStringLiteral("Abcdefghijklmnopqrst")); // 20 characters
        EXPECT_EQ((control.get()->*c.get)(), QStringLiteral("Abcdefghijklmnop"));
        (control.get()->*c.set)(QStringLiteral("Abcdefghijklmnop")); // the same: reported again
        EXPECT_EQ(log.names, (std::vector<QString>{c.property, c.property}));
    }
}

TEST(LabelPrinter, TagsHoldValuesAndObjects)
{
    auto control = LabelPrinter::Create();
    EXPECT_FALSE(control->Tag().isValid());
    EXPECT_FALSE(control->UCTag().isValid());
    control->SetTag(5);
    EXPECT_EQ(control->Tag().toInt(), 5);
    auto object = ColorPlus::Create();
    std::weak_ptr<ColorPlus> weak = object;
    control->SetUCTag(QVariant::fromValue(object));
    object.reset();
    EXPECT_EQ(control->UCTag().value<std::shared_ptr<ColorPlus>>(), weak.lock());
    control.reset(); // the control's end releases what its tags hold
    EXPECT_TRUE(weak.expired());
}

TEST(LabelPrinter, FirstAndLastLabelOfThePageBoxPass)
{
    auto control = LabelPrinter::Create();
    EXPECT_EQ(control->IndexOfFirstLabel(), QVariant(int32_t(0)));
    EXPECT_EQ(control->IndexOfLastLabel(), QVariant(int32_t(0)));
    control->SetIndexOfFirstLabel(25);
    control->SetIndexOfLastLabel(48);
    EXPECT_EQ(control->IndexOfFirstLabel().toInt(), 25);
    EXPECT_EQ(control->IndexOfLastLabel().toInt(), 48);
}

TEST(LabelPrinter, ReferenceNamesAreSharedAndResetByANewControl)
{
    auto first = LabelPrinter::Create();
    first->SetReferenceName(kvmt_UserName, QStringLiteral("Benutzer"));
    first->SetCounterName(QStringLiteral("Zähler"));
    const QString before17 = GetReferenceName(17);
    first->SetReferenceName(18, QStringLiteral("ignored"));
    first->SetReferenceName(-1, QStringLiteral("ignored"));
    EXPECT_EQ(GetReferenceName(kvmt_UserName), QStringLiteral("Benutzer"));
    EXPECT_EQ(GetCounterDisplayName(), QStringLiteral("Zähler"));
    EXPECT_EQ(GetReferenceName(17), before17);

    auto second = LabelPrinter::Create(); // every control start restores the English names
    EXPECT_NE(GetReferenceName(kvmt_UserName), QStringLiteral("Benutzer"));
    EXPECT_EQ(GetCounterDisplayName(), QStringLiteral("Counter"));
}

TEST(LabelPrinter, AChangeOfSystemSettingsRestoresTheDefaultNames)
{
    auto control = LabelPrinter::Create();
    control->SetCounterName(QStringLiteral("Zähler"));
    int32_t raised = 0;
    auto relay = control->WinIniChange.Connect([&] {
        EXPECT_EQ(GetCounterDisplayName(), QStringLiteral("Counter")); // already read again
        ++raised;
    });
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(control.get(), &change);
    EXPECT_EQ(GetCounterDisplayName(), QStringLiteral("Counter"));
    EXPECT_EQ(raised, 1);
}

TEST(LabelPrinter, VersionIsThreeDecimalNumbers)
{
    auto control = LabelPrinter::Create();
    const QString version = control->Version();
    EXPECT_EQ(version.count(QLatin1Char('.')), 2);
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^(0|[1-9][0-9]*)(\\.(0|[1-9][0-9]*)){2}$")).match(version).hasMatch())
        << version.toStdString();
    control->SetHostAppVersion(QStringLiteral("5.1.7"));
    EXPECT_EQ(HostVersion(), QStringLiteral("5.1.7"));
}

TEST(LabelPrinter, ScreenUpdateGatesEveryRedraw)
{
    auto control = LabelPrinter::Create();
    PropertyLog log(*control);
    control->Refresh();
    control->RedrawPreview(true);
    EXPECT_EQ(control->RedrawCount(), 2);
    EXPECT_EQ(control->RelayoutCount(), 1);

    control->SetScreenUpdate(false);
    control->Refresh();
    control->RedrawPreview(true);
    control->SetScreenUpdate(false);
    EXPECT_EQ(control->RedrawCount(), 2);

    control->SetScreenUpdate(true); // lays out again and draws once
    EXPECT_EQ(control->RedrawCount(), 3);
    EXPECT_EQ(control->RelayoutCount(), 2);
    EXPECT_EQ(log.names, (std::vector<QString>{"ScreenUpdate", "ScreenUpdate"}));
}

// A Load of anything that is neither a file name nor an image reads
// nothing, returns 0 and still lays the preview out and draws it once.
TEST(LabelPrinter, LoadOfNoFileChangesNothingAndRedraws)
{
    for (const QVariant &source : {QVariant(qint32(5)), QVariant(2.5), QVariant()}) {
        SCOPED_TRACE(source.typeName() ? source.typeName() : "empty");
        auto control = LabelPrinter::Create();
        control->InitProperties();
        control->SetLabelRows(4);
        PropertyLog log(*control);
        const int32_t redraws = control->RedrawCount();
        const int32_t relayouts = control->RelayoutCount();
        EXPECT_EQ(control->Load(source), 0);
        EXPECT_EQ(control->LabelRows(), 4);
        EXPECT_TRUE(control->ScreenUpdate());
        EXPECT_TRUE(log.names.empty());
        EXPECT_EQ(control->RedrawCount(), redraws + 1);
        EXPECT_EQ(control->RelayoutCount(), relayouts + 1);
    }
}

TEST(LabelPrinter, BackReferencesResolveOnlyWhileTheControlLives)
{
    auto control = LabelPrinter::Create();
    std::weak_ptr<LabelPrinter> weak = control;
    EXPECT_EQ(LabelPrinterFromPtr(weak), control);
    EXPECT_EQ(control->PageBoxes()->GetLabelPrinterPtr(), control);
    auto boxes = control->PageBoxes();
    control.reset();
    EXPECT_EQ(LabelPrinterFromPtr(weak), nullptr);
    EXPECT_EQ(boxes->GetLabelPrinterPtr(), nullptr);
    boxes->RefreshControl(); // nothing to refresh, no error
}

TEST(LabelPrinter, ErrorLanguageIsOneValueForEveryControl)
{
    auto first = LabelPrinter::Create();
    auto second = LabelPrinter::Create();
    std::vector<QString> names;
    auto log = first->PropertyChanged.Connect([&](const QString &n) { names.push_back(n); });
    first->SetErrorLanguage(kvEL_German);
    EXPECT_EQ(second->ErrorLanguage(), kvEL_German);
    for (int32_t bad : {0, 19})
        EXPECT_EQ(ErrorOf([&] { second->SetErrorLanguage(bad); }), 380) << bad;
    EXPECT_EQ(first->ErrorLanguage(), kvEL_German);
    first->SetErrorLanguage(kvEL_German);
    second->SetErrorLanguage(kvEL_English);
    EXPECT_EQ(names, std::vector<QString>{QStringLiteral("ErrorLanguage")});
    EXPECT_EQ(first->ParenthWnd(), WId(0));
}

} // namespace

} // namespace KV_UNITY_ID
