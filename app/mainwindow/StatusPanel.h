#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>

namespace Quillmark5 {

// One panel of the status bar: an optional 16-pixel picture before its
// text. A disabled panel shows its text greyed.
class StatusPanel : public QWidget {
public:
    StatusPanel(const QString &key, QWidget *parent = nullptr);
    QString Key() const { return key_; }
    QString Text() const { return text_; }
    void SetText(const QString &text);
    bool HasPicture() const { return !picture_.isNull(); }
    void SetPicture(const QIcon &picture);
    // Whether the program wants the panel shown (the lock keys only where
    // the platform tells their state); the row may still let it give way.
    bool Wanted() const { return wanted_; }
    void SetWanted(bool wanted);
    QSize sizeHint() const override;
    // A panel never shrinks below its picture.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    // The status bar's own font reaches the panel when it is shown.
    void changeEvent(QEvent *event) override;

private:
    void Changed();

    QString key_;
    QString text_;
    QIcon picture_;
    bool wanted_ = true;
};

} // namespace Quillmark5
