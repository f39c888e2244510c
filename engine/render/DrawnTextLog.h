// The texts a thread draws, as they were laid out: each text's lines and
// its font size after zoom or shrink-to-fit. A look for tests at where a
// text broke its lines on one target or another.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace kvLabelPrinter5 {

// A text as it was drawn: the lines it was broken into and its font size in
// points after zoom or shrink-to-fit (before the preview's scale).
struct DrawnText {
    QString text;
    QStringList lines;
    double points = 0;
};

// While one lives, every text element and page-box text drawn on this
// thread is noted in it, in drawing order (the innermost log when nested).
class DrawnTextLog {
public:
    DrawnTextLog();
    ~DrawnTextLog();
    DrawnTextLog(const DrawnTextLog &) = delete;
    DrawnTextLog &operator=(const DrawnTextLog &) = delete;
    const std::vector<DrawnText> &Texts() const { return texts_; }

private:
    friend void NoteDrawnText(const QString &text, const QStringList &lines, double points);
    DrawnTextLog *previous_;
    std::vector<DrawnText> texts_;
};

// Whether a log lives on this thread: the lines of a text are only gathered
// for one.
bool DrawnTextLogListening();

// Notes a text drawn in the log that lives on this thread, if any (the
// text renderer's).
void NoteDrawnText(const QString &text, const QStringList &lines, double points);

} // namespace kvLabelPrinter5
