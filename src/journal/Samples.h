#pragma once
// Account samples for journal slips: runs of rows of 仕訳ｻﾝﾌﾟﾙ (the first with category, title
// and comment, further rows with an empty category adding account pairs), plus one built-in
// sample; placing a sample into a slip, registering the slip's accounts as a user sample, and
// deleting a sample's own rows.
#include <optional>
#include <string>
#include <vector>

#include "base/Notice.h"
#include "journal/Slip.h"
#include "storage/Database.h"

namespace dorvo {

inline constexpr const char* kUserSampleCategory = "ﾕｰｻﾞ";

struct AccountSample {
    std::string category;  // 分類
    std::string title;
    std::string comment;
    std::vector<std::string> debits, credits;
};

// The stored samples in table order, then the built-in one (設備: 準備金方式による特別償却を利用する).
std::vector<AccountSample> ReadSamples(Database& db);

// The sample's accounts into the slip from line `from` (0-based) on, its title as the slip's
// title; refused (nothing changed) when the lines would pass 20.
std::optional<Notice> PlaceSample(Slip& slip, std::size_t from, const AccountSample& sample);

// The slip's accounts as a user sample titled `title`, appended to 仕訳ｻﾝﾌﾟﾙ; refused with the
// system's messages (a title is needed, must not repeat another user sample's, every account
// known, at least one account).
std::optional<Notice> RegisterUserSample(Database& db, const Slip& slip, const std::string& title);

// Appends a sample to 仕訳ｻﾝﾌﾟﾙ: its header row (category, title, comment and the first accounts),
// then a row for each further pair of accounts, in one transaction.
void AddSample(Database& db, const AccountSample& sample);

// Deletes the sample's header row and the following rows with an empty 分類 — never the next
// sample's rows.
void DeleteSample(Database& db, const std::string& category, const std::string& title);

}  // namespace dorvo
