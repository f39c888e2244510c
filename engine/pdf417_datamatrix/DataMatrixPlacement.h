// Module placement of Data Matrix ECC 200: which module of the mapping matrix
// (the data regions joined, without finder and clock patterns) shows which bit
// of which codeword. The assignment depends only on the mapping matrix size;
// each size is placed once per process and kept in a cache.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace kvLabelPrinter5 {

// One cell of a placement grid.
class cDataMatrixPlacement {
public:
    // k >= 1: a bit of the k-th codeword of the final codeword stream (data
    // and error correction, counted from 1); -1 fixed dark; -2 fixed light;
    // 0 only while the grid is being built.
    int32_t ByteData() const { return byteData_; }
    void SetByteData(int32_t v) { byteData_ = v; }
    // For a codeword cell the bit shown, 1 = most significant ... 8 = least;
    // for a fixed cell the same value as ByteData.
    int32_t BitData() const { return bitData_; }
    void SetBitData(int32_t v) { bitData_ = v; }

private:
    int32_t byteData_ = 0;
    int32_t bitData_ = 0;
};

// Cells row by row: the cell of row r, column c is at r * columns + c.
using DataMatrixPlacementGrid = std::shared_ptr<const std::vector<cDataMatrixPlacement>>;

namespace modDataMatrix {

// Builds the grid of a mapping matrix of rows x columns modules (each >= 6).
std::vector<cDataMatrixPlacement> BuildPlacementGrid(int32_t rows, int32_t columns);

// The grid of a mapping name ("8x8", "6x16", "132x132"), built and cached the
// first time it is asked for. Every later call for that name hands out the
// same cells. An ill-formed name gives null.
DataMatrixPlacementGrid PlacementGridFor(const QString &mappingName);

// Number of grids built so far (one per mapping size asked for).
int PlacementGridCacheCount();

} // namespace modDataMatrix
} // namespace kvLabelPrinter5
