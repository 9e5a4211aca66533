#pragma once
// A thin SQLite layer: one connection, prepared statements with bound values, and failures as exceptions that the
// request pipeline turns into a rolled-back transaction and an error reply.

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace gameserver {

struct DbError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value bound to a statement parameter.
using DbValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

/// One row of a result: columns by position.
class DbRow {
public:
    std::string text(int column) const;
    std::int64_t integer(int column) const;
    double real(int column) const;
    bool isNull(int column) const;

private:
    friend class Db;
    std::vector<DbValue> m_values;
};

class Db {
public:
    Db() = default;
    ~Db();
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    /// Opens (creating) the file with full synchronous writes, so an acknowledged commit survives a kill.
    void open(const std::string& path);
    void close();

    /// Runs a statement with bound values; returns every row.
    std::vector<DbRow> query(const std::string& sql, const std::vector<DbValue>& values = {});
    std::optional<DbRow> one(const std::string& sql, const std::vector<DbValue>& values = {});
    void exec(const std::string& sql, const std::vector<DbValue>& values = {});
    /// Several statements without values (the schema).
    void script(const std::string& sql);
    std::int64_t changes() const;

    void begin();
    void commit();
    void rollback();

private:
    /// The prepared statement of the text, made once: the server runs the same few statements again and again.
    sqlite3_stmt* prepare(const std::string& sql);
    sqlite3* m_db = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> m_statements;
};

}  // namespace gameserver
