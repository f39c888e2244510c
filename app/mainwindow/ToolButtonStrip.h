#pragma once

#include "app/mainwindow/FadeColors.h"
#include "platform/Event.h"

#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <map>
#include <vector>

class QButtonGroup;
class QToolButton;

namespace Quillmark5 {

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
