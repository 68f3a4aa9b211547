#include "server/store/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <utility>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "base/error.h"
#include "server/store/schema.h"

namespace fizzwick::server {
namespace {

constexpr int kBusyTimeoutMs = 5000;

/// SQLite would make the file readable by everyone, and would fall back to reading a file that it cannot write.
void EnsureWritableFile(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) throw Error("cannot make the folder {}: {}", file.parent_path().string(), error.message());
    if (access(file.parent_path().c_str(), W_OK) != 0) {
        throw Error("cannot write in the folder {}: {}", file.parent_path().string(), std::strerror(errno));
    }
    // Closing a descriptor drops the locks that this process holds on the file, so one that exists is not opened.
    if (const int created = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); created >= 0) {
        close(created);
    }
    if (access(file.c_str(), R_OK | W_OK) != 0) throw Error("cannot write {}: {}", file.string(), std::strerror(errno));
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
    explicit Database(const std::filesystem::path& file)
        : connection(file.string(), SQLite::OPEN_READWRITE, kBusyTimeoutMs) {}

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

Store::Store(const std::filesystem::path& file) {
    EnsureWritableFile(std::filesystem::absolute(file));
    try {
        database_ = std::make_unique<Database>(file);
        Prepare(database_->connection);
    } catch (const SQLite::Exception& error) {
        throw Error("cannot use the database {}: {}", file.string(), error.what());
    }
}

Store::~Store() = default;

int Store::Run(Sql sql, Parameters parameters) {
    return database_->Bind(sql, parameters).exec();
}

std::vector<Row> Store::Query(Sql sql, Parameters parameters) {
    SQLite::Statement& statement = database_->Bind(sql, parameters);
    std::vector<Row> rows;
    while (statement.executeStep()) rows.push_back(ReadRow(statement));
    return rows;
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
