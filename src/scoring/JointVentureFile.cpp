/*
 * Turns the joint-venture member list into the list file's bytes and back. Writer appends fields
 * to a byte string. Reader consumes the same fields from a view, keeping a position and a failure
 * flag that stays set once set. Both go through the one Fields walk, so writing and reading take
 * the fields in the same order, and decoding repeats that walk record after record.
 */
#include "scoring/JointVentureFile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace dorvo {
namespace {

// Numbers are copied with memcpy in native byte order, so this check is what makes the file's
// numbers little-endian.
static_assert(std::endian::native == std::endian::little, "the list file is written little-endian");

constexpr std::size_t kMaxText = std::numeric_limits<std::uint16_t>::max();

class Writer {
  public:
    void Text(const std::string& s) {
        // The 16-bit prefix caps the kept text at 65535 bytes. If byte 65535 of a longer string is
        // a continuation byte, n steps back to that character's lead byte and the whole character
        // is dropped.
        std::size_t n = std::min(s.size(), kMaxText);
        // Never cut inside a UTF-8 character: continuation bytes are 10xxxxxx.
        while (n < s.size() && n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
            --n;
        Raw(static_cast<std::uint16_t>(n));
        bytes_.append(s, 0, n);
    }
    void Int(std::int16_t v) { Raw(v); }
    void Real(double v) { Raw(v); }
    std::string Take() { return std::move(bytes_); }

  private:
    template <class T>
    void Raw(T v) {
        char b[sizeof v];
        std::memcpy(b, &v, sizeof v);
        bytes_.append(b, sizeof v);
    }
    std::string bytes_;
};

// Each read fails (false) rather than run past the end; a failed reader stays failed.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : b_(bytes) {}
    bool AtEnd() const { return pos_ == b_.size(); }
    bool Ok() const { return ok_; }

    void Text(std::string& s) {
        std::uint16_t n = 0;
        Raw(n);
        // pos_ never passes b_.size(), so the subtraction cannot wrap, and a length reaching past
        // the end fails instead of giving a partial string.
        if (ok_ && b_.size() - pos_ < n)
            ok_ = false;
        if (!ok_)
            return;
        s.assign(b_.substr(pos_, n));
        pos_ += n;
    }
    void Int(std::int16_t& v) { Raw(v); }
    void Real(double& v) {
        Raw(v);
        // Rejects NaN and infinities, so decoded records hold only finite numbers.
        if (!std::isfinite(v))
            ok_ = false;
    }

  private:
    template <class T>
    void Raw(T& v) {
        // After a failure nothing more is consumed, so the rest of the Fields walk does nothing.
        if (!ok_ || b_.size() - pos_ < sizeof v) {
            ok_ = false;
            return;
        }
        std::memcpy(&v, b_.data() + pos_, sizeof v);
        pos_ += sizeof v;
    }
    std::string_view b_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

// One walk over the fields in file order, for writing and for reading.
template <class Io, class Member>
void Fields(Io& io, Member& m) {
    io.Text(m.企業名);
    io.Int(m.年度);
    io.Int(m.DataSource);
    // All 33 blocks are walked, the totals block included.
    for (auto& b : m.blocks) {
        io.Text(b.申請区分);
        io.Text(b.許可区分);
        io.Text(b.工事の種類);
        io.Int(b.総合評点P);
        io.Real(b.基準決算以前);
        io.Real(b.基準決算);
        io.Real(b.二年平均);
        io.Int(b.評点X1);
        io.Int(b.一級);
        io.Int(b.二級);
        io.Int(b.その他);
        io.Int(b.評点Z);
    }
    io.Int(m.評点Y);
    io.Real(m.自己資本額);
    io.Real(m.建設業従事職員数);
    io.Real(m.完工高);
    io.Int(m.労働福祉の状況);
    io.Int(m.工事安全成績);
    io.Int(m.営業年数点数);
    io.Int(m.経理事務士点数);
    io.Int(m.評点W);
}

}  // namespace

std::string EncodeJvList(const std::vector<JvMemberRecord>& members) {
    Writer w;
    for (const auto& m : members)
        Fields(w, m);
    return w.Take();
}

std::optional<std::vector<JvMemberRecord>> DecodeJvList(std::string_view bytes) {
    Reader r(bytes);
    std::vector<JvMemberRecord> members;
    // AtEnd is tested only between records, so the bytes must end on a record boundary, and an
    // empty input gives an empty list.
    while (r.Ok() && !r.AtEnd()) {
        JvMemberRecord m;
        Fields(r, m);
        // A record cut short is dropped, and the failure check below then discards the whole list.
        if (r.Ok())
            members.push_back(std::move(m));
    }
    if (!r.Ok())
        return std::nullopt;
    return members;
}

}  // namespace dorvo
