// The small widgets the main window's toolbar, status bar, docked tool panel
// and tool palette are built from: the panels' shaded background, a status
// panel with a picture and a text, the strip of tool buttons that lays itself
// out in one row or in one or two columns, and an event filter that hands
// events to a function.
#pragma once

#include "platform/Event.h"

#include <QColor>
#include <QLabel>
#include <QObject>
#include <QToolBar>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class QButtonGroup;
class QPainter;
class QToolButton;

namespace Quillmark5 {

// Hands the events of the objects it watches to a function; true eats one.
class EventHook : public QObject {
public:
    using Handler = std::function<bool(QObject *watched, QEvent *event)>;
    explicit EventHook(Handler handler, QObject *parent = nullptr) : QObject(parent), handler_(std::move(handler)) {}
    void Watch(QObject *object) { object->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override { return handler_(watched, event); }

private:
    Handler handler_;
};

// The four colours of the toolbars' and panels' shading, from the desktop's
// panel colours: the second is the first panel colour lightened by 32, the
// first that one lightened by 64 more, the fourth the second panel colour,
// the third the second moved 16 away from the fourth.
struct FadeColors {
    QColor c1, c2, c3, c4;
    static FadeColors FromDesktop();
};

// Fills rect from top to bottom: c1 to c2 over the first `first` rows, c2
// to c3 down to `second`, c3 to c4 over the rest.
void PaintDoubleFade(QPainter &painter, const QRect &rect, const FadeColors &colors, int first, int second);

// A toolbar shaded with the fade colours; the colours are taken again when
// the desktop's palette or style changes.
//
// Its buttons carry their captions under the icons, each from the action's
// "Description" property, in at most two lines. The captions follow the
// toolbar's width, so that every button stays on the toolbar (none behind
// the overflow mark): in columns of the usual width where the row fits,
// else in narrower columns, else not at all (icons with their tooltips).
class FadeToolBar : public QToolBar {
public:
    enum CaptionMode { kCaptionsWide, kCaptionsNarrow, kNoCaptions };

    explicit FadeToolBar(QWidget *parent = nullptr);
    const FadeColors &Colors() const { return colors_; }
    // Lays the captions out again for icons of pixels (after a change of
    // the icons or of the descriptions).
    void SetCaptions(int32_t pixels);
    CaptionMode Captions() const { return mode_; }
    // The width the buttons need in one row as they are now.
    int RowWidth() const;
    // The caption of text in columns of width pixels: whole words on the
    // first line, the rest on the second; a single word wider than width
    // keeps its full length up to wordWidth and widens its button; only a
    // longer one is cut short with an ellipsis.
    static QString TwoLineCaption(const QFontMetrics &metrics, const QString &text, int width, int wordWidth);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FitCaptions();
    void ApplyCaptions(int width, int wordWidth);

    FadeColors colors_;
    int32_t pixels_ = 0;
    CaptionMode mode_ = kCaptionsWide;
    int fittedWidth_ = -1;
    bool fitting_ = false;
};

class StatusPanel;

// The status panels in one row, each as wide as its text (a panel never
// cuts its text while it is shown). One panel takes what the others leave.
// Where the row is too narrow for all, the least important panels give way
// in a fixed order; the stretching panel shortens its text with an ellipsis
// only when nothing else can give way.
class StatusPanelRow : public QWidget {
public:
    explicit StatusPanelRow(QWidget *parent = nullptr);
    // givesWay: 0 for a panel that always stays; the higher, the sooner a
    // panel gives way. One panel may stretch.
    void AddPanel(StatusPanel *panel, int givesWay, bool stretch = false);
    // Places the panels again (after a text, a picture or the wish to
    // show a panel changed).
    void Arrange();
    // The panel gave way for lack of room.
    bool GaveWay(const StatusPanel *panel) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Item {
        StatusPanel *panel;
        int givesWay;
        bool stretch;
        bool gaveWay;
    };
    std::vector<Item> items_;
    bool arranging_ = false;
};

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

// The tool buttons of the tool box as a strip: in order, with separators,
// laid out in one row or in columns. The buttons of the group style form
// one exclusive set. The strip reports clicks by the button's key.
class ToolButtonStrip : public QWidget {
public:
    struct Entry {
        QString key; // empty: a separator
        bool group = false;
    };
    ToolButtonStrip(const std::vector<Entry> &entries, QWidget *parent = nullptr);

    QToolButton *Button(const QString &key) const;
    const std::vector<QString> &Keys() const { return keys_; }
    // Icon size in pixels; the buttons are 8 pixels larger.
    void SetIconPixels(int32_t pixels);
    int32_t IconPixels() const { return pixels_; }
    QSize ButtonSize() const;
    // Lays the buttons out: horizontal in one row, else in columns.
    void Arrange(bool horizontal, int32_t columns);
    bool Horizontal() const { return horizontal_; }
    int32_t Columns() const { return columns_; }
    // The size the arrangement needs.
    QSize Needed() const { return needed_; }
    // The shading behind the buttons; an invalid first colour: the window
    // colour.
    void SetBackground(const FadeColors &colors, int32_t first, int32_t second);

    platform::Event<const QString &> ButtonClick;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<Entry> entries_;
    std::vector<QString> keys_;
    std::map<QString, QToolButton *> buttons_;
    std::vector<QRect> separators_;
    QButtonGroup *group_;
    int32_t pixels_ = 24;
    bool horizontal_ = false;
    int32_t columns_ = 1;
    QSize needed_;
    FadeColors background_;
    int32_t fadeFirst_ = 0;
    int32_t fadeSecond_ = 0;
};

} // namespace Quillmark5
