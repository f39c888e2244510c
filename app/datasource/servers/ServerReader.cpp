#include "app/datasource/servers/ServerReader.h"

#include "app/datasource/PasswordCache.h"
#include "app/datasource/servers/ServerNative.h"
#include "platform/ComError.h"
#include "platform/DateSerial.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QDateTime>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <sys/socket.h>

#include <algorithm>
#include <utility>
#include <atomic>
#include <limits>
#include <mutex>

namespace Quillmark5 {

using namespace platform;

namespace {

const QString kServerSource = QStringLiteral("Database server");

// The wall-clock value of the current row's date and time column from the
// server's own text of it; Null when there is none or it is no date (a zero
// date).
QVariant WallClockOfServerText(const QSqlQuery &query, int column)
{
    QByteArray text;
    if (!MySqlCurrentBytes(query, column, text))
        return QVariant();
    const QDateTime dt = WallClockFromText(QString::fromLatin1(text));
    return dt.isValid() ? QVariant(dt) : QVariant();
}

// MySQL client field types (enum_field_types).
enum MySqlFieldType : int {
    kMyDecimal = 0, kMyTiny = 1, kMyShort = 2, kMyLong = 3, kMyFloat = 4, kMyDouble = 5,
    kMyTimestamp = 7, kMyLongLong = 8, kMyInt24 = 9, kMyDate = 10, kMyTime = 11, kMyDateTime = 12,
    kMyYear = 13, kMyNewDate = 14, kMyVarChar = 15, kMyBit = 16, kMyNewDecimal = 246, kMyEnum = 247,
    kMySet = 248, kMyTinyBlob = 249, kMyMediumBlob = 250, kMyLongBlob = 251, kMyBlob = 252,
    kMyVarString = 253, kMyString = 254,
};

// ODBC SQL data types.
enum OdbcSqlType : int {
    kSqlChar = 1, kSqlNumeric = 2, kSqlDecimal = 3, kSqlInteger = 4, kSqlSmallInt = 5, kSqlFloat = 6,
    kSqlReal = 7, kSqlDouble = 8, kSqlDateTime = 9, kSqlTime = 10, kSqlTimestamp = 11, kSqlVarChar = 12,
    kSqlTypeDate = 91, kSqlTypeTime = 92, kSqlTypeTimestamp = 93, kSqlLongVarChar = -1, kSqlBinary = -2,
    kSqlVarBinary = -3, kSqlLongVarBinary = -4, kSqlBigInt = -5, kSqlTinyInt = -6, kSqlBit = -7,
    kSqlWChar = -8, kSqlWVarChar = -9, kSqlWLongVarChar = -10, kSqlGuid = -11,
};

bool IsUnsignedMeta(int id)
{
    return id == QMetaType::UChar || id == QMetaType::UShort || id == QMetaType::UInt ||
           id == QMetaType::ULongLong || id == QMetaType::ULong;
}

int32_t ClampSize(qint64 v)
{
    if (v <= 0)
        return 0;
    return v > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : int32_t(v);
}

// The type when the driver's own type number says nothing we know.
DataTypeEnum TypeOfMeta(int id)
{
    switch (id) {
    case QMetaType::Bool: return adBoolean;
    case QMetaType::Char:
    case QMetaType::SChar: return adTinyInt;
    case QMetaType::UChar: return adUnsignedTinyInt;
    case QMetaType::Short: return adSmallInt;
    case QMetaType::UShort: return adUnsignedSmallInt;
    case QMetaType::Int: return adInteger;
    case QMetaType::UInt: return adUnsignedInt;
    case QMetaType::LongLong:
    case QMetaType::Long: return adBigInt;
    case QMetaType::ULongLong:
    case QMetaType::ULong: return adUnsignedBigInt;
    case QMetaType::Float: return adSingle;
    case QMetaType::Double: return adDouble;
    case QMetaType::QDate: return adDBDate;
    case QMetaType::QTime: return adDBTime;
    case QMetaType::QDateTime: return adDBTimeStamp;
    case QMetaType::QByteArray: return adLongVarBinary;
    case QMetaType::QString: return adVarWChar;
    default: return adVariant;
    }
}

DataTypeEnum TypeOfMySqlField(int typeId, int metaId, bool &isText)
{
    const bool binary = metaId == QMetaType::QByteArray;
    const bool uns = IsUnsignedMeta(metaId);
    isText = false;
    switch (typeId) {
    case kMyTiny: return uns ? adUnsignedTinyInt : adTinyInt;
    // A single bit is a yes or no; wider ones are their bytes, as ODBC gives them.
    case kMyBit: return adBinary;
    case kMyShort: return uns ? adUnsignedSmallInt : adSmallInt;
    case kMyLong:
    case kMyInt24: return uns ? adUnsignedInt : adInteger;
    case kMyYear: return adSmallInt;
    case kMyLongLong: return uns ? adUnsignedBigInt : adBigInt;
    case kMyFloat: return adSingle;
    case kMyDouble: return adDouble;
    case kMyDecimal:
    case kMyNewDecimal: return adNumeric;
    case kMyDate:
    case kMyNewDate: return adDBDate;
    case kMyTime: return adDBTime;
    case kMyTimestamp:
    case kMyDateTime: return adDBTimeStamp;
    case kMyString:
        isText = !binary;
        return binary ? adBinary : adWChar;
    case kMyVarChar:
    case kMyVarString:
    case kMyEnum:
    case kMySet:
        isText = !binary;
        return binary ? adVarBinary : adVarWChar;
    case kMyTinyBlob:
    case kMyMediumBlob:
    case kMyLongBlob:
    case kMyBlob:
        isText = !binary;
        return binary ? adLongVarBinary : adLongVarWChar;
    default: return TypeOfMeta(metaId);
    }
}

DataTypeEnum TypeOfOdbcField(int typeId, int metaId)
{
    const bool uns = IsUnsignedMeta(metaId);
    switch (typeId) {
    case kSqlTinyInt: return uns ? adUnsignedTinyInt : adTinyInt;
    case kSqlSmallInt: return uns ? adUnsignedSmallInt : adSmallInt;
    case kSqlInteger: return uns ? adUnsignedInt : adInteger;
    case kSqlBigInt: return uns ? adUnsignedBigInt : adBigInt;
    case kSqlReal: return adSingle;
    case kSqlFloat:
    case kSqlDouble: return adDouble;
    case kSqlNumeric:
    case kSqlDecimal: return adNumeric;
    case kSqlDateTime:
    case kSqlTypeDate: return adDBDate;
    case kSqlTime:
    case kSqlTypeTime: return adDBTime;
    case kSqlTimestamp:
    case kSqlTypeTimestamp: return adDBTimeStamp;
    case kSqlBit: return adBoolean;
    case kSqlChar:
    case kSqlWChar: return adWChar;
    case kSqlVarChar:
    case kSqlWVarChar: return adVarWChar;
    case kSqlLongVarChar:
    case kSqlWLongVarChar: return adLongVarWChar;
    case kSqlBinary: return adBinary;
    case kSqlVarBinary: return adVarBinary;
    case kSqlLongVarBinary: return adLongVarBinary;
    case kSqlGuid: return adGUID;
    default: return TypeOfMeta(metaId);
    }
}

bool IsFixedType(DataTypeEnum t)
{
    switch (t) {
    case adVarWChar:
    case adLongVarWChar:
    case adVarBinary:
    case adLongVarBinary:
    case adVariant: return false;
    default: return true;
    }
}

// Connection names are per process; each reader has its own.
QString NewConnectionName()
{
    static std::atomic<quint64> counter{0};
    return QStringLiteral("quillmark-server-%1").arg(++counter);
}

QString ErrorText(const QSqlError &e)
{
    const QString db = e.databaseText().trimmed();
    const QString drv = e.driverText().trimmed();
    if (db.isEmpty())
        return drv;
    if (drv.isEmpty() || db.contains(drv))
        return db;
    return drv + QStringLiteral(": ") + db;
}

// A TIME value as a time of day. MySQL's TIME is a duration (-838:59:59 to
// 838:59:59, fractions of a second): the native driver hands over the text
// of a value it cannot make a QTime of, the ODBC driver an invalid QTime.
// A value that is no time of day fails naming it rather than being lost.
bool TimeOfDay(QVariant &v, QString &why)
{
    if (v.typeId() == QMetaType::QTime) {
        if (v.toTime().isValid())
            return true;
        why = QStringLiteral("The time is not a time of day (00:00:00 to 23:59:59).");
        return false;
    }
    if (v.typeId() != QMetaType::QString)
        return true;
    static const QRegularExpression re(QStringLiteral("^(-?)(\\d+):(\\d\\d):(\\d\\d)(?:\\.(\\d{1,6}))?$"));
    const QString text = v.toString();
    const QRegularExpressionMatch m = re.match(text);
    const int hours = m.hasMatch() && m.captured(2).size() <= 3 ? m.captured(2).toInt() : 24;
    const QTime t(hours, m.captured(3).toInt(), m.captured(4).toInt(),
                  (m.captured(5) + QStringLiteral("00")).left(3).toInt());
    if (!m.hasMatch() || !m.captured(1).isEmpty() || hours > 23 || !t.isValid()) {
        why = QStringLiteral("The time \"%1\" is not a time of day (00:00:00 to 23:59:59).").arg(text);
        return false;
    }
    v = QVariant(t);
    return true;
}

// A TIME (as text, for TimeOfDay to judge) or DATETIME value of the ODBC
// driver's text. A wall-clock time the local clock skips is kept as it
// stands, in UTC.
QVariant ValueOfOdbcText(DataTypeEnum type, const QByteArray &bytes)
{
    const QString text = QString::fromLatin1(bytes).trimmed();
    if (type == adDBTime)
        return QVariant(text);
    static const QRegularExpression re(
        QStringLiteral("^(\\d{4})-(\\d\\d)-(\\d\\d)(?:[ T](\\d\\d):(\\d\\d):(\\d\\d)(?:\\.(\\d{1,9}))?)?$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return QVariant(QDateTime()); // no date: Null, as MySQL's zero dates
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(),
                     (m.captured(7) + QStringLiteral("000")).left(3).toInt());
    if (!date.isValid() || !time.isValid())
        return QVariant(QDateTime());
    QDateTime local(date, time);
    return QVariant(local.isValid() ? local : QDateTime(date, time, Qt::UTC));
}

class ServerReader final : public IProviderReader {
public:
    ServerReader(int32_t code, ServerAccess access) : code_(code), access_(access) {}
    ~ServerReader() override { Close(); }

    bool Open(const ProviderLink &given, QString &description) override
    {
        Close();
        ProviderLink link = given;
        link.type = code_;
        serverName_ = !link.server.isEmpty() ? link.server : QDir::toNativeSeparators(link.file);
        if (!link.port.trimmed().isEmpty())
            serverName_ += QLatin1Char(':') + link.port.trimmed();
        if (link.password.isEmpty() && !(code_ == 16 && link.trustedConnection)) {
            if (const auto cached = PasswordCache::Instance().Find(
                    LinkPasswordKey(code_, link.server, link.port, link.database, link.user, link.file)))
                link.password = *cached;
        }
        plan_ = PlanServerConnection(link, access_, InstalledServerDrivers());
        if (!plan_.missing.isEmpty()) {
            description = plan_.missing;
            return false;
        }
        connection_ = NewConnectionName();
        QString failure;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(plan_.qtDriver, connection_);
            if (plan_.qtDriver == QLatin1String("QODBC")) {
                db.setDatabaseName(plan_.connectionString);
            } else {
                db.setHostName(plan_.host);
                if (plan_.port > 0)
                    db.setPort(plan_.port);
                db.setDatabaseName(plan_.database);
                db.setUserName(plan_.user);
                db.setPassword(plan_.password);
            }
            db.setConnectOptions(plan_.connectOptions);
            if (!OpenRecordingSocket(db)) {
                failure = ErrorText(db.lastError());
                if (failure.isEmpty())
                    failure = QStringLiteral("The connection could not be opened.");
            } else {
                // One command text is one statement, and nothing a stored
                // query does may change the server's data.
                if (plan_.qtDriver == QLatin1String("QMYSQL"))
                    DisableMySqlMultiStatements(db, failure);
                if (failure.isEmpty())
                    failure = MakeSessionReadOnly(db);
            }
            // The password is not needed once connected.
            db.setPassword(QString());
            if (plan_.qtDriver == QLatin1String("QODBC"))
                db.setDatabaseName(RedactedConnectionString(plan_));
            if (!failure.isEmpty())
                db.close();
        }
        if (!failure.isEmpty()) {
            description = WithoutSecret(failure, plan_.password);
            Close();
            return false;
        }
        open_ = true;
        return true;
    }

    std::shared_ptr<RecordSet> Read(const ProviderLink &given) override
    {
        QSqlDatabase db = Database();
        if (aborted_.load())
            throw ComError(kErrInvalidProcedureCall, kServerSource,
                           QStringLiteral("The reading from the server \"%1\" was cancelled.").arg(serverName_));
        // Again before every command: an earlier one may have changed it.
        const QString readOnly = MakeSessionReadOnly(db);
        if (!readOnly.isEmpty())
            throw ComError(kErrInvalidProcedureCall, kServerSource, WithoutSecret(readOnly, plan_.password));
        ProviderLink link = given;
        link.type = code_;
        QString command;
        if (link.isQuery) {
            command = link.table;
        } else {
            command = QStringLiteral("SELECT * FROM ") +
                      QuoteServerIdentifier(ServerTableName(link), plan_.identifierOpen, plan_.identifierClose);
            if (link.fieldsOnly && plan_.mysqlDialect)
                command += QStringLiteral(" LIMIT 1");
        }
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // Doubles as doubles: an ODBC driver's text of a double can be
        // shorter than its value. The record set keeps decimals as doubles.
        q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
        QElapsedTimer waited;
        waited.start();
        if (!q.exec(command))
            Fail(q.lastError(), &waited);
        if (!q.isSelect()) {
            // The native driver drops a failure to fetch the records.
            const QString lost = plan_.qtDriver == QLatin1String("QMYSQL") ? MySqlConnectionError(db) : QString();
            if (!lost.isEmpty() || aborted_.load())
                Fail(QSqlError(lost, QString(), QSqlError::ConnectionError), &waited);
        }
        if (!q.isSelect())
            throw ComError(kErrInvalidProcedureCall, kServerSource,
                           QStringLiteral("The command returned no records."));
        const QSqlRecord columns = q.record();
        auto rs = RecordSet::Create();
        const bool native = plan_.qtDriver == QLatin1String("QMYSQL");
        std::vector<int> unsignedColumns(size_t(columns.count()), -1);
        // Native columns whose text QtSql hands over as bytes (a binary
        // collation such as utf8mb4_bin, or JSON), and BIT columns.
        std::vector<char> textOfBytes(size_t(columns.count()), 0), bits(size_t(columns.count()), 0);
        std::vector<MySqlColumn> my;
        if (native) {
            my = MySqlColumns(q, columns.count());
            for (size_t i = 0; i < my.size(); ++i) {
                if (!my[i].known)
                    continue;
                unsignedColumns[i] = my[i].isUnsigned ? 1 : 0;
                textOfBytes[i] = !my[i].binaryCharset && columns.field(int(i)).metaType().id() == QMetaType::QByteArray;
                bits[i] = columns.field(int(i)).typeID() == kMyBit;
            }
        } else {
            unsignedColumns = OdbcColumnsUnsigned(q, columns.count());
        }
        for (int i = 0; i < columns.count(); ++i) {
            QSqlField f = columns.field(i);
            if (textOfBytes[size_t(i)])
                f.setMetaType(QMetaType(QMetaType::QString));
            ServerFieldShape shape = ShapeOfServerField(f, native, unsignedColumns[size_t(i)]);
            // A length past QtSql's int (LONGTEXT, LONGBLOB) from the client library.
            if (native && my[size_t(i)].known && f.length() < 0 && (shape.attributes & adFldLong))
                shape.definedSize =
                    ClampSize(qint64(std::min<unsigned long long>(my[size_t(i)].length, 1ULL << 40) /
                                     (shape.type == adLongVarWChar ? 4 : 1)));
            rs->Fields().Append(f.name(), shape.type, shape.definedSize, shape.attributes);
            if (shape.type == adNumeric || shape.type == adDecimal) {
                rs->Fields().Item(i).SetPrecision(shape.precision);
                rs->Fields().Item(i).SetNumericScale(shape.scale);
            }
        }
        rs->Open();
        const int n = columns.count();
        while (q.next()) {
            rs->AddNew();
            for (int i = 0; i < n; ++i) {
                const Field &field = rs->Fields().Item(i);
                // QtSql's ODBC driver gives a null QTime for a TIME of 24
                // hours or more, as for NULL, and an invalid QDateTime for a
                // wall-clock time the local clock skips: the value's text,
                // fetched first, keeps what the server holds.
                QVariant v;
                QByteArray text;
                bool textIsNull = false;
                if (!native && (field.Type() == adDBTime || field.Type() == adDBTimeStamp) &&
                    OdbcCurrentText(q, i, text, textIsNull))
                    v = textIsNull ? QVariant() : ValueOfOdbcText(field.Type(), text);
                else
                    v = q.value(i);
                QString bad;
                if (bits[size_t(i)]) {
                    QByteArray bytes;
                    if (!MySqlCurrentBytes(q, i, bytes))
                        bad = QStringLiteral("The bits of the value cannot be read.");
                    else if (v.isNull())
                        v = QVariant();
                    else if (field.Type() == adBoolean)
                        v = QVariant(bytes.count('\0') != bytes.size());
                    else
                        v = QVariant(bytes);
                } else if (textOfBytes[size_t(i)] && v.typeId() == QMetaType::QByteArray && !v.isNull()) {
                    v = QVariant(QString::fromUtf8(v.toByteArray()));
                } else if (field.Type() == adDBTime && !v.isNull()) {
                    TimeOfDay(v, bad);
                }
                if (!bad.isEmpty()) {
                    rs->CancelUpdate();
                    throw ComError(kErrInvalidProcedureCall, kServerSource,
                                   QStringLiteral("Field \"%1\": %2").arg(columns.fieldName(i), bad));
                }
                // Qt's ODBC driver fetches every TINYINT as unsigned: a
                // negative value arrives as its 32-bit two's complement.
                if (v.typeId() == QMetaType::UInt && rs->Fields().Item(i).Type() == adTinyInt)
                    v = QVariant(int(int32_t(v.toUInt())));
                // A time the client library's local clock skips (the night
                // the clocks go forward) arrives as an invalid date: the
                // server's own text of it holds the wall-clock value.
                else if (native && v.typeId() == QMetaType::QDateTime && !v.toDateTime().isValid())
                    v = WallClockOfServerText(q, i);
                // MySQL's zero dates ("0000-00-00") arrive as invalid dates:
                // no date, so Null.
                if ((v.typeId() == QMetaType::QDate && !v.toDate().isValid()) ||
                    (v.typeId() == QMetaType::QDateTime && !v.toDateTime().isValid()))
                    v = QVariant();
                try {
                    rs->Fields().Item(i).SetValue(v.isNull() ? QVariant() : v);
                } catch (const ComError &e) {
                    rs->CancelUpdate();
                    throw ComError(e.Number(), kServerSource,
                                   QStringLiteral("Field \"%1\": %2").arg(columns.fieldName(i), e.Description()));
                }
            }
            rs->Update();
            if (link.fieldsOnly)
                break;
        }
        if (q.lastError().isValid())
            Fail(q.lastError(), &waited);
        q.finish();
        if (rs->RecordCount() > 0)
            rs->MoveFirst();
        return rs;
    }

    std::shared_ptr<RecordSet> Tables(const ProviderLink &) override
    {
        QSqlDatabase db = Database();
        auto rs = RecordSet::Create();
        rs->Fields().Append(QStringLiteral("TABLE_NAME"), adVarWChar, 255);
        rs->Fields().Append(QStringLiteral("TABLE_TYPE"), adVarWChar, 32);
        rs->Open();
        if (plan_.mysqlDialect) {
            // The current database's own list: nothing of the link goes
            // into the command.
            QSqlQuery q(db);
            q.setForwardOnly(true);
            if (!q.exec(QStringLiteral("SELECT table_name, table_type FROM information_schema.tables "
                                       "WHERE table_schema = DATABASE() ORDER BY table_name")))
                Fail(q.lastError());
            while (q.next()) {
                const QString type = q.value(1).toString();
                if (type == QLatin1String("BASE TABLE"))
                    rs->AddNew({q.value(0).toString(), QStringLiteral("TABLE")});
                else if (type == QLatin1String("VIEW"))
                    rs->AddNew({q.value(0).toString(), QStringLiteral("VIEW")});
            }
            if (q.lastError().isValid())
                Fail(q.lastError());
            if (rs->RecordCount() > 0)
                rs->MoveFirst();
            return rs;
        }
        const std::pair<QSql::TableType, const char *> kinds[] = {{QSql::Tables, "TABLE"}, {QSql::Views, "VIEW"}};
        for (const auto &[kind, name] : kinds) {
            const QStringList names = db.tables(kind);
            if (db.lastError().isValid())
                Fail(db.lastError());
            for (const QString &t : names)
                rs->AddNew({t, QString::fromLatin1(name)});
        }
        if (rs->RecordCount() > 0)
            rs->MoveFirst();
        return rs;
    }

private:
    QSqlDatabase Database() const
    {
        QSqlDatabase db = open_ ? QSqlDatabase::database(connection_, false) : QSqlDatabase();
        if (!db.isOpen())
            throw ComError(kErrInvalidProcedureCall, kServerSource, QStringLiteral("The connection is not open."));
        return db;
    }

    // Empty text when the session is read-only now (or the kind has no
    // such statement: ODBC connections are opened read-only).
    QString MakeSessionReadOnly(QSqlDatabase &db) const
    {
        if (!plan_.mysqlDialect)
            return {};
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SET SESSION TRANSACTION READ ONLY")))
            return ErrorText(q.lastError());
        return {};
    }

    // waited: since the command was sent, when the failure ended a read of
    // its records; a connection that failed after waiting the whole reply
    // bound is told as the server's silence.
    [[noreturn]] void Fail(const QSqlError &e, const QElapsedTimer *waited = nullptr) const
    {
        QString text = WithoutSecret(ErrorText(e), plan_.password);
        if (text.isEmpty())
            text = QStringLiteral("The server reported an error.");
        if (aborted_.load())
            text = QStringLiteral("The reading from the server \"%1\" was cancelled.").arg(serverName_);
        else if (waited && waited->elapsed() >= qint64(ServerReplyTimeoutSeconds()) * 1000 - 500)
            text = QStringLiteral("The server \"%1\" did not answer for %2 seconds: %3")
                       .arg(serverName_)
                       .arg(ServerReplyTimeoutSeconds())
                       .arg(text);
        throw ComError(kErrInvalidProcedureCall, kServerSource, text);
    }

    // Opens the connection and keeps its socket for Abort. QODBC gives no
    // way to it: the socket that appears to the server's port while the
    // connection opens is it (openings are one at a time for that).
    bool OpenRecordingSocket(QSqlDatabase &db)
    {
        if (plan_.qtDriver == QLatin1String("QMYSQL")) {
            if (!db.open())
                return false;
            const std::lock_guard lock(abortMutex_);
            socket_ = MySqlSocket(db);
            return true;
        }
        static std::mutex openings;
        const std::lock_guard one(openings);
        const int port = plan_.mysqlDialect ? (plan_.port > 0 ? plan_.port : 3306) : -1;
        const std::vector<int> before = port > 0 ? SocketsConnectedToPort(port) : std::vector<int>();
        if (!db.open())
            return false;
        if (port > 0) {
            std::vector<int> added;
            for (int fd : SocketsConnectedToPort(port))
                if (std::find(before.begin(), before.end(), fd) == before.end())
                    added.push_back(fd);
            const std::lock_guard lock(abortMutex_);
            socket_ = added.size() == 1 ? added.front() : -1;
        }
        return true;
    }

public:
    void Abort() override
    {
        const std::lock_guard lock(abortMutex_);
        aborted_.store(true);
        if (socket_ >= 0)
            ::shutdown(socket_, SHUT_RDWR);
    }

private:

    void Close()
    {
        {
            const std::lock_guard lock(abortMutex_);
            socket_ = -1;
        }
        if (connection_.isEmpty())
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(connection_, false);
            if (db.isValid())
                db.close();
        }
        QSqlDatabase::removeDatabase(connection_);
        connection_.clear();
        open_ = false;
    }

    int32_t code_;
    ServerAccess access_;
    ServerConnectionPlan plan_;
    QString connection_;
    bool open_ = false;
    QString serverName_; // host and port as the link gives them, for messages
    std::mutex abortMutex_; // guards socket_ between Abort and Close
    int socket_ = -1;
    std::atomic<bool> aborted_{false};
};

} // namespace

ServerFieldShape ShapeOfServerField(const QSqlField &field, bool nativeMySql, int isUnsigned)
{
    ServerFieldShape s;
    const int metaId = field.metaType().id();
    bool isText = false;
    if (nativeMySql) {
        s.type = TypeOfMySqlField(field.typeID(), metaId, isText);
        if (field.typeID() == kMyBit && field.length() <= 1)
            s.type = adBoolean;
        // YEAR is unsigned, as the ODBC driver reports it.
        if (field.typeID() == kMyYear && isUnsigned == 1)
            s.type = adUnsignedSmallInt;
    } else {
        s.type = TypeOfOdbcField(field.typeID(), metaId);
        // The driver's own word on the sign, where Qt's type lost it.
        if (field.typeID() == kSqlTinyInt && isUnsigned >= 0)
            s.type = isUnsigned ? adUnsignedTinyInt : adTinyInt;
    }
    const qint64 length = field.length();
    switch (s.type) {
    case adWChar:
    case adVarWChar:
    case adLongVarWChar:
        // The native driver counts bytes of the connection's character set
        // (utf8mb4: four a character); the field counts characters.
        s.definedSize = ClampSize(nativeMySql && isText ? length / 4 : length);
        break;
    case adBinary:
    case adVarBinary:
    case adLongVarBinary: s.definedSize = ClampSize(length); break;
    case adNumeric: {
        const int scale = std::clamp(field.precision(), 0, 255);
        // The native driver reports the display width (digits, sign and
        // point); ODBC the digits.
        // (digits and point of an unsigned column)
        qint64 digits = nativeMySql ? length - (isUnsigned == 1 ? 0 : 1) - (scale > 0 ? 1 : 0) : length;
        s.precision = uint8_t(std::clamp<qint64>(digits, 1, 255));
        s.scale = uint8_t(scale);
        break;
    }
    default: break;
    }
    if (IsFixedType(s.type))
        s.attributes |= adFldFixed;
    if (s.type == adLongVarWChar || s.type == adLongVarBinary)
        s.attributes |= adFldLong;
    if (field.requiredStatus() != QSqlField::Required)
        s.attributes |= adFldIsNullable | adFldMayBeNull;
    return s;
}

std::unique_ptr<IProviderReader> MakeServerReader(int32_t code, ServerAccess access)
{
    if (!IsServerKind(code))
        return nullptr;
    return std::make_unique<ServerReader>(code, access);
}

namespace {
ServerAccess g_defaultAccess = ServerAccess::Automatic;
}

ServerAccess SetDefaultServerAccess(ServerAccess access)
{
    return std::exchange(g_defaultAccess, access);
}

std::unique_ptr<IProviderReader> MakeServerReader(int32_t code)
{
    // FoxPro tables are files: without an ODBC driver for FoxPro (few
    // systems have one) they are read from the folder like dBase tables,
    // whose reader knows FoxPro's own field kinds and memo files.
    constexpr int32_t kFoxProTables = 23;
    if (code == kFoxProTables && !OdbcDriverRegisteredFor(code, InstalledServerDrivers()))
        return MakeDbaseReader(code);
    return MakeServerReader(code, g_defaultAccess);
}

} // namespace Quillmark5
