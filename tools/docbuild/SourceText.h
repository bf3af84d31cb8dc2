#pragma once
// The Markdown of a document with its directives filled in: the sample company's figures, the
// score tables and the program's pictures. Nothing in the text is copied by hand.
//
//   {{review:/X2/X2}}              a figure of a data source, as a JSON pointer ("###,###,##0")
//   {{review:/Y/H|#0.000}}         the same with another number mask
//   {{review:/provisionalTables}}  a list, its items joined with 、
//   {{table:X1}}  {{table:W|4}}    a score table (the second form in four column groups)
//   ![caption](shot:企業情報)       a picture of the screenshots folder (N-企業情報.png)
//   ![caption](shot?:comparison)   the same, left out when the picture does not exist
//   ![caption](shot:A|B)           the first of the pictures A and B that exists
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace dorvo::docbuild {

struct SourceInputs {
    std::map<std::string, nlohmann::json> data;  // figures by source name: "review", "tax", ...
    std::filesystem::path pictures;              // the folder the screenshots program wrote
    // The Markdown of a score table in `groups` column groups.
    std::function<std::string(const std::string& table, int groups)> scoreTable;
};

// The name a picture is linked by in the expanded text: the n-th picture (from 0) of `pictures`.
std::string PictureName(std::size_t n);

// The text with every directive replaced. Each picture is appended to `pictures`, linked by
// PictureName and captioned 図1, 図2, … in the paragraph after it. An unknown source, pointer,
// table or a missing required picture is an error that names `origin` and the line.
std::string ExpandSource(const std::string& text, const SourceInputs& in, const std::string& origin,
                         std::vector<std::filesystem::path>& pictures);

// The text with the line breaks inside a paragraph between two Japanese characters removed: a
// soft break reads as a blank, which Japanese text does not have. Headings, tables, code, list
// items and pictures keep their lines (a list item's continuation joins its item).
std::string JoinSoftBreaks(const std::string& markdown);

// The picture file for a name: NAME.png, else N-NAME.png; empty when there is none.
std::filesystem::path FindPicture(const std::filesystem::path& folder, const std::string& name);

}  // namespace dorvo::docbuild
