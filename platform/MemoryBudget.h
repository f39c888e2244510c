// How much memory one piece of work may hold: a file read whole, a picture
// decoded, a data load, a page drawn. Every reader that refuses input for
// its size asks here, so that a bound follows the machine and never refuses
// data that a larger machine could hold.
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <cstdint>

namespace platform {

// The memory the machine has, or the limit of the control group the program
// runs in (or of a group above it) where that is smaller.
int64_t MachineMemory();

// The memory limit of the process's own control group or of a group above
// it (the smallest), from the text of /proc/self/cgroup and the root of the
// control-group file system; 0 when none is set.
int64_t ControlGroupMemoryLimit(const QByteArray &selfCgroup, const QString &root);

// The memory one piece of work may hold: a quarter of MachineMemory.
// SetMemoryBudget puts another figure in force (0 goes back to the
// machine's); tests use it to stand for a smaller machine.
int64_t MemoryBudget();
void SetMemoryBudget(int64_t bytes);

// The pixels at four bytes each that fit the budget.
int64_t MemoryBudgetPixels();

// What a decoded picture holds for each of its pixels at its peak: the
// image as its reader gives it and its copy in 32 bits while it is decoded,
// and, while it is drawn, the image kept, a second decode of its bytes and
// that decode's premultiplied copy: four images of four bytes.
constexpr int64_t kPictureBytesPerPixel = 16;

// The pixels of decoded pictures that fit the budget at
// kPictureBytesPerPixel: what one picture, or all the pictures of one
// label file together, may have.
int64_t MemoryBudgetPicturePixels();

// A figure of memory for a message in the language of `locale`, with its
// decimal separator and its names of the units: "1.50 GB", "256,00 MB",
// "381,47 Mo" (two decimals).
QString MemoryFigureText(int64_t bytes, const QLocale &locale);

// What a refusal says it needs and what the budget is, as MemoryFigureText
// puts them, with as many more decimals as make two different figures read
// differently (and the bytes themselves where no decimals do).
struct MemoryFigures {
    QString needs;
    QString budget;
};
MemoryFigures MemoryFigureTexts(int64_t needs, int64_t budget, const QLocale &locale);

} // namespace platform
