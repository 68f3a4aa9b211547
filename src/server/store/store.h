#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fizzwick::server {

/// The text of a statement. Only a constant will do, so outside input can reach SQL as a bound parameter alone.
struct Sql {
    consteval Sql(const char* constant) : text(constant) {}

    const char* text;
};

/// A parameter. It views a text, and does not keep it.
struct SqlParameter {
    SqlParameter(std::string_view text) : value(text) {}
    SqlParameter(const std::string& text) : value(std::string_view(text)) {}
    SqlParameter(const char* text) : value(std::string_view(text)) {}
    SqlParameter(std::integral auto number) : value(static_cast<int64_t>(number)) {}

    template <class T>
    SqlParameter(const std::optional<T>& maybe) {
        if (maybe) value = SqlParameter(*maybe).value;
    }

    std::variant<std::monostate, int64_t, std::string_view> value;
};

struct Row {
    std::vector<std::variant<std::monostate, int64_t, std::string>> columns;

    int64_t Integer(size_t column) const { return std::get<int64_t>(columns.at(column)); }
    int Int(size_t column) const { return static_cast<int>(Integer(column)); }
    const std::string& Text(size_t column) const { return std::get<std::string>(columns.at(column)); }

    /// None for NULL. T is int64_t or std::string.
    template <class T>
    std::optional<T> Optional(size_t column) const {
        const T* value = std::get_if<T>(&columns.at(column));
        return value ? std::optional(*value) : std::nullopt;
    }
};

struct StoreOptions {
    /// A file that cannot be read is set aside, byte for byte, and a new one made in its place, rather than stopping.
    bool startAfreshOnDamage = false;
    /// Works on a copy in memory, of the file as it is if there is one, and writes nothing.
    bool inMemory = false;
    /// As `inMemory` when the disk refuses what opening the file writes (it is full, or read-only), rather than
    /// stopping.
    bool inMemoryWhenRefused = false;
};

/// The server's SQLite file. It is used only inside Transact, by one thread at a time.
class Store {
public:
    using Parameters = std::initializer_list<SqlParameter>;

    /// Makes the file, or brings its schema up to date. Throws an Error, and leaves the file as it is, when it cannot
    /// be written, comes from a newer version, or cannot be read (unless told to start afresh).
    explicit Store(const std::filesystem::path& file, StoreOptions options = {});
    ~Store();

    /// Where a file that could not be read was set aside as this store opened.
    const std::optional<std::filesystem::path>& SetAside() const { return setAside_; }
    /// Why the file could not be read, when a store in memory started without it and left it as it is.
    const std::optional<std::string>& LeftDamaged() const { return leftDamaged_; }
    /// Why the disk refused the file's opening, when the store works in memory for it.
    const std::optional<std::string>& Refused() const { return refused_; }

    /// From now on `report` hears, with SQLite's reason, of every write that the disk refused (full, read-only or
    /// failing), on the thread of the transaction, which is undone: what was on the disk before stays.
    void OnRefusedWrite(std::function<void(std::string_view reason)> report) { onRefusedWrite_ = std::move(report); }

    /// Runs `work` as one transaction: on disk when this returns, and without a trace when `work` throws.
    template <class Work>
    auto Transact(Work work) {
        Transaction transaction(*this);
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            transaction.Commit();
        } else {
            auto result = work();
            transaction.Commit();
            return result;
        }
    }

    /// Runs `then` once the transaction under way is on disk, and never if it is undone. Only inside Transact.
    void AfterCommit(std::function<void()> then) { afterCommit_.push_back(std::move(then)); }

    /// Returns the number of rows changed.
    int Run(Sql sql, Parameters parameters = {});
    std::vector<Row> Query(Sql sql, Parameters parameters = {});
    std::optional<Row> QueryOne(Sql sql, Parameters parameters = {});

private:
    class Transaction {
    public:
        explicit Transaction(Store& store);
        ~Transaction();
        void Commit();

    private:
        Store& store_;
        std::lock_guard<std::mutex> lock_;
    };

    struct Database;

    template <class Call>
    auto TellingRefusedWrites(Call call);
    void OpenCopyInMemory(const std::filesystem::path& file);

    std::mutex mutex_;
    std::unique_ptr<Database> database_;
    std::vector<std::function<void()>> afterCommit_;
    std::optional<std::filesystem::path> setAside_;
    std::optional<std::string> leftDamaged_;
    std::optional<std::string> refused_;
    std::function<void(std::string_view)> onRefusedWrite_;
};

}  // namespace fizzwick::server
