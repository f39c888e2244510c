// What a data-source refresh asks of its progress view: how far the reader
// is, and whether the user asked to stop. The progress window implements
// it; a refresh without a view (tests, print mode) shows none.
#pragma once

#include <cstdint>

namespace Quillmark5 {

class IRefreshProgress {
public:
    virtual ~IRefreshProgress() = default;
    // True once the user asked to stop the reading.
    virtual bool Cancel() const = 0;
    // One record read of totRecords (0 or less: the total is not known).
    virtual void ShowProgress(int32_t recNum, int32_t totRecords) = 0;
};

} // namespace Quillmark5
