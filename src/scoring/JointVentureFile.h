#pragma once
// The bytes of the joint-venture list file (JvGrp.dat): the member records one after the other,
// nothing before, between or after them. Every field in the order of JvMemberRecord:
//
//   string   = byte length as an unsigned 16-bit integer, then that many bytes of UTF-8 text
//   int16    = 2 bytes, two's complement;  double = 8 bytes, IEEE 754 binary64
//   (all numbers little-endian)
//
//   member   = 企業名 string, 年度 int16, DataSource int16,
//              33 × block,
//              評点Y int16, 自己資本額 double, 建設業従事職員数 double, 完工高 double,
//              労働福祉の状況 int16, 工事安全成績 int16, 営業年数点数 int16, 経理事務士点数 int16,
//              評点W int16
//   block    = 申請区分 string, 許可区分 string, 工事の種類 string, 総合評点P int16,
//              基準決算以前 double, 基準決算 double, 2年平均 double,
//              評点X1 int16, 1級 int16, 2級 int16, その他 int16, 評点Z int16
//
// An empty file is an empty list.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scoring/JointVentureRecord.h"

namespace dorvo {

// A string longer than 65535 bytes is cut at the last whole UTF-8 character that fits.
std::string EncodeJvList(const std::vector<JvMemberRecord>& members);

// Nothing when the bytes are not a whole number of well-formed member records (a record cut
// short, a string running past the end, a number that is not finite).
std::optional<std::vector<JvMemberRecord>> DecodeJvList(std::string_view bytes);

}  // namespace dorvo
