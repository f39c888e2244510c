// The members of the end-to-end fixtures as tables of the MariaDB test
// server: "members'[e2e]" (a quote and a bracket in its name) with the seven
// members, and "members_empty" without records. Made once per server run.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace QuillmarkTest {

inline bool CreateMembersTables(const QString &host, const QString &port, const QString &database,
                                const QString &user, const QString &password, QString &error)
{
    const QString connection = QStringLiteral("wizard-e2e-members");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connection);
        db.setHostName(host);
        db.setPort(port.toInt());
        db.setDatabaseName(database);
        db.setUserName(user);
        db.setPassword(password);
        if (db.open()) {
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral(
                     "CREATE TABLE IF NOT EXISTS `members'[e2e]` (Name VARCHAR(20), City VARCHAR(20), Qty INT)")) &&
                 q.exec(QStringLiteral(
                     "CREATE TABLE IF NOT EXISTS members_empty (Name VARCHAR(20), City VARCHAR(20), Qty INT)")) &&
                 q.exec(QStringLiteral("SELECT COUNT(*) FROM `members'[e2e]`")) && q.next();
            if (ok && q.value(0).toInt() == 0)
                ok = q.exec(QStringLiteral("INSERT INTO `members'[e2e]` VALUES ('Anna','Berlin',2),('Bert','Bonn',1),"
                                           "('Carla','Berlin',1),('Dora','Hamburg',3),('Emil','Berlin',1),"
                                           "('Frieda','Bonn',2),('Gustav','Hamburg',1)"));
            if (!ok)
                error = q.lastError().text();
            db.close();
        } else {
            error = db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

} // namespace QuillmarkTest
