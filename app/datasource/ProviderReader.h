// Readers of the provider kinds of data sources (spreadsheets, Access,
// dBase, Lotus, database servers). The data-source class makes one reader
// per load or table listing and drops it at the end of the call.
#pragma once

#include "platform/RecordSet.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace Quillmark5 {

// What a reader says of a file it cannot open; a link that names no file
// (a kind chosen, its file not yet) says that.
QString FileCannotBeOpenedText(const QString &path);

// The link a reader works on; file is a local path with "[INSTALLDIR]"
// already replaced.
struct ProviderLink {
    int32_t type = 0; // connection-type code
    QString file;
    QString table;    // a table name, or the query text when isQuery
    bool isQuery = false;
    bool useHeader = false;
    QString password;
    QString server;
    QString database;
    QString user;
    QString port;
    bool trustedConnection = false;
    bool fieldsOnly = false; // at most one row is needed
};

// The calls of one reader come from one thread, which need not be the user
// interface's: a reader shows nothing and asks nothing.
class IProviderReader {
public:
    virtual ~IProviderReader() = default;
    // Opens the source. False with a description when it cannot be opened
    // (the load then fails with 110210).
    virtual bool Open(const ProviderLink &link, QString &description) = 0;
    // The rows of the link's table or query, at most one row when
    // fieldsOnly: fields with the source's names, types, defined sizes,
    // attributes, precision and scale in the source's order; the record set
    // open and on its first record. Raises platform::ComError with the reason
    // as description on failure (the load then fails with 110208 or 110209).
    virtual std::shared_ptr<platform::RecordSet> Read(const ProviderLink &link) = 0;
    // The tables: text fields "TABLE_NAME" and "TABLE_TYPE", one record per
    // table. Raises platform::ComError on failure.
    virtual std::shared_ptr<platform::RecordSet> Tables(const ProviderLink &link) = 0;
    // Called from another thread while Open or Read runs, when the user
    // cancels the load: a reader that can wait on something outside (a
    // server) breaks that wait off, and the running call fails soon.
    virtual void Abort() {}
    // What the last Read could not deliver although it succeeded (memo
    // fields of a dBase table that come through empty), for the loader to
    // tell the user; empty when nothing was left out.
    virtual QString Notice() const { return {}; }
};

// The reader of a connection-type code; nullptr when this system has none
// for it (the load fails with 110210 and an empty description).
std::unique_ptr<IProviderReader> MakeProviderReader(int32_t code);

// The reader families MakeProviderReader chooses from (the catalogue of
// source kinds says which reads a code).
std::unique_ptr<IProviderReader> MakeSpreadsheetReader(int32_t code); // 1-4, 19
std::unique_ptr<IProviderReader> MakeAccessReader(int32_t code);      // 5, 20
std::unique_ptr<IProviderReader> MakeDbaseReader(int32_t code);       // 7-9, and 23 without its ODBC driver
std::unique_ptr<IProviderReader> MakeLotusReader(int32_t code);       // 10-12
std::unique_ptr<IProviderReader> MakeServerReader(int32_t code);      // 13-16, 23

} // namespace Quillmark5
