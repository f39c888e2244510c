// Hostile label files and pictures cost bounded memory and end at once: each
// case runs in a child process whose address space may grow by at most
// 256 MB, and whose exit status tells what the load did. A case that would
// allocate gigabytes fails an allocation in the child; one that would block
// is ended by an alarm. No case checks time; the child's peak memory and
// processor time go into the test report as properties.
#include "engine/control/LabelPrinter.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/file/PropertyBag.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "platform/ComError.h"
#include "platform/Picture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/PictureSamples.h"
#include "support/BoundedChild.h"
#include "support/Sanitizers.h"

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

constexpr uint64_t kMemoryBudget = uint64_t(256) << 20;
constexpr unsigned kAlarmSeconds = 60; // only a blocked child ever meets it


// The address space the process holds now, in bytes.
uint64_t AddressSpaceInUse()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmSize:", 0) == 0)
            return std::stoull(line.substr(7)) * 1024; // in kB
    return 0;
}

// What a case returns from its child: 0 when every check held.
enum Outcome { kAsExpected = 0, kWrongResult = 1, kChanged = 2, kNoError = 3, kOtherError = 4, kThrew = 5 };

// Runs work in a child under the memory limit; the child's exit code, or
// 128 + the signal that ended it.
int RunBounded(const std::function<int()> &work)
{
    std::fflush(nullptr);
    const pid_t child = testsupport::ForkBoundedChild(kAlarmSeconds);
    if (child == 0) {
        // A sanitizer reserves terabytes of address space up front.
        if (!testsupport::kUnderSanitizer) {
            const rlim_t limit = AddressSpaceInUse() + kMemoryBudget;
            const rlimit lim{limit, limit};
            if (setrlimit(RLIMIT_AS, &lim) != 0)
                _exit(100);
        }
        int code = kThrew;
        try {
            code = work();
        } catch (...) {
        }
        std::fflush(nullptr);
        _exit(code);
    }
    if (child < 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return -1;
    // For the record (the test's XML report), not a check.
    ::testing::Test::RecordProperty("child_max_rss_kb", std::to_string(usage.ru_maxrss));
    ::testing::Test::RecordProperty(
        "child_cpu_ms", std::to_string((usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000 +
                                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000));
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The error number f raises, 0 when it raises none.
template <typename F> int32_t ErrorOf(F f)
{
    try {
        f();
    } catch (const platform::ComError &e) {
        return e.Number();
    }
    return 0;
}

// A control with a job of its own, to tell whether a load changed it.
std::shared_ptr<LabelPrinter> ControlWithAJob()
{
    auto control = LabelPrinter::Create();
    control->SetLabelRows(5);
    control->LabelGroups()->Add(2, QStringLiteral("kept"));
    return control;
}

bool Unchanged(LabelPrinter &control)
{
    return control.LabelRows() == 5 && control.LabelGroups()->Count() == 1 && control.PageBoxes()->Count() == 0;
}

// A label file image of page boxes, each with one picture stored as the
// image readers' file bytes (as a PNG is stored).
QByteArray PageBoxesWithPictures(const std::vector<QByteArray> &pictures)
{
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("LabelRows"), qint16(2));
    bag.WriteProperty(QStringLiteral("LabelGroups"), qint32(0));
    bag.WriteProperty(QStringLiteral("PageBoxes"), qint32(pictures.size()));
    for (size_t i = 0; i < pictures.size(); ++i) {
        const QString box = QStringLiteral("PageBox%1").arg(i + 1);
        bag.WriteProperty(box + QStringLiteral("Key"), QString());
        bag.WriteProperty(box + QStringLiteral("ImagePlusImageType"), qint32(kvIP_Gdiplus));
        bag.WriteProperty(box + QStringLiteral("ImagePlusImageStream"), pictures[i]);
    }
    bag.WriteProperty(LabelFileIdentityName(), LabelFileIdentity());
    bag.WriteProperty(QStringLiteral("FileType"), qint32(kvFT_Layout | kvFT_Labels));
    bag.WriteProperty(QStringLiteral("FileVersion"), QStringLiteral("5.0.1"));
    return bag.Contents();
}

class BoundedLoadTest : public ::testing::Test {
protected:
    QString WriteFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir_.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        EXPECT_EQ(f.write(bytes), bytes.size());
        return path;
    }
    QTemporaryDir dir_;
};

} // namespace

// An MNG of a few dozen bytes whose header announces a 30,000-pixel square
// frame: the MNG reader would size its canvas from it. Pictures never come
// as MNG; it is refused before any reader runs, alone and in a label file.
TEST_F(BoundedLoadTest, AnimatedPictureIsRefusedBeforeDecoding)
{
    const QByteArray mng = kvtest::MngAnnouncingFrame(30000, 30000);
    ASSERT_LT(mng.size(), 160);
    const QString path = WriteFile(QStringLiteral("mng.lbl"), LabelFileBytes(PageBoxesWithPictures({mng})));
    EXPECT_EQ(RunBounded([&] {
                  ImagePlus picture;
                  if (ErrorOf([&] { picture.LoadFromBytes(mng); }) != platform::kErrInvalidFileFormat)
                      return kNoError;
                  if (picture.HasPicture() || platform::Picture::Load(mng))
                      return kWrongResult;
                  // In a label file the picture is left out, as any picture that does not decode.
                  auto control = LabelPrinter::Create();
                  if (control->Load(path) != (kvFT_Layout | kvFT_Labels) || control->PageBoxes()->Count() != 1)
                      return kWrongResult;
                  return control->PageBoxes()->Item(1)->ImagePlus()->HasPicture() ? kWrongResult : kAsExpected;
              }),
              kAsExpected);
}

// Four real 1-bit PNGs of 20,000 x 20,000 pixels (a few dozen kilobytes
// each) in one label file: more pixels than one load may decode. The load
// fails with 321 before it decodes any, and the control keeps its job.
TEST_F(BoundedLoadTest, PictureBombsFailTheLoadWith321)
{
    const std::vector<QByteArray> pngs = kvtest::MonoPngs(20000, 20000, {"1", "2", "3", "4"});
    ASSERT_EQ(platform::DetectImageFormat(pngs[0]), QByteArray("png"));
    const QByteArray file = LabelFileBytes(PageBoxesWithPictures(pngs));
    ASSERT_LT(file.size(), 1 << 20);
    const QString path = WriteFile(QStringLiteral("bombs.lbl"), file);
    EXPECT_EQ(RunBounded([&] {
                  auto control = ControlWithAJob();
                  for (const QVariant &source : {QVariant(path), QVariant(file)}) {
                      const int32_t error = ErrorOf([&] { control->Load(source); });
                      if (error != platform::kErrInvalidFileFormat)
                          return error == 0 ? kNoError : kOtherError;
                      if (!Unchanged(*control))
                          return kChanged;
                  }
                  return kAsExpected;
              }),
              kAsExpected);
}

// A named pipe in place of a label file: nothing opens it, so nothing waits
// for a writer; the load, FileType and FileVersion give nothing at once.
TEST_F(BoundedLoadTest, NamedPipeIsNotOpened)
{
    const QString path = dir_.filePath(QStringLiteral("pipe.lbl"));
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_EQ(RunBounded([&] {
                  auto control = ControlWithAJob();
                  if (control->Load(path) != 0 || control->FileType(path) != 0 ||
                      !control->FileVersion(path).isEmpty())
                      return kWrongResult;
                  ImagePlus picture;
                  picture.SetPicture(QVariant(path)); // names no picture file: cleared
                  return Unchanged(*control) && !picture.HasPicture() ? kAsExpected : kChanged;
              }),
              kAsExpected);
}

// A sparse file of 3 GB whose descriptor announces 2^31 - 1 bytes, all of
// them zero: the bag header after the descriptor is checked before the
// rest is read, so no load reads the gigabytes.
TEST_F(BoundedLoadTest, HugeSparseFileIsRefusedByItsHeader)
{
    const QString path = WriteFile(QStringLiteral("sparse.lbl"), LabelFileDescriptor(0x7FFFFFFFu));
    {
        QFile f(path);
        ASSERT_TRUE(f.resize(qint64(3) << 30));
    }
    // The same descriptor before a real image of a few bytes: the file is
    // shorter than it announces, a damaged file.
    const QString shortFile = WriteFile(QStringLiteral("short.lbl"),
                                        LabelFileDescriptor(0x7FFFFFFFu) + PageBoxesWithPictures({}));
    EXPECT_EQ(RunBounded([&] {
                  auto control = ControlWithAJob();
                  if (control->Load(path) != 0 || control->FileType(path) != 0 ||
                      !control->FileVersion(path).isEmpty())
                      return kWrongResult;
                  if (ErrorOf([&] { control->Load(shortFile); }) != platform::kErrInvalidFileFormat)
                      return kNoError;
                  return Unchanged(*control) ? kAsExpected : kChanged;
              }),
              kAsExpected);
}

} // namespace KV_UNITY_ID
