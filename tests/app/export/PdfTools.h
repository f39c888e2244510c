// The command-line tools the export's tests check their files with: qpdf,
// pdfinfo, pdfimages and pdftoppm (poppler-utils), identify (ImageMagick),
// ZXingReader.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>

namespace QuillmarkTest {

struct ToolRun {
    int exitCode = -1;
    QString out; // standard output and error together
};

inline ToolRun RunTool(const QString &program, const QStringList &args)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    ToolRun run;
    if (!process.waitForStarted(60000) || !process.waitForFinished(120000)) {
        run.out = program + QStringLiteral(" did not run");
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAll());
    return run;
}

// qpdf --check passes with neither errors nor warnings.
inline void ExpectCleanPdf(const QString &path)
{
    const ToolRun run = RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QLatin1String("WARNING"), Qt::CaseInsensitive)) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("No syntax or stream encoding errors"))) << run.out.toStdString();
}

// pdfinfo's fields by name ("Pages", "Title", "Page size" ...).
inline std::map<QString, QString> PdfInfo(const QString &path)
{
    const ToolRun run = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    std::map<QString, QString> fields;
    for (const QString &line : run.out.split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            fields[line.left(colon).trimmed()] = line.mid(colon + 1).trimmed();
    }
    return fields;
}

struct PdfImageRow {
    int page = 0;
    int width = 0;
    int height = 0;
    QString color; // "rgb", "gray", "cmyk"
    QString enc;   // "jpeg"
};

// The images of pdfimages -list, one row each.
inline std::vector<PdfImageRow> PdfImages(const QString &path)
{
    const ToolRun run = RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    std::vector<PdfImageRow> rows;
    const QStringList lines = run.out.split(QLatin1Char('\n'));
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (f.size() < 10)
            continue;
        rows.push_back({f[0].toInt(), f[3].toInt(), f[4].toInt(), f[5], f[8]});
    }
    return rows;
}

// Renders page 1 at 10 dpi to PNG; true when pdftoppm made it.
inline bool RendersWithPoppler(const QString &pdf, const QString &outBase)
{
    const ToolRun run = RunTool(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-r"), QStringLiteral("10"), QStringLiteral("-f"), QStringLiteral("1"),
                                 QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"),
                                 QStringLiteral("-singlefile"), pdf, outBase});
    return run.exitCode == 0 && QFile::exists(outBase + QStringLiteral(".png"));
}

} // namespace QuillmarkTest
