// A layout catalogue in a temporary folder for the catalogue tests:
//
//   Layouts/A4 sheets/ab12 plain.lpl         layout, 2 x 7 labels
//   Layouts/A4 sheets/other.lpl              layout, 3 x 8 labels, with a picture
//   Layouts/A4 sheets/link ab12.lpl          -> ab12 plain.lpl (a link: never listed)
//   Layouts/A4 sheets/labels only ab12.lpl   a label file without the layout flag
//   Layouts/A4 sheets/Sub/XAB12.lpl          layout, 4 x 10 labels
//   Layouts/A4 sheets/Sub/junk ab12.lpl      bytes that are no label file
//   Layouts/ab12 folder/inner.lpl            (the folder's name matches, not the file's)
//   Layouts/P1/Same/one ab12.lpl, Layouts/P2/Same/two AB12.lpl
//   Layouts/Odd/<names with " ", "[", "*", "#", "?", non-ASCII, 255 bytes>
//   Layouts/.hidden/hidden ab12.lpl          (a folder beginning with ".")
//   Layouts/loop -> Layouts                  (a link loop)
//   Layouts/Locked/locked ab12.lpl           (the folder made unreadable)
//   Layouts/ab12.lpl.bak, Layouts/AB12.txt   (no layout files)
#pragma once

#include "app/shell/ProgramResources.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Texts.h"
#include "engine/model/LabelGroup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace QuillmarkTest {

class CatalogueTree {
public:
    CatalogueTree()
    {
        root = dir_.path() + "/Layouts";
        QDir().mkpath(root);
        const QString a4 = root + "/A4 sheets";
        WriteLayout(a4 + "/ab12 plain.lpl", 2, 7);
        WriteLayout(a4 + "/other.lpl", 3, 8, PictureBytes());
        Link(a4 + "/ab12 plain.lpl", a4 + "/link ab12.lpl");
        WriteLabelsOnly(a4 + "/labels only ab12.lpl");
        WriteLayout(a4 + "/Sub/XAB12.lpl", 4, 10);
        WriteBytes(a4 + "/Sub/junk ab12.lpl", "no label file at all");
        WriteLayout(root + "/ab12 folder/inner.lpl", 2, 4);
        WriteLayout(root + "/P1/Same/one ab12.lpl", 2, 5);
        WriteLayout(root + "/P2/Same/two AB12.lpl", 2, 6);
        for (const QString &name : OddNames())
            WriteBytes(root + "/Odd/" + name, "odd");
        WriteBytes(root + "/.hidden/hidden ab12.lpl", "hidden");
        Link(root, root + "/loop");
        WriteBytes(root + "/Locked/locked ab12.lpl", "locked");
        ::chmod(QFile::encodeName(root + "/Locked").constData(), 0);
        WriteBytes(root + "/ab12.lpl.bak", "bak");
        WriteBytes(root + "/AB12.txt", "txt");
    }
    ~CatalogueTree() { ::chmod(QFile::encodeName(root + "/Locked").constData(), 0755); }

    // Names a file system allows that are wildcards or odd elsewhere.
    static QStringList OddNames()
    {
        return {"sp ace ab12.lpl", "br[ab12].lpl", "st*r ab12.lpl", "ha#sh.lpl", "qu?ab12.lpl",
                QString::fromUtf8("Étiquette ÄB12 ß.lpl"), "ab12" + QString(247, 'x') + ".lpl"};
    }

    // Whether this process is kept out of an unreadable folder (root is not).
    static bool FolderModesHold() { return ::geteuid() != 0; }

    // A layout file of cols x rows labels on A4 (5 mm margins, no gaps),
    // optionally with a screen image.
    static void WriteLayout(const QString &path, int16_t cols, int16_t rows, const QByteArray &picture = {})
    {
        using namespace kvLabelPrinter5;
        QDir().mkpath(QFileInfo(path).absolutePath());
        auto c = LabelPrinter::Create();
        c->InitProperties();
        c->SetScreenUpdate(false);
        c->SetLayout(rows, cols, 210, 297, kvPSA4, kvPOPortrait, 5, 5, 5, 5, 0, 0, 0, 0.1f, 1);
        c->SetLayoutBrand(QFileInfo(path).dir().dirName());
        c->SetLayoutName(QFileInfo(path).completeBaseName());
        if (!picture.isEmpty()) {
            c->LayoutScreenImage()->SetPicture(QVariant(picture));
            c->LayoutScreenImage()->SetPictureAlign(kvPA_Zoom | kvPA_Center | kvPA_Middle);
            c->LayoutScreenImage()->SetAlpha(0.8f);
        }
        QVariant target(path);
        ASSERT_EQ(c->Save(target, kvFT_Layout), kvFT_Layout) << path.toStdString();
    }
    // A label file with labels and no layout.
    static void WriteLabelsOnly(const QString &path)
    {
        using namespace kvLabelPrinter5;
        QDir().mkpath(QFileInfo(path).absolutePath());
        auto c = LabelPrinter::Create();
        c->InitProperties();
        c->LabelGroups()->Add(1);
        QVariant target(path);
        ASSERT_EQ(c->Save(target, kvFT_Labels), kvFT_Labels);
    }
    static void WriteBytes(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(bytes);
    }
    static void Link(const QString &target, const QString &link)
    {
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
    }
    // The picture other.lpl carries: one of the program's own.
    static QByteArray PictureBytes() { return Quillmark5::ResourceBytes("DATA_EXCEL", "PNG"); }

    QString root;

private:
    QTemporaryDir dir_;
};

} // namespace QuillmarkTest
