// Helpers of the printing tests: the engine error number a call raised, PDF
// checks with the outside tools, and a limit on the size of written files.
#pragma once

#include "engine/print/PrintJob.h"
#include "platform/ComError.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QString>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace printtest {

// Print-job events that do nothing.
class SilentPrintEvents : public kvLabelPrinter5::PrintJobEvents {
public:
    void PrintInit(int32_t, int16_t, bool &) override {}
    void PrintStart(int32_t, int16_t, bool &) override {}
    void PrintBeforePage(int32_t, int32_t, int32_t, int32_t, int16_t, int16_t, bool &) override {}
    void PrintAfterPage(int32_t, int32_t, int32_t, int32_t, int16_t, int16_t, bool &) override {}
    void PrintEnd(int32_t, int16_t, bool &) override {}
    void PrintAbort(int32_t, int16_t) override {}
    void PrintSuccess(int32_t, int16_t) override {}
    void PrintTerminate(int32_t, int16_t, int32_t) override {}
};

// The error number a call raised; 0 when it raised none.
inline int32_t ErrorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const platform::ComError &e) {
        return e.Number();
    }
    return 0;
}

struct PdfInfo {
    int pages = 0;
    double widthPt = 0;
    double heightPt = 0;
};

// pdfinfo's page count and the size of the first page in points.
inline PdfInfo ReadPdfInfo(const QString &file)
{
    PdfInfo info;
    const auto r = testsupport::RunTool(QStringLiteral("pdfinfo"), {file});
    for (const QString &line : r.out.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:")))
            info.pages = line.mid(6).trimmed().toInt();
        if (line.startsWith(QLatin1String("Page size:"))) {
            const QStringList parts = line.mid(10).simplified().split(QLatin1Char(' '));
            if (parts.size() >= 3) {
                info.widthPt = parts[0].toDouble();
                info.heightPt = parts[2].toDouble();
            }
        }
    }
    return info;
}

// qpdf --check without errors or warnings.
inline void ExpectQpdfClean(const QString &file)
{
    const auto r = testsupport::RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), file});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_FALSE(r.out.contains(QLatin1String("WARNING"), Qt::CaseInsensitive)) << r.out.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
}

// One page of the PDF as an image at the resolution (pdftoppm, PNG).
inline QImage RenderPdfPage(const QString &file, int page, int dpi, const QString &scratchDir)
{
    const QString stem = scratchDir + QStringLiteral("/page%1").arg(page);
    const auto r = testsupport::RunTool(QStringLiteral("pdftoppm"),
                                        {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), file, stem});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return QImage(stem + QStringLiteral(".png"));
}

// Limits the size of files this process writes, for the life of the object.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

} // namespace printtest
