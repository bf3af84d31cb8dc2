#pragma once
// The licence line of the review-result notice: the licensing authority of permit A and its
// number.
#include <map>
#include <string>

#include "storage/Database.h"
#include "storage/Records.h"

namespace dorvo::reports {

// 大臣知事名 by the two-digit authority code (コードNO) of the table 大臣・知事コード.
using AuthorityNames = std::map<std::string, std::string>;

// The authorities of a data file or of the reference database; empty when the table cannot be
// read (the line then names no authority).
AuthorityNames ReadAuthorityNames(Database& db);

// The authority, four blanks, "許可", two blanks, the branch part, "第", 許可番号A, "号". The
// authority is 国土交通大臣 for code "00", else the governor of the prefecture numbered by the
// code's first two digits; a company in 北海道 prints 北海道知事 and, as branch part, a blank and
// the third character of the code. An empty or unknown code names no authority.
std::string LicenceLine(const CompanyInfoRow& company, const AuthorityNames& authorities);

}  // namespace dorvo::reports
