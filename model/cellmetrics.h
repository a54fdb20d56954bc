#pragma once

// Character-cell metrics measured from the board font.
struct CellMetrics {
    int DigitWidth = 0;
    int CellWidth = 0;
    int CellHeight = 0;
    int LineHeight = 0;
    int DigitSize = 40;
    int CarrySize = 16;
};
