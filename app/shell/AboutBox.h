// The about box: the program's picture with the version line, three lines
// of description and a link to the program's web site. A left click
// anywhere but on the link closes it; the link opens the web site.
#pragma once

#include <QDialog>

class QLabel;

namespace Quillmark5 {

class AboutBox : public QDialog {
public:
    explicit AboutBox(QWidget *owner = nullptr);
    ~AboutBox() override;

    QLabel *VersionLabel() const { return lblVersion_; }
    QLabel *DescriptionLabel() const { return lblDesc_; }
    QLabel *LinkLabel() const { return lblLink_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void SetLinkHot(bool hot);

    QLabel *lblVersion_;
    QLabel *lblDesc_;
    QLabel *lblLink_;
};

// The about box's caption: text 104041 without its "&", then the title.
QString AboutCaption();
// The description: texts 100002, 100003 and 100004 without "- ", one a line.
QString AboutDescription();

} // namespace Quillmark5
