#pragma once
// The store file read as another program would read it: a connection of its own beside the
// game's, which stays open, so what it finds is what a crash at that moment would leave.
// Values come back as the game would read them (a value whose tag fails reads as absent),
// and the count of transactions committed to the file tells how many saves a step took.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/EncryptedPlayerPrefs.h"

namespace zv::test {

class StoreFile {
 public:
  explicit StoreFile(std::filesystem::path file) : file_(std::move(file)) {
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
      sqlite3_close(db_);
      db_ = nullptr;
    }
  }
  ~StoreFile() { sqlite3_close(db_); }
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  bool isOpen() const { return db_ != nullptr; }

  std::optional<int> savedInt(const std::string& key) {
    auto v = row(key, "int");
    if (!v || !tagged(key, "int", EncryptedPlayerPrefs::intText(static_cast<int>(*v)))) return std::nullopt;
    return static_cast<int>(*v);
  }
  std::optional<float> savedFloat(const std::string& key) {
    auto v = row(key, "float");
    if (!v || !tagged(key, "float", EncryptedPlayerPrefs::floatText(static_cast<float>(*v)))) return std::nullopt;
    return static_cast<float>(*v);
  }

  std::optional<std::string> savedString(const std::string& key) {
    auto v = text(key);
    if (!v || !tagged(key, "string", *v)) return std::nullopt;
    return v;
  }

  // Transactions committed to the file so far: the header's change counter in a rollback
  // journal, the commit frames of the log in write-ahead mode.
  std::uint32_t commits() {
    if (journalMode() == "wal") return walCommits();
    const std::vector<unsigned char> head = bytes(file_, 28);
    return head.size() < 28 ? 0 : be32(head, 24);
  }

 private:
  std::optional<double> row(const std::string& key, const char* type) {
    if (!db_) return std::nullopt;
    sqlite3_stmt* st = nullptr;
    std::optional<double> out;
    if (sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1 AND type = ?2", -1, &st, nullptr) ==
        SQLITE_OK) {
      sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(st, 2, type, -1, SQLITE_STATIC);
      if (sqlite3_step(st) == SQLITE_ROW) out = sqlite3_column_double(st, 0);
    }
    sqlite3_finalize(st);
    return out;
  }
  std::optional<std::string> text(const std::string& key) {
    if (!db_) return std::nullopt;
    sqlite3_stmt* st = nullptr;
    std::optional<std::string> out;
    if (sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        out = t ? reinterpret_cast<const char*>(t) : "";
      }
    }
    sqlite3_finalize(st);
    return out;
  }
  bool tagged(const std::string& key, const char* type, const std::string& valueText) {
    const auto tag = text(key + "_encryption_check");
    const auto index = text(key + "_used_key");
    return tag && index && *tag == EncryptedPlayerPrefs::tagFor(type, std::stoi(*index), valueText);
  }
  std::string journalMode() {
    const auto mode = single("PRAGMA journal_mode");
    return mode.value_or("");
  }
  std::optional<std::string> single(const char* sql) {
    if (!db_) return std::nullopt;
    sqlite3_stmt* st = nullptr;
    std::optional<std::string> out;
    if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(st, 0);
      out = t ? reinterpret_cast<const char*>(t) : "";
    }
    sqlite3_finalize(st);
    return out;
  }
  std::uint32_t walCommits() {
    const std::vector<unsigned char> wal = bytes(std::filesystem::path(file_.string() + "-wal"), SIZE_MAX);
    if (wal.size() < 32) return 0;
    const std::uint32_t page = be32(wal, 8), salt1 = be32(wal, 16), salt2 = be32(wal, 20);
    std::uint32_t n = 0;
    for (std::size_t at = 32; page > 0 && at + 24 + page <= wal.size(); at += 24 + page) {
      if (be32(wal, at + 8) != salt1 || be32(wal, at + 12) != salt2) break;  // frames of an older log
      if (be32(wal, at + 4) != 0) ++n;
    }
    return n;
  }
  static std::vector<unsigned char> bytes(const std::filesystem::path& p, std::size_t most) {
    std::ifstream in(p, std::ios::binary);
    std::vector<unsigned char> out;
    char c;
    while (out.size() < most && in.get(c)) out.push_back(static_cast<unsigned char>(c));
    return out;
  }
  static std::uint32_t be32(const std::vector<unsigned char>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           std::uint32_t{b[at + 3]};
  }

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
};

}  // namespace zv::test
