// The scanner layer against SANE's test backend, configured through
// SANE_CONFIG_DIR: every frame kind, depth and line mode the backend offers
// is acquired and compared pixel for pixel with what scanimage reads from
// the same device; then the device choice, a device error and a cancel
// half-way; and that a scan leaves the window's own answer to SIGTERM in
// place.
#include "app/support/ScriptedMessageSeam.h"
#include "app/support/SettingsSandbox.h"
#include "support/HangBound.h"

#include "app/mainwindow/MainWindow.h"
#include "app/session/JobSession.h"
#include "app/shell/EZTwain.h"
#include "app/shell/Startup.h"
#include "app/shell/ScannerDevices.h"
#include "app/shell/TextTable.h"
#include "platform/LazyLibrary.h"
#include "platform/Picture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>

#include <csignal>
#include <cstdio>

namespace KV_UNITY_ID {

namespace {

using namespace Quillmark5;
using QuillmarkTest::MessageSeamScope;

// A picture as 16-bit channels, from a PNM file or a decoded image.
struct Pixels {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<uint16_t> values; // row by row, channel by channel, 0..65535
};

// Reads a P4, P5 or P6 file as scanimage writes it.
Pixels ReadPnm(const QByteArray &bytes)
{
    Pixels out;
    int pos = 0;
    const auto token = [&]() -> QByteArray {
        for (;;) {
            while (pos < bytes.size() && QChar::isSpace(bytes[pos]))
                ++pos;
            if (pos < bytes.size() && bytes[pos] == '#') {
                while (pos < bytes.size() && bytes[pos] != '\n')
                    ++pos;
                continue;
            }
            break;
        }
        const int start = pos;
        while (pos < bytes.size() && !QChar::isSpace(bytes[pos]))
            ++pos;
        return bytes.mid(start, pos - start);
    };
    const QByteArray magic = token();
    out.width = token().toInt();
    out.height = token().toInt();
    const int maxval = magic == "P4" ? 1 : token().toInt();
    ++pos; // the one white-space character before the data
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData()) + pos;
    out.channels = magic == "P6" ? 3 : 1;
    if (magic == "P4") {
        const int stride = (out.width + 7) / 8;
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
                out.values.push_back(((data[y * stride + x / 8] >> (7 - x % 8)) & 1) ? 0 : 0xFFFF);
        return out;
    }
    const int n = out.width * out.height * out.channels;
    for (int k = 0; k < n; ++k)
        out.values.push_back(maxval > 255 ? uint16_t(data[2 * k] << 8 | data[2 * k + 1]) : uint16_t(data[k] * 257));
    return out;
}

Pixels FromImage(const QImage &image, int channels, bool deep)
{
    Pixels out{image.width(), image.height(), channels, {}};
    const QImage converted = channels == 1 ? image.convertToFormat(deep ? QImage::Format_Grayscale16
                                                                       : QImage::Format_Grayscale8)
                                           : image.convertToFormat(QImage::Format_RGBX64);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (channels == 1) {
                out.values.push_back(deep ? reinterpret_cast<const uint16_t *>(converted.constScanLine(y))[x]
                                          : uint16_t(converted.constScanLine(y)[x] * 257));
            } else {
                const QRgba64 c = reinterpret_cast<const QRgba64 *>(converted.constScanLine(y))[x];
                for (const uint16_t v : {c.red(), c.green(), c.blue()})
                    out.values.push_back(deep ? v : uint16_t((v >> 8) * 257));
            }
        }
    }
    return out;
}

class ScannerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
        SetLanguageIndex(kEnglish);
        ASSERT_TRUE(Dir().isValid());
        previousConfig_ = qgetenv("SANE_CONFIG_DIR");
        qputenv("SANE_CONFIG_DIR", Dir().path().toLocal8Bit());
        WriteFile("dll.conf", "test\n");
    }
    void TearDown() override
    {
        if (previousConfig_.isEmpty())
            qunsetenv("SANE_CONFIG_DIR");
        else
            qputenv("SANE_CONFIG_DIR", previousConfig_);
    }

    void WriteFile(const QString &name, const QByteArray &text)
    {
        QFile file(Dir().filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // test.conf with small frames at 50 dpi and the given settings.
    void Configure(const std::map<QByteArray, QByteArray> &settings)
    {
        std::map<QByteArray, QByteArray> all{{"number_of_devices", "1"}, {"resolution", "50.0"},
                                             {"br_x", "30.0"},           {"br_y", "20.0"},
                                             {"test-picture", "\"Color pattern\""}};
        for (const auto &[key, value] : settings)
            all[key] = value;
        QByteArray text;
        for (const auto &[key, value] : all)
            text += key + ' ' + value + '\n';
        WriteFile("test.conf", text);
    }

    // What scanimage reads from the device. scanimage's test device now and
    // then never finishes a scan (once in a CI run, in its three-pass
    // frames): the reference is read again then, up to three times.
    Pixels Oracle(const QString &device = QStringLiteral("test:0"))
    {
        for (int attempt = 1;; ++attempt) {
            QProcess scan;
            scan.start(QStringLiteral("scanimage"), {QStringLiteral("-d"), device, QStringLiteral("--format=pnm")});
            if (!scan.waitForFinished(30000) && attempt < 3) {
                scan.kill();
                scan.waitForFinished(5000);
                continue;
            }
            EXPECT_EQ(scan.state(), QProcess::NotRunning) << "scanimage did not finish in three tries";
            EXPECT_EQ(scan.exitCode(), 0) << scan.readAllStandardError().toStdString();
            return ReadPnm(scan.readAllStandardOutput());
        }
    }

    // One folder for the whole run: the library reads the folder's name
    // once per process.
    static QTemporaryDir &Dir()
    {
        static QTemporaryDir dir;
        return dir;
    }
    QByteArray previousConfig_;
};

TEST_F(ScannerTest, EveryFrameKindGivesScanimagesPixels)
{
    struct Case {
        const char *what;
        std::map<QByteArray, QByteArray> settings;
        int channels;
        bool deep;
        // scanimage cannot read colour at 1 bit: those frames are compared
        // with the gray 1-bit frame of the same black-and-white picture.
        std::map<QByteArray, QByteArray> oracleSettings = {};
        // scanimage writes the padding of each line as pixels: the frame
        // without padding, cut to the width, is the reference.
        bool cutToWidth = false;
    };
    const Case cases[] = {
        {"gray 1 black", {{"mode", "Gray"}, {"depth", "1"}, {"test-picture", "\"Solid black\""}}, 1, false},
        {"gray 1 grid", {{"mode", "Gray"}, {"depth", "1"}, {"test-picture", "\"Grid\""}}, 1, false},
        {"gray 1 pattern", {{"mode", "Gray"}, {"depth", "1"}}, 1, false},
        {"gray 8 black", {{"mode", "Gray"}, {"depth", "8"}, {"test-picture", "\"Solid black\""}}, 1, false},
        {"gray 8 pattern", {{"mode", "Gray"}, {"depth", "8"}}, 1, false},
        {"gray 16 pattern", {{"mode", "Gray"}, {"depth", "16"}}, 1, true},
        {"color 1 grid", {{"mode", "Color"}, {"depth", "1"}, {"test-picture", "\"Grid\""}}, 3, false,
         {{"mode", "Gray"}, {"depth", "1"}, {"test-picture", "\"Grid\""}}},
        {"color 1 black", {{"mode", "Color"}, {"depth", "1"}, {"test-picture", "\"Solid black\""}}, 3, false,
         {{"mode", "Gray"}, {"depth", "1"}, {"test-picture", "\"Solid black\""}}},
        {"color 1 white", {{"mode", "Color"}, {"depth", "1"}, {"test-picture", "\"Solid white\""}}, 3, false,
         {{"mode", "Gray"}, {"depth", "1"}, {"test-picture", "\"Solid white\""}}},
        {"color 8 black", {{"mode", "Color"}, {"depth", "8"}, {"test-picture", "\"Solid black\""}}, 3, false},
        {"color 8 pattern", {{"mode", "Color"}, {"depth", "8"}}, 3, false},
        {"color 16 pattern", {{"mode", "Color"}, {"depth", "16"}}, 3, true},
        {"three-pass 8", {{"mode", "Color"}, {"depth", "8"}, {"three-pass", "true"}}, 3, false},
        // scanimage reads three passes only at 8 bits: the one-pass frame of
        // the same picture is the reference.
        {"three-pass 16 BGR", {{"mode", "Color"}, {"depth", "16"}, {"three-pass", "true"}, {"three-pass-order", "BGR"}},
         3, true, {{"mode", "Color"}, {"depth", "16"}}},
        {"hand scanner gray 8", {{"mode", "Gray"}, {"depth", "8"}, {"hand-scanner", "true"}}, 1, false},
        {"hand scanner color 16", {{"mode", "Color"}, {"depth", "16"}, {"hand-scanner", "true"}}, 3, true},
        {"hand scanner three-pass", {{"mode", "Color"}, {"depth", "8"}, {"hand-scanner", "true"}, {"three-pass", "true"}},
         3, false},
        {"padded lines", {{"mode", "Color"}, {"depth", "8"}, {"ppl-loss", "7"}}, 3, false,
         {{"mode", "Color"}, {"depth", "8"}}, true},
        {"small reads", {{"mode", "Gray"}, {"depth", "16"}, {"read-limit", "true"}, {"read-limit-size", "7"}}, 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Configure(c.settings);
        MessageSeamScope messages;
        QByteArray bytes;
        {
            cEZTwain twain;
            ASSERT_TRUE(twain.SelectImageSource());
            bytes = twain.AquireToByteArray();
        }
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_TRUE(messages.seam->shown.empty());
        EXPECT_EQ(platform::DetectImageFormat(bytes), "png");
        QImage image;
        ASSERT_TRUE(image.loadFromData(bytes, "PNG"));
        EXPECT_EQ(image.dotsPerMeterX(), 1969) << "50 dpi";
        const bool deep = image.format() == QImage::Format_Grayscale16 || image.format() == QImage::Format_RGBX64 ||
                          image.format() == QImage::Format_RGBA64;
        EXPECT_EQ(deep, c.deep) << "16-bit samples stay 16-bit";

        if (!c.oracleSettings.empty())
            Configure(c.oracleSettings);
        Pixels expected = Oracle();
        if (expected.channels == 1 && c.channels == 3) {
            std::vector<uint16_t> rgb;
            for (const uint16_t v : expected.values)
                rgb.insert(rgb.end(), {v, v, v});
            expected.values = rgb;
            expected.channels = 3;
        }
        const Pixels got = FromImage(image, c.channels, c.deep);
        if (c.cutToWidth && expected.width > got.width) {
            std::vector<uint16_t> cut;
            for (int y = 0; y < expected.height; ++y) {
                const auto row = expected.values.begin() + y * expected.width * expected.channels;
                cut.insert(cut.end(), row, row + got.width * expected.channels);
            }
            expected.values = cut;
            expected.width = got.width;
        }
        ASSERT_EQ(expected.channels, c.channels);
        ASSERT_EQ(got.width, expected.width);
        ASSERT_EQ(got.height, expected.height);
        EXPECT_GT(got.width, 1);
        EXPECT_GT(got.height, 1);
        ASSERT_EQ(got.values.size(), expected.values.size());
        size_t differ = 0;
        for (size_t k = 0; k < got.values.size(); ++k)
            differ += got.values[k] != expected.values[k];
        EXPECT_EQ(differ, 0u);
    }
}

TEST_F(ScannerTest, NoFileIsWrittenAndNoFolderChanged)
{
    Configure({{"mode", "Color"}, {"depth", "8"}});
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QByteArray previousTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    const QString folder = QDir::currentPath();
    MessageSeamScope messages;
    QByteArray bytes;
    {
        cEZTwain twain;
        ASSERT_TRUE(twain.SelectImageSource());
        bytes = twain.AquireToByteArray();
    }
    qputenv("TMPDIR", previousTemp);
    EXPECT_FALSE(bytes.isEmpty());
    EXPECT_EQ(QDir::currentPath(), folder);
    EXPECT_TRUE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST_F(ScannerTest, WithoutDevicesTheUserIsToldAndNothingIsAcquired)
{
    WriteFile("dll.conf", "");
    MessageSeamScope messages;
    messages.seam->Answer(MrOk);
    cEZTwain twain;
    EXPECT_TRUE(cEZTwain::Available());
    EXPECT_FALSE(twain.SelectImageSource());
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    EXPECT_EQ(messages.seam->shown[0].text, GetText(120101));
    EXPECT_EQ(messages.seam->shown[0].style, MbIconExclamation);
    EXPECT_TRUE(twain.AquireToByteArray().isEmpty());
}

TEST_F(ScannerTest, WithoutTheScannerLibraryTheUserIsToldWhichIsMissing)
{
    Configure({});
    MessageSeamScope messages;
    messages.seam->Answer(MrOk);
    platform::LazyLibrary::SetUnavailable(KV_SONAME_SANE, true);
    {
        cEZTwain twain;
        EXPECT_FALSE(twain.SelectImageSource());
        EXPECT_TRUE(twain.AquireToByteArray().isEmpty());
    }
    platform::LazyLibrary::SetUnavailable(KV_SONAME_SANE, false);
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    const QString text = messages.seam->shown[0].text;
    EXPECT_TRUE(text.startsWith(GetText(120105))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String(KV_SONAME_SANE))) << text.toStdString();
    EXPECT_EQ(messages.seam->shown[0].style, MbIconStop);
    // Once it is back, the device is found.
    cEZTwain twain;
    EXPECT_TRUE(twain.SelectImageSource());
    EXPECT_EQ(messages.seam->shown.size(), 1u);
}

TEST_F(ScannerTest, OneOfSeveralDevicesIsChosenAndOneAloneIsTakenAtOnce)
{
    Configure({{"number_of_devices", "2"}, {"mode", "Gray"}, {"depth", "8"}});
    std::vector<QString> offered;
    int answer = 1;
    const ScannerChoice previous = SetScannerChoice([&](QWidget *, const std::vector<ScannerDevice> &devices) {
        offered.clear();
        for (const ScannerDevice &d : devices)
            offered.push_back(d.name);
        return answer;
    });
    MessageSeamScope messages;
    {
        cEZTwain twain;
        ASSERT_TRUE(twain.SelectImageSource());
        EXPECT_EQ(offered, (std::vector<QString>{"test:0", "test:1"}));
        const QByteArray bytes = twain.AquireToByteArray();
        QImage image;
        ASSERT_TRUE(image.loadFromData(bytes, "PNG"));
        const Pixels expected = Oracle(QStringLiteral("test:1"));
        EXPECT_EQ(image.width(), expected.width);
    }
    answer = -1;
    {
        cEZTwain twain;
        EXPECT_FALSE(twain.SelectImageSource()) << "cancelled choice";
        EXPECT_TRUE(twain.AquireToByteArray().isEmpty());
    }
    Configure({{"number_of_devices", "1"}});
    offered.clear();
    {
        cEZTwain twain;
        EXPECT_TRUE(twain.SelectImageSource());
        EXPECT_TRUE(offered.empty()) << "one device: no choice shown";
    }
    SetScannerChoice(previous);
    EXPECT_TRUE(messages.seam->shown.empty());
}

// The device's reason is told in the interface language, not in the
// scanner library's English words.
TEST_F(ScannerTest, ADeviceErrorIsShownInTheInterfaceLanguageAndGivesNothing)
{
    const struct {
        const char *status;
        int32_t reason;
        const char *libraryWords;
    } cases[] = {
        {"SANE_STATUS_JAMMED", 120116, "Document feeder jammed"},
        {"SANE_STATUS_NO_DOCS", 120117, "Document feeder out of documents"},
        {"SANE_STATUS_COVER_OPEN", 120118, "Scanner cover is open"},
    };
    for (const char *language : {"English", "German", "French"}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(language) + ", " + c.status);
            SetLanguageName(QString::fromLatin1(language));
            Configure({{"read-status-code", QByteArray("\"") + c.status + '"'},
                       {"enable-test-options", "true"}});
            MessageSeamScope messages;
            messages.seam->Answer(MrOk);
            cEZTwain twain;
            ASSERT_TRUE(twain.SelectImageSource());
            EXPECT_TRUE(twain.AquireToByteArray().isEmpty());
            ASSERT_EQ(messages.seam->shown.size(), 1u);
            const QString text = messages.seam->shown[0].text;
            EXPECT_EQ(text, GetText(120105) + QLatin1Char(' ') + GetText(c.reason));
            EXPECT_FALSE(text.contains(QLatin1String(c.libraryWords), Qt::CaseInsensitive)) << text.toStdString();
            EXPECT_EQ(messages.seam->shown[0].style, MbIconStop);
            SetLanguageIndex(kEnglish);
        }
    }
}

TEST_F(ScannerTest, CancelHalfWayStopsTheDeviceAndGivesNothing)
{
    // About 17 MB, the device pausing 20 ms after each piece: some seconds.
    Configure({{"mode", "Color"}, {"depth", "8"}, {"resolution", "300.0"}, {"br_x", "200.0"}, {"br_y", "200.0"},
               {"read-limit", "true"}, {"read-limit-size", "2048"}, {"read-delay", "true"},
               {"read-delay-duration", "20000"}});
    MessageSeamScope messages;
    QWidget owner;
    cEZTwain twain;
    twain.setHWndOwner(&owner);
    ASSERT_TRUE(twain.SelectImageSource());

    int valueAtCancel = -1;
    QElapsedTimer clock;
    qint64 clickedAt = -1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = owner.findChild<QProgressDialog *>(QStringLiteral("scanProgress"));
        if (!box || valueAtCancel >= 0 || box->value() < 10)
            return;
        auto *cancel = box->findChild<QPushButton *>();
        ASSERT_NE(cancel, nullptr);
        valueAtCancel = box->value();
        clickedAt = clock.elapsed();
        cancel->click();
    });
    poll.start(20);
    clock.start();
    const QByteArray bytes = twain.AquireToByteArray();
    poll.stop();
    ::testing::Test::RecordProperty("cancel_clicked_ms", static_cast<int>(clickedAt));
    ::testing::Test::RecordProperty("returned_ms", static_cast<int>(clock.elapsed()));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_GE(valueAtCancel, 10);
    EXPECT_LT(valueAtCancel, 90) << "cancelled half-way, not at the end";
    EXPECT_TRUE(messages.seam->shown.empty()) << "a cancel is no failure";

    // The device works again afterwards.
    Configure({{"mode", "Gray"}, {"depth", "8"}});
    cEZTwain again;
    ASSERT_TRUE(again.SelectImageSource());
    EXPECT_FALSE(again.AquireToByteArray().isEmpty());
}

// The scanner library's test device takes SIGTERM for its reader as a scan
// starts. The window must still answer it as its close box: the question
// about the changed job, not the end of the process.
TEST_F(ScannerTest, AfterAScanSigtermStillAsksAboutTheChangedJob)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=ScannerTest.DISABLED_ScanThenAwaitTheEnd"),
                     QStringLiteral("--gtest_also_run_disabled_tests")});
        ASSERT_TRUE(child.waitForStarted());
        QByteArray output;
        QElapsedTimer clock;
        clock.start();
        while (!output.contains("scanned\n") && child.state() == QProcess::Running &&
               clock.elapsed() < testsupport::kHangMs) {
            child.waitForReadyRead(100);
            output += child.readAll();
        }
        ASSERT_TRUE(output.contains("scanned\n")) << output.toStdString();
        ::kill(static_cast<pid_t>(child.processId()), signal);
        ASSERT_TRUE(child.waitForFinished(testsupport::kHangMs));
        output += child.readAll();
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "ended by the signal itself: " << output.toStdString();
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("asked: " + GetText(110283).toUtf8())) << output.toStdString();
    }
}

// The child of the test above: a changed job in the window, one scan from
// the test device, then the question that the signal brings is answered
// with Cancel.
TEST_F(ScannerTest, DISABLED_ScanThenAwaitTheEnd)
{
    Configure({});
    QuillmarkTest::SettingsSandbox sandbox;
    MessageSeamScope messages;
    MainWindow window;
    window.LoadWindow();
    window.show();
    ListenForTermination(window);
    window.Session().SetIsDirty(true);
    {
        cEZTwain twain;
        twain.setHWndOwner(&window);
        ASSERT_TRUE(twain.SelectImageSource());
        ASSERT_FALSE(twain.AquireToByteArray().isEmpty());
    }
    messages.seam->Answer(MrCancel);
    std::printf("scanned\n");
    std::fflush(stdout);
    QTRY_VERIFY_WITH_TIMEOUT(!messages.seam->shown.empty(), testsupport::kHangMs);
    std::printf("asked: %s\n", messages.seam->shown[0].text.toUtf8().constData());
    std::fflush(stdout);
    EXPECT_TRUE(window.isVisible()) << "Cancel keeps the window";
}

} // namespace

} // namespace KV_UNITY_ID
