// Reading a database-server table: our load (cDataSource::RsFile, through
// the native MySQL driver and through QODBC with MariaDB's ODBC driver, the
// copy into a data-source record set included) against the MariaDB command
// line client exporting the same table as tab-separated text, which is what
// a user would otherwise do to feed a label program. Same server, same table,
// same run. Prints the best of 3 of each and the ratios (client time / our
// time: above 1 means we are faster).
//
// Starts its own server with scripts/mariadb-test-server (needs
// mariadb-server). Usage: bench_server_read [rows]   (default 200,000)
#include "app/datasource/DataSource.h"
#include "app/datasource/servers/ServerReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>

using namespace Quillmark5;

namespace {

constexpr int kReps = 3;

std::map<QString, QString> ReadState(const QString &path)
{
    std::map<QString, QString> kv;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray &line : f.readAll().split('\n')) {
            const int eq = line.indexOf('=');
            if (eq > 0)
                kv[QString::fromUtf8(line.left(eq))] = QString::fromUtf8(line.mid(eq + 1));
        }
    return kv;
}

bool Run(const QString &program, const QStringList &args, const QByteArray &input = {}, QByteArray *out = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(program, args);
    if (!p.waitForStarted())
        return false;
    p.write(input);
    p.closeWriteChannel();
    QByteArray collected;
    while (!p.waitForFinished(50))
        collected += p.readAllStandardOutput();
    collected += p.readAllStandardOutput();
    if (out)
        *out = collected;
    if (p.exitCode() != 0)
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), p.readAllStandardError().constData());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

double BestSeconds(const std::function<bool()> &work)
{
    double best = 1e300;
    for (int i = 0; i < kReps; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        if (!work())
            return -1;
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

QString OdbcRegistry(QTemporaryDir &dir)
{
    for (const char *lib : {"/usr/lib/x86_64-linux-gnu/odbc/libmaodbc.so", "/usr/lib/aarch64-linux-gnu/odbc/libmaodbc.so"})
        if (QFile::exists(QString::fromLatin1(lib))) {
            QFile ini(dir.filePath(QStringLiteral("odbcinst.ini")));
            if (!ini.open(QIODevice::WriteOnly))
                return {};
            ini.write(QByteArray("[MariaDB Unicode]\nDriver=") + lib + "\n");
            return dir.path();
        }
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int rows = 200000;
    if (argc > 1)
        rows = std::max(1, std::atoi(argv[1]));
    const QString source = QStringLiteral(KV_SOURCE_DIR);
    QTemporaryDir work;
    const QString state = work.filePath(QStringLiteral("server.state"));
    const QString script = source + QStringLiteral("/scripts/mariadb-test-server");
    if (!Run(script, {QStringLiteral("start"), state,
                      source + QStringLiteral("/tests/app/datasource/servers/fixtures/tables.sql"),
                      source + QStringLiteral("/tests/app/datasource/servers/fixtures/picture.png")})) {
        std::fprintf(stderr, "the MariaDB server did not start\n");
        return 1;
    }
    auto kv = ReadState(state);
    const QStringList client{QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + kv["socket"],
                             QStringLiteral("-uroot"), kv["database"]};
    // Address-like rows: numbers, texts, a date and a decimal.
    const QByteArray fill =
        "CREATE TABLE bench (id INT PRIMARY KEY, first_name VARCHAR(40), last_name VARCHAR(40), street "
        "VARCHAR(80), zip CHAR(5), city VARCHAR(40), qty SMALLINT, price DECIMAL(10,2), ordered DATETIME);\n"
        "INSERT INTO bench SELECT seq, CONCAT('First', seq MOD 997), CONCAT('Last', seq MOD 4999), "
        "CONCAT(seq MOD 300, ' Long Street Name ', seq), LPAD(seq MOD 99999, 5, '0'), CONCAT('City', seq MOD 211), "
        "seq MOD 7, (seq MOD 10000) / 100, '2024-01-01 00:00:00' + INTERVAL seq MINUTE FROM seq_1_to_" +
        QByteArray::number(rows) + ";\n";
    bool ok = Run(QStringLiteral("mariadb"), client, fill);

    QTemporaryDir odbcDir;
    const QString odbc = OdbcRegistry(odbcDir);
    if (!odbc.isEmpty())
        qputenv("ODBCSYSINI", odbc.toLocal8Bit());

    const auto load = [&](ServerAccess access) {
        cDataSource ds;
        ds.SetReaderFactory([access](int32_t code) { return MakeServerReader(code, access); });
        bool done = false;
        QString err;
        auto rs = ds.RsFile(QString(), QStringLiteral("bench"), false, 14, false, kv["password"], done, kv["host"],
                            kv["database"], kv["user"], kv["port"], false, true, QString(), false, err);
        if (!done || !rs || rs->RecordCount() != rows) {
            std::fprintf(stderr, "load failed: %s\n", qPrintable(err));
            return false;
        }
        return true;
    };
    double native = -1, viaOdbc = -1, cli = -1;
    if (ok) {
        native = BestSeconds([&] { return load(ServerAccess::Native); });
        if (!odbc.isEmpty())
            viaOdbc = BestSeconds([&] { return load(ServerAccess::Odbc); });
        cli = BestSeconds([&] {
            QByteArray out;
            const bool done = Run(QStringLiteral("mariadb"),
                                  QStringList(client) << QStringLiteral("--batch") << QStringLiteral("-e")
                                                      << QStringLiteral("SELECT * FROM bench"),
                                  {}, &out);
            return done && out.count('\n') == rows + 1;
        });
    }
    Run(script, {QStringLiteral("stop"), state});
    if (!ok || native < 0 || cli < 0) {
        std::fprintf(stderr, "benchmark failed\n");
        return 1;
    }
    std::printf("server table of %d rows, best of %d:\n", rows, kReps);
    std::printf("  mariadb --batch (tab-separated export): %.3f s\n", cli);
    std::printf("  ours, QMYSQL + record-set copy:          %.3f s  ratio client/ours = %.2f\n", native, cli / native);
    if (viaOdbc > 0)
        std::printf("  ours, QODBC (MariaDB ODBC) + copy:       %.3f s  ratio client/ours = %.2f\n", viaOdbc,
                    cli / viaOdbc);
    return 0;
}
