// The small box that shows which page, sheet and copy is being printed, with
// an Abort button. The box has no logic of its own: the main window writes
// its text and reads its button from the handlers of the engine's print
// events. A click on Abort (or Enter or Esc) only disables the button; the
// main window answers Cancel at the next sheet when it finds it disabled.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QLabel;
class QPushButton;

namespace Quillmark5 {

class PrintProgressBox : public QDialog {
public:
    // A modeless tool window over owner, centred on it when shown.
    explicit PrintProgressBox(QWidget *owner = nullptr);
    ~PrintProgressBox() override;

    // The progress text as the main window wrote it.
    QString Info() const { return info_; }
    void SetInfo(const QString &text);
    // True once Abort was clicked (the button is then disabled).
    bool AbortRequested() const;

    QLabel *InfoLabel() const { return lblInfo_; }
    QLabel *IconLabel() const { return imgPrint_; }
    QPushButton *AbortButton() const { return cmdAbort_; }

    // The text of one sheet: "Printing page 3", the sheet of the job and,
    // only when the job makes more than one copy, the copy. Each line ends
    // with CR LF but the copy line, which ends the text.
    static QString ProgressText(int32_t pageNum, int32_t sheetNum, int32_t totSheets, int32_t copyNum,
                                int32_t totCopies);

    // Esc: the same as Abort; the box stays until the job ends.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Abort();
    void CentreOnOwner();

    QString info_;
    QLabel *lblInfo_;
    QLabel *imgPrint_;
    QPushButton *cmdAbort_;
};

} // namespace Quillmark5
