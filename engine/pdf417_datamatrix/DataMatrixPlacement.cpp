#include "engine/pdf417_datamatrix/DataMatrixPlacement.h"

#include <map>
#include <mutex>

namespace kvLabelPrinter5::modDataMatrix {

namespace {

// The sweep of ECC 200 symbol character placement over an nrow x ncol matrix.
class Placer {
public:
    Placer(int32_t nrow, int32_t ncol)
        : nrow_(nrow), ncol_(ncol), cells_(static_cast<size_t>(nrow) * static_cast<size_t>(ncol))
    {
    }

    std::vector<cDataMatrixPlacement> Run()
    {
        int32_t k = 1;
        int32_t row = 4;
        int32_t col = 0;
        do {
            if (row == nrow_ && col == 0)
                Corner1(k++);
            if (row == nrow_ - 2 && col == 0 && ncol_ % 4 != 0)
                Corner2(k++);
            if (row == nrow_ - 2 && col == 0 && ncol_ % 8 == 4)
                Corner3(k++);
            if (row == nrow_ + 4 && col == 2 && ncol_ % 8 == 0)
                Corner4(k++);
            // Upward sweep.
            do {
                if (row < nrow_ && col >= 0 && At(row, col).ByteData() == 0)
                    Utah(row, col, k++);
                row -= 2;
                col += 2;
            } while (row >= 0 && col < ncol_);
            row += 1;
            col += 3;
            // Downward sweep.
            do {
                if (row >= 0 && col < ncol_ && At(row, col).ByteData() == 0)
                    Utah(row, col, k++);
                row += 2;
                col -= 2;
            } while (row < nrow_ && col >= 0);
            row += 3;
            col += 1;
        } while (row < nrow_ || col < ncol_);
        // The fixed pattern in the lower right corner of the sizes whose
        // matrix is not filled by whole codewords.
        if (At(nrow_ - 1, ncol_ - 1).ByteData() == 0) {
            Fixed(nrow_ - 1, ncol_ - 1, -1);
            Fixed(nrow_ - 2, ncol_ - 2, -1);
            Fixed(nrow_ - 1, ncol_ - 2, -2);
            Fixed(nrow_ - 2, ncol_ - 1, -2);
        }
        return std::move(cells_);
    }

private:
    cDataMatrixPlacement &At(int32_t r, int32_t c) { return cells_[static_cast<size_t>(r) * ncol_ + c]; }

    void Fixed(int32_t r, int32_t c, int32_t v)
    {
        At(r, c).SetByteData(v);
        At(r, c).SetBitData(v);
    }

    void Module(int32_t row, int32_t col, int32_t k, int32_t p)
    {
        if (row < 0) {
            row += nrow_;
            col += 4 - ((nrow_ + 4) % 8);
        }
        if (col < 0) {
            col += ncol_;
            row += 4 - ((ncol_ + 4) % 8);
        }
        At(row, col).SetByteData(k);
        At(row, col).SetBitData(p);
    }

    void Utah(int32_t row, int32_t col, int32_t k)
    {
        Module(row - 2, col - 2, k, 1);
        Module(row - 2, col - 1, k, 2);
        Module(row - 1, col - 2, k, 3);
        Module(row - 1, col - 1, k, 4);
        Module(row - 1, col, k, 5);
        Module(row, col - 2, k, 6);
        Module(row, col - 1, k, 7);
        Module(row, col, k, 8);
    }

    void Corner1(int32_t k)
    {
        Module(nrow_ - 1, 0, k, 1);
        Module(nrow_ - 1, 1, k, 2);
        Module(nrow_ - 1, 2, k, 3);
        Module(0, ncol_ - 2, k, 4);
        Module(0, ncol_ - 1, k, 5);
        Module(1, ncol_ - 1, k, 6);
        Module(2, ncol_ - 1, k, 7);
        Module(3, ncol_ - 1, k, 8);
    }

    void Corner2(int32_t k)
    {
        Module(nrow_ - 3, 0, k, 1);
        Module(nrow_ - 2, 0, k, 2);
        Module(nrow_ - 1, 0, k, 3);
        Module(0, ncol_ - 4, k, 4);
        Module(0, ncol_ - 3, k, 5);
        Module(0, ncol_ - 2, k, 6);
        Module(0, ncol_ - 1, k, 7);
        Module(1, ncol_ - 1, k, 8);
    }

    void Corner3(int32_t k)
    {
        Module(nrow_ - 3, 0, k, 1);
        Module(nrow_ - 2, 0, k, 2);
        Module(nrow_ - 1, 0, k, 3);
        Module(0, ncol_ - 2, k, 4);
        Module(0, ncol_ - 1, k, 5);
        Module(1, ncol_ - 1, k, 6);
        Module(2, ncol_ - 1, k, 7);
        Module(3, ncol_ - 1, k, 8);
    }

    void Corner4(int32_t k)
    {
        Module(nrow_ - 1, 0, k, 1);
        Module(nrow_ - 1, ncol_ - 1, k, 2);
        Module(0, ncol_ - 3, k, 3);
        Module(0, ncol_ - 2, k, 4);
        Module(0, ncol_ - 1, k, 5);
        Module(1, ncol_ - 3, k, 6);
        Module(1, ncol_ - 2, k, 7);
        Module(1, ncol_ - 1, k, 8);
    }

    int32_t nrow_;
    int32_t ncol_;
    std::vector<cDataMatrixPlacement> cells_;
};

struct GridCache {
    std::mutex lock;
    std::map<QString, DataMatrixPlacementGrid> grids;
};

GridCache &Cache()
{
    static GridCache cache;
    return cache;
}

} // namespace

std::vector<cDataMatrixPlacement> BuildPlacementGrid(int32_t rows, int32_t columns)
{
    if (rows < 6 || columns < 6)
        return {};
    return Placer(rows, columns).Run();
}

DataMatrixPlacementGrid PlacementGridFor(const QString &mappingName)
{
    GridCache &cache = Cache();
    std::lock_guard<std::mutex> guard(cache.lock);
    auto it = cache.grids.find(mappingName);
    if (it != cache.grids.end())
        return it->second;
    const qsizetype x = mappingName.indexOf(QLatin1Char('x'));
    bool okRows = false;
    bool okCols = false;
    const int rows = x > 0 ? mappingName.left(x).toInt(&okRows) : 0;
    const int cols = x > 0 ? mappingName.mid(x + 1).toInt(&okCols) : 0;
    // The largest mapping matrix is 132 x 132; anything else is no size.
    if (!okRows || !okCols || rows < 6 || cols < 6 || rows > 132 || cols > 132)
        return nullptr;
    auto grid = std::make_shared<const std::vector<cDataMatrixPlacement>>(BuildPlacementGrid(rows, cols));
    cache.grids.emplace(mappingName, grid);
    return grid;
}

int PlacementGridCacheCount()
{
    GridCache &cache = Cache();
    std::lock_guard<std::mutex> guard(cache.lock);
    return static_cast<int>(cache.grids.size());
}

} // namespace kvLabelPrinter5::modDataMatrix
