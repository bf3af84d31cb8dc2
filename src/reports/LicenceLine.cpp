/*
 * Builds the licence line from the company row and a code-to-name map read from the table
 * 大臣・知事コード. Authority looks up the first two characters of code A, with "00" as a fixed case.
 */
#include "reports/LicenceLine.h"

#include "reports/ReportTexts.h"
#include "storage/DbError.h"
#include "storage/TableRows.h"

namespace dorvo::reports {
namespace {

std::string TextOf(const RowValues& row, const char* column) {
    const Value* v = FindValue(row, column);
    // A missing column reads as empty text.
    return v ? ValueAsText(*v) : "";
}

std::string Authority(const std::string& code, const AuthorityNames& authorities) {
    if (code.size() < 2)
        return {};
    const std::string number = code.substr(0, 2);
    if (number == "00")
        return kMinister;
    const auto found = authorities.find(number);
    return found == authorities.end() ? std::string() : found->second;
}

}  // namespace

AuthorityNames ReadAuthorityNames(Database& db) {
    AuthorityNames names;
    try {
        for (const auto& row : ReadRows(db, "大臣・知事コード"))
            names[TextOf(row, "コードNO")] = TextOf(row, "大臣知事名");
    } catch (const DbError&) {
        names.clear();
    }
    return names;
}

std::string LicenceLine(const CompanyInfoRow& company, const AuthorityNames& authorities) {
    const std::string& code = company.大臣知事コードA;
    std::string authority, branch;
    // rfind at position 0 is a prefix test on 住所1. The branch part is a blank plus the code's
    // third character, or a lone blank when the code is shorter; other companies have no branch
    // part.
    if (company.住所1.rfind(kHokkaido, 0) == 0) {
        authority = kHokkaidoGovernor;
        branch = code.size() >= 3 ? " " + code.substr(2, 1) : " ";
    } else {
        authority = Authority(code, authorities);
    }
    return authority + "    許可  " + branch + "第" + company.許可番号A + "号";
}

}  // namespace dorvo::reports
