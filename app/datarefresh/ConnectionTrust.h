// Trust before connecting: a label file is outside input, and the links it
// brings can connect to database servers or run queries stored in the
// file. Before the first such load of an opened file's links, at opening or
// at a later refresh, the user is asked once for that file, in one question
// naming each server and whether a query runs. Yes lets every link of the
// file load from then on; No keeps the records stored in the file and is
// asked again only at the user's next explicit refresh. Links that read a
// file or the clipboard never ask, and neither do links that no opened file
// brought (the user made or edited them in this run).
//
// A link is recognised by what it reaches (kind, server, port, database,
// user, file, table or query text), so a copy of a group still counts as
// the file's and undoing an edit of a link brings the question back. Each
// opening of a file is asked on its own; for a link that several opened
// files bring, the latest opening decides.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace kvLabelPrinter5 {
class DataHolder;
}

namespace Quillmark5 {

class ConnectionTrust {
public:
    enum class Decision {
        Connect, // load it
        Ask,     // ask the question of QuestionFor first
        Skip,    // declined for this file: keep the stored records, no question
    };

    // An opened file's links: those of holders that connect or run a query
    // are noted under it, unanswered. A file with none is not noted.
    void NoteOpenedFile(const std::vector<const kvLabelPrinter5::DataHolder *> &holders);

    // What to do before loading holder's link; explicitRefresh is the
    // user's own refresh of the group.
    Decision DecisionFor(const kvLabelPrinter5::DataHolder &holder, bool explicitRefresh) const;

    // The question for the opened file that decides holder's link: one
    // line per link it brings.
    QString QuestionFor(const kvLabelPrinter5::DataHolder &holder) const;

    // The user's answer for the opened file that decides holder's link.
    void Answer(const kvLabelPrinter5::DataHolder &holder, bool trusted);

    // The line that names a link in the question: kind, server or file,
    // database, and whether it reads a table or runs a query.
    static QString DescribeLink(const kvLabelPrinter5::DataHolder &holder);

private:
    enum class State { Unasked, Trusted, Declined };
    struct OpenedFile {
        QStringList identities;
        QStringList lines;
        State state = State::Unasked;
    };
    static QString IdentityOf(const kvLabelPrinter5::DataHolder &holder);
    // The latest opened file that brought the link; -1 for none.
    int DeciderOf(const kvLabelPrinter5::DataHolder &holder) const;

    std::vector<OpenedFile> opened_;
};

} // namespace Quillmark5
