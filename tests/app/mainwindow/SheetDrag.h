// Files dragged from another program onto the sheet, as the window system
// hands the drag to the sheet's widget: it enters over the grey border
// around the page, moves in steps to a point the user sees and is dropped
// there, or left when the sheet refused the last point (the platform then
// drops nothing). Points are read from the sheet as it is drawn: a colour
// in the grabbed view, not the view's own tables of positions.
#pragma once

#include "DrawnSheet.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include <optional>

namespace QuillmarkTest {

// A point of the grey border a few pixels left of the page, half way down
// (right of any ruler): a grey that is neither the white paper nor black.
inline std::optional<QPoint> DrawnBorder(const QImage &image)
{
    const int y = image.height() / 2;
    const auto paper = [&](int x) {
        // The paper: a run of white, wider than the white edge of a ruler.
        for (int run = 0; run < 20; ++run)
            if (x + run >= image.width() || image.pixel(x + run, y) != qRgb(255, 255, 255))
                return false;
        return true;
    };
    for (int x = 0; x < image.width(); ++x) {
        if (!paper(x))
            continue;
        const QPoint at(x - 6, y);
        if (at.x() < 0)
            return std::nullopt;
        const QRgb pixel = image.pixel(at);
        const bool grey = qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) && qRed(pixel) > 40 &&
                          qRed(pixel) < 230;
        return grey ? std::optional<QPoint>(at) : std::nullopt;
    }
    return std::nullopt;
}

inline std::unique_ptr<QMimeData> FileList(const QStringList &files)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString &file : files)
        urls.push_back(QUrl::fromLocalFile(file));
    data->setUrls(urls);
    return data;
}

// What the sheet answered.
struct SheetDragAnswer {
    bool acceptedAtTarget = false; // the last move: the cursor shows a drop is possible
    Qt::DropAction actionAtTarget = Qt::IgnoreAction;
    bool dropped = false; // a drop was made (only where the last move was accepted)
    bool dropAccepted = false;
    Qt::DropAction dropAction = Qt::IgnoreAction;
};

constexpr Qt::DropActions kFileManagerOffers = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

// Enters at from, moves in steps to to and drops there (by default the
// source offers copy, move and link, as a file manager does).
inline SheetDragAnswer DragOntoSheet(QWidget *viewport, const QMimeData &data, QPoint from, QPoint to, int steps = 4,
                                     Qt::DropActions offered = kFileManagerOffers)
{
    SheetDragAnswer answer;
    QDragEnterEvent enter(from, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    // The platform follows the enter with a move at the same point.
    for (int i = 0; i <= steps; ++i) {
        const QPoint at = from + (to - from) * i / steps;
        QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        answer.acceptedAtTarget = move.isAccepted() && move.dropAction() != Qt::IgnoreAction;
        answer.actionAtTarget = move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
    }
    if (!answer.acceptedAtTarget) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(viewport, &leave);
        return answer;
    }
    QDropEvent drop(to, offered, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    answer.dropped = true;
    answer.dropAccepted = drop.isAccepted();
    answer.dropAction = drop.dropAction();
    return answer;
}

// A file dragged in over the grey border left of the page and dropped on
// the page beside it.
inline SheetDragAnswer DragFileOntoThePage(QWidget *viewport, const QString &file)
{
    const QImage drawn = DrawnSheet(viewport);
    const std::optional<QPoint> border = DrawnBorder(drawn);
    if (!border) {
        ADD_FAILURE() << "no grey border left of the page";
        return {};
    }
    const QPoint page = *border + QPoint(30, 0);
    EXPECT_NE(drawn.pixel(page), drawn.pixel(*border)) << "the page is not right of the border";
    return DragOntoSheet(viewport, *FileList({file}), *border, page);
}

} // namespace QuillmarkTest
