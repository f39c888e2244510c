#include "app/datarefresh/ConnectionTrust.h"

#include "app/datasource/servers/ServerLinks.h"
#include "app/shell/TextTable.h"
#include "engine/model/DataHolder.h"

#include <QFileInfo>

namespace Quillmark5 {

namespace {

constexpr int32_t kTrustIntroText = 119301;
constexpr int32_t kTrustDatabaseText = 300496;
constexpr int32_t kTrustReadsTableText = 300497;
constexpr int32_t kTrustRunsQueryText = 119304;
constexpr int32_t kTrustConnectQuestionText = 119305;

QString TrustQuoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The name of a server kind; empty for the file kinds.
QString TrustServerKindName(int32_t type)
{
    switch (type) {
    case 13:
    case 14: return GetText(110638);
    case 15: return GetText(110639);
    case 16: return GetText(110640);
    default: return QString();
    }
}

} // namespace

QString ConnectionTrust::IdentityOf(const kvLabelPrinter5::DataHolder &h)
{
    const QStringList parts{QString::number(h.ConnectionType()),
                            h.Server(),
                            h.Port(),
                            h.Database(),
                            h.UserID(),
                            h.File(),
                            h.Table(),
                            h.ExecuteAsQuery() ? QStringLiteral("1") : QStringLiteral("0")};
    return parts.join(QChar(0x1f));
}

QString ConnectionTrust::DescribeLink(const kvLabelPrinter5::DataHolder &h)
{
    // Values from the file are shown as plain text (the message seam shows
    // no markup) and cut to a readable length.
    auto shown = [](const QString &value) { return value.size() > 80 ? value.left(79) + QChar(0x2026) : value; };
    QString line;
    const QString kind = TrustServerKindName(h.ConnectionType());
    if (!kind.isEmpty()) {
        QString where = h.Server();
        if (!h.Port().isEmpty())
            where += QLatin1Char(':') + h.Port();
        line = kind + QLatin1Char(' ') + TrustQuoted(shown(where));
        if (!h.Database().isEmpty())
            line += QStringLiteral(", ") + GetFilledText(kTrustDatabaseText, {TrustQuoted(shown(h.Database()))});
    } else {
        line = TrustQuoted(shown(QFileInfo(h.File()).fileName()));
    }
    line += QStringLiteral(": ");
    if (h.ExecuteAsQuery())
        line += GetText(kTrustRunsQueryText);
    else
        line += GetFilledText(kTrustReadsTableText, {TrustQuoted(shown(h.Table()))});
    return line;
}

void ConnectionTrust::NoteOpenedFile(const std::vector<const kvLabelPrinter5::DataHolder *> &holders)
{
    OpenedFile opened;
    for (const kvLabelPrinter5::DataHolder *holder : holders) {
        if (!holder || !LinkConnectsOrRunsQuery(*holder))
            continue;
        const QString identity = IdentityOf(*holder);
        if (opened.identities.contains(identity))
            continue;
        opened.identities << identity;
        opened.lines << DescribeLink(*holder);
    }
    if (!opened.identities.isEmpty())
        opened_.push_back(std::move(opened));
}

int ConnectionTrust::DeciderOf(const kvLabelPrinter5::DataHolder &holder) const
{
    const QString identity = IdentityOf(holder);
    for (int i = int(opened_.size()) - 1; i >= 0; --i)
        if (opened_[size_t(i)].identities.contains(identity))
            return i;
    return -1;
}

ConnectionTrust::Decision ConnectionTrust::DecisionFor(const kvLabelPrinter5::DataHolder &holder,
                                                       bool explicitRefresh) const
{
    if (!LinkConnectsOrRunsQuery(holder))
        return Decision::Connect;
    const int decider = DeciderOf(holder);
    if (decider < 0)
        return Decision::Connect;
    switch (opened_[size_t(decider)].state) {
    case State::Trusted: return Decision::Connect;
    case State::Unasked: return Decision::Ask;
    case State::Declined: return explicitRefresh ? Decision::Ask : Decision::Skip;
    }
    return Decision::Ask;
}

QString ConnectionTrust::QuestionFor(const kvLabelPrinter5::DataHolder &holder) const
{
    const int decider = DeciderOf(holder);
    const QStringList lines = decider >= 0 ? opened_[size_t(decider)].lines : QStringList{DescribeLink(holder)};
    QString text = GetText(kTrustIntroText) + QStringLiteral("\r\n");
    for (const QString &line : lines)
        text += QStringLiteral("\r\n") + QChar(0x2022) + QLatin1Char(' ') + line;
    text += QStringLiteral("\r\n\r\n") + GetText(kTrustConnectQuestionText);
    return text;
}

void ConnectionTrust::Answer(const kvLabelPrinter5::DataHolder &holder, bool trusted)
{
    const int decider = DeciderOf(holder);
    if (decider >= 0)
        opened_[size_t(decider)].state = trusted ? State::Trusted : State::Declined;
}

} // namespace Quillmark5
