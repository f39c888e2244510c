#include "engine/control/DialogSeam.h"
#include "engine/control/WidgetsSide.h"

#include <QRegularExpression>

namespace kvLabelPrinter5 {

QString QtNameFilter(const FileFilter &filter)
{
    QStringList patterns;
    for (const QString &p : filter.pattern.split(u';', Qt::SkipEmptyParts)) {
        const QString t = p.trimmed();
        if (!t.isEmpty())
            patterns << t;
    }
    if (patterns.isEmpty())
        patterns << QStringLiteral("*");
    // Descriptions often show their patterns already ("Text files
    // (*.txt;*.csv)"): that bracket gives way to the one Qt reads, so the
    // list does not show the patterns twice.
    QString description = filter.description.trimmed();
    const qsizetype open = description.lastIndexOf(u'(');
    if (open >= 0 && description.endsWith(u')')) {
        static const QRegularExpression separators(QStringLiteral("[;, ]"));
        if (description.mid(open + 1).chopped(1).split(separators, Qt::SkipEmptyParts) == patterns)
            description = description.left(open).trimmed();
    }
    const QString bracket = u'(' + patterns.join(u' ') + u')';
    return description.isEmpty() ? bracket : description + u' ' + bracket;
}

DialogSeam *QtDialogSeam::Dialogs()
{
    if (!dialogs_)
        if (WidgetsSide *side = FindWidgetsSide())
            dialogs_ = side->MakeDialogSeam();
    return dialogs_.get();
}

// Without the widgets library no dialog can be shown: each answers Cancel.
bool QtDialogSeam::ChooseColor(const ColorDialogRequest &request, CustomColors &customColors,
                               platform::OleColor &chosenRgb)
{
    DialogSeam *dialogs = Dialogs();
    return dialogs && dialogs->ChooseColor(request, customColors, chosenRgb);
}

bool QtDialogSeam::GetFileName(const FileDialogRequest &request, FileDialogResult &result)
{
    DialogSeam *dialogs = Dialogs();
    return dialogs && dialogs->GetFileName(request, result);
}

bool QtDialogSeam::ChooseFont(const FontDialogRequest &request, FontDialogResult &result)
{
    DialogSeam *dialogs = Dialogs();
    return dialogs && dialogs->ChooseFont(request, result);
}

bool QtDialogSeam::PrintDialog(const PrintDialogRequest &request, PrintDialogResult &result)
{
    DialogSeam *dialogs = Dialogs();
    return dialogs && dialogs->PrintDialog(request, result);
}

QString QtDialogSeam::BrowseFolder(const FolderDialogRequest &request)
{
    DialogSeam *dialogs = Dialogs();
    return dialogs ? dialogs->BrowseFolder(request) : QString();
}

} // namespace kvLabelPrinter5
