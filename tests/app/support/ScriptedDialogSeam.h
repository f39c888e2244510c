// An engine dialog seam for tests: every dialog asked for is recorded, and
// each is answered from a queue of expected answers. A dialog of another
// kind than the next answer, or one with no answer left, fails the test and
// is answered with Cancel. Installed for the program's controls for the life
// of a DialogSeamScope.
#pragma once

#include "app/shell/ProgramDialogSeam.h"
#include "engine/control/DialogSeam.h"

#include <gtest/gtest.h>
#include <deque>
#include <vector>

namespace QuillmarkTest {

enum class DialogKind { Color, File, Font, Print, Folder };

inline const char *DialogKindName(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Color: return "colour";
    case DialogKind::File: return "file";
    case DialogKind::Font: return "font";
    case DialogKind::Print: return "print";
    case DialogKind::Folder: return "folder";
    }
    return "?";
}

struct DialogAnswer {
    DialogKind kind = DialogKind::File;
    bool ok = false; // false: Cancel
    platform::OleColor color = 0;
    kvLabelPrinter5::FileDialogResult file;
    kvLabelPrinter5::FontDialogResult font;
    kvLabelPrinter5::PrintDialogResult print;
    QString folder;

    static DialogAnswer Make(DialogKind kind, bool ok)
    {
        DialogAnswer a;
        a.kind = kind;
        a.ok = ok;
        return a;
    }
};

class ScriptedDialogSeam final : public kvLabelPrinter5::DialogSeam {
public:
    std::vector<DialogKind> asked;
    std::vector<kvLabelPrinter5::FileDialogRequest> fileRequests;
    std::vector<kvLabelPrinter5::FolderDialogRequest> folderRequests;
    std::vector<kvLabelPrinter5::PrintDialogRequest> printRequests;
    std::deque<DialogAnswer> answers;

    void AnswerFile(const QStringList &files, int32_t filterIndex = 1)
    {
        DialogAnswer a = DialogAnswer::Make(DialogKind::File, true);
        a.file.files = files;
        a.file.filterIndex = filterIndex;
        answers.push_back(a);
    }
    void AnswerColor(platform::OleColor rgb)
    {
        DialogAnswer a = DialogAnswer::Make(DialogKind::Color, true);
        a.color = rgb;
        answers.push_back(a);
    }
    void AnswerFont(const QFont &font, platform::OleColor color = 0)
    {
        DialogAnswer a = DialogAnswer::Make(DialogKind::Font, true);
        a.font = {font, color};
        answers.push_back(a);
    }
    void AnswerPrint(const kvLabelPrinter5::PrintDialogResult &result)
    {
        DialogAnswer a = DialogAnswer::Make(DialogKind::Print, true);
        a.print = result;
        answers.push_back(a);
    }
    void AnswerFolder(const QString &folder)
    {
        DialogAnswer a = DialogAnswer::Make(DialogKind::Folder, true);
        a.folder = folder;
        answers.push_back(a);
    }
    void Cancel(DialogKind kind) { answers.push_back(DialogAnswer::Make(kind, false)); }

    bool ChooseColor(const kvLabelPrinter5::ColorDialogRequest &, kvLabelPrinter5::CustomColors &,
                     platform::OleColor &chosenRgb) override
    {
        const DialogAnswer a = Next(DialogKind::Color);
        if (a.ok)
            chosenRgb = a.color;
        return a.ok;
    }
    bool GetFileName(const kvLabelPrinter5::FileDialogRequest &request,
                     kvLabelPrinter5::FileDialogResult &result) override
    {
        fileRequests.push_back(request);
        const DialogAnswer a = Next(DialogKind::File);
        if (a.ok)
            result = a.file;
        return a.ok && !a.file.files.isEmpty();
    }
    bool ChooseFont(const kvLabelPrinter5::FontDialogRequest &, kvLabelPrinter5::FontDialogResult &result) override
    {
        const DialogAnswer a = Next(DialogKind::Font);
        if (a.ok)
            result = a.font;
        return a.ok;
    }
    bool PrintDialog(const kvLabelPrinter5::PrintDialogRequest &request,
                     kvLabelPrinter5::PrintDialogResult &result) override
    {
        printRequests.push_back(request);
        const DialogAnswer a = Next(DialogKind::Print);
        if (a.ok) {
            result = a.print;
            // Like Qt's dialog, the print-to-file entry answers the file it
            // showed unless the answer names another.
            if (result.pdfFileName.isEmpty() && result.deviceName == request.deviceName)
                result.pdfFileName = request.pdfFileName;
        }
        return a.ok;
    }
    QString BrowseFolder(const kvLabelPrinter5::FolderDialogRequest &request) override
    {
        folderRequests.push_back(request);
        const DialogAnswer a = Next(DialogKind::Folder);
        return a.ok ? a.folder : QString();
    }

private:
    DialogAnswer Next(DialogKind kind)
    {
        asked.push_back(kind);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected " << DialogKindName(kind) << " dialog";
            return DialogAnswer::Make(kind, false);
        }
        const DialogAnswer a = answers.front();
        answers.pop_front();
        if (a.kind != kind) {
            ADD_FAILURE() << "expected a " << DialogKindName(a.kind) << " dialog, got a " << DialogKindName(kind)
                          << " dialog";
            return DialogAnswer::Make(kind, false);
        }
        return a;
    }
};

// Installs a scripted seam on the program's controls for one scope and puts
// the previous one back.
class DialogSeamScope {
public:
    DialogSeamScope() : seam(std::make_shared<ScriptedDialogSeam>())
    {
        previous_ = Quillmark5::SetProgramDialogSeam(seam);
    }
    ~DialogSeamScope() { Quillmark5::SetProgramDialogSeam(previous_); }
    std::shared_ptr<ScriptedDialogSeam> seam;

private:
    std::shared_ptr<kvLabelPrinter5::DialogSeam> previous_;
};

} // namespace QuillmarkTest
