/*
 * Sizes a statement sheet with a wide label column, one narrower column per period, a tall caption
 * row kept frozen, and equal line rows.
 */
#include "ui/grid/StatementGrid.h"

namespace dorvo::ui {

SheetLayout StatementLayout(int lines, int periods) {
    SheetLayout l;
    l.columnWidths = {TwipsToPixels(2800)};
    for (int k = 0; k < periods; ++k)
        l.columnWidths.push_back(TwipsToPixels(1500));
    l.rowHeights.assign(static_cast<std::size_t>(lines) + 1, TwipsToPixels(330));
    l.rowHeights[0] = TwipsToPixels(600);
    l.frozenRows = 1;
    return l;
}

}  // namespace dorvo::ui
