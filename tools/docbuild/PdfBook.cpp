/*
 * Turns a markdown book into one A4 PDF: the title and contents pages come first, then the body.
 * The body is a QTextDocument laid out on the PDF writer and styled in a fixed order: text, then
 * pictures, then tables. Heading positions are read only after that styling, because page breaks
 * and font sizes move them. The contents document is filled twice, first to learn how many pages
 * it takes and then with page numbers shifted by that count. PageWriter paints both documents
 * through a single painter, adds a running header and page number to each page, and keeps the page
 * count going from one document to the next.
 */
#include "PdfBook.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <stdexcept>

#include "SourceText.h"

namespace dorvo::docbuild {
namespace {

// Dots converts millimetres to device dots at this resolution. For example, the 20 mm side margin
// becomes 20 / 25.4 × 300 ≈ 236.2 dots.
constexpr int kResolution = 300;  // dots per inch of the PDF's device
const QString kGothic = QStringLiteral("IPAPGothic");
const QString kMincho = QStringLiteral("IPAPMincho");
const QString kFixed = QStringLiteral("IPAGothic");

// Lengths of the page in millimetres.
constexpr double kSideMargin = 20, kTopMargin = 22, kBottomMargin = 22;
// A picture of the full 1280-pixel frame fills the text width; smaller windows keep that scale.
constexpr double kFramePixels = 1280;
// Two pictures can each take at most 0.55 of the text height, which together is 1.1. That is a
// little over one text height, so the value relies on the surrounding text and caption margins to
// decide whether a pair actually fits on one page.
constexpr double kPictureHeightShare = 0.55;  // of the text height, so that two pictures share a page

// Records a level-1 or level-2 heading of the body, as collected by Headings for the contents
// table.
struct Heading {
    int level;
    QString text;
    // FillContents turns this into a printed number by adding the contents' page count and 1.
    int page;  // from 0 within the body
};

double Dots(double mm) {
    return mm / 25.4 * kResolution;
}

// The text document measures margins, paddings and pictures in the units of the screen it was
// made for and scales them to the PDF's device when it lays out.
double SourceDpi() {
    // When there is no primary screen, the 96 fallback keeps Units and PictureSize defined.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

// Converts millimetres to the document's own units, which the layout later scales to the device.
// At 96 dpi, 20 mm ≈ 75.6 units, and that value becomes the 236.2 dots that Dots gives directly.
double Units(double mm) {
    return mm / 25.4 * SourceDpi();
}

// Takes the cursor by value, so the caller's cursor is not moved. It selects the whole block and
// merges the format, so attributes it does not set, such as italics or links, survive.
void SetBlockFont(QTextCursor cursor, const QString& family, double points, bool bold) {
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setFontFamilies({family});
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    // Resets any relative size adjustment, so that the point size set above is the one actually
    // used.
    format.setProperty(QTextFormat::FontSizeAdjustment, 0);
    cursor.mergeCharFormat(format);
}

// The page size is the device's full sheet in dots, because WriteBookPdf gives the writer zero
// page margins. The book's margins therefore live only in the root frame. The document converts
// them with Units because it scales frame margins to the device itself.
void PrepareDocument(QTextDocument& doc, QPagedPaintDevice& device) {
    doc.documentLayout()->setPaintDevice(&device);
    doc.setPageSize(QSizeF(device.width(), device.height()));
    QTextFrameFormat root = doc.rootFrame()->frameFormat();
    root.setLeftMargin(Units(kSideMargin));
    root.setRightMargin(Units(kSideMargin));
    root.setTopMargin(Units(kTopMargin));
    root.setBottomMargin(Units(kBottomMargin));
    doc.rootFrame()->setFrameFormat(root);
}

// Sizes in the 96-dots-per-inch units of an image format (the layout scales them to the device).
QSizeF PictureSize(const QImage& image, double textWidth, double textHeight) {
    // Worked example for a 640 × 400 image on A4, where the text width is 2480 − 2 × 236.2 ≈ 2008
    // dots. Width = min(2008, 640 × 2008 / 1280 = 1004) × 96/300 ≈ 321 units, and height ≈ 201.
    // The cap is 2988.6 × 0.55 × 0.32 ≈ 526, so this image is not limited. A 1280 × 1600 image
    // would be 643 × 803, capped to 421 × 526 with its aspect ratio kept.
    const double toUnits = SourceDpi() / kResolution;
    const double width = std::min(textWidth, image.width() * textWidth / kFramePixels) * toUnits;
    double height = width * image.height() / image.width();
    const double maxHeight = textHeight * kPictureHeightShare * toUnits;
    if (height > maxHeight)
        return {maxHeight * image.width() / image.height(), maxHeight};
    return {width, height};
}

// Throws on the first picture file that cannot be read, so a book with a missing picture produces
// no sizing.
void StylePictures(QTextDocument& doc, const Book& book, double textWidth, double textHeight) {
    std::map<QString, QImage> images;
    for (std::size_t i = 0; i < book.pictures.size(); ++i) {
        QImage image(QString::fromStdString(book.pictures[i].string()));
        if (image.isNull())
            throw std::runtime_error("cannot read the picture " + book.pictures[i].string());
        const QString name = QString::fromStdString(PictureName(i));
        // Registers each picture under the name PictureName(i) gives, so image references in the
        // markdown with that name resolve to it. Image references with any other name are left at
        // their own size.
        doc.addResource(QTextDocument::ImageResource, QUrl(name), image);
        images[name] = image;
    }
    bool afterPicture = false;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        bool picture = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const auto found = images.find(format.name());
            if (found == images.end())
                continue;
            const QSizeF size = PictureSize(found->second, textWidth, textHeight);
            format.setWidth(size.width());
            format.setHeight(size.height());
            QTextCursor cursor(&doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            // Replaces the whole fragment's format with the copy that has the new size, keeping
            // its image name.
            cursor.setCharFormat(format);
            picture = true;
        }
        // The block directly after a picture block is styled as its caption: centred, small gothic
        // type, with space below. If that following block holds a picture itself, it gets picture
        // styling instead, because picture is checked first.
        if (picture || afterPicture) {
            QTextCursor cursor(block);
            // Reads the format that StyleText already set, so a caption keeps its 135 % line
            // height and only its bottom margin changes from 1.5 to 4 mm.
            QTextBlockFormat format = block.blockFormat();
            format.setAlignment(Qt::AlignHCenter);
            if (picture) {
                format.setTopMargin(Units(3));
                format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
            } else {
                format.setBottomMargin(Units(4));
                SetBlockFont(cursor, kGothic, 8.5, false);
            }
            cursor.setBlockFormat(format);
        }
        afterPicture = picture;
    }
}

// Runs before StylePictures and StyleTables, which then refine blocks that this function has
// already given a general format.
void StyleText(QTextDocument& doc) {
    // Indexed by heading level. Slot 0 is never read because only levels above 0 reach it, and
    // levels above 4 use the level-4 size of 10.5 points.
    static const double sizes[] = {0, 16, 13, 11.5, 10.5};
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        const int level = format.headingLevel();
        if (level > 0) {
            SetBlockFont(cursor, kGothic, sizes[std::min(level, 4)], true);
            // Each chapter starts a new page, except a heading that is the document's first block,
            // which would otherwise leave the first page empty.
            if (level == 1 && block != doc.begin())
                format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            format.setTopMargin(Units(level == 1 ? 2 : 5));
            format.setBottomMargin(Units(level == 1 ? 5 : 2.5));
            cursor.setBlockFormat(format);
            continue;
        }
        if (format.hasProperty(QTextFormat::BlockCodeFence)) {
            SetBlockFont(cursor, kFixed, 8.5, false);
            format.setBackground(QColor(0xf0, 0xf0, 0xf0));
            format.setLeftMargin(Units(4));
            cursor.setBlockFormat(format);
            continue;
        }
        // Inline code in the gothic face that has every kana and kanji at one width.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Markdown inline code arrives as fixed-pitch fragments. Only the family is merged in,
            // so the fragment's size and weight stay as they are.
            if (!fragment.charFormat().fontFixedPitch())
                continue;
            QTextCursor c(&doc);
            c.setPosition(fragment.position());
            c.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            QTextCharFormat fixed;
            fixed.setFontFamilies({kFixed});
            c.mergeCharFormat(fixed);
        }
        format.setLineHeight(135, QTextBlockFormat::ProportionalHeight);
        format.setBottomMargin(Units(1.5));
        cursor.setBlockFormat(format);
    }
}

// Only tables that are direct children of the root frame are visited, so a table nested inside
// another frame keeps its plain format.
void StyleTables(QTextDocument& doc) {
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setBorder(1);
        format.setBorderBrush(QColor(0x60, 0x60, 0x60));
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        format.setCellPadding(Units(0.8));
        // The first row is the table's header: it is repeated when the table breaks across a page,
        // and it is set bold on a shaded background below.
        format.setHeaderRowCount(1);
        format.setTopMargin(Units(1));
        format.setBottomMargin(Units(2));
        table->setFormat(format);
        for (int row = 0; row < table->rows(); ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(row, column);
                QTextCursor cursor = cell.firstCursorPosition();
                cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                QTextCharFormat text;
                text.setFontFamilies({kGothic});
                // Tables with more than ten columns use 7-point type so that they stay within the
                // text width.
                text.setFontPointSize(table->columns() > 10 ? 7 : 8.5);
                text.setFontWeight(row == 0 ? QFont::Bold : QFont::Normal);
                cursor.mergeCharFormat(text);
                if (row == 0) {
                    QTextTableCellFormat shade = cell.format().toTableCellFormat();
                    shade.setBackground(QColor(0xe4, 0xe8, 0xee));
                    cell.setFormat(shade);
                }
            }
        }
    }
}

// Must run after all styling and after PrepareDocument, because page breaks, fonts and margins all
// change where each block falls.
std::vector<Heading> Headings(QTextDocument& doc) {
    std::vector<Heading> headings;
    const double pageHeight = doc.pageSize().height();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 1 || level == 2) {
            const QRectF where = doc.documentLayout()->blockBoundingRect(block);
            // The layout stacks pages vertically, so the page is the block's top divided by the
            // page height and truncated. For example, a top of 7100 dots with 3508-dot pages gives
            // page 2, the third page of the body.
            headings.push_back({level, block.text(), int(where.top() / pageHeight)});
        }
    }
    return headings;
}

// The first pages: the title, then every chapter and section with the page it starts on.
void FillContents(QTextDocument& toc, const QString& title, const std::vector<Heading>& headings,
                  int offset) {
    QTextCursor cursor(&toc);
    QTextBlockFormat titleBlock;
    titleBlock.setAlignment(Qt::AlignHCenter);
    titleBlock.setTopMargin(Units(30));
    titleBlock.setBottomMargin(Units(4));
    cursor.setBlockFormat(titleBlock);
    cursor.insertText(title);
    SetBlockFont(cursor, kGothic, 26, true);
    QTextBlockFormat subtitle;
    subtitle.setAlignment(Qt::AlignHCenter);
    subtitle.setBottomMargin(Units(20));
    cursor.insertBlock(subtitle);
    cursor.insertText(QStringLiteral("経営事項審査シミュレーション Dorvo"));
    SetBlockFont(cursor, kGothic, 12, false);
    QTextBlockFormat heading;
    heading.setBottomMargin(Units(4));
    cursor.insertBlock(heading);
    cursor.insertText(QStringLiteral("目次"));
    SetBlockFont(cursor, kGothic, 16, true);

    QTextTableFormat format;
    format.setBorder(0);
    format.setCellPadding(Units(0.6));
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setColumnWidthConstraints(
        {QTextLength(QTextLength::PercentageLength, 90), QTextLength(QTextLength::PercentageLength, 10)});
    // One row per heading. The first column, 90 % wide, holds the name, with level-2 entries
    // indented 6 mm. The second column is right-aligned and holds the page number.
    QTextTable* table = cursor.insertTable(int(headings.size()), 2, format);
    for (int i = 0; i < int(headings.size()); ++i) {
        const Heading& h = headings[i];
        QTextCharFormat text;
        text.setFontFamilies({kGothic});
        text.setFontPointSize(h.level == 1 ? 10.5 : 9.5);
        text.setFontWeight(h.level == 1 ? QFont::Bold : QFont::Normal);
        QTextCursor name = table->cellAt(i, 0).firstCursorPosition();
        QTextBlockFormat indent;
        indent.setLeftMargin(h.level == 1 ? 0 : Units(6));
        indent.setTopMargin(h.level == 1 ? Units(1.5) : 0);
        name.setBlockFormat(indent);
        name.insertText(h.text, text);
        QTextCursor page = table->cellAt(i, 1).firstCursorPosition();
        QTextBlockFormat right;
        right.setAlignment(Qt::AlignRight);
        right.setTopMargin(indent.topMargin());
        page.setBlockFormat(right);
        // Page indexes are counted from 0 within the body. With 2 contents pages before it, the
        // body's first page is printed as 3.
        page.insertText(QString::number(h.page + offset + 1), text);
    }
}

class PageWriter {
  public:
    // The painter begins on the writer here, so construction fails with an exception when the file
    // cannot be opened for painting.
    PageWriter(QPdfWriter& writer, const QString& title) : writer_(writer), painter_(&writer), title_(title) {
        if (!painter_.isActive())
            throw std::runtime_error("cannot write the PDF file");
    }

    void Pages(QTextDocument& doc, bool withHeader) {
        const QSizeF page = doc.pageSize();
        // A single page counter runs across both calls, so the body's page numbers continue after
        // the contents pages.
        for (int i = 0; i < doc.pageCount(); ++i) {
            // The writer already starts with a page open, so a new page is added only before the
            // second and every later page.
            if (number_ > 0)
                writer_.newPage();
            ++number_;
            painter_.save();
            // Shifts the page's band of the tall layout up to the origin and clips to it, so that
            // draw paints only this page's share of the text.
            painter_.translate(0, -i * page.height());
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = QRectF(0, i * page.height(), page.width(), page.height());
            context.palette.setColor(QPalette::Text, Qt::black);
            painter_.setClipRect(context.clip);
            doc.documentLayout()->draw(&painter_, context);
            // The painter is restored before Furniture, so the header and page number are drawn in
            // plain page coordinates.
            painter_.restore();
            Furniture(page, withHeader);
        }
    }
    int Count() const { return number_; }

  private:
    // number_ has already been incremented, so the first page reads "- 1 -". The header text is
    // right-aligned in a 6 mm band ending 14 mm from the top, with a rule 1 mm below it. The
    // number is centred in a band starting 16 mm above the bottom edge.
    void Furniture(QSizeF page, bool withHeader) {
        painter_.setPen(QPen(QColor(0x40, 0x40, 0x40), Dots(0.2)));
        painter_.setFont(QFont(kGothic, 8));
        const double left = Dots(kSideMargin), width = page.width() - 2 * left;
        if (withHeader) {
            const double base = Dots(kTopMargin - 8);
            painter_.drawText(QRectF(left, base - Dots(6), width, Dots(6)), Qt::AlignRight | Qt::AlignBottom,
                              title_);
            painter_.drawLine(QPointF(left, base + Dots(1)), QPointF(left + width, base + Dots(1)));
        }
        painter_.setFont(QFont(kGothic, 9));
        painter_.drawText(QRectF(left, page.height() - Dots(kBottomMargin - 6), width, Dots(8)),
                          Qt::AlignHCenter, QStringLiteral("- %1 -").arg(number_));
    }

    QPdfWriter& writer_;
    QPainter painter_;
    QString title_;
    int number_ = 0;
};

}  // namespace

int WriteBookPdf(const Book& book, const QString& path) {
    QPdfWriter writer(path);
    writer.setResolution(kResolution);
    // With zero margins, writer.width() and writer.height() are the whole A4 sheet, about 2480 ×
    // 3508 dots. The text area is then derived from the margin constants.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setTitle(book.title);
    writer.setCreator(QStringLiteral("Dorvo"));

    QTextDocument body;
    // The writer is set as paint device before the markdown is loaded, so text is measured with
    // the PDF device's metrics from the start.
    body.documentLayout()->setPaintDevice(&writer);
    body.setDefaultFont(QFont(kMincho, 10));
    body.setMarkdown(book.markdown);
    PrepareDocument(body, writer);
    // Both values are in device dots, which is what PictureSize expects before it converts to
    // document units.
    const double textWidth = writer.width() - 2 * Dots(kSideMargin);
    const double textHeight = writer.height() - Dots(kTopMargin + kBottomMargin);
    StyleText(body);
    StylePictures(body, book, textWidth, textHeight);
    StyleTables(body);

    QTextDocument toc;
    toc.documentLayout()->setPaintDevice(&writer);
    toc.setDefaultFont(QFont(kGothic, 10));
    PrepareDocument(toc, writer);
    // The contents' own length does not depend on the page numbers it shows.
    const std::vector<Heading> headings = Headings(body);
    // The first pass uses an offset of 0 only to measure the contents. The document is then
    // cleared and its margins reapplied before it is filled again with the real offset.
    FillContents(toc, book.title, headings, 0);
    const int tocPages = toc.pageCount();
    toc.clear();
    PrepareDocument(toc, writer);
    FillContents(toc, book.title, headings, tocPages);

    PageWriter pages(writer, book.title);
    pages.Pages(toc, false);
    pages.Pages(body, true);
    // The total covers the contents pages and the body pages together.
    return pages.Count();
}

}  // namespace dorvo::docbuild
