#include "engine/render/DrawnTextLog.h"

namespace kvLabelPrinter5 {

namespace {

thread_local DrawnTextLog *g_log = nullptr;

} // namespace

DrawnTextLog::DrawnTextLog() : previous_(g_log)
{
    g_log = this;
}

DrawnTextLog::~DrawnTextLog()
{
    g_log = previous_;
}

bool DrawnTextLogListening()
{
    return g_log != nullptr;
}

void NoteDrawnText(const QString &text, const QStringList &lines, double points)
{
    if (g_log)
        g_log->texts_.push_back({text, lines, points});
}

} // namespace kvLabelPrinter5
