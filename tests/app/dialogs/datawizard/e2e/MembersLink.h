// A link to the members fixtures as a user makes it in the data wizard:
// what to choose on each page for one kind of source, and the choosing
// itself. The end-to-end tests and the screenshot program use it.
#pragma once

#include "app/dialogs/datawizard/support/WizardDriver.h"
#include "app/datasource/servers/ServerConnection.h"

#include <QString>
#include <cstdint>

namespace QuillmarkTest {

inline QString MembersFixture(const QString &name)
{
    return QStringLiteral(KV_SOURCE_DIR "/tests/app/dialogs/datawizard/e2e/fixtures/") + name;
}

// The members table of the test server (a quote and a bracket in its
// name) and a query on it. Each test works on a table of its own
// (MembersTable.h): the login names it, and WithMembersTable puts its name
// in the place of this one.
inline constexpr const char *kMembersTable = "members'[e2e]";
inline constexpr const char *kMembersQuery = "SELECT Name, City, Qty FROM `members'[e2e]` WHERE Qty > 0";

struct ServerLogin {
    QString host, port, database, user, password;
    QString membersTable = QString::fromUtf8(kMembersTable);
};

// A table name or query of a link, on the login's own members table.
inline QString WithMembersTable(const char *text, const ServerLogin &server)
{
    return QString::fromUtf8(text).replace(QString::fromUtf8(kMembersTable), server.membersTable);
}

// One kind of source and how the user reaches the members in it.
struct MembersLink {
    const char *name;
    int16_t family;    // option item of db_family
    int16_t kindItem;  // option item of file_type or dbtype
    int16_t version;   // option item of file_version or dbversion; -1: the page's default
    const char *file;  // fixture (file_location); null for none
    int16_t separator; // option item of separator; -1 when the kind has no such page
    const char *table; // the table to pick: its name (servers) or beginning (files); "" the first; null: a query
    const char *query; // the query (query page)
    const char *nameField, *cityField, *qtyField;
    int16_t connectionType;
    bool server; // the MariaDB test server
    Quillmark5::ServerAccess access;
};

inline void PrintTo(const MembersLink &link, std::ostream *os)
{
    *os << link.name;
}

// Works the current page: the choices of the link, the quantity field, the
// sort by name descending, and the filter "city = Berlin OR name LIKE ied".
inline void ActOnPage(WizardDriver &w, const MembersLink &k, const ServerLogin &server, const QString &step)
{
    if (step == "db_family") {
        w.Tick(k.family);
    } else if (step == "file_type" || step == "dbtype") {
        w.Tick(k.kindItem);
    } else if (step == "file_version" || step == "dbversion") {
        if (k.version >= 0)
            w.Tick(k.version);
    } else if (step == "file_location") {
        w.Browse(MembersFixture(QString::fromLatin1(k.file)));
    } else if (step == "header") {
        w.Tick(31);
    } else if (step == "separator") {
        w.Tick(k.separator);
    } else if (step == "password") {
        w.Type(5, QString());
    } else if (step == "port") {
        w.Type(6, server.port);
    } else if (step == "server") {
        w.Type(7, server.host);
    } else if (step == "database") {
        w.Type(1, server.database);
    } else if (step == "user_pass") {
        w.Type(8, server.user);
        w.Type(5, server.password);
    } else if (step == "table_or_query") {
        w.Tick(k.query ? 34 : 33);
    } else if (step == "table") {
        const QStringList items = w.Items(0);
        const QString wanted = WithMembersTable(k.table, server);
        int position = -1;
        for (int i = 0; i < items.size() && position < 0; ++i)
            if (items[i] == wanted || (!k.server && !wanted.isEmpty() && items[i].startsWith(wanted)) ||
                (wanted.isEmpty() && i == 0))
                position = i;
        ASSERT_GE(position, 0) << "no table " << wanted.toStdString() << " in " << items.join(", ").toStdString();
        w.ChooseAt(0, position);
    } else if (step == "query") {
        w.TypeSql(WithMembersTable(k.query, server));
    } else if (step == "quantity") {
        w.Choose(7, QString::fromLatin1(k.qtyField));
    } else if (step == "sorting") {
        w.Check(0, true);
        w.Choose(2, QString::fromLatin1(k.nameField));
        w.Tick(36);
    } else if (step == "filtering") {
        w.ChooseAt(1, 2);
        w.Choose(3, QString::fromLatin1(k.cityField));
        w.ChooseAt(4, 0);
        w.Type(2, QStringLiteral("Berlin"));
        w.Option(1);
        w.Choose(5, QString::fromLatin1(k.nameField));
        w.ChooseAt(6, 1);
        w.Type(3, QStringLiteral("ied"));
    } else {
        ADD_FAILURE() << "no action for the page " << step.toStdString();
    }
}

} // namespace QuillmarkTest
