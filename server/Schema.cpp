/*
 * Brings a database file up to the tables, columns and indexes the server works with, whether the
 * file is new or from an earlier start. One script creates whatever tables and indexes are
 * missing, then columns that came later are added one by one. Service::open runs it on each start
 * before it touches any row, so each step must do nothing when its result is already there.
 */
#include "server/Schema.h"

namespace gameserver {

namespace {
// Adds a column unless the table has it. SQLite has no "IF NOT EXISTS" for columns, so the table's
// column names are read first. Names cannot be bound as parameters in ALTER TABLE and are joined
// into the text, so pass fixed names from the code, not input. On a table that already has rows, a
// NOT NULL column also needs a default that is not null.
void addColumn(Db& db, const std::string& table, const std::string& column, const std::string& declaration) {
    for (const DbRow& row : db.query("SELECT name FROM pragma_table_info(?)", {table}))
        if (row.text(0) == column) return;
    db.script("ALTER TABLE " + table + " ADD COLUMN " + column + " " + declaration + ";");
}
}  // namespace

// The order matters: tables first, then added columns, then the index that uses one of them.
void createSchema(Db& db) {
    // IF NOT EXISTS leaves an existing table as it is, so a column written into this script would
    // not reach older files; it needs an addColumn call below. SQLite treats NULLs in a UNIQUE
    // column as different from each other but two empty strings as equal, so a user without email,
    // facebook_id or gamecenter_id must hold NULL there. The users_phone index is on an
    // expression: a query has to use the same json_extract to profit from it, and a profile that
    // is not valid JSON fails to be stored. The primary key of coin_requests allows one row for
    // each sender and receiver.
    db.script(R"sql(
CREATE TABLE IF NOT EXISTS users (
    id TEXT PRIMARY KEY,
    nick TEXT NOT NULL DEFAULT '',
    nick_key TEXT NOT NULL DEFAULT '',
    email TEXT UNIQUE,
    facebook_id TEXT UNIQUE,
    gamecenter_id TEXT UNIQUE,
    pw_salt TEXT,
    pw_hash TEXT,
    is_bot INTEGER NOT NULL DEFAULT 0,
    coins INTEGER NOT NULL DEFAULT 0,
    coin_ts REAL NOT NULL DEFAULT 0,
    profile TEXT NOT NULL DEFAULT '{}',
    created_ts REAL NOT NULL DEFAULT 0,
    seen_ts REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS users_nick ON users(nick_key);
CREATE INDEX IF NOT EXISTS users_phone ON users(json_extract(profile, '$.phone'));

CREATE TABLE IF NOT EXISTS games (
    id TEXT PRIMARY KEY,
    single INTEGER NOT NULL DEFAULT 0,
    initiator TEXT NOT NULL,
    invited TEXT NOT NULL DEFAULT '',
    turn_user TEXT NOT NULL DEFAULT '',
    turn_count INTEGER NOT NULL DEFAULT 0,
    status TEXT NOT NULL DEFAULT '00-INPROGRESS',
    resigned_by TEXT NOT NULL DEFAULT '',
    is_random INTEGER NOT NULL DEFAULT 0,
    request_status TEXT NOT NULL DEFAULT '00-PENDING',
    created_ts REAL NOT NULL DEFAULT 0,
    modified_ts REAL NOT NULL DEFAULT 0,
    score1 TEXT NOT NULL DEFAULT '[]',
    score2 TEXT NOT NULL DEFAULT '[]',
    rounds TEXT NOT NULL DEFAULT '[]',
    other TEXT NOT NULL DEFAULT '{}',
    stash TEXT NOT NULL DEFAULT '{}',
    client_game_id TEXT NOT NULL DEFAULT '',
    extra_coins INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS games_initiator ON games(initiator, status);
CREATE INDEX IF NOT EXISTS games_invited ON games(invited, status);
CREATE INDEX IF NOT EXISTS games_waiting ON games(status, modified_ts);

CREATE TABLE IF NOT EXISTS messages (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    game_id TEXT NOT NULL,
    sender TEXT NOT NULL,
    kind INTEGER NOT NULL DEFAULT 0,
    text TEXT NOT NULL,
    ts REAL NOT NULL,
    saved INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX IF NOT EXISTS messages_game ON messages(game_id, id);

CREATE TABLE IF NOT EXISTS notifications (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id TEXT NOT NULL,
    game_id TEXT NOT NULL,
    payload TEXT NOT NULL,
    delivered INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS notifications_user ON notifications(user_id, delivered);

CREATE TABLE IF NOT EXISTS invite_rewards (
    user_id TEXT NOT NULL,
    social_id TEXT NOT NULL,
    ts REAL NOT NULL
);
CREATE INDEX IF NOT EXISTS invite_rewards_user ON invite_rewards(user_id, ts);

CREATE TABLE IF NOT EXISTS replies (
    key TEXT PRIMARY KEY,
    user_id TEXT NOT NULL DEFAULT '',
    reply TEXT NOT NULL,
    ts REAL NOT NULL
);

CREATE TABLE IF NOT EXISTS gifts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    kind TEXT NOT NULL,
    sender TEXT NOT NULL,
    receiver TEXT NOT NULL,
    status TEXT NOT NULL DEFAULT '00-PENDING',
    sent_ts INTEGER NOT NULL,
    used INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS gifts_receiver ON gifts(receiver, kind);
CREATE INDEX IF NOT EXISTS gifts_sender ON gifts(sender, kind);
CREATE INDEX IF NOT EXISTS gifts_pair ON gifts(sender, receiver, kind, sent_ts);
CREATE INDEX IF NOT EXISTS gifts_sent ON gifts(sender, kind, sent_ts);

CREATE TABLE IF NOT EXISTS coin_requests (
    sender TEXT NOT NULL,
    receiver TEXT NOT NULL,
    ts INTEGER NOT NULL,
    PRIMARY KEY (sender, receiver)
);
CREATE INDEX IF NOT EXISTS coin_requests_receiver ON coin_requests(receiver, ts);

CREATE TABLE IF NOT EXISTS round_scores (
    user_id TEXT NOT NULL,
    game_id TEXT NOT NULL,
    category INTEGER NOT NULL,
    score INTEGER NOT NULL,
    ts REAL NOT NULL
);
CREATE INDEX IF NOT EXISTS round_scores_ts ON round_scores(category, ts);
CREATE INDEX IF NOT EXISTS round_scores_user ON round_scores(user_id);
)sql");
    // Added since the first stored files: which reply took a notification, so that a resent request takes it again.
    addColumn(db, "notifications", "taken_by", "TEXT NOT NULL DEFAULT ''");
    // Rows from before this column get 0, which counts as long ago: Service::open deletes those
    // already delivered at its next cleanup.
    addColumn(db, "notifications", "taken_ts", "REAL NOT NULL DEFAULT 0");
    // Cannot move into the script above, since taken_by does not exist there yet on a new file.
    db.script("CREATE INDEX IF NOT EXISTS notifications_taken ON notifications(taken_by);");
}

}  // namespace gameserver
