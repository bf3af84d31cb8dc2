/*
 * Builds the table registry: the definition of every table in a data file and in the reference
 * database. Each definition is a name, a role, an ordered column list and whether (ﾀｲﾄﾙ, SeqNo)
 * must be unique. Section tables are put together by Section from the key columns plus columns
 * taken from the field lists, so a record's layout and its table's layout come from one list. The
 * other tables are Plain, with literal column lists. Both lists are built once on first use and
 * kept in function-local statics, so the pointers that FindTableDef and FindColumn return stay
 * valid for the rest of the run. The position helpers at the end index the tax tables' column
 * order built here.
 */
#include "storage/Schema.h"

#include "storage/CurrentSchemeRow.h"
#include "storage/RecordFields.h"
#include "storage/WorkTypes.h"

namespace dorvo {
namespace {

using Cols = std::vector<ColumnDef>;

// Key columns keep the order of KeyFields. Dropping 備考, the last of them, leaves six key columns
// instead of seven and moves no other column.
Cols KeyColumns(bool withBiko) {
    Cols cols;
    for (const auto& f : KeyFields()) {
        if (!withBiko && std::string(f.column) == "備考")
            continue;
        cols.push_back({f.column, f.Type()});
    }
    return cols;
}

template <class R>
void AppendFields(Cols& cols, const std::vector<Field<R>>& fields) {
    for (const auto& f : fields)
        cols.push_back({f.column, f.Type()});
}

// Every section table has the unique-key flag set, which CreateTables turns into a UNIQUE index on
// (ﾀｲﾄﾙ, SeqNo).
TableDef Section(std::string name, bool withBiko, Cols extra) {
    Cols cols = KeyColumns(withBiko);
    cols.insert(cols.end(), extra.begin(), extra.end());
    return TableDef{std::move(name), TableRole::DatasetSection, std::move(cols), true};
}

template <class R>
Cols FieldColumns(const std::vector<Field<R>>& fields) {
    Cols cols;
    AppendFields(cols, fields);
    return cols;
}

// The three extra text columns exist in the table but not in CompanyInfoFields, so AppendValues
// never writes them and ReadValues never reads them.
Cols CompanyColumns() {
    Cols cols = FieldColumns(CompanyInfoFields());
    cols.push_back({"取得年度A", ColumnType::Text});
    cols.push_back({"自己資本額区分", ColumnType::Text});
    cols.push_back({"市区町村ｺｰﾄﾞ", ColumnType::Text});
    return cols;
}

// One Double column per work type, in the order of kWorkTypeNames.
Cols WorksColumns() {
    Cols cols;
    for (const char* name : kWorkTypeNames)
        cols.push_back({name, ColumnType::Double});
    return cols;
}

// The columns are interleaved by work type: applied then permit for type 0, then the same pair for
// type 1, and so on.
Cols PermitColumns() {
    Cols cols;
    for (int w = 0; w < kWorkTypeCount; ++w) {
        cols.push_back({AppliedColumn(w), ColumnType::Int16});
        cols.push_back({PermitColumn(w), ColumnType::Int16});
    }
    return cols;
}

// The same interleaving with three columns per work type: grade 1, grade 2, other.
Cols StaffColumns() {
    Cols cols;
    for (int w = 0; w < kWorkTypeCount; ++w) {
        cols.push_back({StaffGrade1Column(w), ColumnType::Int16});
        cols.push_back({StaffGrade2Column(w), ColumnType::Int16});
        cols.push_back({StaffOtherColumn(w), ColumnType::Int16});
    }
    return cols;
}

Cols BalanceSheetColumns() {
    Cols cols = FieldColumns(BalanceSheetFields());
    cols.push_back({"評価差額金", ColumnType::Double});  // added by old upgrades, not used
    return cols;
}

// Positions 0 to 6 are the key columns with 備考; 7 and 8 are ours; the items follow.
Cols TaxItemColumns() {
    Cols cols = {{"種別", ColumnType::Text}, {"予備", ColumnType::Text}};
    // Label and amount alternate (項目1, 金額1, 項目2, ...), so item 1's label is at position 9 and its
    // amount at 10, as TaxItemLabelPosition and TaxItemAmountPosition compute.
    for (int i = 1; i <= kTaxItemCount; ++i) {
        cols.push_back({"項目" + std::to_string(i), ColumnType::Text});
        cols.push_back({"金額" + std::to_string(i), ColumnType::Double});
    }
    return cols;
}

Cols TaxChecklistColumns() {
    // The first two columns match the item lists and only amounts follow, so 金額1 is at position 9.
    Cols cols = {{"種別", ColumnType::Text}, {"予備", ColumnType::Text}};
    for (int i = 1; i <= kTaxChecklistCount; ++i)
        cols.push_back({"金額" + std::to_string(i), ColumnType::Double});
    return cols;
}

// Tables built this way never get the unique index.
TableDef Plain(std::string name, TableRole role, Cols cols) {
    return TableDef{std::move(name), role, std::move(cols), false};
}

Cols Texts(std::initializer_list<const char*> names) {
    Cols cols;
    for (const char* n : names)
        cols.push_back({n, ColumnType::Text});
    return cols;
}

Cols Doubles(std::initializer_list<const char*> names) {
    Cols cols;
    for (const char* n : names)
        cols.push_back({n, ColumnType::Double});
    return cols;
}

// Roster tables start with the six key columns without 備考.
Cols RosterColumns() {
    Cols cols = KeyColumns(false);
    const Cols own = {{"氏名", ColumnType::Text},       {"生年月日", ColumnType::Text},
                      {"記号", ColumnType::Text},       {"資格者証交付番号", ColumnType::Text},
                      {"社員コード", ColumnType::Text}, {"経験年数", ColumnType::Int16},
                      {"労経費", ColumnType::Double},   {"その他経費", ColumnType::Double}};
    cols.insert(cols.end(), own.begin(), own.end());
    return cols;
}

Cols QualificationColumns() {
    Cols cols = KeyColumns(false);
    const Cols own = Texts({"氏名", "社員コード", "資格コード", "工種コード1", "工種コード2"});
    cols.insert(cols.end(), own.begin(), own.end());
    return cols;
}

// After the two sales bounds come min and max columns for each point value. For W4, {10, 8, ...}
// gives 10(min), 10(max), 8(min), 8(max) and so on.
Cols BandColumns(std::initializer_list<int> points) {
    Cols cols = Doubles({"完工高（以上）", "完工高（未満）"});
    for (int p : points) {
        cols.push_back({std::to_string(p) + "(min)", ColumnType::Double});
        cols.push_back({std::to_string(p) + "(max)", ColumnType::Double});
    }
    return cols;
}

Cols QualificationCodeColumns() {
    Cols cols = {{"no", ColumnType::Int16}};
    const Cols texts = Texts({"コード", "技術職員区分", "フィールド3", "資格区分"});
    cols.insert(cols.end(), texts.begin(), texts.end());
    cols.push_back({"必要実務経験年数", ColumnType::Int32});
    for (const char* c : kQualificationWorkTypeColumns)
        cols.push_back({c, ColumnType::Int32});
    return cols;
}

// Tables appear here in the order CreateTables creates them. Among the sections, only 企業情報, 損益計算書
// and the tax tables carry 備考.
std::vector<TableDef> BuildDataFileTables() {
    std::vector<TableDef> t;
    t.push_back(Section("企業情報", true, CompanyColumns()));
    t.push_back(Section("完工高", false, WorksColumns()));
    t.push_back(Section("申請許可", false, PermitColumns()));
    t.push_back(Section("技術職員", false, StaffColumns()));
    t.push_back(Section("社会性等", false, FieldColumns(SocialFields())));
    t.push_back(Section("損益計算書", true, FieldColumns(IncomeStatementFields())));
    t.push_back(Section("貸借対照表", false, BalanceSheetColumns()));
    t.push_back(Section("税務2_MAIN", true, FieldColumns(TaxMainFields())));
    for (const char* name :
         {"税務2_加算項目", "税務2_減算項目", "税務2_特控除法人税", "税務2_特控除住民税"}) {
        t.push_back(Section(name, true, TaxItemColumns()));
    }
    t.push_back(Section("税務2_勘どころ", true, TaxChecklistColumns()));
    // The current-scheme section takes its name-and-type pairs from CurrentSchemeColumns.
    Cols current;
    for (auto& [name, type] : CurrentSchemeColumns())
        current.push_back({name, type});
    t.push_back(Section(kCurrentSchemeTable, false, current));
    t.push_back(Plain("仕訳_2", TableRole::Journal, FieldColumns(JournalLineFields())));
    // Every column of this journal table is text, including the year, the numbers and the amounts.
    t.push_back(Plain("仕訳入力", TableRole::LegacyJournal,
                      Texts({"事業年度", "ﾀｲﾄﾙ", "SeqNo", "データラベル", "伝票番号", "行番号", "借方科目",
                             "借方金額", "貸方科目", "貸方金額", "借処理フラグ", "貸処理フラグ"})));
    t.push_back(Plain("技術職員名簿", TableRole::Roster, RosterColumns()));
    t.push_back(Plain("技術資格データ", TableRole::Roster, QualificationColumns()));
    t.push_back(Plain("version", TableRole::Version, Texts({"Version"})));
    // Tables with the Unused role are still created, holding only the seven key columns.
    t.push_back(Plain("samary", TableRole::Unused, KeyColumns(true)));
    t.push_back(Plain("税務", TableRole::Unused, KeyColumns(true)));
    t.push_back(Plain("税務Navi_MAIN", TableRole::Unused, KeyColumns(true)));
    for (const auto& name : TaxNavigationTables()) {
        // 税務Navi_MAIN was added just above, so it is skipped here and each name appears once in
        // the list.
        if (name != "税務Navi_MAIN")
            t.push_back(Plain(name, TableRole::Unused, KeyColumns(true)));
    }
    return t;
}

std::vector<TableDef> BuildReferenceTables() {
    // X1, X2-1, X2-2, Z and W3 share this three-column layout.
    const Cols bracket = Doubles({"点数", "min（以上）", "max（未満）"});
    std::vector<TableDef> t;
    t.push_back(Plain("X1", TableRole::ScoreTable, bracket));
    t.push_back(Plain("X2", TableRole::ScoreTable, Doubles({"点数", "X2"})));
    t.push_back(Plain("X2-1", TableRole::ScoreTable, bracket));
    t.push_back(Plain("X2-2", TableRole::ScoreTable, bracket));
    t.push_back(Plain("Z", TableRole::ScoreTable, bracket));
    t.push_back(Plain("W", TableRole::ScoreTable, Doubles({"点数", "W0"})));
    Cols w1 = {{"審査項目", ColumnType::Text}, {"有", ColumnType::Double}, {"無", ColumnType::Double}};
    t.push_back(Plain("W1", TableRole::ScoreTable, w1));
    t.push_back(Plain("W2", TableRole::ScoreTable, BandColumns({30, 25, 20, 15, 10, 5, 0})));
    t.push_back(Plain("W3", TableRole::ScoreTable, bracket));
    t.push_back(Plain("W4", TableRole::ScoreTable, BandColumns({10, 8, 6, 4, 2, 0})));
    // The current review scheme's tables: formula brackets floor(a × value ÷ b + c) (定数 in the top row),
    // point brackets, and the item, indicator and certificate lists.
    const Cols formula = Doubles({"下限（以上）", "上限（未満）", "a", "b", "c", "定数"});
    const Cols pointBracket = Doubles({"下限（以上）", "上限（未満）", "点数"});
    // The five formula tables share one six-column layout.
    for (const char* name : {"現行X1", "現行X21", "現行X22", "現行Z1", "現行Z2"})
        t.push_back(Plain(name, TableRole::ScoreTable, formula));
    t.push_back(Plain("現行Y指標", TableRole::ScoreTable,
                      Cols{{"記号", ColumnType::Text}, {"指標", ColumnType::Text}, {"上限", ColumnType::Double},
                           {"下限", ColumnType::Double}, {"係数", ColumnType::Double}}));
    t.push_back(Plain("現行W項目", TableRole::ScoreTable, Cols{{"項目", ColumnType::Text}, {"点数", ColumnType::Double}}));
    for (const char* name : {"現行W知識CPD", "現行W知識技能", "現行W知識総合", "現行W研究開発"})
        t.push_back(Plain(name, TableRole::ScoreTable, pointBracket));
    t.push_back(Plain("現行WWLB", TableRole::ScoreTable, Cols{{"認定", ColumnType::Text}, {"点数", ColumnType::Double}}));
    t.push_back(Plain("現行W会計士", TableRole::ScoreTable,
                      Doubles({"完工高下限（以上）", "完工高上限（未満）", "数値下限（以上）", "数値上限（未満）", "点数"})));
    t.push_back(Plain("現行W建設機械", TableRole::ScoreTable, Doubles({"台数", "点数"})));
    t.push_back(Plain("大臣・知事コード", TableRole::CodeTable, Texts({"大臣知事名", "コードNO"})));
    t.push_back(Plain("北海道知事コード", TableRole::CodeTable, Texts({"支庁名", "県コード", "支庁コード"})));
    t.push_back(Plain("工種コード", TableRole::CodeTable, Texts({"コード", "工種"})));
    t.push_back(Plain("業種別技術職員コード表", TableRole::CodeTable, QualificationCodeColumns()));
    t.push_back(Plain("税務の勘どころ", TableRole::CodeTable,
                      Cols{{"項目", ColumnType::Text}, {"計上費用", ColumnType::Double}}));
    t.push_back(
        Plain("仕訳ｻﾝﾌﾟﾙ", TableRole::CodeTable, Texts({"分類", "ﾀｲﾄﾙ", "ｺﾒﾝﾄ", "借方科目", "貸方科目"})));
    t.push_back(Plain("市区コード", TableRole::CodeTable,
                      Texts({"郵便番号", "旧郵便番号", "住所_1", "住所_2", "市区町村ｺｰﾄﾞ", "市外局番"})));
    // The status table holds one text row per delivered table, loaded from status.csv.
    t.push_back(Plain(kReferenceStatusTable, TableRole::Status, Texts({"table_name", "status", "note"})));
    return t;
}

}  // namespace

// A linear search with an exact name comparison; returns nullptr when the table has no such
// column.
const ColumnDef* TableDef::FindColumn(const std::string& column) const {
    for (const auto& c : columns) {
        if (c.name == column)
            return &c;
    }
    return nullptr;
}

const std::vector<std::string>& TaxNavigationTables() {
    static const std::vector<std::string> names = {"税務Navi_MAIN",
                                                   "税務Navi_決算対策",
                                                   "税務Navi_加算項目",
                                                   "税務Navi_減算項目",
                                                   "税務Navi_法人税",
                                                   "税務Navi_特別控除法人税",
                                                   "税務Navi_特別控除道府県民税",
                                                   "税務Navi_特別控除市長村民税",
                                                   "税務Navi_道府県民税",
                                                   "税務Navi_市町村民税",
                                                   "税務Navi_欠損金",
                                                   "税務Navi_災害損金"};
    return names;
}

// Built on the first call; every later call returns the same vector.
const std::vector<TableDef>& DataFileTables() {
    static const std::vector<TableDef> tables = BuildDataFileTables();
    return tables;
}

const std::vector<TableDef>& ReferenceTables() {
    static const std::vector<TableDef> tables = BuildReferenceTables();
    return tables;
}

const TableDef* FindTableDef(const std::string& name) {
    // Data-file tables are searched before reference tables, so a name in both lists resolves to
    // the data-file definition.
    for (const auto* list : {&DataFileTables(), &ReferenceTables()}) {
        for (const auto& t : *list) {
            if (t.name == name)
                return &t;
        }
    }
    return nullptr;
}

// Roles that hold a company's own data: sections, the journal and the rosters. The legacy journal,
// version, unused, score, code and status tables do not count.
bool IsCompanyDataTable(const TableDef& table) {
    return table.role == TableRole::DatasetSection || table.role == TableRole::Journal ||
           table.role == TableRole::Roster;
}

// Items count from 1: item 1 has its label at 9 and its amount at 10, and item 10 has them at 27
// and 28.
int TaxItemLabelPosition(int item) {
    return 9 + 2 * (item - 1);
}
int TaxItemAmountPosition(int item) {
    return 10 + 2 * (item - 1);
}
// Item 1 is at position 9 and item 12 at position 20.
int TaxChecklistPosition(int item) {
    return 8 + item;
}

}  // namespace dorvo
