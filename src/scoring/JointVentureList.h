#pragma once
// The joint-venture member list: the member records kept in the list file JvGrp.dat of the
// application home, one instance for the program. A current record takes the Get/Set
// properties; a current work-type block takes the per-block properties.
//
// Every change (PutHandClose, jv経審BufDelete, jv経審BufClose) rewrites the list file at once,
// through a temporary file renamed over it (owner-only, 0600). A list file that cannot be read
// is moved aside (JvGrp.dat.damaged-<time>), never overwritten; the list starts empty and
// TakeNotice() names the moved file once. A failed write leaves the list in memory as it is and
// is reported through TakeNotice(). The file layout is in JointVentureFile.h.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/Notice.h"
#include "scoring/JointVentureRecord.h"

namespace dorvo {

inline constexpr const char* kJvListFileName = "JvGrp.dat";

// The list file of an application home: home / "JvGrp.dat".
std::filesystem::path JvListFilePath(const std::filesystem::path& home);

class ClassJV経審 {
  public:
    explicit ClassJV経審(std::filesystem::path listFile) : file_(std::move(listFile)) {}

    const std::filesystem::path& ListFile() const { return file_; }

    // Loads the list file; the highest index, -1 when the list is empty, missing or unreadable.
    int jv経審Initalize();
    // The highest index (-1 = empty).
    int GetBufCount() const { return static_cast<int>(members_.size()) - 1; }
    const std::vector<JvMemberRecord>& Members() const { return members_; }

    // Copies member i into the current record; false when i is outside the list.
    bool GetHandOpen(int i);
    // Stores the current record: appended when no member has its 企業名, else it replaces that
    // member; the list file is rewritten. Returns the highest index.
    int PutHandClose();
    // The index of the member with that name.
    std::optional<int> RcDoubleCheck(const std::string& name) const;
    // Removes member i and rewrites the list file (no file when none remain); false when i is
    // outside the list.
    bool jv経審BufDelete(int i);
    // Rewrites the list file with all members.
    void jv経審BufClose();

    // The message of the last load or write problem, once (a damaged file moved aside, a write
    // that failed); nothing when all went well.
    std::optional<Notice> TakeNotice();

    // The current work-type block, by name (Search工種num; an unknown name keeps the current
    // block and gives false) or by index 0 to 32.
    bool SetPut工種Open(const std::string& name);
    bool Get工種Open(int i);
    int Current工種() const { return block_; }
    // A remembered list position.
    void SetRcPoint(int i) { point_ = i; }
    int GetRcPoint() const { return point_; }

    JvMemberRecord& Current() { return current_; }
    const JvMemberRecord& Current() const { return current_; }

    // ---- properties of the current record ----
    void Set企業名(const std::string& v) { current_.企業名 = v; }
    const std::string& Get企業名() const { return current_.企業名; }
    void Set年度(std::int16_t v) { current_.年度 = v; }
    std::int16_t Get年度() const { return current_.年度; }
    void SetDataSource(std::int16_t v) { current_.DataSource = v; }
    std::int16_t GetDataSource() const { return current_.DataSource; }
    void Set評点Y(std::int16_t v) { current_.評点Y = v; }
    std::int16_t Get評点Y() const { return current_.評点Y; }
    void Set自己資本額(double v) { current_.自己資本額 = v; }
    double Get自己資本額() const { return current_.自己資本額; }
    void Set建設業従事職員数(double v) { current_.建設業従事職員数 = v; }
    double Get建設業従事職員数() const { return current_.建設業従事職員数; }
    void Set完工高(double v) { current_.完工高 = v; }
    double Get完工高() const { return current_.完工高; }
    void Set労働福祉の状況(std::int16_t v) { current_.労働福祉の状況 = v; }
    std::int16_t Get労働福祉の状況() const { return current_.労働福祉の状況; }
    void Set工事安全成績(std::int16_t v) { current_.工事安全成績 = v; }
    std::int16_t Get工事安全成績() const { return current_.工事安全成績; }
    void Set営業年数点数(std::int16_t v) { current_.営業年数点数 = v; }
    std::int16_t Get営業年数点数() const { return current_.営業年数点数; }
    void Set経理事務士点数(std::int16_t v) { current_.経理事務士点数 = v; }
    std::int16_t Get経理事務士点数() const { return current_.経理事務士点数; }
    void Set評点W(std::int16_t v) { current_.評点W = v; }
    std::int16_t Get評点W() const { return current_.評点W; }

    // ---- properties of the current work-type block ----
    void Set申請区分(const std::string& v) { Block().申請区分 = v; }
    const std::string& Get申請区分() const { return Block().申請区分; }
    void Set許可区分(const std::string& v) { Block().許可区分 = v; }
    const std::string& Get許可区分() const { return Block().許可区分; }
    void Set工事の種類(const std::string& v) { Block().工事の種類 = v; }
    const std::string& Get工事の種類() const { return Block().工事の種類; }
    void Set総合評点P(std::int16_t v) { Block().総合評点P = v; }
    std::int16_t Get総合評点P() const { return Block().総合評点P; }
    void Set基準決算以前(double v) { Block().基準決算以前 = v; }
    double Get基準決算以前() const { return Block().基準決算以前; }
    void Set基準決算(double v) { Block().基準決算 = v; }
    double Get基準決算() const { return Block().基準決算; }
    void Set2年平均(double v) { Block().二年平均 = v; }
    double Get2年平均() const { return Block().二年平均; }
    void Set評点X1(std::int16_t v) { Block().評点X1 = v; }
    std::int16_t Get評点X1() const { return Block().評点X1; }
    void Set1級(std::int16_t v) { Block().一級 = v; }
    std::int16_t Get1級() const { return Block().一級; }
    void Set2級(std::int16_t v) { Block().二級 = v; }
    std::int16_t Get2級() const { return Block().二級; }
    void Setその他(std::int16_t v) { Block().その他 = v; }
    std::int16_t Getその他() const { return Block().その他; }
    void Set評点Z(std::int16_t v) { Block().評点Z = v; }
    std::int16_t Get評点Z() const { return Block().評点Z; }

  private:
    JvWorkTypeBlock& Block() { return current_.blocks[static_cast<std::size_t>(block_)]; }
    const JvWorkTypeBlock& Block() const { return current_.blocks[static_cast<std::size_t>(block_)]; }
    void Write();

    std::filesystem::path file_;
    std::vector<JvMemberRecord> members_;
    JvMemberRecord current_;
    int block_ = 0;
    int point_ = 0;
    std::optional<Notice> notice_;
    bool damagedInPlace_ = false;  // a damaged list file could not be moved aside
};

}  // namespace dorvo
