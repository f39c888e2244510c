#include "support/SymbolDecode.h"

#include "support/TestSupport.h"

#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <memory>

namespace testsupport {

QImage RenderSymbol(const platform::SymbolRecordList &symbol, int minModulePixels, int quiet)
{
    int32_t narrow = std::numeric_limits<int32_t>::max();
    for (const auto &r : symbol.Rects()) {
        narrow = std::min(narrow, std::abs(r.right - r.left));
        narrow = std::min(narrow, std::abs(r.top - r.bottom));
    }
    if (narrow <= 0 || narrow == std::numeric_limits<int32_t>::max())
        narrow = 33;
    // Pixels per 0.01 mm, so that the narrowest mark covers minModulePixels.
    const double scale = std::ceil(double(minModulePixels)) / narrow;
    const int w = std::max(1, int(std::lround(symbol.FrameWidth() * scale)));
    const int h = std::max(1, int(std::lround(symbol.FrameHeight() * scale)));
    QImage img(w + 2 * quiet, h + 2 * quiet, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    symbol.Replay(p, QRectF(quiet, quiet, w, h));
    p.end();
    return img;
}

static DecodeResult ParseZXing(const ToolResult &r)
{
    DecodeResult d;
    d.raw = r.out + r.err;
    for (const QString &line : r.out.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("Text:"))) {
            QString t = line.mid(5).trimmed();
            if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
                t = t.mid(1, t.size() - 2);
            d.text = t;
            d.ok = true;
        } else if (line.startsWith(QStringLiteral("Format:"))) {
            d.format = line.mid(7).trimmed();
        } else if (line.startsWith(QStringLiteral("Error:")) && !line.mid(6).trimmed().isEmpty()) {
            d.ok = false;
        }
    }
    return d;
}

DecodeResult DecodeWithZXing(const QImage &image, const QString &format)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("symbol.png"));
    image.save(path);
    QStringList args;
    if (!format.isEmpty())
        args << QStringLiteral("-format") << format;
    args << path;
    return ParseZXing(RunTool(QStringLiteral("ZXingReader"), args));
}

std::vector<DecodeResult> DecodeManyWithZXing(const std::vector<QImage> &images, const QString &format)
{
    std::vector<DecodeResult> results(images.size());
    if (images.empty())
        return results;
    QTemporaryDir dir;
    QStringList args;
    if (!format.isEmpty())
        args << QStringLiteral("-format") << format;
    for (size_t i = 0; i < images.size(); ++i) {
        const QString path = dir.filePath(QStringLiteral("s%1.png").arg(i));
        images[i].save(path);
        args << path;
    }
    const ToolResult r = RunTool(QStringLiteral("ZXingReader"), args, 300000);
    // The reader prints one block per symbol found, each starting with its
    // "File:" line; a file with no symbol gets a block with an "Error:" line
    // or none at all.
    DecodeResult *cur = nullptr;
    for (const QString &line : r.out.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("File:"))) {
            const QString name = QFileInfo(line.mid(5).trimmed()).fileName();
            cur = nullptr;
            bool okIndex = false;
            const size_t index = name.mid(1, name.size() - 5).toUInt(&okIndex);
            if (okIndex && index < results.size() && results[index].raw.isEmpty())
                cur = &results[index];
            continue;
        }
        if (!cur)
            continue;
        cur->raw += line + QLatin1Char('\n');
        if (line.startsWith(QStringLiteral("Text:"))) {
            QString t = line.mid(5).trimmed();
            if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
                t = t.mid(1, t.size() - 2);
            cur->text = t;
            cur->ok = true;
        } else if (line.startsWith(QStringLiteral("Bytes:"))) {
            cur->bytes = QByteArray::fromHex(line.mid(6).trimmed().toLatin1());
        } else if (line.startsWith(QStringLiteral("HasECI:"))) {
            cur->hasEci = line.mid(7).trimmed() == QStringLiteral("true");
        } else if (line.startsWith(QStringLiteral("Format:"))) {
            cur->format = line.mid(7).trimmed();
        } else if (line.startsWith(QStringLiteral("Error:")) && !line.mid(6).trimmed().isEmpty()) {
            cur->ok = false;
        }
    }
    for (auto &d : results)
        if (d.raw.isEmpty())
            d.raw = r.err.isEmpty() ? QStringLiteral("no symbol found") : r.err;
    return results;
}

std::vector<QStringList> DecodeAllTextsWithZXing(const std::vector<QImage> &images, const QString &format)
{
    std::vector<QStringList> found(images.size());
    if (images.empty())
        return found;
    QTemporaryDir dir;
    QStringList args;
    if (!format.isEmpty())
        args << QStringLiteral("-format") << format;
    QStringList paths;
    for (size_t i = 0; i < images.size(); ++i) {
        const QString path = dir.filePath(QStringLiteral("symbol%1.png").arg(i));
        images[i].save(path);
        paths << path;
    }
    args << paths;
    const ToolResult r = RunTool(QStringLiteral("ZXingReader"), args, 300000);
    int current = -1;
    for (const QString &line : r.out.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("File:"))) {
            current = static_cast<int>(paths.indexOf(line.mid(5).trimmed()));
        } else if (line.startsWith(QStringLiteral("Text:")) && current >= 0) {
            QString t = line.mid(5).trimmed();
            if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
                t = t.mid(1, t.size() - 2);
            found[static_cast<size_t>(current)] << t;
        }
    }
    return found;
}

DecodeResult DecodeWithDmtx(const QImage &image)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("symbol.png"));
    image.save(path);
    DecodeResult d;
    const ToolResult r = RunTool(QStringLiteral("dmtxread"), {QStringLiteral("-N1"), path});
    d.raw = r.out + r.err;
    d.ok = r.exitCode == 0 && !r.out.isEmpty();
    d.text = r.out;
    return d;
}

std::vector<DecodeResult> DecodeManyWithDmtx(const std::vector<QImage> &images)
{
    std::vector<DecodeResult> results(images.size());
    QTemporaryDir dir;
    constexpr size_t kParallel = 6;
    for (size_t start = 0; start < images.size(); start += kParallel) {
        const size_t end = std::min(images.size(), start + kParallel);
        std::vector<std::unique_ptr<QProcess>> procs;
        for (size_t i = start; i < end; ++i) {
            const QString path = dir.filePath(QStringLiteral("symbol%1.png").arg(i));
            images[i].save(path);
            auto p = std::make_unique<QProcess>();
            p->start(QStringLiteral("dmtxread"), {QStringLiteral("-N1"), path});
            procs.push_back(std::move(p));
        }
        for (size_t k = 0; k < procs.size(); ++k) {
            QProcess &p = *procs[k];
            DecodeResult &d = results[start + k];
            if (!p.waitForFinished(60000)) {
                p.kill();
                p.waitForFinished();
                d.raw = QStringLiteral("timed out");
                continue;
            }
            const QByteArray out = p.readAllStandardOutput();
            d.raw = QString::fromLatin1(out) + QString::fromUtf8(p.readAllStandardError());
            d.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && !out.isEmpty();
            d.text = QString::fromLatin1(out);
            d.format = QStringLiteral("DataMatrix");
        }
    }
    return results;
}

QString ModuleRow(const QImage &image, int y, int modulePixels)
{
    QString out;
    bool inSymbol = false;
    bool dark = false;
    int run = 0;
    for (int x = 0; x < image.width(); ++x) {
        const bool d = qGray(image.pixel(x, y)) < 128;
        if (!inSymbol) {
            if (!d)
                continue;
            inSymbol = true;
            dark = true;
            run = 0;
        }
        if (d == dark) {
            ++run;
        } else {
            out += QString::number(std::lround(double(run) / modulePixels));
            dark = d;
            run = 1;
        }
    }
    if (inSymbol && dark)
        out += QString::number(std::lround(double(run) / modulePixels));
    return out;
}

} // namespace testsupport
