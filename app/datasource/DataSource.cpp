#include "app/datasource/DataSource.h"

#include "app/datasource/ConnectionTypes.h"
#include "app/datasource/DataSourcePaths.h"
#include "app/datasource/DataSourceRecords.h"
#include "app/datasource/DelimitedText.h"
#include "app/datasource/PasswordCache.h"
#include "app/datasource/ProviderReader.h"
#include "app/datasource/readers/ReaderCommon.h"
#include "app/editors/activetext/CustomClipboard.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "platform/ComError.h"
#include "platform/RegularFile.h"

#include <QCursor>
#include <QGuiApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <exception>
#include <mutex>

namespace Quillmark5 {

namespace {

constexpr int32_t kTextLoadFailed = 110210;
constexpr int32_t kClipboardLoadFailed = 110914;
constexpr int32_t kQueryFailed = 110208;
constexpr int32_t kTableFailed = 110209;
constexpr int32_t kSchemaConnectFailed = 110205;
constexpr int32_t kSchemaReadFailed = 110211;
constexpr int32_t kUnknownError = 110368;
constexpr int32_t kErrDataSourceFile = 53; // "File not found"

// The progress of a load on the calling thread: AddRecord straight from the
// loader.
class DirectLoadProgress final : public LoadProgress {
public:
    explicit DirectLoadProgress(cDataSource &source) : source_(source) {}
    void Announce(int32_t total) override { total_ = total; }
    bool BeforeRecord() override
    {
        bool cancel = false;
        source_.AddRecord.Raise(++raised_, total_, cancel);
        cancelled_ = cancel;
        return !cancel;
    }
    bool Cancelled() const { return cancelled_; }

private:
    cDataSource &source_;
    int32_t total_ = 0;
    int32_t raised_ = 0;
    bool cancelled_ = false;
};

// The progress of a load on a worker thread, read by the waiting caller.
class SharedLoadProgress final : public LoadProgress {
public:
    void Announce(int32_t total) override
    {
        total_.store(total, std::memory_order_relaxed);
        announced_.store(true, std::memory_order_release);
    }
    bool BeforeRecord() override
    {
        if (stop_.load())
            return false;
        reached_.fetch_add(1, std::memory_order_release);
        return true;
    }
    void SetAbort(std::function<void()> abort) override
    {
        const std::lock_guard lock(abortMutex_);
        abort_ = std::move(abort);
        if (abort_ && stop_.load())
            abort_();
    }
    bool Announced() const { return announced_.load(std::memory_order_acquire); }
    int32_t Total() const { return total_.load(std::memory_order_relaxed); }
    int64_t Reached() const { return reached_.load(std::memory_order_acquire); }
    void Stop()
    {
        stop_.store(true);
        const std::lock_guard lock(abortMutex_);
        if (abort_)
            abort_();
    }

private:
    std::mutex abortMutex_;
    std::function<void()> abort_;
    std::atomic<int32_t> total_{0};
    std::atomic<bool> announced_{false};
    std::atomic<int64_t> reached_{0};
    std::atomic<bool> stop_{false};
};

LoadInputFilter gLoadInputFilter = nullptr;

// While a load waits: user input only where the installed filter lets it.
class LoadInputGate final : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ContextMenu:
        case QEvent::Close:
        case QEvent::Drop:
            break;
        default:
            return false;
        }
        if (!gLoadInputFilter || !gLoadInputFilter(watched))
            return false;
        // A close request comes accepted: kept away unanswered, it would
        // close the window all the same.
        event->ignore();
        return true;
    }
};

// The key under which the run keeps the password of a link: the login of a
// server kind, the file of every other kind.
PasswordKey PasswordKeyOfLink(const ProviderLink &link)
{
    PasswordKey key;
    key.type = link.type;
    if (InfoOf(KindOfConnectionType(link.type)).Uses(kFieldServer)) {
        key.server = link.server;
        key.port = link.port;
        key.database = link.database;
        key.user = link.user;
    } else {
        key.file = link.file;
    }
    return key;
}

// The link of a provider source, its "[INSTALLDIR]" replaced; without a
// password given, the one the run keeps for it.
ProviderLink ProviderLinkOf(int32_t type, const QString &file, const QString &password, const QString &server,
                            const QString &database, const QString &user, const QString &port,
                            bool trustedConnection)
{
    ProviderLink link;
    link.type = type;
    link.file = ExpandInstallDir(file);
    link.password = password;
    link.server = server;
    link.database = database;
    link.user = user;
    link.port = port;
    link.trustedConnection = trustedConnection;
    if (link.password.isEmpty())
        link.password = PasswordCache::Instance().Find(PasswordKeyOfLink(link)).value_or(QString());
    return link;
}

using LoadWork = std::function<std::shared_ptr<platform::RecordSet>(LoadProgress &)>;

QString LoadFailureDescription(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const platform::ComError &e) {
        return e.Description();
    } catch (const std::bad_alloc &) {
        return QStringLiteral("Out of memory.");
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QString();
    }
}

// What a reader could not deliver although the load succeeded (memo or
// picture fields that come through empty), told once a session for each
// table and note: a job that reads its source again at every print does not
// repeat it.
void TellReaderNotice(const ProviderLink &link, const QString &notice)
{
    if (notice.trimmed().isEmpty())
        return;
    static QSet<QString> told;
    const QString key = link.file + u'\n' + link.table + u'\n' + notice;
    if (told.contains(key))
        return;
    told.insert(key);
    ShowMessage(notice, MbIconInformation);
}

} // namespace

void SetLoadInputFilter(LoadInputFilter filter) { gLoadInputFilter = filter; }

struct cDataSource::Private {
    ReaderFactory readerFactory;

    std::unique_ptr<IProviderReader> MakeReader(int32_t code) const
    {
        return readerFactory ? readerFactory(code) : MakeProviderReader(code);
    }

    // Runs work with progress; nullptr and cancelled set when a handler of
    // AddRecord cancelled. The work's failure is thrown again here.
    std::shared_ptr<platform::RecordSet> Run(cDataSource &self, const LoadWork &work, bool &cancelled);
};

std::shared_ptr<platform::RecordSet> cDataSource::Private::Run(cDataSource &self, const LoadWork &work,
                                                               bool &cancelled)
{
    cancelled = false;
    auto *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        DirectLoadProgress progress(self);
        auto result = work(progress);
        cancelled = progress.Cancelled();
        return cancelled ? nullptr : result;
    }

    SharedLoadProgress progress;
    std::shared_ptr<platform::RecordSet> result;
    std::exception_ptr failure;
    // The worker's last step: what it did is this thread's once the worker
    // is waited for. QThread::wait orders it too, but inside Qt, where a
    // race checker cannot see it; the lock says it in our own code.
    std::mutex handedOver;
    QThread *worker = QThread::create([&] {
        std::shared_ptr<platform::RecordSet> loaded;
        std::exception_ptr thrown;
        try {
            loaded = work(progress);
        } catch (...) {
            thrown = std::current_exception();
        }
        const std::lock_guard lock(handedOver);
        result = std::move(loaded);
        failure = thrown;
    });
    QEventLoop loop;
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer tick;
    tick.setInterval(25);
    QObject::connect(&tick, &QTimer::timeout, &loop, &QEventLoop::quit);
    LoadInputGate gate;
    app->installEventFilter(&gate);
    tick.start();
    worker->start();
    // Whatever leaves this function (a handler's exception too) stops the
    // worker and waits for it first.
    struct WorkerStop {
        QThread *worker;
        SharedLoadProgress &progress;
        QObject &gate;
        std::mutex &handedOver;
        ~WorkerStop()
        {
            progress.Stop();
            worker->wait();
            { const std::lock_guard lock(handedOver); }
            delete worker;
            QCoreApplication::instance()->removeEventFilter(&gate);
        }
    };

    bool cancel = false;
    {
        const WorkerStop stop{worker, progress, gate, handedOver};
        int64_t raised = 0;
        for (;;) {
            const bool finished = worker->isFinished();
            if (progress.Announced()) {
                const int64_t reached = progress.Reached();
                const int32_t total = progress.Total();
                while (raised < reached && !cancel) {
                    ++raised;
                    self.AddRecord.Raise(int32_t(std::min<int64_t>(raised, INT32_MAX)), total, cancel);
                }
            }
            if (raised == 0 && !finished && !cancel)
                self.Waiting.Raise(cancel);
            if (cancel || finished)
                break;
            loop.exec();
        }
    }
    if (cancel) {
        cancelled = true;
        return nullptr;
    }
    if (failure)
        std::rethrow_exception(failure);
    return result;
}

cDataSource::cDataSource() : d_(std::make_unique<Private>()) {}

cDataSource::~cDataSource() = default;

void cDataSource::SetReaderFactory(ReaderFactory factory)
{
    d_->readerFactory = std::move(factory);
}

std::shared_ptr<platform::RecordSet> cDataSource::CopyToSelectableRecordset(platform::RecordSet &source,
                                                                            const QString &quantityField,
                                                                            bool loadFieldsOnly)
{
    bool cancelled = false;
    return d_->Run(
        *this,
        [&](LoadProgress &progress) { return CopyProviderRows(source, quantityField, loadFieldsOnly, progress); },
        cancelled);
}

std::shared_ptr<platform::RecordSet> cDataSource::RsFile(const QString &file, const QString &table, bool isQuery,
                                                         int32_t type, bool useHeader, const QString &password,
                                                         bool &outSuccess, const QString &server,
                                                         const QString &database, const QString &user,
                                                         const QString &port, bool trustedConnection, bool silent,
                                                         const QString &quantityField, bool loadFieldsOnly,
                                                         QString &errMsg)
{
    ProviderLink link = ProviderLinkOf(type, file, password, server, database, user, port, trustedConnection);
    link.table = table;
    link.isQuery = isQuery;
    link.useHeader = useHeader;
    link.fieldsOnly = loadFieldsOnly;
    if (!isQuery && ConnectionTypeReadsFileAsTable(type)) {
        // The connection points at the file's folder; the table is the file.
        const QFileInfo info(link.file);
        link.table = info.exists() ? info.fileName() : QString();
    }

    bool opened = false;
    QString description;
    QString notice;
    std::exception_ptr failure;
    std::shared_ptr<platform::RecordSet> rs;
    bool cancelled = false;
    const ReaderFactory factory = d_->readerFactory;
    try {
        rs = d_->Run(
            *this,
            [&](LoadProgress &progress) -> std::shared_ptr<platform::RecordSet> {
                std::unique_ptr<IProviderReader> reader = factory ? factory(type) : MakeProviderReader(type);
                if (!reader || !reader->Open(link, description))
                    return nullptr;
                opened = true;
                // Cancel breaks off a read that waits on the source.
                progress.SetAbort([r = reader.get()] { r->Abort(); });
                std::shared_ptr<platform::RecordSet> rows;
                try {
                    rows = reader->Read(link);
                } catch (...) {
                    progress.SetAbort({});
                    throw;
                }
                progress.SetAbort({});
                notice = reader->Notice();
                reader.reset();
                if (!rows)
                    throw platform::ComError(kTableFailed, QStringLiteral("Quillmark5"),
                                             QStringLiteral("The source gave no records."));
                return CopyProviderRows(*rows, quantityField, loadFieldsOnly, progress);
            },
            cancelled);
    } catch (...) {
        failure = std::current_exception();
    }
    if (cancelled) {
        outSuccess = true;
        return nullptr;
    }
    if (!failure && opened) {
        outSuccess = true;
        if (!silent && !loadFieldsOnly)
            TellReaderNotice(link, notice);
        return rs;
    }
    const int32_t textId = !opened ? kTextLoadFailed : (isQuery ? kQueryFailed : kTableFailed);
    if (failure)
        description = LoadFailureDescription(failure);
    errMsg = GetText(textId);
    if (!silent)
        Error.Raise(errMsg + QStringLiteral("\r\n") + description);
    return nullptr;
}

std::shared_ptr<platform::RecordSet> cDataSource::GetSchema(const QString &file, int32_t type,
                                                            const QString &password, bool &outSuccess,
                                                            const QString &server, const QString &database,
                                                            const QString &user, const QString &port,
                                                            bool trustedConnection, bool silent, QWidget *owner,
                                                            QString &errMsg)
{
    struct WaitCursor {
        bool shown = false;
        WaitCursor()
        {
            if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
                QGuiApplication::setOverrideCursor(Qt::WaitCursor);
                shown = true;
            }
        }
        void Restore()
        {
            if (shown)
                QGuiApplication::restoreOverrideCursor();
            shown = false;
        }
        ~WaitCursor() { Restore(); }
    } cursor;

    errMsg = GetText(kTextLoadFailed);
    ProviderLink link = ProviderLinkOf(type, file, password, server, database, user, port, trustedConnection);
    link.useHeader = false;

    std::unique_ptr<IProviderReader> reader;
    try {
        reader = d_->MakeReader(type);
        QString description;
        if (!reader || !reader->Open(link, description)) {
            if (reader)
                errMsg = description;
            cursor.Restore();
            if (!silent) {
                if (errMsg.isEmpty())
                    errMsg = GetText(kUnknownError);
                errMsg = GetText(kSchemaConnectFailed) + QStringLiteral("\r\n\r\n") + GetText(kSchemaReadFailed) +
                         QStringLiteral("\r\n") + errMsg;
                ShowMessage(errMsg, MbIconExclamation, owner);
            }
            return nullptr;
        }
        std::shared_ptr<platform::RecordSet> tables = reader->Tables(link);
        reader.reset();
        if (!tables)
            throw platform::ComError(kTableFailed, QStringLiteral("Quillmark5"),
                                     QStringLiteral("The source gave no table list."));
        if (tables->State() != platform::adStateOpen)
            tables->Open();
        if (tables->RecordCount() > 0)
            tables->MoveFirst();
        outSuccess = true;
        return tables;
    } catch (...) {
        reader.reset();
        errMsg = LoadFailureDescription(std::current_exception());
        cursor.Restore();
        if (!silent)
            ShowMessage(errMsg, MbIconStop, owner);
        return nullptr;
    }
}

namespace {

QString DelimitedFileName(const QString &path)
{
    return readers::FileLoadSubject(path);
}

// The file as UTF-8, refused when its records would need more memory than
// loads may hold.
QByteArray ReadDelimitedFile(const QString &path)
{
    QFile file;
    if (!platform::OpenRegularFile(file, path))
        throw platform::ComError(kErrDataSourceFile, QStringLiteral("Quillmark5"),
                                 FileCannotBeOpenedText(path));
    // The file, and its values at least as large again.
    CheckLoadMemory(DelimitedFileName(path), file.size() * 2);
    QByteArray bytes = ReadDelimitedTextUtf8(file, file.size());
    file.close();
    if (bytes.isEmpty())
        throw platform::ComError(kErrDataSourceFile, QStringLiteral("Quillmark5"),
                                 QStringLiteral("The file \"%1\" is empty.").arg(path));
    return bytes;
}

} // namespace

std::shared_ptr<platform::RecordSet> cDataSource::RsText(const QString &fileName, bool useHeader,
                                                         const QString &delimiter, bool &outSuccess, bool silent,
                                                         const QString &quantityField, bool loadFieldsOnly,
                                                         QString &errMsg)
{
    const DelimitedOptions options{useHeader, delimiter, quantityField, loadFieldsOnly};
    const QString path = ExpandInstallDir(fileName);
    bool cancelled = false;
    try {
        auto rs = d_->Run(
            *this,
            [&](LoadProgress &progress) {
                return ReadDelimitedTextOwned(ReadDelimitedFile(path), options, progress, DelimitedFileName(path));
            },
            cancelled);
        if (cancelled)
            return nullptr;
        outSuccess = true;
        return rs;
    } catch (...) {
        errMsg = GetText(kTextLoadFailed);
        if (!silent)
            Error.Raise(errMsg + QStringLiteral("\r\n\r\n") + LoadFailureDescription(std::current_exception()));
        return nullptr;
    }
}

std::shared_ptr<platform::RecordSet> cDataSource::RsClipboard(bool useHeader, const QString &delimiter,
                                                              bool &outSuccess, bool silent,
                                                              const QString &quantityField, bool loadFieldsOnly,
                                                              QString &errMsg)
{
    const DelimitedOptions options{useHeader, delimiter, quantityField, loadFieldsOnly};
    bool cancelled = false;
    try {
        QString text;
        {
            CustomClipboard clipboard;
            clipboard.ClipboardOpen(this);
            clipboard.GetTextData(CustomClipboard::kUnicodeText, text);
            clipboard.ClipboardClose();
        }
        const qsizetype nul = text.indexOf(QChar(u'\0'));
        if (nul >= 0)
            text.truncate(nul);
        if (text.isEmpty())
            throw platform::ComError(4095, QStringLiteral("Quillmark5"),
                                     QStringLiteral("The clipboard holds no text."));
        QByteArray utf8 = text.toUtf8();
        text = QString();
        auto rs = d_->Run(
            *this,
            [&](LoadProgress &progress) {
                return ReadDelimitedTextOwned(std::move(utf8), options, progress,
                                              GetText(300515));
            },
            cancelled);
        if (cancelled)
            return nullptr;
        outSuccess = true;
        return rs;
    } catch (...) {
        errMsg = GetText(kClipboardLoadFailed);
        if (!silent)
            Error.Raise(errMsg + QStringLiteral("\r\n\r\n") + LoadFailureDescription(std::current_exception()));
        return nullptr;
    }
}

} // namespace Quillmark5
