#include "server/store/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <utility>

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "base/crypto.h"
#include "base/error.h"
#include "base/files.h"
#include "base/log.h"
#include "server/store/disk_vfs.h"
#include "server/store/schema.h"

namespace fizzwick::server {
namespace {

constexpr int kBusyTimeoutMs = 5000;

/// What SQLite keeps beside a database while it is open, or after a crash.
constexpr std::initializer_list<std::string_view> kCompanions = {"-wal", "-shm", "-journal"};

/// SQLite would make the file readable by everyone, and would fall back to reading a file that it cannot write.
void EnsureWritableFolder(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) throw Error("cannot make the folder {}: {}", file.parent_path().string(), error.message());
    if (access(file.parent_path().c_str(), W_OK) != 0) {
        throw Error("cannot write in the folder {}: {}", file.parent_path().string(), std::strerror(errno));
    }
}

void EnsureWritableFile(const std::filesystem::path& file) {
    if (access(file.c_str(), R_OK | W_OK) != 0) throw Error("cannot write {}: {}", file.string(), std::strerror(errno));
}

bool MeansDamage(const SQLite::Exception& error) {
    const int code = error.getErrorCode() & 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

/// The disk took no write: it is full, read-only or failing.
bool MeansRefusedWrite(const SQLite::Exception& error) {
    const int code = error.getErrorCode() & 0xff;
    return code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_READONLY;
}

/// A file that a write left empty, or that was damaged on the disk, or one that is no database. It is read as it
/// stands, leaving alone the log of changes beside it, which SQLite might otherwise take up or drop.
std::optional<std::string> FindDamage(const std::filesystem::path& file) {
    constexpr std::string_view kHeader("SQLite format 3\0", 16);
    if (std::filesystem::file_size(file) == 0) return "it is empty";
    if (ReadTextFile(file).substr(0, kHeader.size()) != kHeader) return "it is no database";
    try {
        SQLite::Database database("file:" + file.string() + "?immutable=1", SQLite::OPEN_READONLY | SQLITE_OPEN_URI);
        std::string verdict = database.execAndGet("PRAGMA quick_check").getString();
        if (verdict != "ok") return verdict;
    } catch (const SQLite::Exception& error) {
        if (MeansDamage(error)) return error.what();
        // Anything else, such as a lock or a read-only folder, is for the opening to report.
    }
    return std::nullopt;
}

size_t ReadVersion(SQLite::Database& database) {
    const size_t version = database.execAndGet("PRAGMA user_version").getUInt();
    if (version > SchemaSteps().size()) {
        throw Error("{} was written by a newer version of Fizzwick Arena (schema {}; this one knows up to {})",
                    database.getFilename(), version, SchemaSteps().size());
    }
    return version;
}

void Prepare(SQLite::Database& database) {
    const bool current = ReadVersion(database) == SchemaSteps().size();
    database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    if (current) return;
    database.exec("BEGIN IMMEDIATE");
    for (const char* step : SchemaSteps().subspan(ReadVersion(database))) database.exec(step);
    database.exec(fmt::format("PRAGMA user_version = {}; COMMIT", SchemaSteps().size()));
}

Row ReadRow(SQLite::Statement& statement) {
    Row row;
    row.columns.resize(statement.getColumnCount());
    for (int i = 0; i < statement.getColumnCount(); ++i) {
        const SQLite::Column column = statement.getColumn(i);
        if (column.isInteger()) {
            row.columns[i] = static_cast<int64_t>(column.getInt64());
        } else if (!column.isNull()) {
            row.columns[i] = column.getString();
        }
    }
    return row;
}

}  // namespace

struct Store::Database {
    explicit Database(const std::string& file, int flags = SQLite::OPEN_READWRITE)
        : connection(file, flags, kBusyTimeoutMs, DiskVfs()) {}

    SQLite::Statement& Bind(Sql sql, Parameters parameters) {
        SQLite::Statement& statement = statements.try_emplace(sql.text, connection, sql.text).first->second;
        statement.tryReset();
        int index = 0;
        for (const SqlParameter& parameter : parameters) {
            ++index;
            if (const auto* number = std::get_if<int64_t>(&parameter.value)) {
                statement.bind(index, *number);
            } else if (const auto* text = std::get_if<std::string_view>(&parameter.value)) {
                statement.bind(index, std::string(*text));
            } else {
                statement.bind(index);
            }
        }
        return statement;
    }

    SQLite::Database connection;
    std::map<const char*, SQLite::Statement> statements;
};

namespace {

/// Builds a new database beside the file and moves it into place once its schema is in, so that the file never exists
/// without one: an empty file is always damage.
void MakeDatabase(const std::filesystem::path& file) {
    RemoveStaleTemporaries(file);
    const std::filesystem::path building = fmt::format("{}.{}.tmp", file.string(), RandomToken(4));
    try {
        if (const int created = open(building.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); created >= 0) {
            close(created);
        }
        {
            SQLite::Database database(building.string(), SQLite::OPEN_READWRITE, 0, DiskVfs());
            Prepare(database);
            database.exec("PRAGMA journal_mode = DELETE");
        }
        std::filesystem::rename(building, file);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(building, ignored);
        throw;
    }
}

/// The file's content as it stands, with the log of changes beside it that a game which ended before it could fold
/// them in leaves, and read without writing anything there: the folder may be read-only. Without a shared index of
/// the log beside it, SQLite keeps one in memory when it holds the only lock; nobody else writes in this folder.
void CopyInto(SQLite::Database& memory, const std::filesystem::path& file) {
    const bool logged = std::filesystem::exists(file.string() + "-wal");
    SQLite::Database source(logged ? "file:" + file.string() + "?mode=ro" : "file:" + file.string() + "?immutable=1",
                            SQLite::OPEN_READONLY | SQLITE_OPEN_URI, 0, logged ? "unix-none" : "");
    if (logged) {
        sqlite3_db_config(source.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        source.exec("PRAGMA locking_mode = EXCLUSIVE");
    }
    SQLite::Backup(memory, "main", source, "main").executeStep(-1);
}

}  // namespace

Store::Store(const std::filesystem::path& file, StoreOptions options) {
    const std::filesystem::path absolute = std::filesystem::absolute(file);
    try {
        if (options.inMemory) {
            OpenCopyInMemory(absolute);
            return;
        }
        try {
            EnsureWritableFolder(absolute);
            if (std::filesystem::exists(absolute) && options.startAfreshOnDamage) {
                if (const std::optional<std::string> damage = FindDamage(absolute)) {
                    setAside_ = SetAsideDamagedFile(absolute, *damage, kCompanions);
                }
            }
            if (!std::filesystem::exists(absolute)) MakeDatabase(absolute);
            EnsureWritableFile(absolute);
            database_ = std::make_unique<Database>(absolute.string());
            Prepare(database_->connection);
        } catch (const SQLite::Exception& error) {
            if (!options.inMemoryWhenRefused || !MeansRefusedWrite(error)) throw;
            // A disk with too little room for a new database, or for the logs beside one: what it holds is read.
            refused_ = error.what();
            LogWarning("[Store] {} cannot be written ({}), and the server keeps what changes in memory", file.string(),
                       *refused_);
            OpenCopyInMemory(absolute);
        }
    } catch (const SQLite::Exception& error) {
        throw Error("cannot use the database {}: {}", file.string(), error.what());
    }
}

void Store::OpenCopyInMemory(const std::filesystem::path& file) {
    database_ = std::make_unique<Database>(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    if (std::filesystem::exists(file)) {
        try {
            leftDamaged_ = FindDamage(file);
            if (!leftDamaged_) {
                CopyInto(database_->connection, file);
                ReadVersion(database_->connection);
            }
        } catch (const SQLite::Exception& error) {
            if (!MeansDamage(error)) throw;
            leftDamaged_ = error.what();
        }
        if (leftDamaged_) {
            LogWarning("[Store] {} cannot be read ({}), and the server starts without it", file.string(),
                       *leftDamaged_);
            database_ = std::make_unique<Database>(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        }
    }
    Prepare(database_->connection);
}

Store::~Store() = default;

template <class Call>
auto Store::TellingRefusedWrites(Call call) {
    try {
        return call();
    } catch (const SQLite::Exception& error) {
        if (MeansRefusedWrite(error) && onRefusedWrite_) onRefusedWrite_(error.what());
        throw;
    }
}

int Store::Run(Sql sql, Parameters parameters) {
    return TellingRefusedWrites([&] { return database_->Bind(sql, parameters).exec(); });
}

std::vector<Row> Store::Query(Sql sql, Parameters parameters) {
    return TellingRefusedWrites([&] {
        SQLite::Statement& statement = database_->Bind(sql, parameters);
        std::vector<Row> rows;
        while (statement.executeStep()) rows.push_back(ReadRow(statement));
        return rows;
    });
}

std::optional<Row> Store::QueryOne(Sql sql, Parameters parameters) {
    std::vector<Row> rows = Query(sql, parameters);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

Store::Transaction::Transaction(Store& store) : store_(store), lock_(store.mutex_) {
    store_.Run("BEGIN IMMEDIATE");
}

Store::Transaction::~Transaction() {
    SQLite::Database& connection = store_.database_->connection;
    if (!sqlite3_get_autocommit(connection.getHandle())) connection.tryExec("ROLLBACK");
    store_.afterCommit_.clear();
}

void Store::Transaction::Commit() {
    store_.Run("COMMIT");
    for (const std::function<void()>& then : std::exchange(store_.afterCommit_, {})) then();
}

}  // namespace fizzwick::server
