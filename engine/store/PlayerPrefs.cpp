/*
 * Keeps typed values in a single SQLite table, reached through four statements that are prepared
 * when the store opens and reused by later calls. Setters pass through Put and getters through
 * Get; both ask Current for the store, bind the key, step the statement and let StatementUse reset
 * it. Open tries the file, moves it aside and retries once if its content is unusable, and
 * otherwise settles for a memory store. All of this shares the one State behind S(), whose batch
 * depth decides whether a write commits by itself or waits for the outermost Batch to end.
 */
#include "engine/store/PlayerPrefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>

#include <cerrno>
#include <cstring>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// sqlite3_close refuses with SQLITE_BUSY, and leaves the connection open, while any statement on
// it is not yet finalized. That is why the member order in Store matters.
struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

enum class Kind { Int, Float, String };

// These words are written to the kind column and compared on reading, so changing one makes every
// row already saved under it read as the default.
constexpr std::string_view KindName(Kind kind) {
    switch (kind) {
        case Kind::Int: return "int";
        case Kind::Float: return "float";
        case Kind::String: return "string";
    }
    return "";
}

struct Store {
    Db db;  // declared first so the statements are finalized before it closes
    Statement select;
    Statement upsert;
    Statement remove;
    Statement removeAll;
};

struct State {
    std::optional<Store> store;
    // Nesting level of the live Batch objects; 0 means each write commits by itself.
    int batchDepth = 0;
    // Close and Open leave the hook in place, since they reset only the two members above.
    PlayerPrefs::CommitHook commitHook;
};

State& S() {
    // Reset by EngineState::Reset (engine/core/EngineState.cpp): add new statics there.
    static State state;
    return state;
}

// Resets a statement and drops its bindings when a call is done with it, so no
// read lock or borrowed buffer outlives the call.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    // Borrowed: the Store owns the statement and must outlive this guard.
    sqlite3_stmt* statement_;
};

struct OpenFailure {
    bool notAStore = false;  // the file is there but is not a usable prefs database
    std::string message;
};

// Only these codes condemn the content. Others, such as a locked file, say nothing about it, so
// the file must stay where it is.
bool IsNotAStore(int rc) { return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT; }

// Returns false in every case so that callers can fail and return in one expression. Without a
// connection to ask, the text comes from the result code alone.
bool Fail(OpenFailure& failure, sqlite3* db, int rc, bool notAStore) {
    failure.notAStore = notAStore;
    failure.message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return false;
}

// Runs a pragma or statement and returns its first text column (if any row).
bool Run(sqlite3* db, const char* sql, std::string* firstValue, OpenFailure& failure) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    const Statement statement(raw);
    if (rc != SQLITE_OK) return Fail(failure, db, rc, IsNotAStore(rc));
    rc = sqlite3_step(raw);
    if (rc == SQLITE_ROW && firstValue) {
        // The pointer is valid only until the next step, so the text is copied before the
        // remaining rows are run through.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        *firstValue = text ? text : "";
    }
    while (rc == SQLITE_ROW) rc = sqlite3_step(raw);
    if (rc != SQLITE_DONE) return Fail(failure, db, rc, IsNotAStore(rc));
    return true;
}

// Must match the CREATE statement in OpenStore, apart from IF NOT EXISTS, which SQLite leaves out
// of the text it records. HasOwnSchema compares that record literally, so changing one without the
// other makes the next Open move aside a store this code has just written.
constexpr const char* kTableSql = "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, value)";

// True when the file holds nothing but the store's own table and its key index. Anything else
// (another program's tables, a view, a trigger that could loop or rewrite values) is not ours.
bool HasOwnSchema(sqlite3* db, OpenFailure& failure) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_master", -1, &raw, nullptr);
    const Statement statement(raw);
    if (rc != SQLITE_OK) return Fail(failure, db, rc, IsNotAStore(rc));
    // A newly created file has no schema rows, so the loop body never runs and the file is
    // accepted.
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        const auto column = [raw](int i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, i));
            return std::string(text ? text : "");
        };
        const std::string type = column(0), name = column(1), sql = column(2);
        // The index is the one SQLite makes for the text primary key. Its sql is NULL, which
        // column() turns into an empty string.
        const bool ours = (type == "table" && name == "prefs" && sql == kTableSql) ||
                          (type == "index" && name == "sqlite_autoindex_prefs_1" && sql.empty());
        if (!ours) {
            failure = {true, "not this game's store: it has the " + type + " '" + name + "'"};
            return false;
        }
    }
    if (rc != SQLITE_DONE) return Fail(failure, db, rc, IsNotAStore(rc));
    return true;
}

bool Prepare(sqlite3* db, const char* sql, Statement& out, OpenFailure& failure) {
    sqlite3_stmt* raw = nullptr;
    // The persistent flag tells SQLite that the statement will be kept for long and reused, as it
    // lives as long as the Store.
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    out.reset(raw);
    // A table of another shape means the file belongs to something else.
    if (rc != SQLITE_OK) return Fail(failure, db, rc, IsNotAStore(rc) || rc == SQLITE_ERROR);
    return true;
}

// Opens the file (or ":memory:") and prepares everything the store needs.
std::optional<Store> OpenStore(const std::string& location, bool onDisk, OpenFailure& failure) {
    Store store;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(location.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands out a connection even when opening fails, so it is owned before rc is
    // checked and is closed on the early return too.
    store.db.reset(raw);
    if (rc != SQLITE_OK) {
        // A failure to open, for example for lack of permission, is no verdict on the content, so
        // notAStore stays false and Open leaves the file in place.
        Fail(failure, raw, rc, false);
        return std::nullopt;
    }
    sqlite3* db = raw;
    if (onDisk) {
        // Waits up to 1000 ms for a lock held by another connection before giving up with
        // SQLITE_BUSY.
        sqlite3_busy_timeout(db, 1000);
        // Read-only checks first: a file that is not ours is moved aside unchanged.
        std::string check;
        if (!Run(db, "PRAGMA quick_check", &check, failure)) return std::nullopt;
        // An intact database answers with the single row "ok"; otherwise the first row describes a
        // problem and ends up in the log.
        if (check != "ok") {
            failure = {true, "integrity check: " + check};
            return std::nullopt;
        }
        if (!HasOwnSchema(db, failure)) return std::nullopt;
        // SQLite may open a write-protected file for reading only and still report success, so
        // this has to be asked separately.
        if (sqlite3_db_readonly(db, "main") == 1) {
            failure = {false, "the file or its folder is read-only"};
            return std::nullopt;
        }
    }
    // The table has to exist before the statements below are prepared, because preparing them
    // looks up its columns.
    if (!Run(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT, value)", nullptr, failure))
        return std::nullopt;
    // Stops at the first statement that fails, so failure describes that one. The upsert replaces
    // kind along with value: an int written over a string turns the row into an int row.
    const bool prepared =
        Prepare(db, "SELECT kind, value FROM prefs WHERE key = ?1", store.select, failure) &&
        Prepare(db,
                "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                store.upsert, failure) &&
        Prepare(db, "DELETE FROM prefs WHERE key = ?1", store.remove, failure) &&
        Prepare(db, "DELETE FROM prefs", store.removeAll, failure);
    if (!prepared) return std::nullopt;
    if (onDisk) {
        // WAL with synchronous=NORMAL: each commit is appended to the log before
        // the call returns, so it survives the process being killed at any point.
        // Only an OS crash or power loss may drop the last commits (never corrupts).
        std::string mode;
        if (!Run(db, "PRAGMA journal_mode=WAL", &mode, failure)) return std::nullopt;
        if (mode != "wal") Log::Warning("PlayerPrefs: write-ahead log unavailable, journal mode is " + mode);
        if (!Run(db, "PRAGMA synchronous=NORMAL", nullptr, failure)) return std::nullopt;
    }
    return store;
}

std::optional<Store> OpenMemoryStore() {
    OpenFailure failure;
    auto store = OpenStore(":memory:", false, failure);
    if (!store) Log::Error("PlayerPrefs: cannot create the in-memory store: " + failure.message);
    return store;
}

// Renames from to to unless to exists; false with errno set otherwise.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    // The kernel checks for the target and renames in one step, so a file that appears in between
    // cannot be overwritten.
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

// Moves a broken store and its log aside under the first free name, never over an older one;
// the shared-memory index is rebuilt anyway. The name used goes to `aside`.
bool MoveAside(const std::filesystem::path& file, std::string& aside, std::string& error) {
    namespace fs = std::filesystem;
    for (int n = 1; n < 10000; ++n) {
        const std::string target = file.string() + ".corrupt" + (n == 1 ? "" : "-" + std::to_string(n));
        if (!RenameNoReplace(file.string(), target)) {
            // Only a taken name moves on to the next number; any other error would recur with
            // every name, so it ends the search.
            if (errno == EEXIST) continue;
            error = std::strerror(errno);
            return false;
        }
        aside = fs::path(target).filename().string();
        std::error_code ec;
        const fs::path wal(file.string() + "-wal");
        // SQLite looks for a log under the database's name plus "-wal", so the log takes the new
        // name as well and the moved pair can still be opened together.
        if (fs::exists(wal, ec)) fs::rename(wal, fs::path(target + "-wal"), ec);
        fs::remove(fs::path(file.string() + "-shm"), ec);
        return true;
    }
    error = "no free name to move it to";
    return false;
}

// Gives the open store, making a memory one if there is none. It is null only when even that
// fails; callers then skip the write or return the default.
Store* Current() {
    auto& state = S();
    if (!state.store) {
        Log::Error("PlayerPrefs: used before Open; values are kept in memory only");
        state.store = OpenMemoryStore();
    }
    return state.store ? &*state.store : nullptr;
}

// sqlite3_errmsg describes the latest call on the connection, so this has to run before any other
// SQLite call, including the reset in ~StatementUse.
void LogFailure(const char* action, const std::string& key, sqlite3* db) {
    Log::Error(std::string("PlayerPrefs: cannot ") + action + " '" + key + "': " + sqlite3_errmsg(db));
}

// SQLITE_STATIC makes SQLite borrow the text instead of copying it, so the text must stay alive
// until the statement is reset. The explicit length keeps embedded zero bytes.
bool BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) ==
           SQLITE_OK;
}

// A lone write commits as it steps; inside a batch the commit comes at the batch's end.
void BeforeWrite() {
    auto& state = S();
    if (state.batchDepth == 0 && state.commitHook) state.commitHook();
}

// Writes key = value of the given kind; bindValue binds parameter 3.
template <class BindValue>
void Put(const std::string& key, Kind kind, BindValue bindValue) {
    Store* store = Current();
    if (!store) return;
    sqlite3_stmt* statement = store->upsert.get();
    const StatementUse use(statement);
    // Parameters are 1-based, as in the upsert text. If a binding fails, nothing has been stepped
    // and the old value stays.
    if (!BindText(statement, 1, key) || !BindText(statement, 2, KindName(kind)) || bindValue(statement, 3) != SQLITE_OK) {
        LogFailure("write", key, store->db.get());
        return;
    }
    // Comes after the bindings, so the hook runs only for a write that is really about to be
    // stepped.
    BeforeWrite();
    if (sqlite3_step(statement) != SQLITE_DONE) LogFailure("write", key, store->db.get());
}

// Reads key; readValue(statement, column) turns the stored value into an optional T.
template <class T, class ReadValue>
T Get(const std::string& key, Kind kind, T fallback, ReadValue readValue) {
    Store* store = Current();
    if (!store) return fallback;
    sqlite3_stmt* statement = store->select.get();
    const StatementUse use(statement);
    if (!BindText(statement, 1, key)) {
        LogFailure("read", key, store->db.get());
        return fallback;
    }
    const int rc = sqlite3_step(statement);
    // No row means the key is absent, which is normal and not logged.
    if (rc == SQLITE_DONE) return fallback;
    if (rc != SQLITE_ROW) {
        LogFailure("read", key, store->db.get());
        return fallback;
    }
    const auto* kindText = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // After SetInt("a", 5), GetFloat("a", 1) finds "int" instead of "float" and returns 1; nothing
    // is converted between kinds.
    if (!kindText || KindName(kind) != kindText) return fallback;
    // The value is copied out while the row is still current; the guard resets the statement only
    // after the return value has been built.
    std::optional<T> value = readValue(statement, 1);
    return value ? std::move(*value) : std::move(fallback);
}

}  // namespace

bool PlayerPrefs::Open(const std::filesystem::path& dataFolder) {
    // The slot must be empty before it is assigned below. Moving a Store over a live one would
    // replace db first, while the old statements still hold the old connection.
    Close();
    const std::filesystem::path file = dataFolder / kFileName;
    auto& state = S();
    OpenFailure failure;
    state.store = OpenStore(file.string(), true, failure);
    if (state.store) return true;
    // Only unusable content gets the file moved. The failed OpenStore has already closed its
    // connection, so the file is not held open here during the rename.
    if (failure.notAStore) {
        std::string moveError, aside;
        if (MoveAside(file, aside, moveError)) {
            OpenFailure retry;
            state.store = OpenStore(file.string(), true, retry);
            if (state.store) {
                // Logged as an error although Open succeeds, because the earlier values are no
                // longer in the live store.
                Log::Error("PlayerPrefs: " + file.string() + " is not a usable store (" + failure.message +
                           "); moved it to " + aside + " and started a new one");
                return true;
            }
            failure.message = "moved it aside, then: " + retry.message;
        } else {
            failure.message += "; cannot move it aside: " + moveError;
        }
    }
    Log::Error("PlayerPrefs: cannot open " + file.string() + " (" + failure.message +
               "); values are kept in memory only");
    state.store = OpenMemoryStore();
    return false;
}

void PlayerPrefs::Close() {
    // Closing the connection rolls back a transaction that is still open, so the writes of an
    // unfinished batch are lost.
    S().store.reset();
    // Lets a Batch that outlives the store see zero and end without touching a later one.
    S().batchDepth = 0;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Put(key, Kind::Int, [value](sqlite3_stmt* s, int i) { return sqlite3_bind_int64(s, i, value); });
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Get(key, Kind::Int, defaultValue, [](sqlite3_stmt* s, int column) -> std::optional<int> {
        // The value column has no declared type, so SQLite keeps the type that was bound, and any
        // other type means the row was not written by SetInt.
        if (sqlite3_column_type(s, column) != SQLITE_INTEGER) return std::nullopt;
        const sqlite3_int64 stored = sqlite3_column_int64(s, column);
        // With a 32-bit int, a stored 3000000000 gives the default instead of a wrapped number.
        if (!std::in_range<int>(stored)) return std::nullopt;
        return static_cast<int>(stored);
    });
}

// Widening a float to SQLite's double is exact, so a finite value reads back unchanged.
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    // SQLite keeps NaN as NULL; the read side maps it back.
    Put(key, Kind::Float, [value](sqlite3_stmt* s, int i) { return sqlite3_bind_double(s, i, value); });
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Get(key, Kind::Float, defaultValue, [](sqlite3_stmt* s, int column) -> std::optional<float> {
        const int type = sqlite3_column_type(s, column);
        if (type == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
        if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
        const double stored = sqlite3_column_double(s, column);
        // Infinities pass and survive the cast, while a finite 1e300, which no float can hold,
        // gives the default.
        if (std::isfinite(stored) && std::fabs(stored) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(stored);
    });
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    // Borrowing value by reference is enough, because Put steps and resets the statement before it
    // returns.
    Put(key, Kind::String, [&value](sqlite3_stmt* s, int i) {
        return sqlite3_bind_text64(s, i, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    });
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, Kind::String, defaultValue, [](sqlite3_stmt* s, int column) -> std::optional<std::string> {
        if (sqlite3_column_type(s, column) != SQLITE_TEXT) return std::nullopt;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
        // Asked after the text, so that it counts the bytes of the UTF-8 form. Using it as the
        // length keeps zero bytes inside the string.
        const int size = sqlite3_column_bytes(s, column);
        return text ? std::string(text, static_cast<size_t>(size)) : std::string();
    });
}

// Ignores the kind, so it can be true for a key whose getter of another kind returns the default.
bool PlayerPrefs::HasKey(const std::string& key) {
    Store* store = Current();
    if (!store) return false;
    sqlite3_stmt* statement = store->select.get();
    const StatementUse use(statement);
    // SQLITE_MISUSE stands for a failed binding here and sends it to the logging branch below.
    const int rc = BindText(statement, 1, key) ? sqlite3_step(statement) : SQLITE_MISUSE;
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) LogFailure("read", key, store->db.get());
    return false;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store* store = Current();
    if (!store) return;
    sqlite3_stmt* statement = store->remove.get();
    const StatementUse use(statement);
    if (!BindText(statement, 1, key)) {
        LogFailure("delete", key, store->db.get());
        return;
    }
    BeforeWrite();
    // Deleting an absent key also ends in SQLITE_DONE, so it passes silently.
    if (sqlite3_step(statement) != SQLITE_DONE) LogFailure("delete", key, store->db.get());
}

void PlayerPrefs::DeleteAll() {
    Store* store = Current();
    if (!store) return;
    sqlite3_stmt* statement = store->removeAll.get();
    const StatementUse use(statement);
    BeforeWrite();
    if (sqlite3_step(statement) != SQLITE_DONE)
        Log::Error(std::string("PlayerPrefs: cannot delete all keys: ") + sqlite3_errmsg(store->db.get()));
}

void PlayerPrefs::Save() {}

PlayerPrefs::Batch::Batch() {
    auto& state = S();
    // Only the step from 0 to 1 begins a transaction; SQLite does not nest BEGIN.
    if (state.batchDepth++ > 0) return;
    Store* store = Current();
    // IMMEDIATE takes the write lock now, so a conflict with another connection shows up here and
    // not at some write halfway through the batch.
    if (store && sqlite3_exec(store->db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        Log::Error(std::string("PlayerPrefs: cannot start a batch: ") + sqlite3_errmsg(store->db.get()));
}

PlayerPrefs::Batch::~Batch() {
    auto& state = S();
    if (state.batchDepth == 0 || --state.batchDepth > 0) return;  // closed meanwhile, or nested
    if (!state.store) return;
    sqlite3* db = state.store->db.get();
    // Autocommit is on whenever no transaction is open, and a COMMIT would then fail.
    if (sqlite3_get_autocommit(db)) return;  // the batch never started
    if (state.commitHook) state.commitHook();
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::Error(std::string("PlayerPrefs: cannot commit a batch: ") + sqlite3_errmsg(db));
        // A failed COMMIT can leave the transaction open; without the rollback, later lone writes
        // would join it and stay uncommitted.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void PlayerPrefs::SetCommitHook(CommitHook hook) { S().commitHook = std::move(hook); }

}  // namespace engine
