/*
 * Pages and draws the journal slip list in two passes. BuildJournalSlipPages first groups slip
 * indices into pages of at most 24 counted rows using SlipRowCount. It then draws each page: the
 * heading, "頁 n/N", the header row, and each slip through DrawSlip, 1 mm below the one before.
 * Widths are measured in Shift_JIS bytes, from code points decoded out of UTF-8, so titles can be
 * wrapped at 26 bytes.
 */
#include "reports/JournalSlipsReport.h"

#include <algorithm>
#include <array>

#include "base/NumberMask.h"
#include "journal/Slip.h"
#include "reports/PageHeading.h"
#include "reports/ReportTexts.h"

namespace dorvo::reports {
namespace {

constexpr const char* kTitle = "仕訳伝票一覧";
constexpr int kRowsPerPage = 24;
constexpr int kTitleBytes = 26;
constexpr double kRowHeight = 8;
constexpr double kSlipGap = 1;
constexpr double kTableTop = 257 - 25;
constexpr double kTextSize = 9;
// The columns are number, title, debit account, debit amount, a 1 mm spacer, credit account,
// credit amount and memo; together they are 314 mm wide.
constexpr std::array<double, 8> kWidths = {8, 65, 50, 35, 1, 50, 35, 70};

// The left edge of each column and the right edge of the table, the table centred on the page.
std::array<double, 9> Edges() {
    double total = 0;
    for (double w : kWidths)
        total += w;
    std::array<double, 9> edges{};
    // The left margin is (kDesignWidth − 314) / 2; edges[8] is the table's right edge.
    edges[0] = (kDesignWidth - total) / 2;
    for (std::size_t i = 0; i < kWidths.size(); ++i)
        edges[i + 1] = edges[i] + kWidths[i];
    return edges;
}

// The code point starting at `i` and how many bytes it takes.
std::pair<char32_t, std::size_t> CodePoint(const std::string& s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length (under 0x80 one byte, under 0xE0 two, under 0xF0 three, else
    // four) and its payload bits; each continuation byte adds six bits. At a truncated end only
    // the bytes present are counted, so callers still advance and stop.
    const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k < n && i + k < s.size(); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return {cp, std::min(n, s.size() - i)};
}

int ShiftJisBytes(char32_t cp) {
    // Half-width katakana U+FF61–FF9F take one byte like ASCII; "ABカ" counts 1 + 1 + 2 = 4.
    return cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F) ? 1 : 2;
}

// A line with neither account is neither drawn nor counted.
bool HasAccount(const SlipLine& l) {
    return !l.debitAccount.empty() || !l.creditAccount.empty();
}

// A block of rows: its outer box, the column rules and a rule under every row but the last.
void DrawBlock(PageWriter& p, double top, int rows) {
    const auto e = Edges();
    // The block grows down from top. Rules run at inner edges 1 to 7, with the spacer between 4
    // and 5.
    const double bottom = top - kRowHeight * rows;
    p.Box(e[0], bottom, e[8] - e[0], top - bottom);
    for (std::size_t c = 1; c < 8; ++c)
        p.Line(e[c], top, e[c], bottom);
    for (int r = 1; r < rows; ++r)
        p.Line(e[0], top - kRowHeight * r, e[8], top - kRowHeight * r);
}

void DrawHeader(PageWriter& p) {
    const auto e = Edges();
    const char* captions[8] = {"NO.", "タイトル", "借方科目", "金    額", "", "貸方科目", "金    額", "摘    要"};
    for (std::size_t c = 0; c < 8; ++c) {
        if (*captions[c])
            p.Centred(captions[c], (e[c] + e[c + 1]) / 2, kTableTop - kRowHeight / 2, kTextSize);
    }
    DrawBlock(p, kTableTop, 1);
}

// One slip from `top`: its lines, the title beside them, the total row. Returns its bottom.
double DrawSlip(PageWriter& p, double top, int number, const Slip& slip) {
    const auto e = Edges();
    std::vector<const SlipLine*> lines;
    for (const SlipLine& l : slip.lines) {
        if (HasAccount(l))
            lines.push_back(&l);
    }
    const std::vector<std::string> title = WrapShiftJis(slip.title, kTitleBytes);
    // The body has as many rows as the lines or the title pieces, whichever is more, and at least
    // one, so an empty slip still gets a row. Three lines and a three-piece title give 3 body rows
    // plus the total row.
    const int bodyRows = static_cast<int>(std::max(lines.size(), std::max<std::size_t>(title.size(), 1)));
    // The vertical centre of body row `row`, counted from the slip's top.
    const auto middle = [&](int row) { return top - kRowHeight * row - kRowHeight / 2; };
    p.Centred(std::to_string(number), (e[0] + e[1]) / 2, middle(0), kTextSize);
    for (std::size_t r = 0; r < title.size(); ++r)
        p.Left(title[r], e[1] + 1, middle(static_cast<int>(r)), kTextSize);
    const SlipTotals totals = TotalsOf(slip);
    for (std::size_t r = 0; r < lines.size(); ++r) {
        const SlipLine& l = *lines[r];
        const double y = middle(static_cast<int>(r));
        if (!l.debitAccount.empty()) {
            p.Left(l.debitAccount, e[2] + 1, y, kTextSize);
            p.Right(FormatMask(l.debitAmount, kAmountMask), e[4] - 1, y, kTextSize);
        }
        if (!l.creditAccount.empty()) {
            p.Left(l.creditAccount, e[5] + 1, y, kTextSize);
            p.Right(FormatMask(l.creditAmount, kAmountMask), e[7] - 1, y, kTextSize);
        }
        // The memo is fitted into the memo column less 2 mm.
        p.Fitted(l.memo, e[7] + 1, y, kTextSize, e[8] - e[7] - 2, Anchor::Left);
    }
    const double totalRow = middle(bodyRows);
    p.Left("合      計", e[1] + 1, totalRow, kTextSize);
    // Only an approved slip is in the statements: each says which it is.
    p.Right(slip.approved ? kSlipApproved : kSlipDraft, e[2] - 1, totalRow, kTextSize);
    p.Right(FormatMask(totals.debit, kAmountMask), e[4] - 1, totalRow, kTextSize);
    p.Right(FormatMask(totals.credit, kAmountMask), e[7] - 1, totalRow, kTextSize);
    DrawBlock(p, top, bodyRows + 1);
    // Returns the slip's bottom; the caller then subtracts kSlipGap.
    return top - kRowHeight * (bodyRows + 1);
}

}  // namespace

int ShiftJisLength(const std::string& utf8) {
    int bytes = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto [cp, n] = CodePoint(utf8, i);
        bytes += ShiftJisBytes(cp);
        i += n;
    }
    return bytes;
}

std::vector<std::string> WrapShiftJis(const std::string& utf8, int bytes) {
    std::vector<std::string> pieces;
    std::string piece;
    int used = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto [cp, n] = CodePoint(utf8, i);
        const int b = ShiftJisBytes(cp);
        // A piece breaks before any character that would push it past `bytes`. A piece is never
        // empty, so a character wider than the limit still gets a piece of its own. At 26 bytes,
        // 14 full-width characters become 13 + 1; empty text gives no pieces.
        if (used + b > bytes && !piece.empty()) {
            pieces.push_back(piece);
            piece.clear();
            used = 0;
        }
        piece += utf8.substr(i, n);
        used += b;
        i += n;
    }
    if (!piece.empty())
        pieces.push_back(piece);
    return pieces;
}

int SlipRowCount(const JournalVoucher& voucher) {
    const Slip slip = SlipOf(voucher);
    const auto lines = std::count_if(slip.lines.begin(), slip.lines.end(), HasAccount);
    // Integer division: a 25-byte title adds nothing, 26 bytes adds one. Three lines with a
    // 60-byte title count 3 + 2 + 2 = 7.
    return static_cast<int>(lines) + 2 + ShiftJisLength(slip.title) / kTitleBytes;
}

std::vector<Page> BuildJournalSlipPages(const PeriodRecord& record) {
    // The pages are counted first with the rows the drawing uses, so that every page can show
    // the total.
    std::vector<std::vector<std::size_t>> pages;
    int used = 0;
    for (std::size_t i = 0; i < record.journal.size(); ++i) {
        const int rows = SlipRowCount(record.journal[i]);
        // A slip goes on a page whole. A slip that would pass 24 rows starts a new page, and one
        // over 24 rows fills a page of its own.
        if (pages.empty() || (used + rows > kRowsPerPage && used > 0)) {
            pages.emplace_back();
            used = 0;
        }
        pages.back().push_back(i);
        used += rows;
    }
    std::vector<Page> out;
    for (std::size_t n = 0; n < pages.size(); ++n) {
        Page& page = out.emplace_back();
        PageWriter p(page);
        DrawListHeading(p, kTitle, record.company, record.datasetLabel);
        p.Centred("頁 " + std::to_string(n + 1) + "/" + std::to_string(pages.size()), 343, 247, 8);
        DrawHeader(p);
        double top = kTableTop - kRowHeight;
        for (std::size_t i : pages[n])
            top = DrawSlip(p, top, static_cast<int>(i) + 1, SlipOf(record.journal[i])) - kSlipGap;
    }
    return out;
}

}  // namespace dorvo::reports
