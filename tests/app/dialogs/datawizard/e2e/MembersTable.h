// The members of the end-to-end fixtures as a table of the MariaDB test
// server. Every test makes a table of its own, named "members'[e2e]" (a
// quote and a bracket in its name) followed by a suffix no other test uses,
// fills it with the seven members and drops it when it ends: tests that run
// in parallel on the one server never see each other's rows.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QUuid>
#include <QVariant>

namespace QuillmarkTest {

class MembersTable {
public:
    // prefix: the start of the table's name.
    MembersTable(const QString &host, const QString &port, const QString &database, const QString &user,
                 const QString &password, const QString &prefix = QStringLiteral("members'[e2e]_"))
        : connection_(QStringLiteral("wizard-e2e-members-") + QUuid::createUuid().toString(QUuid::Id128)),
          name_(prefix + QUuid::createUuid().toString(QUuid::Id128).left(16))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connection_);
        db.setHostName(host);
        db.setPort(port.toInt());
        db.setDatabaseName(database);
        db.setUserName(user);
        db.setPassword(password);
        if (!db.open()) {
            error_ = db.lastError().text();
            return;
        }
        QSqlQuery q(db);
        made_ = q.exec(QStringLiteral("CREATE TABLE %1 (Name VARCHAR(20), City VARCHAR(20), Qty INT)").arg(Quoted()));
        ok_ = made_ && q.exec(QStringLiteral("INSERT INTO %1 VALUES ('Anna','Berlin',2),('Bert','Bonn',1),"
                                             "('Carla','Berlin',1),('Dora','Hamburg',3),('Emil','Berlin',1),"
                                             "('Frieda','Bonn',2),('Gustav','Hamburg',1)")
                                  .arg(Quoted()));
        if (!ok_)
            error_ = q.lastError().text();
    }
    ~MembersTable()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(connection_, false);
            if (made_ && db.isOpen())
                QSqlQuery(db).exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(Quoted()));
            db.close();
        }
        QSqlDatabase::removeDatabase(connection_);
    }
    MembersTable(const MembersTable &) = delete;
    MembersTable &operator=(const MembersTable &) = delete;

    bool Ok() const { return ok_; }
    const QString &Error() const { return error_; }
    // The table's name as the wizard lists it.
    const QString &Name() const { return name_; }

private:
    QString Quoted() const { return QLatin1Char('`') + name_ + QLatin1Char('`'); }

    QString connection_;
    QString name_;
    QString error_;
    bool made_ = false;
    bool ok_ = false;
};

} // namespace QuillmarkTest
