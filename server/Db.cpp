/*
 * Runs SQL on one SQLite connection and copies each result into DbRow values, so no row depends on
 * a statement after query returns. query, one and exec share the same path: prepare finds or makes
 * the statement, the values are bound, and the rows are stepped to the end. Prepared statements
 * stay in a map by their SQL text until the map is full or the connection closes. Failures while
 * opening, preparing, binding or running are thrown as DbError. open must come before the other
 * calls that run SQL.
 */
#include "server/Db.h"

#include <memory>

namespace gameserver {

namespace {
constexpr std::size_t kStatementsKept = 256;

/// Returns a kept statement to its first state however its use ended, its values unbound.
struct StatementReset {
    // An unfinished statement would keep its read open and hinder a later commit. Clearing the
    // bindings also keeps old values out of the next run, as a reset alone leaves them in place.
    void operator()(sqlite3_stmt* s) const {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementReset>;
}  // namespace

// Whole numbers come out in decimal; a real, a null or a column out of range gives an empty text.
std::string DbRow::text(int column) const {
    if (column < 0 || column >= static_cast<int>(m_values.size())) return {};
    const DbValue& v = m_values[static_cast<std::size_t>(column)];
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    return {};
}

// A real is cut toward zero, so 2.9 reads as 2. Text is not parsed: "12" stored as text reads as
// 0, the same as null.
std::int64_t DbRow::integer(int column) const {
    if (column < 0 || column >= static_cast<int>(m_values.size())) return 0;
    const DbValue& v = m_values[static_cast<std::size_t>(column)];
    if (const auto* i = std::get_if<std::int64_t>(&v)) return *i;
    if (const auto* d = std::get_if<double>(&v)) return static_cast<std::int64_t>(*d);
    return 0;
}

double DbRow::real(int column) const {
    if (column < 0 || column >= static_cast<int>(m_values.size())) return 0;
    const DbValue& v = m_values[static_cast<std::size_t>(column)];
    if (const auto* d = std::get_if<double>(&v)) return *d;
    if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
    return 0;
}

// Tells a stored null from a real 0 or empty text, which the other readers cannot. A column out of
// range counts as null.
bool DbRow::isNull(int column) const {
    if (column < 0 || column >= static_cast<int>(m_values.size())) return true;
    return std::holds_alternative<std::nullptr_t>(m_values[static_cast<std::size_t>(column)]);
}

Db::~Db() { close(); }

void Db::open(const std::string& path) {
    // Opening again drops the earlier connection together with its statements, which belong to it.
    close();
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // The message is copied first because it lives in the connection. SQLite usually hands out
        // a handle even when opening fails, and that handle has to be closed too.
        const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        close();
        throw DbError("cannot open the database: " + message);
    }
    // Waits up to five seconds for a lock held by another connection before a statement fails as
    // busy.
    sqlite3_busy_timeout(m_db, 5000);
    // SQLite keeps the foreign key setting per connection, not in the file, so it has to be set at
    // every open.
    script("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
}

// Finalizes the statements before closing their connection. May be called repeatedly, and on a
// database that was never opened.
void Db::close() {
    for (const auto& [sql, statement] : m_statements)
        sqlite3_finalize(statement);
    m_statements.clear();
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

// The map owns the returned statement, so callers reset it but must not finalize it. Text is
// compared exactly: values written into the SQL instead of bound would make a new entry each time.
sqlite3_stmt* Db::prepare(const std::string& sql) {
    if (!m_db) throw DbError("the database is not open");
    if (const auto kept = m_statements.find(sql); kept != m_statements.end()) return kept->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        throw DbError(std::string("bad statement: ") + sqlite3_errmsg(m_db));
    }
    // A full map is emptied as a whole. This relies on no kept statement being in use, which holds
    // because query steps its statement to the end and returns copies. The new statement joins the
    // map only afterwards and so survives.
    if (m_statements.size() >= kStatementsKept) {
        for (const auto& [text, old] : m_statements)
            sqlite3_finalize(old);
        m_statements.clear();
    }
    m_statements.emplace(sql, statement);
    return statement;
}

std::vector<DbRow> Db::query(const std::string& sql, const std::vector<DbValue>& values) {
    const Statement statement{prepare(sql)};
    for (std::size_t i = 0; i < values.size(); ++i) {
        // SQLite numbers parameters from 1, so values[0] goes to the first one.
        const int index = static_cast<int>(i) + 1;
        const DbValue& v = values[i];
        int rc = SQLITE_OK;
        if (std::holds_alternative<std::nullptr_t>(v))
            rc = sqlite3_bind_null(statement.get(), index);
        else if (const auto* n = std::get_if<std::int64_t>(&v))
            rc = sqlite3_bind_int64(statement.get(), index, *n);
        else if (const auto* d = std::get_if<double>(&v))
            rc = sqlite3_bind_double(statement.get(), index, *d);
        else {
            const auto& s = std::get<std::string>(v);
            // SQLITE_TRANSIENT makes SQLite take its own copy of the text.
            rc = sqlite3_bind_text(statement.get(), index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        }
        // More values than parameters end here as an error; with fewer, the parameters left over
        // stay null.
        if (rc != SQLITE_OK) throw DbError("cannot bind a value");
    }
    std::vector<DbRow> rows;
    for (;;) {
        const int rc = sqlite3_step(statement.get());
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) throw DbError(std::string("statement failed: ") + sqlite3_errmsg(m_db));
        DbRow row;
        const int columns = sqlite3_column_count(statement.get());
        // Each column adds exactly one value, nulls included, so positions in DbRow match those in
        // the SELECT.
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(statement.get(), c)) {
                case SQLITE_INTEGER:
                    row.m_values.emplace_back(std::int64_t{sqlite3_column_int64(statement.get(), c)});
                    break;
                case SQLITE_FLOAT:
                    row.m_values.emplace_back(sqlite3_column_double(statement.get(), c));
                    break;
                case SQLITE_NULL:
                    row.m_values.emplace_back(nullptr);
                    break;
                default: {
                    // The text is fetched before its size, since fetching may convert the value
                    // and change the byte count. Blobs take this path too; an empty one can give a
                    // null pointer. Using the size keeps NUL bytes inside the value.
                    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), c));
                    const int n = sqlite3_column_bytes(statement.get(), c);
                    row.m_values.emplace_back(std::string(p ? p : "", static_cast<std::size_t>(n)));
                }
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Still runs the statement to its end and drops the rows after the first, so a broad SELECT should
// carry its own LIMIT.
std::optional<DbRow> Db::one(const std::string& sql, const std::vector<DbValue>& values) {
    auto rows = query(sql, values);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

void Db::exec(const std::string& sql, const std::vector<DbValue>& values) { query(sql, values); }

void Db::script(const std::string& sql) {
    if (!m_db) throw DbError("the database is not open");
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "unknown";
        // The error text is allocated by SQLite and has to be freed, hence the copy before the
        // throw.
        sqlite3_free(message);
        throw DbError("script failed: " + text);
    }
}

// Counts the rows of the latest INSERT, UPDATE or DELETE. A SELECT does not reset it, so read it
// right after the change in question.
std::int64_t Db::changes() const { return m_db ? sqlite3_changes64(m_db) : 0; }

// IMMEDIATE takes the write lock at the start, so a competing writer shows up here and not halfway
// through the work. Transactions do not nest: a second begin throws.
void Db::begin() { script("BEGIN IMMEDIATE"); }
void Db::commit() { script("COMMIT"); }
void Db::rollback() {
    // Autocommit is off only inside a transaction, so this does nothing when none is open, for
    // example after SQLite has already rolled back by itself. The result is ignored, so cleaning
    // up after an error does not throw another.
    if (m_db && !sqlite3_get_autocommit(m_db)) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace gameserver
